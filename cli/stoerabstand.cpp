// SPDX-License-Identifier: GPL-3.0-or-later
#include "stoerabstand.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <new>

namespace cordic::cli {

double StoerabstandDbc(const std::vector<double>& samples)
{
    const size_t n = samples.size();
    const size_t bins = n / 2 + 1;
    // FFTW's own allocations (aligned for its vector code); the plan only
    // estimated, as one transform does not repay measuring.
    const auto freeing = [](void* p) { fftw_free(p); };
    std::unique_ptr<double, decltype(freeing)> in(fftw_alloc_real(n), freeing);
    std::unique_ptr<fftw_complex, decltype(freeing)> out(fftw_alloc_complex(bins), freeing);
    if (!in || !out)
        throw std::bad_alloc();
    const fftw_plan plan =
        fftw_plan_dft_r2c_1d(static_cast<int>(n), in.get(), out.get(), FFTW_ESTIMATE | FFTW_DESTROY_INPUT);
    std::copy(samples.begin(), samples.end(), in.get());
    fftw_execute(plan);
    fftw_destroy_plan(plan);
    const auto power = [&](size_t k) { return out.get()[k][0] * out.get()[k][0] + out.get()[k][1] * out.get()[k][1]; };
    double spur = 0;
    for (size_t k = 2; k < bins; ++k)
        spur = std::max(spur, power(k));
    return 10 * std::log10(power(1) / spur);
}

} // namespace cordic::cli
