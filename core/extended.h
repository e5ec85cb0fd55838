#pragma once
// The measurement and the number text compute in the x87 80-bit format and
// round every stored value to a double. Both rely on these facts of the build.

#include <cfloat>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 extended format with a 64-bit significand");
static_assert(std::numeric_limits<double>::digits == 53, "double must be IEEE binary64");
static_assert(FLT_EVAL_METHOD == 0,
              "doubles must be evaluated in double precision (SSE), not in x87 registers");

namespace cordic {

// Every operation on long double operands rounds to a 64-bit significand
// (x87 extended precision, to nearest, ties to even). dbl(v) is the second
// rounding: the extended value to the nearest double, wherever one is stored.
inline double dbl(long double v) { return static_cast<double>(v); }

// The 80-bit value nearest pi.
inline constexpr long double kPi = 0xC90FDAA22168C235p-62L;

} // namespace cordic
