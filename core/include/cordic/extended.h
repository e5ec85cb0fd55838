// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measurement and the number text compute in the x87 extended format: a
// 64-bit significand, rounding to nearest with ties to even after every
// operation, the x87 exponent range with its subnormals. Every stored value
// is that result rounded once more, to the nearest double.
//
// Extended is that arithmetic and nothing else; it has three backends, chosen
// when the build is configured (CMake option CORDIC_EXTENDED):
//   native  long double, where it is the x87 format (x86-64 with GCC or
//           Clang, MinGW): the hardware does each operation;
//   mpfr    MPFR at precision 64 in the x87 exponent range, round to nearest
//           even, every other host (ARM, Apple silicon, MSVC);
//   soft    the same in plain integers, where there is neither (WebAssembly).
// All give the same bits for every arithmetic operation. MPFR's and the soft
// backend's atan, sin, cos and atan2 are correctly rounded, the C library's
// 80-bit ones nearly so: the tests check that the step angles match in all
// 64 bits and the unit vectors' sines and cosines in every stored double.
// Conversions from double and int are exact, so they are implicit; every
// operator and function of Extended is one rounding, and dbl() is the only
// way back to a double.

#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "double must be IEEE binary64");

#if defined(CORDIC_EXTENDED_NATIVE) + defined(CORDIC_EXTENDED_MPFR) + defined(CORDIC_EXTENDED_SOFT) != 1
#error "define exactly one of CORDIC_EXTENDED_NATIVE, CORDIC_EXTENDED_MPFR and CORDIC_EXTENDED_SOFT (CMake does)"
#endif

#if defined(CORDIC_EXTENDED_NATIVE)
#include "cordic/extended_native.h"
#elif defined(CORDIC_EXTENDED_MPFR)
#include "cordic/extended_mpfr.h"
#else
#include "cordic/extended_soft.h"
#endif

namespace cordic {

// The second rounding: the extended value to the nearest double (ties to
// even), wherever one is stored. A NaN is stored as the one quiet NaN of
// positive sign (0x7FF8000000000000): the x87 carries an operand's sign and
// payload through, MPFR and the soft backend have neither, and so all backends give the same bits.
inline double dbl(const Extended& v)
{
    const double d = v.toDouble();
    return d == d ? d : std::numeric_limits<double>::quiet_NaN();
}

// The 80-bit value nearest pi.
inline CORDIC_EXTENDED_CONSTANT Extended kPi = Extended::fromBinary(0xC90FDAA22168C235, -62);

} // namespace cordic
