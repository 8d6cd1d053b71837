// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every profile a user can pick must work with the converter people have: each built-in profile (but the
// rename entry) converts a short clip made here, and the picture profiles also a small PNG series.
#include "main/engine/command/ArgumentBuilder.h"
#include "main/engine/command/ConverterCommand.h"
#include "main/profiles/BuiltinProfiles.h"
#include "main/profiles/Keyword.h"
#include "tests/support/FilledPanelValues.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

struct RunResult
{
    bool finished = false;
    QString console;
};

RunResult RunConverter(const QStringList& command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(command.front(), command.mid(1));
    RunResult result;
    result.finished = process.waitForStarted(10000) && process.waitForFinished(60000);
    result.console = QString::fromUtf8(process.readAll());
    return result;
}

QString Converter()
{
    return QStandardPaths::findExecutable(u"ffmpeg"_s);
}

// The lines of a console text, split at line feeds and at the carriage returns of progress lines.
QStringList ErrorLines(const QString& console)
{
    QStringList errors;
    for (const QString& line : console.split(QRegularExpression(u"[\r\n]"_s), Qt::SkipEmptyParts)) {
        if (line.contains(u"Error"_s)) {
            errors.append(line);
        }
    }
    return errors;
}

struct ConvertCase
{
    int row;          // of the built-in table
    bool imageSeries; // the input is one picture of a numbered PNG series
};

std::string CaseName(const ::testing::TestParamInfo<ConvertCase>& info)
{
    return "Row" + std::to_string(info.param.row) + (info.param.imageSeries ? "ImageSeries" : "Clip");
}

// The converter and the media it makes for a test.
class ConverterMedia : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_converter = Converter();
        ASSERT_FALSE(m_converter.isEmpty()) << "ffmpeg must be installed (scripts/setup.sh)";
        ASSERT_TRUE(m_dir.isValid());
    }

    // Media made with the converter's own sources; longer than a second only where the profile starts
    // after one.
    QString MakeClip(bool pastOneSecond, int channels = 2)
    {
        const QString clip = m_dir.filePath(u"clip.mkv"_s);
        const QString seconds = pastOneSecond ? u"1.2"_s : u"0.2"_s;
        const RunResult made = RunConverter({m_converter,
                                             u"-v"_s,
                                             u"error"_s,
                                             u"-f"_s,
                                             u"lavfi"_s,
                                             u"-i"_s,
                                             u"testsrc2=size=320x240:rate=25"_s,
                                             u"-f"_s,
                                             u"lavfi"_s,
                                             u"-i"_s,
                                             u"sine=frequency=440:sample_rate=48000"_s,
                                             u"-t"_s,
                                             seconds,
                                             u"-ac"_s,
                                             QString::number(channels),
                                             u"-c:v"_s,
                                             u"mpeg4"_s,
                                             u"-c:a"_s,
                                             u"pcm_s16le"_s,
                                             clip});
        EXPECT_TRUE(made.finished && QFileInfo(clip).size() > 0) << made.console.toStdString();
        return clip;
    }

    // Five numbered pictures; returns the first.
    QString MakeSeries()
    {
        const RunResult made =
            RunConverter({m_converter, u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                          u"testsrc2=size=64x48:rate=25"_s, u"-frames:v"_s, u"5"_s, m_dir.filePath(u"bild%04d.png"_s)});
        const QString first = m_dir.filePath(u"bild0001.png"_s);
        EXPECT_TRUE(made.finished && QFileInfo::exists(m_dir.filePath(u"bild0005.png"_s)))
            << made.console.toStdString();
        return first;
    }

    QString m_converter;
    QTemporaryDir m_dir;
};

class BuiltinProfileConverts : public ConverterMedia, public ::testing::WithParamInterface<ConvertCase>
{};

TEST_P(BuiltinProfileConverts, WithoutAnErrorLine)
{
    const CODECS_DATEN& profile = BuiltinProfiles()[static_cast<std::size_t>(GetParam().row - 1)];
    PanelValues panel = FilledPanelValues(profile);
    if (GetParam().imageSeries) {
        ASSERT_TRUE(panel.bBildserie.has_value());
        panel.bBildserie = true;
    }
    BatchArguments batch = BuildArguments(panel, 0);
    ASSERT_TRUE(batch.bAccepted);
    batch.command.csConverterPath = m_converter;

    const QString input = GetParam().imageSeries ? MakeSeries() : MakeClip(profile.nStartposition > 0);
    // Picture profiles write one numbered file per picture, as the output naming does for them.
    const QString ext = TextOf(profile.szExt);
    const bool pictures = KeywordEquals(ext, u"jpg") || KeywordEquals(ext, u"png") || KeywordEquals(ext, u"bmp");
    const QString outDir = m_dir.filePath(u"aus"_s);
    ASSERT_TRUE(QDir().mkpath(outDir));
    const QString output = outDir + (pictures ? u"/film_%04d."_s : u"/film."_s) + ext;
    const QString written = outDir + (pictures ? u"/film_0001."_s : u"/film."_s) + ext;

    const ConverterCommand command = ComposeCommandLine(batch.command, input, output);
    ASSERT_TRUE(command.bOk);
    const RunResult run = RunConverter(command.arguments);
    SCOPED_TRACE(command.csDisplay.toStdString());
    ASSERT_TRUE(run.finished) << run.console.toStdString();
    EXPECT_EQ(ErrorLines(run.console), QStringList()) << run.console.toStdString();
    EXPECT_GT(QFileInfo(written).size(), 0) << run.console.toStdString();
}

