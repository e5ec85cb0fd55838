// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A double's bits, for comparisons that must be exact to the last bit (and
// tell +0 from -0 and one NaN from another).
#include <bit>
#include <cstdint>

inline uint64_t bits(double v) { return std::bit_cast<uint64_t>(v); }
