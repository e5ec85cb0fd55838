# A .deb for Debian 12: `make package` (cpack -G DEB in the build folder).
set(CPACK_PACKAGE_NAME "cordic")
set(CPACK_PACKAGE_VENDOR "CORDIC-Demo")
set(CPACK_PACKAGE_CONTACT "CORDIC-Demo <cordic@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "CORDIC vectoring demo: angle and length with n iterations")
set(CPACK_PACKAGE_DESCRIPTION
    "Drag a point in the unit circle and see its angle and length measured with n CORDIC iterations "
    "in 80-bit arithmetic, every step shown in a step window; cordic-tafel writes the table of angle "
    "errors for n = 5 to 24, cordic-schritte prints the steps of one measurement as a table, CSV or JSON.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
# Only the program, the tool, the menu entry and the icon go into the package.
set(CPACK_COMPONENTS_ALL Unspecified)
include(CPack)
