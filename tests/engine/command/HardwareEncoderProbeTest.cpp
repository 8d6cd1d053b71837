// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/command/HardwareEncoderProbe.h"
#include "main/engine/command/ArgumentBuilder.h"
#include "main/engine/command/HardwareEncoderCache.h"
#include "main/engine/command/HardwareProbeTask.h"
#include "main/engine/command/RenderNode.h"
#include "main/profiles/BuiltinProfiles.h"
#include "main/profiles/CArrayCODECS_DATEN.h"
#include "main/profiles/HardwareEncoders.h"
#include "main/profiles/ProfileGroups.h"
#include "main/profiles/ProfileListing.h"

#include "tests/support/FilledPanelValues.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A stand-in converter: it writes each call's arguments as a line of its log, lists libx264, h264_vaapi,
// hevc_nvenc and an audio encoder, and its test encode succeeds only for h264_vaapi on a render node with the
// upload filter; every other one fails as a machine without that card does.
constexpr char kStandIn[] = R"(#!/bin/sh
printf '%s\n' "$*" >> "$(dirname "$0")/calls.log"
case " $* " in
*" -encoders "*)
    cat <<'LIST'
Encoders:
 V..... = Video
 A..... = Audio
 ------
 V....D libx264              libx264 H.264 / AVC / MPEG-4 AVC / MPEG-4 part 10 (codec h264)
 V....D h264_vaapi           H.264/AVC (VAAPI) (codec h264)
 V....D hevc_nvenc           NVIDIA NVENC hevc encoder (codec hevc)
 A....D aac                  AAC (Advanced Audio Coding)
LIST
    exit 0 ;;
*" -vaapi_device "*"/dri/renderD128 -vf format=nv12,hwupload -vcodec h264_vaapi "*)
    exit 0 ;;
esac
echo "Cannot load libcuda.so.1" >&2
exit 1
)";

