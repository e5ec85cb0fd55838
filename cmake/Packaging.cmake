# SPDX-License-Identifier: GPL-3.0-or-later
# The project's identity in one place: the Debian package, its copyright file
# and changelog, the menu entry and the AppStream metadata all take it from here.
set(CORDIC_APP_ID "io.github.cordic_demo.cordic")   # reverse DNS, shared by the .desktop and metainfo files
set(CORDIC_DEVELOPER "CORDIC-Demo")
set(CORDIC_MAINTAINER "CORDIC-Demo <cordic-demo@users.noreply.github.com>")
set(CORDIC_HOMEPAGE "https://github.com/cordic-demo/cordic")
set(CORDIC_SCREENSHOT_URL "${CORDIC_HOMEPAGE}/raw/main/docs/screenshot.png")
set(CORDIC_COPYRIGHT "2026 ${CORDIC_DEVELOPER}")
set(CORDIC_LICENSE "GPL-3.0-or-later")

# A .deb for Debian 12: `make package` (cpack -G DEB in the build folder).
set(CPACK_PACKAGE_NAME "cordic")
set(CPACK_PACKAGE_VENDOR "${CORDIC_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${CORDIC_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Debian's form: a synopsis without the package name, then paragraphs of at
# most 80 columns (CPack indents them; an empty line becomes " .").
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "demonstration of the CORDIC algorithm in vectoring mode")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
CORDIC computes the angle and the length of a vector with nothing but
halvings, additions and a small table of arctangents. This package shows
the algorithm at work:

  * cordic, a window (German interface) in which a point dragged in the unit
    circle is measured with 3 to 25 iterations, with a step window showing
    every micro-rotation and an atlas of the angle error over all angles
    and iteration counts;
  * cordic-tafel, which writes the table of angle errors and lengths for 5
    to 24 iterations and every whole degree, as text or as CSV;
  * cordic-schritte, which prints the steps of one measurement as a table,
    CSV or JSON.

The arithmetic is 80-bit extended precision with every stored value rounded
to a double, so that the digits are the same on every machine.]=])
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CORDIC_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CORDIC_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries come from dpkg-shlibdeps; what the program loads at run time
# without linking it is named here: the fonts standing in for MS Sans Serif,
# Courier New and Tahoma, and Qt's German translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Only what `cmake --install` puts under the prefix: programs, manual pages,
# menu entry, metadata, icons, copyright and changelog.
set(CPACK_COMPONENTS_ALL Unspecified)
include(CPack)
