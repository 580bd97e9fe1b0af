# The Debian package: `cpack -G DEB` in a build folder (scripts/make-package.sh makes one from a
# release build). Everything `cmake --install` puts in place goes under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vanoria)
set(CPACK_PACKAGE_VENDOR "The Vanoria developers")
set(CPACK_PACKAGE_CONTACT "The Vanoria developers <vanoria@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor, solver and player for colour picture-logic puzzles")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Vanoria makes, solves and analyses colour picture-logic puzzles (colour nonograms).
Draw a picture in up to 15 colours, type its clue numbers or import a picture; the
analysis proves the clues have one answer and rates the difficulty. Puzzles are
solved by hand against a stopwatch and printed as problem and answer sheets.

This package holds the desktop program and the command-line tool vanoria-cli.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/vanoria/vanoria")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the programs link decide the dependencies. Qt's own Japanese texts and a
# font with Japanese glyphs are loaded at run time, and the program runs without them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_STRIP_FILES ON)
include(GNUInstallDirs)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
include(CPack)
