// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/ProfileFile.h"
#include "main/profiles/CodecLists.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/ProfileStream.h"
#include "resources/strings/MainStrings.h"

#include "tests/support/FullDisk.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

namespace {

// Each test gets a new temporary folder and a new recorder of message boxes, so a check for no
// texts concerns only the current test's calls.
class ProfileFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::InstallStringTable(MainStringTable());
        // QTemporaryDir creates the folder in its constructor; an invalid one ends the test before
        // any file is touched.
        ASSERT_TRUE(m_dir.isValid());
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // An ASSERT in a void helper returns only from the helper, so a failed open or a short write
    // is recorded as a failure while the calling test goes on.
    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    MessageBoxRecorder m_boxes;
};

// Little-endian pieces of a hand-made stream, placed at the offsets of the file format.
void PutInt32(QByteArray& bytes, qsizetype offset, std::int32_t value)
{
    // Writes in place: offset plus four must lie inside the array, which the callers size
    // beforehand.
    qToLittleEndian(value, bytes.data() + offset);
}

void PutDouble(QByteArray& bytes, qsizetype offset, double value)
{
    // The double's bit pattern is copied into an integer so that it can be byte-swapped like one;
    // memcpy does this without aliasing the double through another type.
    std::uint64_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    qToLittleEndian(raw, bytes.data() + offset);
}

void PutText(QByteArray& bytes, qsizetype offset, const QString& text)
{
    // Each character becomes one little-endian UTF-16 code unit, two bytes apart; no terminator is
    // written, so the zeros already in the array end the text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        qToLittleEndian(text[i].unicode(), bytes.data() + offset + 2 * i);
    }
}

CODECS_DATEN SampleRecord()
{
    // Every stored field gets a value other than the zero of an empty record, so a field that is
    // not written or not read shows up; bIntern and nGruppe are set to show that they are dropped.
    CODECS_DATEN r{};
    SetText(r.szName, u"Mein Profil – Größe");
    r.bIntern = 1;
    r.nDialog = 144;
    SetText(r.szCodec, u"VP9");
    SetText(r.szExt, u"webm");
    r.nBreite = 1280;
    r.nHoehe = 720;
    r.dBitrate = 1500.5;
    r.dFramerate = 29.97;
    r.bProgressiv = 1;
    r.dAudioBitrate = 128;
    r.dSamplerate = 44.1;
    r.bVideo = 1;
    r.bAudio = 1;
    r.nFrameanzahl = 100;
    r.nStartposition = 3;
    r.nLaenge = 60;
    r.nLevel = 41;
    r.nFlags = 4;
    r.bSchnell = 1;
    r.cAudioTyp = 0;
    r.nModus = 3;
    r.cCRF = 33;
    r.cQMin = 5;
    r.cQMax = 60;
    r.crTransparent = 0x00123456;
    r.bBildserie = 1;
    r.cVideoCodec = 2;
    r.cAudioCodec = 3;
    r.nGruppe = 8;
    return r;
}

TEST_F(ProfileFile, AVersion8FileHasTheFixedLayoutAndReadsBackWhole)
{
    const CODECS_DATEN written = SampleRecord();
    ASSERT_TRUE(WriteProfile(Path("a.profile"), written));

    const QByteArray bytes = ReadBytes(Path("a.profile"));
    // Version 8 layout: the version at 0, the name from 4 (120 units), the codec text from 244 (50
    // units), the extension from 344 (10 units) and nDialog at 364; the last two bytes, 460 and
    // 461, hold the video and audio codec indexes.
    ASSERT_EQ(bytes.size(), 462);
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData()), 8);
    EXPECT_EQ(qFromLittleEndian<char16_t>(bytes.constData() + 4), u'M');
    EXPECT_EQ(qFromLittleEndian<char16_t>(bytes.constData() + 244), u'V');
    EXPECT_EQ(qFromLittleEndian<char16_t>(bytes.constData() + 344), u'w');
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + 364), 144);
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + 424), 60); // length before start
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + 428), 3);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[444]), 0);
    // cAudioTyp is the single byte at 444, so nModus starts at the odd offset 445 with no padding,
    // and cCRF follows at 449.
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + 445), 3);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[449]), 33);
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(bytes.constData() + 452), 0x00123456u);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[460]), 2);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[461]), 3);
    // The code units after a terminator are zero.
    EXPECT_EQ(bytes.mid(4 + 2 * 19, 240 - 2 * 19), QByteArray(240 - 2 * 19, '\0'));

    CODECS_DATEN read{};
    ASSERT_TRUE(ReadProfile(Path("a.profile"), read));
    EXPECT_TRUE(m_boxes.Texts().isEmpty());
    // Every stored field comes back; bIntern and nGruppe are never stored.
    EXPECT_EQ(SerializeProfile(read), bytes);
    EXPECT_EQ(read.bIntern, 0);
    EXPECT_EQ(read.nGruppe, 0);
    EXPECT_EQ(read.nLaenge, 60);
    EXPECT_EQ(read.nStartposition, 3);
    EXPECT_EQ(read.bAudio, 1);
    EXPECT_EQ(read.crTransparent, 0x00123456u);
    EXPECT_EQ(TextOf(read.szName), u"Mein Profil – Größe");
    EXPECT_EQ(read.dSamplerate, 44.1);
    EXPECT_EQ(read.pVideoCodecs, nullptr); // lists are chosen by the folder loader
}