class HardwareProbe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_converter = m_dir.filePath(QStringLiteral("ffmpeg"));
        QFile script(m_converter);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(kStandIn);
        script.close();
        // Without the owner's execute bit the probe could not start the script.
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A machine with one render node and NVIDIA's device files.
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("dev/dri")));
        for (const char* device : {"dev/dri/renderD128", "dev/dri/card0", "dev/nvidiactl"}) {
            QFile file(m_dir.filePath(QLatin1String(device)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // The working-encoder list is shared state that profile listing and argument building read.
    // Clearing it keeps one test's probe result out of the next test.
    void TearDown() override { SetWorkingHardwareEncoders({}); }

    HardwareProbeSetup Setup(const QString& deviceFolder = QStringLiteral("dev")) const
    {
        HardwareProbeSetup setup;
        setup.csConverter = m_converter;
        setup.csDeviceFolder = m_dir.filePath(deviceFolder);
        setup.csCacheFile = m_dir.filePath(QStringLiteral("cache/Kestrix/hardware-encoders.json"));
        return setup;
    }

    // One entry per converter call, holding its arguments joined by blanks. A missing log means no
    // call yet and gives an empty list.
    QStringList Calls() const
    {
        QFile log(m_dir.filePath(QStringLiteral("calls.log")));
        if (!log.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // The single render node of the fake tree.
    QString Node() const { return m_dir.filePath(QStringLiteral("dev/dri/renderD128")); }

    QTemporaryDir m_dir;
    QString m_converter;
};

TEST_F(HardwareProbe, OffersOnlyTheEncoderWhoseTestEncodeWorkedAndItsCommandLineIsRight)
{
    const HardwareProbeResult result = ProbeHardwareEncoders(Setup());
    EXPECT_FALSE(result.bFromCache);
    EXPECT_EQ(result.encoders, (WorkingEncoderList{{QStringLiteral("h264_vaapi"), Node()}}));
    // The listing, then one test encode for each listed card encoder whose device exists; QSV is not listed.
    EXPECT_EQ(Calls(), (QStringList{QStringLiteral("-hide_banner -encoders"),
                                    TestEncodeArguments(QStringLiteral("h264_vaapi"), Node()).join(u' '),
                                    TestEncodeArguments(QStringLiteral("hevc_nvenc"), QString()).join(u' ')}));
    EXPECT_EQ(TestEncodeArguments(QStringLiteral("h264_vaapi"), Node()),
              (QStringList{"-hide_banner", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                           "testsrc=duration=1:size=640x360:rate=25", "-vaapi_device", Node(), "-vf",
                           "format=nv12,hwupload", "-vcodec", "h264_vaapi", "-f", "null", "-"}));

    // Offered: the box lists the working encoder's profile alone, and its command line runs on that node.
    SetWorkingHardwareEncoders(result.encoders);
    // Once the probe result is installed, the current group lists only the VAAPI card profile,
    // because hevc_nvenc's test failed.
    const CArrayCODECS_DATEN files;
    const ProfileListing listing = ListProfiles(group::kCurrent, QString(), AllBuiltinProfiles(), files);
    QStringList cardProfiles;
    for (const CODECS_DATEN* record : listing.entries) {
        if (TextOf(record->szName).contains(u"Grafikkarte")) {
            cardProfiles.append(TextOf(record->szName));
        }
    }
    EXPECT_EQ(cardProfiles, QStringList{QStringLiteral("MP4 H.264 1920x1080 Grafikkarte VAAPI (8000 kBit)")});
    // The first hardware profile, filled into panel values and built with index 0, places
    // "-vaapi_device" with the probed node before its filter chain. The scale filter is followed
    // by format=nv12,hwupload.
    const BatchArguments arguments = BuildArguments(FilledPanelValues(HardwareProfiles()[0]), 0);
    EXPECT_EQ(arguments.command.arguments.Text(),
              QStringLiteral(" -y -threads 0 -vb 8000.00K -vaapi_device %1 -vf "
                             "scale=1920:1080,format=nv12,hwupload -vcodec h264_vaapi -acodec "
                             "aac -ab 192.00K -ar 48.000K -movflags faststart")
                  .arg(Node()));
}

TEST_F(HardwareProbe, ASecondStartUsesTheCacheAndANewConverterIsProbedAgain)
{
    const HardwareProbeResult first = ProbeHardwareEncoders(Setup());
    // Three calls: the listing and two test encodes.
    const qsizetype callsOfFirst = Calls().size();
    ASSERT_EQ(callsOfFirst, 3);

    // The same setup again finds a matching cache entry and starts no converter.
    const HardwareProbeResult second = ProbeHardwareEncoders(Setup());
    EXPECT_TRUE(second.bFromCache);
    EXPECT_EQ(second.encoders, first.encoders);
    EXPECT_EQ(Calls().size(), callsOfFirst) << "the converter was not asked again";

    // An updated converter (a new modification time) is asked again.
    QFile converter(m_converter);
    ASSERT_TRUE(converter.open(QIODevice::ReadWrite));
    // Any change of the modification time will do, here an hour back. The probe then repeats all
    // three calls instead of using the entry.
    ASSERT_TRUE(converter.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    converter.close();
    const HardwareProbeResult third = ProbeHardwareEncoders(Setup());
    EXPECT_FALSE(third.bFromCache);
    EXPECT_EQ(third.encoders, first.encoders);
    // The third probe repeated the listing and both test encodes.
    EXPECT_EQ(Calls().size(), 2 * callsOfFirst);
}

TEST_F(HardwareProbe, ADamagedCacheFileIsProbedAgainAndWrittenAnew)
{
    const HardwareProbeSetup setup = Setup();
    const HardwareProbeResult first = ProbeHardwareEncoders(setup);
    // A cut-off JSON text, bytes that are no UTF-8 text, and valid JSON that is an array rather
    // than an object. The explicit length keeps the leading zero byte from ending the second one.
    const QByteArray damaged[] = {
        QByteArray("{\"key\": {\"conv"),
        QByteArray("\x00\xff\xfe garbage", 12),
        QByteArray("[1, 2, 3]"),
    };
    for (const QByteArray& bytes : damaged) {
        QFile cache(setup.csCacheFile);
        ASSERT_TRUE(cache.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cache.write(bytes);
        cache.close();
        const qsizetype before = Calls().size();
        const HardwareProbeResult again = ProbeHardwareEncoders(setup);
        EXPECT_FALSE(again.bFromCache);
        EXPECT_EQ(again.encoders, first.encoders);
        EXPECT_EQ(Calls().size(), before + 3);
        // The fresh probe must have rewritten the file, so the very next probe is answered from
        // it.
        EXPECT_TRUE(ProbeHardwareEncoders(setup).bFromCache) << "written anew";
    }

    // A cache naming an encoder that no card has is no answer either.
    const HardwareProbeKey key{};
    ASSERT_TRUE(WriteHardwareCache(setup.csCacheFile, key, {{QStringLiteral("libx264"), QString()}}));
    EXPECT_FALSE(ReadHardwareCache(setup.csCacheFile, key).has_value());
    ASSERT_TRUE(WriteHardwareCache(setup.csCacheFile, key, {{QStringLiteral("h264_vaapi"), QString()}}));
    EXPECT_FALSE(ReadHardwareCache(setup.csCacheFile, key).has_value()) << "VAAPI without its device";
    ASSERT_TRUE(WriteHardwareCache(setup.csCacheFile, key, {{QStringLiteral("h264_vaapi"), QStringLiteral("-y")}}));
    EXPECT_FALSE(ReadHardwareCache(setup.csCacheFile, key).has_value()) << "a device that is no render node";
    ASSERT_TRUE(WriteHardwareCache(setup.csCacheFile, key, {{QStringLiteral("h264_vaapi"), Node()}}));
    EXPECT_EQ(ReadHardwareCache(setup.csCacheFile, key), (WorkingEncoderList{{QStringLiteral("h264_vaapi"), Node()}}));
}

// An empty device folder: the probe asks only for the listing, starts no test encode, and offers
// nothing.
TEST_F(HardwareProbe, WithoutACardOnlyTheListIsAskedForAndNothingIsOffered)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("nocard")));
    const HardwareProbeResult result = ProbeHardwareEncoders(Setup(QStringLiteral("nocard")));
    EXPECT_TRUE(result.encoders.empty());
    EXPECT_EQ(Calls(), QStringList{QStringLiteral("-hide_banner -encoders")});

    // A profile made with a card's encoder converts with the software encoder of its format here.
    SetWorkingHardwareEncoders(result.encoders);
    // With no working encoder, the first hardware profile's panel values fall back to libx264 at
    // index 0, and the listing shows no card profile.
    const PanelValues values = FilledPanelValues(HardwareProfiles()[0]);
    ASSERT_TRUE(values.video.has_value());
    EXPECT_EQ(values.video->csName, u"libx264");
    EXPECT_EQ(values.video->nIndex, 0);
    const CArrayCODECS_DATEN files;
    for (const CODECS_DATEN* record : ListProfiles(group::kCurrent, QString(), AllBuiltinProfiles(), files).entries) {
        EXPECT_FALSE(TextOf(record->szName).contains(u"Grafikkarte")) << TextOf(record->szName).toStdString();
    }
}

TEST_F(HardwareProbe, AMissingConverterIsNoCardAndIsNotCached)
{
    HardwareProbeSetup setup = Setup();
    setup.csConverter = m_dir.filePath(QStringLiteral("gibt-es-nicht"));
    EXPECT_TRUE(ProbeHardwareEncoders(setup).encoders.empty());
    // No cache file is written, so a later probe with a real converter is not answered by an empty
    // stored list.
    EXPECT_FALSE(QFile::exists(setup.csCacheFile));
}

TEST_F(HardwareProbe, TheTaskAnswersOnTheWindowThreadAndAGoneOwnerHearsNothing)
{
    bool answered = false;
    WorkingEncoderList encoders;
    {
        // The callback is expected to run on the application's thread. The loop below pumps events
        // for up to 20 seconds so the posted answer can arrive.
        HardwareProbeTask task;
        task.Start(Setup(), [&](const HardwareProbeResult& result) {
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            encoders = result.encoders;
            answered = true;
        });
        QElapsedTimer clock;
        clock.start();
        // processEvents waits at most 50 ms per pass, so the timeout is checked often.
        while (!answered && clock.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }
    ASSERT_TRUE(answered);
    EXPECT_EQ(encoders, (WorkingEncoderList{{QStringLiteral("h264_vaapi"), Node()}}));

    bool late = false;
    {
        HardwareProbeTask task;
        // The cache path is cleared, so this task does not take the answer the first task wrote.
        HardwareProbeSetup setup = Setup();
        setup.csCacheFile.clear();
        task.Start(setup, [&](const HardwareProbeResult&) { late = true; });
    } // stops and joins; the answer, if any was posted, finds no owner
    // One event pass after the task is gone: an answer posted before the join would be delivered
    // here, and the callback must not run.
    QCoreApplication::processEvents();
    EXPECT_FALSE(late);
}

// A name is "renderD" followed only by ASCII digits. A path must start with "/" and end in such a
// name. These are all rejected: a bare name, a relative path, a trailing "/", a blank in a folder,
// "/renderD128" right under the root, and "renderD12a". "//renderD1" is accepted.
TEST(HardwareEncoderList, OnlyRenderNodesCountAsVaapiDevices)
{
    struct Case
    {
        const char16_t* text;
        bool bName;
        bool bPath;
    };
    const Case cases[] = {
        {u"renderD128", true, false},          {u"/dev/dri/renderD128", false, true},
        {u"//renderD1", false, true},          {u"renderD", false, false},
        {u"/renderD128", false, false},        {u"/dev/dri/renderD12a", false, false},
        {u"/dev/dri/card0", false, false},     {u"/dev/my dri/renderD128", false, false},
        {u"dev/dri/renderD128", false, false}, {u"/dev/dri/renderD128/", false, false},
    };
    for (const Case& c : cases) {
        const QStringView text(c.text);
        EXPECT_EQ(IsRenderNodeName(text), c.bName) << text.toString().toStdString();
        EXPECT_EQ(IsRenderNodePath(text), c.bPath) << text.toString().toStdString();
    }
}

// Listed names come from lines that start with a blank, "V" and five flag characters, then a
// blank, a name, and further text. The flags need not end in "D". A line ended by CR LF still
// counts, and an empty listing gives no names.
TEST(HardwareEncoderList, NamesTheVideoEncodersOfTheListing)
{
    EXPECT_EQ(ListedVideoEncoders(QStringLiteral("Encoders:\n V..... = Video\n ------\n V....D h264_nvenc           "
                                                 "NVIDIA\n A....D aac                  AAC\n V..... av1_qsv    AV1\n")),
              (QStringList{"h264_nvenc", "av1_qsv"}));
    EXPECT_TRUE(ListedVideoEncoders(QString()).isEmpty());
    // Lines that only look alike: too few flags, no blank before the line, a name ending the line, a name with
    // a character no encoder name has, a line of another kind.
    EXPECT_EQ(ListedVideoEncoders(QStringLiteral(" V.... h264_a  A\nV....D h264_b  B\n V....D h264_c\n"
                                                 " V....D h264:d  D\n S..... ssa  SSA\r\n V....D hevc_qsv  Q\r\n")),
              (QStringList{"hevc_qsv"}));
}

} // namespace
