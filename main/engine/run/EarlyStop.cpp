// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/EarlyStop.h"

#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "resources/MainStringIds.h"

#include <algorithm>
#include <cstdint>

namespace {

// Options that limit the output's length or frames, or start it later than the input.
const QLatin1String kLimits[] = {
    QLatin1String("-t"),       QLatin1String("-to"),       QLatin1String("-frames"),   QLatin1String("-vframes"),
    QLatin1String("-aframes"), QLatin1String("-dframes"),  QLatin1String("-fs"),       QLatin1String("-ss"),
    QLatin1String("-sseof"),   QLatin1String("-shortest"), QLatin1String("-itsscale"),
};

// Filters that cut, pick or change the pace, by a part of their names ("trim" and "atrim", "setpts" and
// "asetpts", "select" and "aselect").
const QLatin1String kLengthFilters[] = {
    QLatin1String("trim"),   QLatin1String("setpts"),   QLatin1String("atempo"),
    QLatin1String("select"), QLatin1String("asetrate"), QLatin1String("rubberband"),
};

// Options whose value is a filter graph.
bool TakesFilters(const QString& option)
{
    return option == QLatin1String("-vf") || option == QLatin1String("-af") || option == QLatin1String("-filter") ||
           option.startsWith(QLatin1String("-filter:")) || option == QLatin1String("-filter_complex") ||
           option == QLatin1String("-lavfi");
}

bool IsLimit(const QString& option)
{
    return std::any_of(std::begin(kLimits), std::end(kLimits),
                       [&option](QLatin1String limit) { return option == limit; }) ||
           option.startsWith(QLatin1String("-frames:")) || option.startsWith(QLatin1String("-filter_script")) ||
           option.startsWith(QLatin1String("-filter_complex_script"));
}

bool ChangesLength(const QString& filters)
{
    return std::any_of(std::begin(kLengthFilters), std::end(kLengthFilters),
                       [&filters](QLatin1String name) { return filters.contains(name); });
}

// A time in hundredths of a second as seconds with one decimal and a decimal comma: "12,0".
QString Seconds(std::int64_t hundredths)
{
    const std::int64_t tenths = (std::max<std::int64_t>(hundredths, 0) + 5) / 10;
    return platform::FormatInt(tenths / 10) + u',' + platform::FormatInt(tenths % 10);
}

} // namespace

bool LengthMayDiffer(const QStringList& arguments)
{
    int inputs = 0;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("-i")) {
            ++inputs;
        } else if (IsLimit(argument)) {
            return true;
        } else if (TakesFilters(argument) && i + 1 < arguments.size() && ChangesLength(arguments[i + 1])) {
            return true;
        }
    }
    return inputs != 1;
}

bool StoppedEarly(const OutputReach& reach)
{
    if (reach.inputHundredths <= 0) {
        return false;
    }
    const std::int64_t missing = reach.inputHundredths - reach.reachedHundredths;
    // More than 2 s and more than 5 % of the input.
    return missing > 200 && missing * 20 > reach.inputHundredths;
}

QString EarlyStopMessage(const OutputReach& reach)
{
    return platform::LoadString(IDS_OUTPUT_INCOMPLETE)
        .arg(Seconds(reach.reachedHundredths), Seconds(reach.inputHundredths));
}