TEST_F(ProfileFile, AVersion1FileReadsWithTheDefaultsOfLaterFields)
{
    // A version 1 stream is 432 bytes and ends after the start position at 428; the zero fill ends
    // each text after its few characters.
    QByteArray bytes(432, '\0');
    PutInt32(bytes, 0, 1);
    PutText(bytes, 4, QStringLiteral("Alt"));
    PutText(bytes, 244, QStringLiteral("MP4"));
    PutText(bytes, 344, QStringLiteral("mp4"));
    PutInt32(bytes, 364, 109);
    PutInt32(bytes, 368, 640);
    PutInt32(bytes, 372, 360);
    PutInt32(bytes, 376, 1); // audio
    PutInt32(bytes, 380, 0); // video
    // Doubles at 388, 396, 404 and 412; the checks below read 96 back as the audio bitrate and 700
    // as the bitrate.
    PutDouble(bytes, 388, 96);
    PutDouble(bytes, 396, 48);
    PutDouble(bytes, 404, 700);
    PutDouble(bytes, 412, 25);
    PutInt32(bytes, 424, 7); // length
    PutInt32(bytes, 428, 2); // start
    WriteBytes(Path("v1.profile"), bytes);

    CODECS_DATEN r{};
    ASSERT_TRUE(ReadProfile(Path("v1.profile"), r));
    EXPECT_EQ(TextOf(r.szName), u"Alt");
    EXPECT_EQ(r.nDialog, 109);
    EXPECT_EQ(r.bAudio, 1);
    EXPECT_EQ(r.bVideo, 0);
    EXPECT_EQ(r.dAudioBitrate, 96);
    EXPECT_EQ(r.dBitrate, 700);
    EXPECT_EQ(r.nLaenge, 7);
    EXPECT_EQ(r.nStartposition, 2);
    // Fields that a version 1 stream lacks take defaults that are not all zero: level 31, audio
    // type 1 and crTransparent 0x00FF00.
    EXPECT_EQ(r.nLevel, 31);
    EXPECT_EQ(r.cAudioTyp, 1);
    EXPECT_EQ(r.crTransparent, 0x00FF00u);
    EXPECT_EQ(r.nFlags, 0);
    EXPECT_EQ(r.bSchnell, 0);
    EXPECT_EQ(r.nModus, 0);
    EXPECT_EQ(r.cCRF, 0);
    EXPECT_EQ(r.bBildserie, 0);
    EXPECT_EQ(r.cVideoCodec, 0);
    EXPECT_EQ(r.cAudioCodec, 0);
}

// One stream: its version number, its length, whether parsing is expected to complete, and the
// three fields whose presence depends on the version.
struct VersionCase
{
    std::int32_t version;
    qsizetype size;
    bool complete;
    std::int32_t level;      // at offset 432 the stream holds 51
    std::uint8_t audioTyp;   // at 444 it holds 0
    std::uint8_t audioCodec; // at 461 it holds 3
};

