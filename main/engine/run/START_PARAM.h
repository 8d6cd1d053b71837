#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// What a start hands to the batch: from PrepareRun for "Start", or the start dialog's request (its
// arguments as edited, with one blank in front).
struct START_PARAM
{
    QString csArguments;             // the argument string, beginning with a blank
    QString csConverterPath;         // setting "Path" of "FFMPEG"
    std::int32_t bBildserie = 0;     // image series
    std::uint32_t crTransparent = 0; // colour behind an image series (0x00BBGGRR)
    double dFramerate = 0;           // frame rate of an image series
    std::vector<int> anRows;         // the rows to convert, in list order; empty: every row
};
