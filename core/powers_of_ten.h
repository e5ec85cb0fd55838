#pragma once

namespace cordic::detail {

// The 80-bit value nearest 10^k for k = 0..31, and nearest 10^(32*i) for
// i = 1..15. Derived with MPFR at 64-bit precision, rounding to nearest
// (mpfr_ui_pow_ui(10, k)); tests/core/powers_of_ten_test.cpp checks them the same
// way. 10^0 to 10^27 are exact in 80 bits; the rest are rounded.
inline constexpr long double kSmallPowers[32] = {
    1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L,
    0xCECB8F27F4200F3Ap+26L,  // 10^27 (exact)
    0x813F3978F8940984p+30L,  // 10^28
    0xA18F07D736B90BE5p+33L,  // 10^29
    0xC9F2C9CD04674EDFp+36L,  // 10^30
    0xFC6F7C4045812296p+39L,  // 10^31
};

inline constexpr long double kPowersOf32[16] = {
    1.0L,                       // 10^0, unused
    0x9DC5ADA82B70B59Ep+43L,    // 10^32
    0xC2781F49FFCFA6D5p+149L,   // 10^64
    0xEFB3AB16C59B14A3p+255L,   // 10^96
    0x93BA47C980E98CE0p+362L,   // 10^128
    0xB616A12B7FE617AAp+468L,   // 10^160
    0xE070F78D3927556Bp+574L,   // 10^192
    0x8A5296FFE33CC930p+681L,   // 10^224
    0xAA7EEBFB9DF9DE8Ep+787L,   // 10^256
    0xD226FC195C6A2F8Cp+893L,   // 10^288
    0x81842F29F2CCE376p+1000L,  // 10^320
    0x9FA42700DB900AD2p+1106L,  // 10^352
    0xC4C5E310AEF8AA17p+1212L,  // 10^384
    0xF28A9C07E9B09C59p+1318L,  // 10^416
    0x957A4AE1EBF7F3D4p+1425L,  // 10^448
    0xB83ED8DC0795A262p+1531L,  // 10^480
};

} // namespace cordic::detail
