// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/ProfileStream.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Seeded random streams around the real format: every version value, every length, arbitrary bytes. The
// reader must stay inside the bytes (the sanitizer build proves that) and leave a sound record.
TEST(ProfileStreamRandom, AnyStreamLeavesASoundRecord)
{
    std::mt19937 random(20240611);
    CODECS_DATEN model{};
    SetText(model.szName, u"Vorlage");
    const QByteArray valid = SerializeProfile(model);

    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        switch (round % 3) {
        case 0: { // a real stream with some bytes changed, cut anywhere
            bytes = valid;
            const int changes = static_cast<int>(random() % 16);
            for (int i = 0; i < changes; ++i) {
                bytes[static_cast<qsizetype>(random() % bytes.size())] = static_cast<char>(random());
            }
            bytes.truncate(static_cast<qsizetype>(random() % (bytes.size() + 1)));
            break;
        }
        case 1: { // a real stream with a random version
            bytes = valid;
            const std::uint32_t version = static_cast<std::uint32_t>(random());
            for (int i = 0; i < 4; ++i) {
                bytes[i] = static_cast<char>(version >> (8 * i));
            }
            break;
        }
        default: // noise of any length up to a little over a whole stream
            bytes.resize(static_cast<qsizetype>(random() % 600));
            for (char& c : bytes) {
                c = static_cast<char>(random());
            }
            break;
        }

        CODECS_DATEN record{};
        const ProfileStreamResult result = ParseProfile(bytes, record);
        ASSERT_EQ(record.szName[119], u'\0');
        ASSERT_EQ(record.szCodec[49], u'\0');
        ASSERT_EQ(record.szExt[9], u'\0');
        ASSERT_EQ(record.pVideoCodecs, nullptr);
        ASSERT_EQ(record.pAudioCodecs, nullptr);
        ASSERT_EQ(record.bIntern, 0);
        if (bytes.size() < 432) {
            ASSERT_EQ(result, ProfileStreamResult::EndedEarly);
        }
        if (bytes.size() >= kProfileStreamSize) {
            ASSERT_EQ(result, ProfileStreamResult::Complete);
        }
        ASSERT_EQ(SerializeProfile(record).size(), kProfileStreamSize);
    }
}

} // namespace
