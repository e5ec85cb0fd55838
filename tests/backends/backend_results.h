// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The same measurements and texts, computed by whichever core this is linked
// with: one line per case, inputs and results as exact bit patterns.

#include <string>
#include <vector>

std::vector<std::string> backendResults();