TEST_F(ProfileFile, TheVersionDecidesWhichFieldsAreReadAndHowLongTheStreamMustBe)
{
    // A version below 2, including 0 and negatives, reads like version 1 and needs 432 bytes;
    // version 2 adds the level at 432 and needs 436; 5 adds the audio type at 444 and needs 445; 7
    // needs 460; 8 and every higher version add the audio codec at 461 and need 462. Fields not
    // read keep level 31 and audio type 1.
    const VersionCase cases[] = {
        {1, 432, true, 31, 1, 0},
        {2, 436, true, 51, 1, 0},
        {5, 445, true, 51, 0, 0},
        {7, 460, true, 51, 0, 0},
        {8, 462, true, 51, 0, 3},
        {8, 461, false, 51, 0, 0},
        {9, 462, true, 51, 0, 3},
        {2147483647, 462, true, 51, 0, 3},
        {0, 432, true, 31, 1, 0},
        {-1, 432, true, 31, 1, 0},
        {-2147483647 - 1, 432, true, 31, 1, 0},
        {1, 431, false, 31, 1, 0},
        {5, 444, false, 51, 1, 0},
        {8, 600, true, 51, 0, 3}, // bytes after the last field are ignored
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + ", " + std::to_string(c.size) + " bytes");
        // Filled with 0x01, so no text holds a terminator and every field that is read differs
        // from zero.
        QByteArray bytes(c.size, '\x01');
        PutInt32(bytes, 0, c.version);
        // Each override is written only where the array is long enough to hold it.
        if (c.size >= 436) {
            PutInt32(bytes, 432, 51);
        }
        if (c.size > 444) {
            bytes[444] = 0;
        }
        if (c.size > 461) {
            bytes[461] = 3;
        }
        CODECS_DATEN r{};
        // ParseProfile works on the bytes alone, and only Complete counts as success.
        EXPECT_EQ(ParseProfile(bytes, r) == ProfileStreamResult::Complete, c.complete);
        if (c.complete) {
            EXPECT_EQ(r.nLevel, c.level);
            EXPECT_EQ(r.cAudioTyp, c.audioTyp);
            EXPECT_EQ(r.cAudioCodec, c.audioCodec);
        }
        // Every text is terminated although the stream holds none.
        EXPECT_EQ(r.szName[119], u'\0');
        // With no terminator in the stream, each text is cut to one unit less than its array: 119,
        // 49 and 9.
        EXPECT_EQ(TextOf(r.szName).size(), 119);
        EXPECT_EQ(TextOf(r.szCodec).size(), 49);
        EXPECT_EQ(TextOf(r.szExt).size(), 9);
    }
}

TEST_F(ProfileFile, ATruncatedFileFailsWithTheEndOfFileMessage)
{
    // 300 bytes end inside the fixed layout, before nDialog at 364.
    QByteArray bytes = SerializeProfile(SampleRecord());
    bytes.truncate(300);
    WriteBytes(Path("kurz.profile"), bytes);

    CODECS_DATEN r{};
    EXPECT_FALSE(ReadProfile(Path("kurz.profile"), r));
    ASSERT_EQ(m_boxes.Texts().size(), 1);
    EXPECT_TRUE(m_boxes.Texts()[0].contains(QStringLiteral("unerwartet das Dateiende")))
        << m_boxes.Texts()[0].toStdString();
    EXPECT_TRUE(m_boxes.Texts()[0].contains(QStringLiteral("kurz.profile")));
    // The box offers only an OK button.
    EXPECT_EQ(m_boxes.Boxes()[0].buttons, platform::MsgButtons::Ok);

    // An empty file fails with a box as well, the second one recorded.
    WriteBytes(Path("leer.profile"), QByteArray());
    EXPECT_FALSE(ReadProfile(Path("leer.profile"), r));
    EXPECT_EQ(m_boxes.Texts().size(), 2);
}

// The bytes this process has read through read() and its kin so far.
qint64 BytesReadSoFar()
{
    // Returns -1 where /proc/self/io cannot be opened or has no rchar line, which the caller's
    // ASSERT_GE turns into a failure.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:")) {
            // The number follows the six characters of "rchar:" and some spaces.
            return line.mid(6).trimmed().toLongLong();
        }
    }
    return -1;
}

