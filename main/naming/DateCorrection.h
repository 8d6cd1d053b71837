// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/naming/DateSpan.h"
#include "main/naming/DateTime.h"

#include <QDate>
#include <QTime>

#include <cstdint>

// The correction of modification dates: a signed number of seconds added to every input file's date, for
// the dates in output names and for the output files' last write times.

// The correction as a span: seconds / 86400 days.
DateSpan CorrectionSpan(int correctionSeconds);

// A row's corrected date: its modified date plus the correction span. Used by the output names and by the
// batch that sets each output file's date (SetOutputFileTime). An invalid or empty date stays so.
DateTime CorrectedDate(const DateTime& modified, int correctionSeconds);

// The correction calculator: the seconds from the file's moment (date and time of day of its modification)
// to the reference moment (the same instant read off a trusted clock), as plain wall-clock arithmetic
// without any time zone. Whole seconds rounded half away from zero. 0 when any of the four values is not
// valid or the two moments cannot be compared; a difference beyond the 32-bit range gives its nearest limit.
// The milliseconds of the times are ignored, as the pickers show none.
std::int32_t RecalculateCorrection(const QDate& fileDate, const QTime& fileTime, const QDate& referenceDate,
                                   const QTime& referenceTime);

// The same, and whether the result is a limit of the 32-bit range instead of the difference.
struct CorrectionResult
{
    std::int32_t nSeconds = 0;
    bool bClamped = false;
};
CorrectionResult ComputeCorrection(const QDate& fileDate, const QTime& fileTime, const QDate& referenceDate,
                                   const QTime& referenceTime);
