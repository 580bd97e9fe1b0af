// Every GUI test draws with the fonts of the test font folder only (test_fonts.conf.in): the
// choice is made before main, so before the application looks up its first font.
#include <cstdlib>

namespace {

const bool kTestFontsChosen = setenv("FONTCONFIG_FILE", VANORIA_TEST_FONTCONFIG, 1) == 0;

}  // namespace
