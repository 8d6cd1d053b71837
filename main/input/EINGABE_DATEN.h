#pragma once

#include "main/naming/DateTime.h"

#include <QString>

#include <cstdint>

// One row of the input list: the file to convert and what the batch writes about it.
struct EINGABE_DATEN
{
    QString csStatus;     // column "Status": empty, "In Arbeit", a percentage, "Fertig", "Fehler", "Abbruch"
    QString csInputPath;  // full path of the input file
    std::int32_t nSizeKB; // file size in KB, rounded up: (bytes + 1023) / 1024
    DateTime dtModified;  // last write time in local time, whole seconds, when the file joined the list
    QString csOutputPath; // full path of the output file, composed from the naming rules
};

// The input size in KB as a row holds it: (bytes + 1023) / 1024, cut to the row's 32-bit field.
std::int32_t SizeInKB(std::uint64_t bytes);
