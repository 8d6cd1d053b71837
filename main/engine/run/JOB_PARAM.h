#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class ConversionHost;
class InputRows;

// What a start hands to the batch: from PrepareRun for "Start", or the start dialog's request (its
// arguments as edited, with one blank in front).
struct START_PARAM
{
    QString csArguments;             // the argument string, beginning with a blank
    QString csConverterPath;         // setting "Path" of "FFMPEG"
    std::int32_t bBildserie = 0;     // image series
    std::uint32_t crTransparent = 0; // colour behind an image series (0x00BBGGRR)
    double dFramerate = 0;           // frame rate of an image series
};

// The description of one batch, owned by its scheduler thread.
struct JOB_PARAM
{
    QString csArguments;
    QString csConverterPath;
    int nSlots = 2;                     // parallel runs, 1 to 10
    InputRows* pList = nullptr;         // the rows, unchanged while the batch runs
    ConversionHost* pMainDlg = nullptr; // the host
    int nCorrection = 0;                // correction seconds at the start
    std::int32_t bBildserie = 0;
    std::uint32_t crTransparent = 0;
    double dFramerate = 0;
};

// The most parallel runs the settings allow.
inline constexpr int kMaxSlots = 10;

// A slot count from the settings file brought into 1 to 10; a hand-edited 0 or less gives 1, more than 10
// gives 10.
int ClampSlotCount(int slots);

// The job for a start: the request's values, the slot count read now (setting "Parallel", clamped), the rows,
// the host and the host's correction seconds at this moment.
std::unique_ptr<JOB_PARAM> MakeJob(const START_PARAM& start, InputRows& rows, ConversionHost& host);
