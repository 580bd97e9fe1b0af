// vanoria-cli-full: the headless tool with every verb; reads, converts, analyses and prints
// puzzle files without a window. vanoria-cli runs the verbs that need no GUI library itself and
// hands every other command line to this one.
#include "cli/cli_main.h"

int main(int argc, char** argv) {
    return vanoria::cli::RunCli(argc, argv, vanoria::cli::AllVerbs());
}