std::vector<ConvertCase> ClipCases()
{
    std::vector<ConvertCase> cases;
    for (int row = 2; row <= kBuiltinProfileCount; ++row) {
        cases.push_back({row, false});
    }
    return cases;
}

// The profiles whose panel offers the image-series check box and that write pictures or video; the progressive
// MPEG2 profile among them, whose deinterlacing filter the converter would refuse next to the series'
// "-filter_complex".
std::vector<ConvertCase> SeriesCases()
{
    std::vector<ConvertCase> cases;
    for (int row = 2; row <= kBuiltinProfileCount; ++row) {
        const CODECS_DATEN& profile = BuiltinProfiles()[static_cast<std::size_t>(row - 1)];
        const QString codec = TextOf(profile.szCodec);
        const bool audioOnly = KeywordEquals(codec, u"WAV") || KeywordEquals(codec, u"MP3");
        if (!audioOnly && FilledPanelValues(profile).bBildserie.has_value()) {
            cases.push_back({row, true});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Clip, BuiltinProfileConverts, ::testing::ValuesIn(ClipCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Series, BuiltinProfileConverts, ::testing::ValuesIn(SeriesCases()), CaseName);

// What the converter's probe says of a written file.
struct Probed
{
    QString format;      // the demuxer's names, e.g. "matroska,webm"
    QStringList streams; // "video:av1", "audio:opus:2" (codec type, codec name and, for audio, channels)
};

Probed Probe(const QString& file)
{
    const QString prober = QStandardPaths::findExecutable(u"ffprobe"_s);
    const RunResult run = RunConverter({prober, u"-v"_s, u"error"_s, u"-show_entries"_s,
                                        u"stream=codec_type,codec_name,channels:format=format_name"_s, u"-of"_s,
                                        u"compact=p=0:nk=1"_s, file});
    Probed probed;
    for (const QString& line : run.console.split(u'\n', Qt::SkipEmptyParts)) {
        QStringList parts = line.trimmed().split(u'|');
        if (parts.size() == 1) {
            probed.format = parts[0];
        } else if (parts.size() >= 2) {
            // compact prints codec_name, codec_type, channels in the stream's field order.
            const QString type = parts[1];
            QString stream = type + u':' + parts[0];
            if (type == u"audio" && parts.size() >= 3) {
                stream += u':' + parts[2];
            }
            probed.streams.append(stream);
        }
    }
    return probed;
}

struct CurrentCase
{
    int index;         // in the table of today's formats
    int channels;      // of the input clip
    bool fast = false; // with "Schnelle Konvertierung", which gives x265 and SVT-AV1 a faster preset
};

std::string CurrentCaseName(const ::testing::TestParamInfo<CurrentCase>& info)
{
    return "Profile" + std::to_string(info.param.index) + (info.param.channels == 1 ? "Mono" : "Stereo") +
           (info.param.fast ? "Fast" : "");
}

// What each profile of today's formats must write: container, the document type a Matroska file names
// ("webm" or "matroska"; empty for others) and its streams. "Kopieren" keeps the clip's own codecs.
struct Expected
{
    const char16_t* format;
    const char* docType;
    const char16_t* video; // empty: no video stream
    const char16_t* audio;
};
const Expected kExpected[kCurrentFormatProfileCount] = {
    {u"mov,mp4,m4a,3gp,3g2,mj2", "", u"hevc", u"aac"},
    {u"matroska,webm", "matroska", u"av1", u"opus"},
    {u"matroska,webm", "webm", u"av1", u"opus"},
    {u"matroska,webm", "matroska", u"mpeg4", u"pcm_s16le"},
    {u"ogg", "", u"", u"opus"},
    {u"flac", "", u"", u"flac"},
    {u"mov,mp4,m4a,3gp,3g2,mj2", "", u"h264", u"aac"},
};

class CurrentFormatProfileConverts : public ConverterMedia, public ::testing::WithParamInterface<CurrentCase>
{};

TEST_P(CurrentFormatProfileConverts, IntoTheCodecsAndContainerItNames)
{
    const CODECS_DATEN& profile = CurrentFormatProfiles()[static_cast<std::size_t>(GetParam().index)];
    const Expected& expected = kExpected[GetParam().index];
    PanelValues values = FilledPanelValues(profile);
    values.bSchnell = GetParam().fast;
    BatchArguments batch = BuildArguments(values, 0);
    ASSERT_TRUE(batch.bAccepted);
    batch.command.csConverterPath = m_converter;
    EXPECT_EQ(batch.command.arguments.Text().contains(u" -preset "_s), GetParam().fast);

    const QString input = MakeClip(false, GetParam().channels);
    const QString output = m_dir.filePath(u"film."_s + TextOf(profile.szExt));
    const ConverterCommand command = ComposeCommandLine(batch.command, input, output);
    ASSERT_TRUE(command.bOk);
    const RunResult run = RunConverter(command.arguments);
    SCOPED_TRACE(command.csDisplay.toStdString());
    ASSERT_TRUE(run.finished) << run.console.toStdString();
    EXPECT_EQ(ErrorLines(run.console), QStringList()) << run.console.toStdString();

    const Probed probed = Probe(output);
    EXPECT_EQ(probed.format, QString::fromUtf16(expected.format));
    QStringList streams;
    if (!QStringView(expected.video).isEmpty()) {
        streams.append(u"video:"_s + QString::fromUtf16(expected.video));
    }
    streams.append(u"audio:"_s + QString::fromUtf16(expected.audio) + u':' + QString::number(GetParam().channels));
    EXPECT_EQ(probed.streams, streams);
    if (expected.docType[0] != '\0') {
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The EBML header at the start names the document type.
        const QByteArray head = file.read(64);
        EXPECT_TRUE(head.contains(QByteArray("\x42\x82") + static_cast<char>(0x80 | std::strlen(expected.docType)) +
                                  expected.docType))
            << head.toHex().toStdString();
    }
}

std::vector<CurrentCase> CurrentCases()
{
    std::vector<CurrentCase> cases;
    for (int index = 0; index < kCurrentFormatProfileCount; ++index) {
        cases.push_back({index, 2});
        cases.push_back({index, 1});
    }
    // H.265 and AV1 fast.
    cases.push_back({0, 2, true});
    cases.push_back({1, 2, true});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Current, CurrentFormatProfileConverts, ::testing::ValuesIn(CurrentCases()), CurrentCaseName);

// The video bitrate the converter's probe reads from a written file, in bit per second.
qint64 VideoBitrate(const QString& file)
{
    const RunResult run =
        RunConverter({QStandardPaths::findExecutable(u"ffprobe"_s), u"-v"_s, u"error"_s, u"-select_streams"_s, u"v:0"_s,
                      u"-show_entries"_s, u"stream=bit_rate"_s, u"-of"_s, u"default=nw=1:nk=1"_s, file});
    return run.console.trimmed().toLongLong();
}

// x264 by constant quality writes what the picture needs: on the same clip less than the bitrate profile of the
// same size, whose 8000 kBit it must spend.
TEST_F(ConverterMedia, X264ConstantQualityWritesLessThanTheBitrateProfile)
{
    const QString input = MakeClip(true);
    const CODECS_DATEN& quality = CurrentFormatProfiles()[6];
    const CODECS_DATEN& bitrate = BuiltinProfiles()[7];
    ASSERT_EQ(TextOf(quality.szName), u"MP4 H.264 1920x1080 konstante Qualität (CRF=23)"_s);
    qint64 written[2] = {0, 0};
    const CODECS_DATEN* profiles[2] = {&quality, &bitrate};
    for (int i = 0; i < 2; ++i) {
        BatchArguments batch = BuildArguments(FilledPanelValues(*profiles[i]), 0);
        ASSERT_TRUE(batch.bAccepted);
        batch.command.csConverterPath = m_converter;
        const QString output = m_dir.filePath(u"film%1.mp4"_s.arg(i));
        const ConverterCommand command = ComposeCommandLine(batch.command, input, output);
        ASSERT_TRUE(command.bOk);
        SCOPED_TRACE(command.csDisplay.toStdString());
        EXPECT_EQ(command.csDisplay.contains(u" -crf 23 "_s), i == 0);
        const RunResult run = RunConverter(command.arguments);
        ASSERT_TRUE(run.finished) << run.console.toStdString();
        EXPECT_EQ(ErrorLines(run.console), QStringList()) << run.console.toStdString();
        EXPECT_EQ(Probe(output).streams, QStringList({u"video:h264"_s, u"audio:aac:2"_s}));
        written[i] = VideoBitrate(output);
    }
    EXPECT_GT(written[0], 0);
    EXPECT_LT(written[0], written[1]);
}

} // namespace
