// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: any byte stream read as a profile must leave a sound record and never read outside it.
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/ProfileStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

template <std::size_t N> void RequireTerminated(const char16_t (&field)[N])
{
    if (field[N - 1] != u'\0') {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CODECS_DATEN record{};
    ParseProfile(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), record);
    RequireTerminated(record.szName);
    RequireTerminated(record.szCodec);
    RequireTerminated(record.szExt);
    if (record.pVideoCodecs != nullptr || record.pAudioCodecs != nullptr || record.bIntern != 0) {
        std::abort();
    }
    // Whatever was read must serialise back to a whole stream.
    if (SerializeProfile(record).size() != kProfileStreamSize) {
        std::abort();
    }
    return 0;
}
