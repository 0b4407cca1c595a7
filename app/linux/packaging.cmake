# SPDX-FileCopyrightText: 2026 The TORVA developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `make package`: a Debian package that declares what the game needs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torva)
set(CPACK_PACKAGE_VENDOR Quillon)
set(CPACK_PACKAGE_CONTACT "Quillon <torva@quillon.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "parody role-playing game that is really a test of skill")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "TORVA opens like a console role-playing game: title cards, the hero's name
and sex, and a story told three lines at a time with sounds and music. Its
real game is a timed test of skill: hold the mouse button on a strip of
toilet paper and drag down to pull as much paper as you can in eleven
seconds. The three best lengths are kept.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The first Debian revision of the game's version: 2.62-1. The changelog's
# newest entry names the same version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(TORVA_DEBIAN_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog.Debian TORVA_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT TORVA_CHANGELOG_TOP MATCHES "^torva \\(${TORVA_DEBIAN_VERSION}\\) ")
    message(FATAL_ERROR "app/linux/changelog.Debian does not begin with version "
                        "${TORVA_DEBIAN_VERSION}: ${TORVA_CHANGELOG_TOP}")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The debug information stays in the build folder.
set(CPACK_STRIP_FILES ON)
# Everything `make install` writes, and the copyright file and changelog
# that only the package carries.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
# The libraries the program links come from dpkg-shlibdeps (Qt 6 with its X11
# platform plugin, SDL2, FluidSynth, Fontconfig). The game's own texts are
# Japanese and unreadable without a Japanese font, so that font is a dependency,
# and so is the fixed-pitch Gothic that sets the seconds and the dates.
# Without the General MIDI soundfont the story has no music, and without
# Liberation Sans the title menu's Latin texts are set in another sans-serif:
# both are recommended, and so are Qt's own Japanese texts (without them the
# message boxes' buttons read Yes and No in the Japanese game). Qt's Wayland
# platform is recommended too: on a scaled Wayland screen the game runs
# natively and is sharp, on sway it runs natively at any scale, and a Wayland
# session without XWayland needs it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-morisawa-bizud-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fluid-soundfont-gm, fonts-liberation, qt6-translations-l10n, qt6-wayland")
include(CPack)
