// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a benchmark prints for a comparison: the median of the ratios of runs paired in the same round (so
// that a change of the machine's load between rounds moves both sides of a ratio alike), with the smallest
// and the largest of them.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// numerators[i] and denominators[i] were measured in round i.
inline void PrintPairedRatio(const char* label, const std::vector<double>& numerators,
                             const std::vector<double>& denominators)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < numerators.size() && i < denominators.size(); ++i) {
        if (denominators[i] > 0) {
            ratios.push_back(numerators[i] / denominators[i]);
        }
    }
    if (ratios.empty()) {
        std::printf("%s no rounds\n", label);
        return;
    }
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("%s %.3f (min %.3f, max %.3f, %zu paired rounds)\n", label, Median(ratios), *low, *high, ratios.size());
}

} // namespace bench
