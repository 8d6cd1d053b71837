// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: for any path, a valid picture-series pattern expands with its start number back to the path,
// and a "%" anywhere else in the path never reaches the converter as a number pattern.
#include "main/engine/command/ImageSeriesPattern.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The converter's reading of a pattern path: "%%" is a "%", "%d", "%Nd" and "%0Nd" the number; nothing else
// may follow a "%". Exactly one number pattern is allowed.
std::optional<QString> Expand(const QString& patternPath, int number)
{
    QString result;
    int numbers = 0;
    for (qsizetype i = 0; i < patternPath.size(); ++i) {
        if (patternPath[i] != u'%') {
            result += patternPath[i];
            continue;
        }
        ++i;
        if (i < patternPath.size() && patternPath[i] == u'%') {
            result += u'%';
            continue;
        }
        const bool zeros = i < patternPath.size() && patternPath[i] == u'0';
        int width = 0;
        while (i < patternPath.size() && patternPath[i].isDigit() && patternPath[i].unicode() < 0x80) {
            width = std::min(width * 10 + (patternPath[i].unicode() - u'0'), 100000);
            ++i;
        }
        if (i >= patternPath.size() || patternPath[i] != u'd') {
            return std::nullopt;
        }
        ++numbers;
        result += QString::number(number).rightJustified(width, zeros ? u'0' : u' ');
    }
    if (numbers != 1) {
        return std::nullopt;
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ImageSeriesPattern pattern = MakeImageSeriesPattern(path);
    if (!pattern.bValid) {
        return 0;
    }
    Require(pattern.nStartNumber >= 0);
    Require(pattern.csPatternPath.contains(pattern.csPattern));
    const std::optional<QString> expanded = Expand(pattern.csPatternPath, pattern.nStartNumber);
    Require(expanded.has_value());
    // A number beyond the range of an int is clamped, so only shorter digit runs expand to the exact path.
    qsizetype digits = 0;
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype end = dot > slash ? dot : path.size();
    while (digits < end - slash - 1 && path[end - 1 - digits] >= u'0' && path[end - 1 - digits] <= u'9') {
        ++digits;
    }
    Require(digits > 0);
    if (digits <= 9) {
        Require(*expanded == path);
    }
    return 0;
}
