// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/WaveData.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace {

using platform::ParseWave;
using platform::WaveData;

// Writes the low bytes of value lowest first, as RIFF fields are little-endian: Le(22050, 2) gives
// 0x22 0x56.
QByteArray Le(std::uint32_t value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return out;
}

// A chunk with its pad byte; declared replaces the size field where a case lies about the body.
QByteArray Chunk(const char* id, const QByteArray& body, std::optional<std::uint32_t> declared = std::nullopt)
{
    QByteArray out = QByteArray(id, 4) + Le(declared.value_or(static_cast<std::uint32_t>(body.size())), 4) + body;
    // The pad byte keeps the next chunk at an even offset; it is left out when the size is forced,
    // so a case that lies places every byte exactly as written.
    if (body.size() % 2 != 0 && !declared) {
        out.append('\0');
    }
    return out;
}

QByteArray Fmt(int tag, int channels, std::uint32_t rate, int blockAlign, int bits)
{
    // The 16-byte format body: tag, channels, rate, byte rate (rate times block align), block
    // align and bits per sample.
    return Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * blockAlign, 4) + Le(blockAlign, 2) + Le(bits, 2);
}

// The two sub-format values differ only in their first byte; the cases accept the first as PCM and
// refuse the second.
const QByteArray kSubPcm = QByteArray::fromHex("0100000000001000800000aa00389b71");
const QByteArray kSubFloat = QByteArray::fromHex("0300000000001000800000aa00389b71");

QByteArray FmtExtensible(int channels, int bits, int validBits, const QByteArray& subFormat, int extension = 22)
{
    // Adds to the 16 base bytes the extension size, valid bits, a four-byte field and the 16-byte
    // sub-format, 40 bytes in all; with the default of 22 the extension size matches the bytes
    // that follow it.
    return Fmt(0xFFFE, channels, 48000, channels * bits / 8, bits) + Le(extension, 2) + Le(validBits, 2) + Le(3, 4) +
           subFormat;
}

