// Every profile a user can pick must work with the converter people have: each built-in profile (but the
// rename entry) converts a short clip made here, and the picture profiles also a small PNG series.
#include "main/engine/command/ArgumentBuilder.h"
#include "main/engine/command/ConverterCommand.h"
#include "main/profiles/BuiltinProfiles.h"
#include "main/profiles/Keyword.h"
#include "tests/support/PanelValuesFromRecord.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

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

class BuiltinProfileConverts : public ::testing::TestWithParam<ConvertCase>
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
    QString MakeClip(bool pastOneSecond)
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
                                             u"2"_s,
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

TEST_P(BuiltinProfileConverts, WithoutAnErrorLine)
{
    const CODECS_DATEN& profile = BuiltinProfiles()[static_cast<std::size_t>(GetParam().row - 1)];
    PanelValues panel = PanelValuesFromRecord(profile);
    if (GetParam().imageSeries) {
        ASSERT_TRUE(panel.bBildserie.has_value());
        panel.bBildserie = true;
    }
    const BatchArguments batch = BuildArguments(panel, 0);
    ASSERT_TRUE(batch.bAccepted);

    const QString input = GetParam().imageSeries ? MakeSeries() : MakeClip(profile.nStartposition > 0);
    // Picture profiles write one numbered file per picture, as the output naming does for them.
    const QString ext = TextOf(profile.szExt);
    const bool pictures = KeywordEquals(ext, u"jpg") || KeywordEquals(ext, u"png") || KeywordEquals(ext, u"bmp");
    const QString outDir = m_dir.filePath(u"aus"_s);
    ASSERT_TRUE(QDir().mkpath(outDir));
    const QString output = outDir + (pictures ? u"/film_%04d."_s : u"/film."_s) + ext;
    const QString written = outDir + (pictures ? u"/film_0001."_s : u"/film."_s) + ext;

    const ConverterCommand command = ComposeCommandLine(m_converter, batch.csArguments, input, output, batch.bBildserie,
                                                        batch.crTransparent, batch.dFramerate);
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
        if (!audioOnly && PanelValuesFromRecord(profile).bBildserie.has_value()) {
            cases.push_back({row, true});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Clip, BuiltinProfileConverts, ::testing::ValuesIn(ClipCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Series, BuiltinProfileConverts, ::testing::ValuesIn(SeriesCases()), CaseName);

} // namespace
