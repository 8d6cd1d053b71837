#pragma once

#include "main/profiles/PanelValues.h"

#include <QString>

#include <cstdint>

// The part of the converter's command line that is the same for every file of a batch, built once when
// the batch starts, with what the scheduler needs besides it for each file.
struct BatchArguments
{
    bool bAccepted = false;          // false: the codec keyword is not one the builder knows
    QString csArguments;             // the argument string; begins with a blank, each fragment with one
    std::int32_t bBildserie = 0;     // "Eingabedatei ist eine Bildserie"; 0 when the panel has none
    std::uint32_t crTransparent = 0; // the panel's colour for image series (0x00BBGGRR); 0 when it has none
    double dFramerate = 0;           // frame rate of the panel, for the input part of an image series
};

// Builds the argument string from the values of the shown settings panel (classic, VP8 or extended) and the
// thread count (setting "Threads"). Texts are read leniently and locale-free ("44,1" reads 44); a value
// whose control the panel lacks keeps its default ("Video" and "Audio" checked, everything else 0 or empty).
// The extended panel follows the extended rules, the other panels the classic ones; keywords and extensions
// compare without regard to case.
//
// A codec keyword the classic rules do not know refuses the batch: this function itself shows message 203
// "Codec ist unerlaubt" (through platform::ShowMessageBox) and returns bAccepted false.
BatchArguments BuildArguments(const PanelValues& panel, int threadCount);