QByteArray Riff(const QByteArray& chunks)
{
    // The RIFF size counts the WAVE tag and the chunks but not the first eight bytes.
    return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

std::optional<WaveData> Parse(const QByteArray& bytes)
{
    // The span views the array's own storage, which is what lets the loop check that pcm points
    // into the file bytes.
    return ParseWave(std::span<const char>(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

const QByteArray kPcm = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10");
// Mono, 22050 Hz, 16 bits, so one frame is 2 bytes.
const QByteArray kMonoFmt = Fmt(1, 1, 22050, 2, 16);

TEST(WaveData, Cases)
{
    struct Case
    {
        const char* name;
        QByteArray file;
        // Empty when the file is refused.
        std::optional<std::tuple<int, std::uint32_t, int>> format;
        QByteArray pcm;
    };
    const std::tuple<int, std::uint32_t, int> mono16{1, 22050, 16};
    // Accepted pcm is cut to whole frames: 24-bit stereo has 6-byte frames, so 16 bytes give 12; a
    // 5-byte mono data chunk gives 4; a declared 1000 bytes with 7 present gives 6; a size of
    // 0xFFFFFFFF takes the rest of the file.
    const Case cases[] = {
        {"16-bit mono", Riff(Chunk("fmt ", kMonoFmt) + Chunk("data", kPcm)), mono16, kPcm},
        {"8-bit stereo", Riff(Chunk("fmt ", Fmt(1, 2, 8000, 2, 8)) + Chunk("data", kPcm)), std::tuple{2, 8000u, 8},
         kPcm},
        {"24-bit stereo, whole frames only", Riff(Chunk("fmt ", Fmt(1, 2, 44100, 6, 24)) + Chunk("data", kPcm)),
         std::tuple{2, 44100u, 24}, kPcm.left(12)},
        {"32-bit, 8 channels", Riff(Chunk("fmt ", Fmt(1, 8, 96000, 32, 32)) + Chunk("data", kPcm + kPcm)),
         std::tuple{8, 96000u, 32}, kPcm + kPcm},
        {"extensible PCM, 24 valid bits in 32",
         Riff(Chunk("fmt ", FmtExtensible(2, 32, 24, kSubPcm)) + Chunk("data", kPcm)), std::tuple{2, 48000u, 32}, kPcm},
        {"odd unknown chunk with its pad byte, data before fmt",
         Riff(Chunk("LIST", "abc") + Chunk("data", kPcm) + Chunk("fmt ", kMonoFmt)), mono16, kPcm},
        {"odd data size: pad byte and whole frames", Riff(Chunk("fmt ", kMonoFmt) + Chunk("data", kPcm.left(5))),
         mono16, kPcm.left(4)},
        {"truncated data plays what is there", Riff(Chunk("fmt ", kMonoFmt) + Chunk("data", kPcm.left(7), 1000)),
         mono16, kPcm.left(6)},
        {"data size of a streamed file", Riff(Chunk("fmt ", kMonoFmt) + Chunk("data", kPcm, 0xFFFFFFFF)), mono16, kPcm},
        {"longer fmt chunk", Riff(Chunk("fmt ", kMonoFmt + Le(0, 2)) + Chunk("data", kPcm)), mono16, kPcm},
        {"empty data", Riff(Chunk("fmt ", kMonoFmt) + Chunk("data", {})), mono16, {}},

        {"empty file", {}, std::nullopt, {}},
        {"header only", QByteArray("RIFF\0\0\0\0WAV", 11), std::nullopt, {}},
        {"not RIFF", "RIFX" + Riff(Chunk("fmt ", kMonoFmt) + Chunk("data", kPcm)).mid(4), std::nullopt, {}},
        {"not WAVE", Riff(Chunk("fmt ", kMonoFmt) + Chunk("data", kPcm)).replace(8, 4, "AVI "), std::nullopt, {}},
        {"no fmt", Riff(Chunk("data", kPcm)), std::nullopt, {}},
        {"no data", Riff(Chunk("fmt ", kMonoFmt)), std::nullopt, {}},
        {"fmt too short", Riff(Chunk("fmt ", kMonoFmt.left(14)) + Chunk("data", kPcm)), std::nullopt, {}},
        {"fmt cut off by the end of the file", Riff(Chunk("fmt ", kMonoFmt.left(10), 16)), std::nullopt, {}},
        {"chunk size past the end hides the data",
         Riff(Chunk("fmt ", kMonoFmt) + Chunk("junk", "ab", 0xFFFFFFF7) + Chunk("data", kPcm)),
         std::nullopt,
         {}},
        {"zero rate", Riff(Chunk("fmt ", Fmt(1, 1, 0, 2, 16)) + Chunk("data", kPcm)), std::nullopt, {}},
        {"zero channels", Riff(Chunk("fmt ", Fmt(1, 0, 22050, 0, 16)) + Chunk("data", kPcm)), std::nullopt, {}},
        {"nine channels", Riff(Chunk("fmt ", Fmt(1, 9, 22050, 18, 16)) + Chunk("data", kPcm)), std::nullopt, {}},
        {"12 bits", Riff(Chunk("fmt ", Fmt(1, 1, 22050, 2, 12)) + Chunk("data", kPcm)), std::nullopt, {}},
        {"block align not the frame size",
         Riff(Chunk("fmt ", Fmt(1, 2, 22050, 2, 16)) + Chunk("data", kPcm)),
         std::nullopt,
         {}},
        {"float samples", Riff(Chunk("fmt ", Fmt(3, 1, 22050, 4, 32)) + Chunk("data", kPcm)), std::nullopt, {}},
        {"compressed samples", Riff(Chunk("fmt ", Fmt(2, 1, 22050, 2, 16)) + Chunk("data", kPcm)), std::nullopt, {}},
        {"extensible float",
         Riff(Chunk("fmt ", FmtExtensible(2, 32, 32, kSubFloat)) + Chunk("data", kPcm)),
         std::nullopt,
         {}},
        {"extensible header too short",
         Riff(Chunk("fmt ", FmtExtensible(2, 16, 16, kSubPcm).left(24)) + Chunk("data", kPcm)),
         std::nullopt,
         {}},
        {"extensible extension size too small",
         Riff(Chunk("fmt ", FmtExtensible(2, 16, 16, kSubPcm, 20)) + Chunk("data", kPcm)),
         std::nullopt,
         {}},
        {"more valid bits than stored",
         Riff(Chunk("fmt ", FmtExtensible(2, 16, 24, kSubPcm)) + Chunk("data", kPcm)),
         std::nullopt,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The junk chunk declares 0xFFFFFFF7 bytes; with its 8-byte header and the pad byte an odd
        // size needs, that is exactly 2^32, which a 32-bit offset would turn back into zero, and
        // the case requires the data chunk after it to stay unseen.
        const std::optional<WaveData> wave = Parse(c.file);
        // A file must be refused exactly when its case gives no format, and ASSERT stops the test
        // at the first case that disagrees; refused files include zero rate or channels, nine
        // channels, 12-bit samples, a block align of 2 for 16-bit stereo where a frame is 4 bytes,
        // float or compressed tags, and an extension that is cut off, declares 20 instead of 22
        // bytes or claims more valid bits than stored.
        ASSERT_EQ(wave.has_value(), c.format.has_value());
        if (!wave) {
            continue;
        }
        // For an extensible format the stored 32 bits are reported, not the 24 valid bits.
        EXPECT_EQ(std::tuple(wave->format.channels, wave->format.sampleRate, wave->format.bitsPerSample), *c.format);
        EXPECT_EQ(QByteArray(wave->pcm.data(), static_cast<qsizetype>(wave->pcm.size())), c.pcm);
        // The samples are the file's own bytes, not a copy.
        EXPECT_GE(wave->pcm.data(), c.file.constData());
        EXPECT_LE(wave->pcm.data() + wave->pcm.size(), c.file.constData() + c.file.size());
    }
}

TEST(WaveData, TheProgramSounds)
{
    for (const int id : {140, 141}) {
        SCOPED_TRACE(id);
        // Both program sounds come from the Qt resource system under :/WAVE/, so the open fails
        // unless those resources are built into the test binary.
        QFile file(QStringLiteral(":/WAVE/") + QString::number(id));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::optional<WaveData> wave = Parse(bytes);
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->format.channels, 1);
        EXPECT_EQ(wave->format.sampleRate, 22050u);
        EXPECT_EQ(wave->format.bitsPerSample, 16);
        // Everything after the 44-byte header is sound.
        EXPECT_EQ(wave->pcm.size(), static_cast<std::size_t>(bytes.size() - 44));
    }
}

} // namespace
