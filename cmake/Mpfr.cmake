# SPDX-License-Identifier: GPL-3.0-or-later
# MPFR (with GMP), found one way for everything that needs it: the mpfr
# backend of the extended arithmetic, the tests' exact references, the
# benchmarks' mpfr build. cordic_require_mpfr() makes the target cordic::mpfr.
macro(cordic_require_mpfr)
    if(NOT TARGET cordic::mpfr)
        find_package(PkgConfig REQUIRED)
        pkg_check_modules(CORDIC_MPFR REQUIRED IMPORTED_TARGET GLOBAL mpfr gmp)
        add_library(cordic::mpfr ALIAS PkgConfig::CORDIC_MPFR)
    endif()
endmacro()
