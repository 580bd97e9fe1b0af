// The options of `vanoria-cli print`.
#include "cli/print_options.h"

#include "print/print_limits.h"

namespace vanoria::cli {

// Declares the print subcommand and the paper names it accepts. DeclarePrint binds the options to
// the caller's PrintOptions, which must therefore outlive parsing. The position of a name in
// PageNames matters, because the printing code pairs it with a Qt page size by index.
const std::vector<std::string>& PageNames() {
    static const std::vector<std::string> names = {"A3", "A4", "Letter"};
    return names;
}

CLI::App* DeclarePrint(CLI::App& app, PrintOptions& options) {
    CLI::App* command =
        app.add_subcommand("print", "Write the problem or answer sheet of a puzzle as PDF");
    command->add_option("FILE", options.input, "the puzzle to print (.pzb)")->required();
    command->add_option("-o,--output", options.output, "the PDF file to write")->required();
    command->add_flag("--answer", options.answer, "the answer sheet: the picture's cells filled");
    command
        ->add_option("--scale", options.scale,
                     "cell size in hundredths of a millimetre (the print magnification)")
        ->check(CLI::Range(kMinPrintMag, kMaxPrintMag))
        ->capture_default_str();
    std::vector<std::string> pages = {kFitPage};
    pages.insert(pages.end(), PageNames().begin(), PageNames().end());
    command
        ->add_option("--page", options.page,
                     "paper size; fit makes a page just large enough for the whole sheet")
        ->check(CLI::IsMember(pages))
        ->capture_default_str();
    command->add_option("--font", options.font, "font family of the clue numbers")
        ->capture_default_str();
    command->add_flag("--no-title", options.noTitle,
                      "leave out the title and comment printed above the grid");
    command->add_flag("--symbols", options.symbols,
                      "a symbol per colour in the painted cells and the clue boxes");
    return command;
}

}  // namespace vanoria::cli
