// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace cordic::detail {

// An extended constant written in binary: significand * 2^exponent, with the
// 64-bit significand's leading bit set.
struct BinaryConstant {
    uint64_t significand;
    int exponent;
};

// The 80-bit value nearest 10^k for k = 0..31, and nearest 10^(32*i) for
// i = 1..15. Derived with MPFR at 64-bit precision, rounding to nearest
// (mpfr_ui_pow_ui(10, k)); tests/core/powers_of_ten_test.cpp checks them the same
// way. 10^0 to 10^27 are exact in 80 bits; the rest are rounded.
inline constexpr BinaryConstant kSmallPowers[32] = {
    {0x8000000000000000, -63},  // 10^0
    {0xA000000000000000, -60},
    {0xC800000000000000, -57},
    {0xFA00000000000000, -54},
    {0x9C40000000000000, -50},
    {0xC350000000000000, -47},
    {0xF424000000000000, -44},
    {0x9896800000000000, -40},
    {0xBEBC200000000000, -37},
    {0xEE6B280000000000, -34},
    {0x9502F90000000000, -30},  // 10^10
    {0xBA43B74000000000, -27},
    {0xE8D4A51000000000, -24},
    {0x9184E72A00000000, -20},
    {0xB5E620F480000000, -17},
    {0xE35FA931A0000000, -14},
    {0x8E1BC9BF04000000, -10},
    {0xB1A2BC2EC5000000, -7},
    {0xDE0B6B3A76400000, -4},
    {0x8AC7230489E80000, 0},
    {0xAD78EBC5AC620000, 3},    // 10^20
    {0xD8D726B7177A8000, 6},
    {0x878678326EAC9000, 10},
    {0xA968163F0A57B400, 13},
    {0xD3C21BCECCEDA100, 16},
    {0x84595161401484A0, 20},
    {0xA56FA5B99019A5C8, 23},
    {0xCECB8F27F4200F3A, 26},   // 10^27 (exact)
    {0x813F3978F8940984, 30},   // 10^28
    {0xA18F07D736B90BE5, 33},   // 10^29
    {0xC9F2C9CD04674EDF, 36},   // 10^30
    {0xFC6F7C4045812296, 39},   // 10^31
};

inline constexpr BinaryConstant kPowersOf32[16] = {
    {0x8000000000000000, -63},  // 10^0, unused
    {0x9DC5ADA82B70B59E, 43},   // 10^32
    {0xC2781F49FFCFA6D5, 149},  // 10^64
    {0xEFB3AB16C59B14A3, 255},  // 10^96
    {0x93BA47C980E98CE0, 362},  // 10^128
    {0xB616A12B7FE617AA, 468},  // 10^160
    {0xE070F78D3927556B, 574},  // 10^192
    {0x8A5296FFE33CC930, 681},  // 10^224
    {0xAA7EEBFB9DF9DE8E, 787},  // 10^256
    {0xD226FC195C6A2F8C, 893},  // 10^288
    {0x81842F29F2CCE376, 1000}, // 10^320
    {0x9FA42700DB900AD2, 1106}, // 10^352
    {0xC4C5E310AEF8AA17, 1212}, // 10^384
    {0xF28A9C07E9B09C59, 1318}, // 10^416
    {0x957A4AE1EBF7F3D4, 1425}, // 10^448
    {0xB83ED8DC0795A262, 1531}, // 10^480
};

} // namespace cordic::detail
