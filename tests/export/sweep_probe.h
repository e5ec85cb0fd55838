// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Follows the table's sweep for a test: the counts of its blocks, an action
// at each block's start, and the last line it saw.

#include "tafel.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class SweepProbe : public cordic::TafelBeobachter {
public:
    explicit SweepProbe(std::function<void(int n)> atBlock = {}) : atBlock_(std::move(atBlock)) {}

    void block(int n) override
    {
        counts.push_back(n);
        if (atBlock_)
            atBlock_(n);
    }
    void zeile(const cordic::Tafelzeile& zeile) override { last = zeile; }

    std::vector<int> counts;
    std::optional<cordic::Tafelzeile> last;

private:
    std::function<void(int n)> atBlock_;
};
