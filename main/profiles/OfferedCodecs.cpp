// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/OfferedCodecs.h"

#include "main/profiles/CodecLists.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/HardwareEncoders.h"

#include <QStringView>

int OfferedCodecIndex(const CODEC_ENTRY* list, int index)
{
    const CODEC_ENTRY* entry = CodecListEntry(list, index);
    if (entry == nullptr) {
        return -1;
    }
    const HARDWARE_ENCODER* hardware = FindHardwareEncoder(entry->pszCodecName);
    // A software entry, or a hardware entry that the probe listed, keeps its own index.
    if (hardware == nullptr || FindWorkingEncoder(entry->pszCodecName) != nullptr) {
        return index;
    }
    // Searches the same list from its start for the table's software name: "hevc_qsv" failing
    // here, with "libx265" at index 3, gives 3, and it gives -1 when the list has no such entry.
    for (int i = 0; i < CodecListCount(list); ++i) {
        if (QStringView(list[i].pszCodecName) == QStringView(hardware->pszSoftware)) {
            return i;
        }
    }
    return -1;
}

bool BuiltinProfileOffered(const CODECS_DATEN& record)
{
    // An unset list or an index outside it gives an empty name, which counts as offered.
    return CodecOffered(CodecNameAt(record.pVideoCodecs, record.cVideoCodec));
}
