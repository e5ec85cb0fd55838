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

# Two .deb files for Debian 12 from one build: `make package` (cpack -G DEB in
# the build folder). Each install() names its component:
#   program  cordic: the window, its menu entry, metadata, icons and manual
#            page; Qt, the fonts
#   tools    cordic-tools: the command-line programs and their manual pages;
#            only the C++ runtime
set(CPACK_PACKAGE_NAME "cordic")
set(CPACK_PACKAGE_VENDOR "${CORDIC_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${CORDIC_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
if(TARGET cordic)
    set(CPACK_COMPONENTS_ALL program tools)
else()
    set(CPACK_COMPONENTS_ALL tools)
endif()
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME "cordic")
set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME "cordic-tools")
set(CPACK_DEBIAN_PACKAGE_SOURCE "cordic")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CORDIC_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CORDIC_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")

# Debian's form: a synopsis without the package name, then paragraphs of at
# most 80 columns (CPack indents them; an empty line becomes " ."). Each
# package has its own synopsis as its first line; the shared summary stays
# empty, or CPack would put it before both. The paragraphs are made from
# packaging/contents.txt (cmake/PackageContents.cmake).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
include(PackageContents)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "demonstration of the CORDIC algorithm in vectoring mode
${CORDIC_PROGRAM_DESCRIPTION_BODY}")
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "CORDIC algorithm in vectoring mode, command-line tools
${CORDIC_TOOLS_DESCRIPTION_BODY}")

# The libraries come from dpkg-shlibdeps, for each package its own. What the
# window loads at run time without linking it is named here: the fonts
# standing in for MS Sans Serif, Courier New and Tahoma; Qt's German
# translations (of its own dialogs and menus: the window works without them,
# in English there) and the tools, which its manual page and menu refer to,
# are recommended. The window does not run the tools.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "cordic-tools (= ${PROJECT_VERSION}), qt6-translations-l10n")
# cordic-hdl's report synthesises and places the design where these are installed.
set(CPACK_DEBIAN_TOOLS_PACKAGE_SUGGESTS "yosys, nextpnr-ice40")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

# Reproducible packages: the same tree gives the same bytes, wherever and
# whenever it is built. Every time inside the archives is SOURCE_DATE_EPOCH,
# which cmake/SourceDateEpoch.cmake sets when cpack runs; with it CPack also
# leaves the time out of the gzip headers, and it adds the files in the order
# of their names, as root. Folders get 0755 whatever the umask, and so do the
# archive's own members (0644, cmake/DebMemberModes.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/SourceDateEpoch.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake.in ${CPACK_PROJECT_CONFIG_FILE} @ONLY)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The members of the .deb archive 0644 whatever the umask of the packer.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebMemberModes.cmake)
include(CPack)
