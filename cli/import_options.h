// What `vanoria-cli import` is asked for, and its subcommand; no picture code, so that the small
// binary explains the verb too.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "imaging/import_choices.h"

namespace vanoria::cli {

constexpr int kNoIndex = -1;

struct ImportOptions {
    std::string image;
    std::string output;
    std::string size;
    std::string background;
    int backgroundIndex = kNoIndex;
    int colors = kImportMaxColors;  // the blank counted
    bool fit = false;
    bool smooth = false;
    bool json = false;
};

CLI::App* DeclareImport(CLI::App& app, ImportOptions& options);

int RunImport(const ImportOptions& options);  // import_verb.cpp

}  // namespace vanoria::cli