TEST_F(ProfileFile, AZeroFilledFileIsNoProfileAndIsNotReadWhole)
{
    // 100 MB of zero bytes, as a sparse file: version 0, every field zero, no name.
    {
        QFile zeros(Path("null.profile"));
        ASSERT_TRUE(zeros.open(QIODevice::WriteOnly));
        ASSERT_TRUE(zeros.resize(100 * 1024 * 1024));
    }
    const qint64 before = BytesReadSoFar();
    ASSERT_GE(before, 0);
    CODECS_DATEN r{};
    // ReadProfileFile reports Nameless without a box, and the read must stop after the
    // fixed-length stream: the counter allows less than 1 MiB of the 100 MiB.
    EXPECT_EQ(ReadProfileFile(Path("null.profile"), r), ProfileReadResult::Nameless);
    EXPECT_LT(BytesReadSoFar() - before, 1024 * 1024);
    EXPECT_TRUE(m_boxes.Texts().isEmpty());

    CODECS_DATEN again{};
    // ReadProfile on the same file turns that result into one box naming the file.
    EXPECT_FALSE(ReadProfile(Path("null.profile"), again));
    ASSERT_EQ(m_boxes.Texts().size(), 1);
    EXPECT_TRUE(m_boxes.Texts()[0].contains(QStringLiteral("null.profile")));
    EXPECT_TRUE(m_boxes.Texts()[0].contains(QStringLiteral("der Profilname fehlt")));

    // A complete stream whose name is empty is no profile either; one with a name is.
    CODECS_DATEN nameless = SampleRecord();
    SetText(nameless.szName, u"");
    WriteBytes(Path("ohne.profile"), SerializeProfile(nameless));
    CODECS_DATEN read{};
    EXPECT_EQ(ReadProfileFile(Path("ohne.profile"), read), ProfileReadResult::Nameless);
    WriteBytes(Path("mit.profile"), SerializeProfile(SampleRecord()));
    CODECS_DATEN named{};
    EXPECT_EQ(ReadProfileFile(Path("mit.profile"), named), ProfileReadResult::Read);
}

// A missing file and a folder both fail without a box.
TEST_F(ProfileFile, AMissingFileOrAFolderFailsSilently)
{
    CODECS_DATEN r{};
    EXPECT_FALSE(ReadProfile(Path("fehlt.profile"), r));
    EXPECT_FALSE(ReadProfile(m_dir.path(), r));
    EXPECT_TRUE(m_boxes.Texts().isEmpty());
}

TEST_F(ProfileFile, AFileThatCannotBeCreatedShowsMessage214)
{
    // The folder "fehlt" does not exist, so the file cannot be created; one box is shown and no
    // file is left.
    EXPECT_FALSE(WriteProfile(Path("fehlt/a.profile"), SampleRecord()));
    EXPECT_EQ(m_boxes.Texts(), QStringList{QStringLiteral("Datei kann nicht angelegt werden.")});
    EXPECT_FALSE(QFile::exists(Path("fehlt/a.profile")));
}

TEST_F(ProfileFile, WritingReplacesAnOlderFileWhole)
{
    // 1000 bytes of older content are longer than a profile, so the size check shows that nothing
    // of them is left.
    WriteBytes(Path("a.profile"), QByteArray(1000, 'x'));
    ASSERT_TRUE(WriteProfile(Path("a.profile"), SampleRecord()));
    EXPECT_EQ(ReadBytes(Path("a.profile")).size(), 462);
}

TEST_F(ProfileFile, AFullDiskKeepsTheSavedProfile)
{
    // Each kind of full disk is tried in turn, with its own folder.
    for (const FullDisk::Kind kind : FullDisk::Kinds()) {
        SCOPED_TRACE(FullDisk::Name(kind));
        FullDisk disk(kind);
        ASSERT_TRUE(disk.IsValid());
        const QString path = disk.Folder() + QStringLiteral("/Film.profile");
        CODECS_DATEN older = SampleRecord();
        ASSERT_TRUE(WriteProfile(path, older));
        const QByteArray saved = ReadBytes(path);
        ASSERT_EQ(saved.size(), 462);
        // Boxes from the successful first write are cleared, so only the failing write's box is
        // compared.
        m_boxes.Clear();

        disk.Fill();
        CODECS_DATEN newer = SampleRecord();
        newer.nBreite = older.nBreite + 1;
        const bool written = WriteProfile(path, newer);
        disk.Free();

        // The failing write must leave the earlier 462 bytes in place, show one message with the
        // path, and leave no other file, hidden ones included, in the folder.
        EXPECT_FALSE(written);
        EXPECT_EQ(ReadBytes(path), saved);
        EXPECT_EQ(m_boxes.Texts(),
                  QStringList{QStringLiteral("Beim Schreiben der Datei \"%1\" ist ein Fehler aufgetreten.").arg(path)});
        EXPECT_EQ(QDir(disk.Folder()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Film.profile")});
    }
}

} // namespace
