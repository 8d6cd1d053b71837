// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/EarlyStop.h"
#include "tests/engine/run/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstdint>

using namespace enginetest;

namespace {

TEST(EarlyStop, AnOutputIsShortByMoreThanTwoSecondsAndFivePercent)
{
    struct Case
    {
        std::int64_t input;   // hundredths
        std::int64_t reached; // hundredths
        bool early;
    };
    const Case cases[] = {
        {6000, 1200, true},   // 12 s of 60 s
        {6000, 5810, false},  // 1.9 s short
        {6000, 5790, false},  // 2.1 s short, but 3.5 %
        {6000, 5690, true},   // 3.1 s and 5.2 % short
        {10000, 9500, false}, // exactly 5 %
        {10000, 9490, true},  // 5.1 s, 5.1 %
        {1000, 800, false},   // exactly 2 s
        {1000, 790, true},    // 2.1 s, 21 %
        {150, 10, false},     // an input of 1.5 s cannot be 2 s short
        {6000, 6100, false},  // beyond the input
        {6000, 0, true},      // no progress at all
        {0, 1200, false},     // the input's duration is not known
        {0, 0, false},
        {36000500, 92, true},        // 100 hours claimed, 0.92 s there
        {36000500, 34200470, true},  // 5 % of 100 h 5 s is 5 h 0.25 s: 0.05 s more short
        {36000500, 34200480, false}, // 0.05 s less short
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoppedEarly(OutputReach{c.input, c.reached}), c.early) << c.input << " " << c.reached;
    }
}

TEST(EarlyStop, TheMessageNamesBothTimesWithOneDecimalAndADecimalComma)
{
    InstallMainStrings();
    struct Case
    {
        std::int64_t input;
        std::int64_t reached;
        const char* message;
    };
    const Case cases[] = {
        {6000, 1200, "Ausgabe unvollständig: 12,0 s von 60,0 s"},
        {2000, 998, "Ausgabe unvollständig: 10,0 s von 20,0 s"},
        {2000, 994, "Ausgabe unvollständig: 9,9 s von 20,0 s"},
        {36000500, 92, "Ausgabe unvollständig: 0,9 s von 360005,0 s"},
        {366125, 4, "Ausgabe unvollständig: 0,0 s von 3661,3 s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EarlyStopMessage(OutputReach{c.input, c.reached}), QString::fromUtf8(c.message));
    }
}

TEST(EarlyStop, ArgumentsThatMayLetTheOutputEndEarlierAreNotJudged)
{
    const QString ffmpeg = QStringLiteral("/usr/bin/ffmpeg");
    const QStringList input{QStringLiteral("-i"), QStringLiteral("/Filme/ein -t Film.mkv")};
    const QString output = QStringLiteral("/Filme/trim setpts.mp4");
    struct Case
    {
        QStringList options; // between the input and the output
        bool mayDiffer;
    };
    const Case cases[] = {
        {{}, false},
        {{QStringLiteral("-y"), QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-crf"),
          QStringLiteral("23")},
         false},
        {{QStringLiteral("-vf"), QStringLiteral("scale=320:-2,fps=25")}, false},
        {{QStringLiteral("-metadata"), QStringLiteral("title=trim")}, false},
        {{QStringLiteral("-t"), QStringLiteral("2")}, true},
        {{QStringLiteral("-to"), QStringLiteral("00:00:10")}, true},
        {{QStringLiteral("-frames"), QStringLiteral("10")}, true},
        {{QStringLiteral("-frames:v"), QStringLiteral("10")}, true},
        {{QStringLiteral("-frames:a"), QStringLiteral("10")}, true},
        {{QStringLiteral("-vframes"), QStringLiteral("10")}, true},
        {{QStringLiteral("-aframes"), QStringLiteral("10")}, true},
        {{QStringLiteral("-fs"), QStringLiteral("1M")}, true},
        {{QStringLiteral("-ss"), QStringLiteral("5")}, true},
        {{QStringLiteral("-sseof"), QStringLiteral("-5")}, true},
        {{QStringLiteral("-shortest")}, true},
        {{QStringLiteral("-vf"), QStringLiteral("setpts=0.5*PTS")}, true},
        {{QStringLiteral("-af"), QStringLiteral("atempo=2")}, true},
        {{QStringLiteral("-filter:v"), QStringLiteral("select='not(mod(n,2))'")}, true},
        {{QStringLiteral("-filter_complex"), QStringLiteral("[0:a]atrim=0:5")}, true},
        {{QStringLiteral("-filter_complex_script"), QStringLiteral("graph.txt")}, true},
        // A second input: the duration named first is the first input's only.
        {{QStringLiteral("-i"), QStringLiteral("/Filme/Ton.wav")}, true},
    };
    for (const Case& c : cases) {
        const QStringList arguments = QStringList{ffmpeg} + input + c.options + QStringList{output};
        EXPECT_EQ(LengthMayDiffer(arguments), c.mayDiffer) << arguments.join(u' ').toStdString();
    }
    // The limit also counts before the input, and a picture series (two inputs) is never judged.
    EXPECT_TRUE(
        LengthMayDiffer(QStringList{ffmpeg, QStringLiteral("-ss"), QStringLiteral("3")} + input + QStringList{output}));
    EXPECT_TRUE(
        LengthMayDiffer({ffmpeg, QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-filter_complex"),
                         QStringLiteral("overlay=shortest=1"), QStringLiteral("-i"),
                         QStringLiteral("color=c=0x000000:s=32x32"), QStringLiteral("-start_number"),
                         QStringLiteral("1"), QStringLiteral("-i"), QStringLiteral("/Bilder/bild_%04d.png"), output}));
}

} // namespace
