// The options of `vanoria-cli import`; they answer the scale dialog and the background choice.
#include "cli/import_options.h"

namespace vanoria::cli {

CLI::App* DeclareImport(CLI::App& app, ImportOptions& options) {
    CLI::App* command =
        app.add_subcommand("import", "Make a puzzle of a picture (BMP, PNG, JPEG, GIF, ...)");
    command->add_option("IMAGE", options.image, "the picture file")->required();
    command->add_option("-o,--output", options.output, "the puzzle to write (.pzb)")->required();
    CLI::Option* size =
        command->add_option("--size", options.size, "the puzzle's size in cells, WxH (1..320)");
    CLI::Option* fit = command->add_flag(
        "--fit", options.fit, "the largest size within 320 x 320 of the picture's proportions");
    size->excludes(fit);
    command->add_flag("--smooth", options.smooth,
                      "the smooth filter when enlarging (shrinking both sides always uses it)");
    CLI::Option* color = command->add_option(
        "--background", options.background,
        "the colour that becomes the blank, #RRGGBB (the nearest of the reduced colours)");
    CLI::Option* index = command
                             ->add_option("--background-index", options.backgroundIndex,
                                          "the reduced colour (0..15) that becomes the blank")
                             ->check(CLI::Range(0, 15));
    color->excludes(index);
    command
        ->add_option("--colors", options.colors,
                     "colours the puzzle keeps, the blank counted (2..16; 2 is black and white, "
                     "the darker part filled)")
        ->check(CLI::Range(kImportMinColors, kImportMaxColors));
    command->add_flag("--json", options.json, "print what `info --json` prints of the result");
    return command;
}

}  // namespace vanoria::cli
