// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spurious-free dynamic range of one period of a sampled sine: its
// spectrum from FFTW, the carrier in bin 1.

#include <vector>

namespace cordic::cli {

// The largest spur against the carrier in dBc (positive: the spur lies that
// far below), over the bins 2 .. N/2 of the real FFT of the N samples (DC is
// no spur of a sine output's frequency plan and is left out). The samples
// hold exactly one period; N >= 4.
double StoerabstandDbc(const std::vector<double>& samples);

} // namespace cordic::cli
