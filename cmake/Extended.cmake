# SPDX-License-Identifier: GPL-3.0-or-later
# The backend of the extended arithmetic (core/include/cordic/extended.h):
#   native  long double, where it is the x87 format with a 64-bit significand
#   mpfr    MPFR at precision 64 with the x87 exponent range, on every host
#   soft    the same in plain integers, with neither x87 nor MPFR (WebAssembly)
#   auto    native where it can be, mpfr elsewhere (the default)
# Sets CORDIC_EXTENDED_BACKEND to native, mpfr or soft, CORDIC_NATIVE_EXTENDED_AVAILABLE,
# and, for the mpfr backend, the target cordic::mpfr (cmake/Mpfr.cmake).
include(CheckCXXSourceCompiles)

set(CORDIC_EXTENDED auto CACHE STRING "Extended arithmetic: auto, native, mpfr or soft")
set_property(CACHE CORDIC_EXTENDED PROPERTY STRINGS auto native mpfr soft)

check_cxx_source_compiles([[
#include <cfloat>
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64);
static_assert(FLT_EVAL_METHOD == 0);
int main() { return 0; }
]] CORDIC_NATIVE_EXTENDED_AVAILABLE)

if(CORDIC_EXTENDED STREQUAL "auto")
    if(CORDIC_NATIVE_EXTENDED_AVAILABLE)
        set(CORDIC_EXTENDED_BACKEND native)
    else()
        set(CORDIC_EXTENDED_BACKEND mpfr)
    endif()
elseif(CORDIC_EXTENDED STREQUAL "native")
    if(NOT CORDIC_NATIVE_EXTENDED_AVAILABLE)
        message(FATAL_ERROR "CORDIC_EXTENDED=native: this compiler's long double is not the x87 "
                            "format with a 64-bit significand (or doubles are not evaluated in "
                            "double precision); use -DCORDIC_EXTENDED=mpfr or auto")
    endif()
    set(CORDIC_EXTENDED_BACKEND native)
elseif(CORDIC_EXTENDED STREQUAL "mpfr" OR CORDIC_EXTENDED STREQUAL "soft")
    set(CORDIC_EXTENDED_BACKEND ${CORDIC_EXTENDED})
else()
    message(FATAL_ERROR "CORDIC_EXTENDED='${CORDIC_EXTENDED}': use auto, native, mpfr or soft")
endif()
message(STATUS "Extended arithmetic: ${CORDIC_EXTENDED_BACKEND} (CORDIC_EXTENDED=${CORDIC_EXTENDED})")

include(Mpfr)
if(CORDIC_EXTENDED_BACKEND STREQUAL "mpfr")
    cordic_require_mpfr()
endif()
