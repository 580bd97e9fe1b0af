// What `vanoria-cli print` is asked for, and its subcommand; no drawing code, so that the small
// binary explains the verb too.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "shell/settings.h"

namespace vanoria::cli {

constexpr const char* kFitPage = "fit";

struct PrintOptions {
    std::string input;
    std::string output;
    bool answer = false;
    int scale = Settings{}.PrintMag;
    std::string page = "A4";
    std::string font = Settings{}.EditFontName;
    bool noTitle = false;
    bool symbols = false;
};

// The paper sizes by name, besides kFitPage.
const std::vector<std::string>& PageNames();

CLI::App* DeclarePrint(CLI::App& app, PrintOptions& options);

int RunPrint(const PrintOptions& options);  // print_verb.cpp

}  // namespace vanoria::cli
