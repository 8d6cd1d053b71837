// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/command/ArgumentBuilder.h"
#include "common/platform/ArgumentSplitter.h"
#include "main/profiles/BuiltinProfiles.h"
#include "main/profiles/CodecLists.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/PanelRecord.h"
#include "main/profiles/ProfileStream.h"
#include "resources/strings/MainStrings.h"

#include "tests/support/FilledPanelValues.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A built-in profile's panel as the user left it after an edit, and the string it must give.
struct BuildCase
{
    // Label shown by SCOPED_TRACE when a case fails.
    const char* what;
    // Numbered from 1; the loop subtracts 1 to index BuiltinProfiles().
    int row; // of the built-in table
    // nullptr keeps the panel as FilledPanelValues left it.
    std::function<void(PanelValues&)> edit;
    // Passed straight to BuildArguments. In the FLV cases 0 drops -threads altogether, while most
    // other rows write -threads 0.
    int threads;
    const char* expected; // after the leading blank
};

// Rows 2 and 4 differ in the interlace step: row 2 writes +ilme+ildct and row 4 writes -filter:v
// yadif. A bitrate of 1500.5 shows the split: -bufsize takes the whole part 1500K, while the rates
// keep two decimals as 1500.50K. For the mp4 rows the width decides the branch: 640 and 999 stay
// at level 31, and from 1500 -mixed-refs and -8x8dct become 1, while 1499 keeps 0. Turning fast
// conversion off adds a -me_method.
const BuildCase kCases[] = {
    {"MPEG2 example", 2, nullptr, 0,
     "-y -threads 0 -g 15 -mbd rd -trellis 2 -cmp 2 -subcmp 2 -bf 2 -bufsize 30000K -minrate 30000.00K -maxrate "
     "30000.00K -vb 30000.00K -ab 384.00K -ar 48.000K -r 25.00 -s 1920x1080 -vcodec mpeg2video -flags +ilme+ildct"},
    {"MPEG2 progressive", 4, nullptr, 0,
     "-y -threads 0 -g 15 -mbd rd -trellis 2 -cmp 2 -subcmp 2 -bf 2 -bufsize 30000K -minrate 30000.00K -maxrate "
     "30000.00K -vb 30000.00K -ab 384.00K -ar 48.000K -filter:v yadif -r 25.00 -s 1920x1080 -vcodec mpeg2video"},
    {"bitrate 1500.5", 2, [](PanelValues& v) { v.csBitrate = QStringLiteral("1500.5"); }, 0,
     "-y -threads 0 -g 15 -mbd rd -trellis 2 -cmp 2 -subcmp 2 -bf 2 -bufsize 1500K -minrate 1500.50K -maxrate "
     "1500.50K -vb 1500.50K -ab 384.00K -ar 48.000K -r 25.00 -s 1920x1080 -vcodec mpeg2video -flags +ilme+ildct"},
    {"sample rate 44,1 and lenient numbers", 2,
     [](PanelValues& v) {
         // "44,1" yields 44.000K, since the comma does not act as a decimal mark.
         v.csSamplerate = QStringLiteral("44,1");
         // The leading blank and the "px" suffix are tolerated, giving -s 720x576.
         v.csBreite = QStringLiteral(" 720px");
         v.csHoehe = QStringLiteral("576");
         // An unreadable frame rate drops -r. The negative frame count and the "12s" length give
         // no frame option and -t 12.
         v.csFramerate = QStringLiteral("abc");
         v.csFrameanzahl = QStringLiteral("-5");
         v.csLaenge = QStringLiteral("12s");
     },
     0,
     "-y -threads 0 -g 15 -mbd rd -trellis 2 -cmp 2 -subcmp 2 -bf 2 -bufsize 30000K -minrate 30000.00K -maxrate "
     "30000.00K -vb 30000.00K -ab 384.00K -ar 44.000K -t 12 -s 720x576 -vcodec mpeg2video -flags +ilme+ildct"},
    {"JPG one picture", 26, nullptr, 0, "-y -threads 0 -vframes 1 -ss 1 -r 1.00 -f image2 -c:v mjpeg"},
    {"WAV", 23, nullptr, 4, "-y -threads 4 -ab 384.00K -ar 48.000K -vn"},
    {"FLV thread count 0", 22, nullptr, 0,
     "-y -g 15 -mbd rd -trellis 2 -cmp 2 -subcmp 2 -vb 500.00K -ab 64.00K -ar 11.025K -r 25.00 -s 576x324 -flags "
     "+mv4+aic -vcodec flv -f flv -acodec libmp3lame -ac 2"},
    {"FLV thread count 2", 22, nullptr, 2,
     "-y -threads 2 -g 15 -mbd rd -trellis 2 -cmp 2 -subcmp 2 -vb 500.00K -ab 64.00K -ar 11.025K -r 25.00 -s 576x324 "
     "-flags +mv4+aic -vcodec flv -f flv -acodec libmp3lame -ac 2"},
    {"mp4 level 3.1, width below 1000, fast", 13, nullptr, 0,
     "-y -threads 0 -level 31 -bt 144K -coder 1 -flags +loop -cmp chroma -partitions "
     "+parti8x8+parti4x4+partp8x8+partb8x8 -subq 7 -keyint_min 25 -sc_threshold 40 -i_qfactor 0.71 -b_strategy 1 "
     "-qcomp 0.6 -qmin 10 -qmax 51 -qdiff 4 -f mp4 -me_range 16 -bf 2 -trellis 0 -vb 700.00K -ab 96.00K -ar 48.000K "
     "-r 25.00 -s 640x360 -vcodec libx264 -acodec aac -movflags faststart"},
    {"mp4 width 999, not fast", 13,
     [](PanelValues& v) {
         // 999 is still below the 1000 boundary. With fast conversion off, -me_method hex joins
         // the otherwise unchanged row 13 string.
         v.csBreite = QStringLiteral("999");
         v.bSchnell = false;
     },
     0,
     "-y -threads 0 -level 31 -bt 144K -coder 1 -flags +loop -cmp chroma -partitions "
     "+parti8x8+parti4x4+partp8x8+partb8x8 -subq 7 -keyint_min 25 -sc_threshold 40 -i_qfactor 0.71 -b_strategy 1 "
     "-qcomp 0.6 -qmin 10 -qmax 51 -qdiff 4 -f mp4 -me_range 16 -bf 2 -trellis 0 -me_method hex -vb 700.00K -ab "
     "96.00K -ar 48.000K -r 25.00 -s 999x360 -vcodec libx264 -acodec aac -movflags faststart"},
    {"mp4 width 1000, fast", 6, [](PanelValues& v) { v.csBreite = QStringLiteral("1000"); }, 0,
     "-y -threads 0 -level 51 -bt 144K -coder 1 -flags +loop -cmp chroma -partitions "
     "+parti8x8+parti4x4+partp8x8+partb8x8 -subq 7 -keyint_min 25 -sc_threshold 40 -i_qfactor 0.71 -b_strategy 1 "
     "-qcomp 0.6 -qmin 10 -qmax 51 -qdiff 4 -f mp4 -me_range 23 -bf 16 -bidir_refine 1  -trellis 1 -weightb 1 "
     "-mixed-refs 0 -8x8dct 0 -vb 8000.00K -ab 384.00K -ar 48.000K -r 50.00 -s 1000x1080 -vcodec libx264 -acodec aac "
     "-movflags faststart"},
    {"mp4 width 1499, not fast", 5, [](PanelValues& v) { v.csBreite = QStringLiteral("1499"); }, 0,
     "-y -threads 0 -level 51 -bt 144K -coder 1 -flags +loop -cmp chroma -partitions "
     "+parti8x8+parti4x4+partp8x8+partb8x8 -subq 7 -keyint_min 25 -sc_threshold 40 -i_qfactor 0.71 -b_strategy 1 "
     "-qcomp 0.6 -qmin 10 -qmax 51 -qdiff 4 -f mp4 -me_range 23 -bf 16 -bidir_refine 1  -trellis 1 -weightb 1 "
     "-mixed-refs 0 -8x8dct 0 -me_method esa -vb 15000.00K -ab 384.00K -ar 48.000K -r 50.00 -s 1499x1080 -vcodec "
     "libx264 -acodec ac3 -movflags faststart"},
    {"mp4 width 1500, not fast", 5, [](PanelValues& v) { v.csBreite = QStringLiteral("1500"); }, 0,
     "-y -threads 0 -level 51 -bt 144K -coder 1 -flags +loop -cmp chroma -partitions "
     "+parti8x8+parti4x4+partp8x8+partb8x8 -subq 7 -keyint_min 25 -sc_threshold 40 -i_qfactor 0.71 -b_strategy 1 "
     "-qcomp 0.6 -qmin 10 -qmax 51 -qdiff 4 -f mp4 -me_range 23 -bf 16 -bidir_refine 1  -trellis 1 -weightb 1 "
     "-mixed-refs 1 -8x8dct 1 -me_method esa -vb 15000.00K -ab 384.00K -ar 48.000K -r 50.00 -s 1500x1080 -vcodec "
     "libx264 -acodec ac3 -movflags faststart"},
    {"mp4 width 1920, fast", 7, nullptr, 0,
     "-y -threads 0 -level 51 -bt 144K -coder 1 -flags +loop -cmp chroma -partitions "
     "+parti8x8+parti4x4+partp8x8+partb8x8 -subq 7 -keyint_min 25 -sc_threshold 40 -i_qfactor 0.71 -b_strategy 1 "
     "-qcomp 0.6 -qmin 10 -qmax 51 -qdiff 4 -f mp4 -me_range 23 -bf 16 -bidir_refine 1  -trellis 1 -weightb 1 "
     "-mixed-refs 1 -8x8dct 1 -vb 8000.00K -ab 384.00K -ar 48.000K -r 25.00 -s 1920x1080 -vcodec libx264 -acodec aac "
     "-movflags faststart"},
    {"mp4 without audio keeps -acodec ac3", 13,
     [](PanelValues& v) {
         // With audio off, -ab and -ar disappear but -acodec ac3 stays, even though the type says
         // AAC.
         v.bAudio = false;
         v.cAudioTyp = 1; // AAC
     },
     0,
     "-y -threads 0 -level 31 -bt 144K -coder 1 -flags +loop -cmp chroma -partitions "
     "+parti8x8+parti4x4+partp8x8+partb8x8 -subq 7 -keyint_min 25 -sc_threshold 40 -i_qfactor 0.71 -b_strategy 1 "
     "-qcomp 0.6 -qmin 10 -qmax 51 -qdiff 4 -f mp4 -me_range 16 -bf 2 -trellis 0 -vb 700.00K -r 25.00 -s 640x360 "
     "-vcodec libx264 -acodec ac3 -movflags faststart"},
    {"mp4 with neither audio type", 13,
     [](PanelValues& v) {
         // With no audio type, -acodec is dropped while -ab and -ar remain. "mP4" is accepted in
         // any letter case, and an unset level writes -level 0.
         v.cAudioTyp = kAudioTypNone;
         v.csCodec = QStringLiteral("mP4");
         v.nLevel.reset();
     },
     0,
     "-y -threads 0 -level 0 -bt 144K -coder 1 -flags +loop -cmp chroma -partitions "
     "+parti8x8+parti4x4+partp8x8+partb8x8 -subq 7 -keyint_min 25 -sc_threshold 40 -i_qfactor 0.71 -b_strategy 1 "
     "-qcomp 0.6 -qmin 10 -qmax 51 -qdiff 4 -f mp4 -me_range 16 -bf 2 -trellis 0 -vb 700.00K -ab 96.00K -ar 48.000K "
     "-r 25.00 -s 640x360 -vcodec libx264 -movflags faststart"},
    {"VP8 constant quality", 17, nullptr, 0,
     "-y -threads 0 -crf 10 -qmin 4 -qmax 63 -vb 700.00K -ab 64.00K -ar 48.000K -r 25.00 -s 640x360 -vcodec libvpx "
     "-acodec libvorbis"},
    {"VP8 mode 3 is constant bitrate", 17,
     [](PanelValues& v) {
         // Mode 3 replaces -crf, -qmin and -qmax with -minrate and -maxrate equal to the bitrate;
         // audio off removes every audio argument.
         v.nModusVp8 = 3;
         v.bAudio = false;
     },
     0, "-y -threads 0 -minrate 700.00K -maxrate 700.00K -vb 700.00K -r 25.00 -s 640x360 -vcodec libvpx"},
    {"webm mode 1", 18, [](PanelValues& v) { v.nModusEx = 1; }, 3,
     "-y -threads 3 -vb 700.00K -vcodec libvpx-vp9 -r 25.00 -s 640x360 -acodec libvorbis -ab 96.00K -ar 48.000K"},
    {"webm mode 2", 18, nullptr, 0,
     "-y -threads 0 -crf 40 -vb 0 -vcodec libvpx-vp9 -r 25.00 -s 640x360 -acodec libvorbis -ab 96.00K -ar 48.000K"},
    {"webm mode 3 is constrained quality", 18, [](PanelValues& v) { v.nModusEx = 3; }, 0,
     "-y -threads 0 -crf 40 -vb 700.00K -vcodec libvpx-vp9 -r 25.00 -s 640x360 -acodec libvorbis -ab 96.00K -ar "
     "48.000K"},
    {"webm mode 4", 18, [](PanelValues& v) { v.nModusEx = 4; }, 0,
     "-y -threads 0 -vb 700.00K -minrate 700.00K -maxrate 700.00K -vcodec libvpx-vp9 -r 25.00 -s 640x360 -acodec "
     "libvorbis -ab 96.00K -ar 48.000K"},
    {"webm without a mode", 18,
     [](PanelValues& v) {
         // With no mode, no rate argument is written at all, and the mixed-case "WebM" extension
         // still gives the WebM string.
         v.nModusEx.reset();
         v.csExt = QStringLiteral("WebM");
     },
     0, "-y -threads 0 -vcodec libvpx-vp9 -r 25.00 -s 640x360 -acodec libvorbis -ab 96.00K -ar 48.000K"},
    {"mp4 extended takes x264's mode", 14,
     [](PanelValues& v) {
         // The extended mp4 panel follows x264's mode 2, so CRF 23 gives -crf 23 and no -vb.
         v.nModusEx = 2;
         v.csCRFEx = QStringLiteral("23");
     },
     0,
     "-y -threads 0 -crf 23 -vcodec libx264 -r 25.00 -s 640x360 -acodec aac -ab 96.00K -ar 48.000K -movflags "
     "faststart"},
    {"mp4 extended without audio", 14, [](PanelValues& v) { v.audio->csName.clear(); }, 0,
     "-y -threads 0 -vb 700.00K -vcodec libx264 -r 25.00 -s 640x360 -an -movflags faststart"},
    {"extended with no codec chosen", 16,
     [](PanelValues& v) {
         // With no codec names, the expected text keeps -vcodec with an empty value and writes
         // -an. An empty width drops -s, and the mkv extension drops -movflags.
         v.video->csName.clear();
         v.audio->csName.clear();
         v.csExt = QStringLiteral("mkv");
         v.csBreite = QString();
     },
     0, "-y -threads 0 -vb 3000.00K -vcodec  -r 25.00 -an"},
};

class ArgumentBuilder : public ::testing::Test
{
protected:
    // Installs the main string table so message texts resolve, for example message 203's text
    // checked below.
    void SetUp() override { platform::InstallStringTable(MainStringTable()); }
    // Records message boxes instead of showing them; each test checks that the accepted builds
    // raised none.
    MessageBoxRecorder m_boxes;
};

TEST_F(ArgumentBuilder, WritesEveryFragmentInItsPlace)
{
    for (const BuildCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // FilledPanelValues fills the panel as the built-in profile would show it; the case's edit
        // is then applied on top.
        PanelValues values = FilledPanelValues(BuiltinProfiles()[static_cast<std::size_t>(c.row - 1)]);
        if (c.edit) {
            c.edit(values);
        }
        const BatchArguments result = BuildArguments(values, c.threads);
        EXPECT_TRUE(result.bAccepted);
        // The builder's text starts with a blank before "-y", so the expectation is stored without
        // it and prefixed here.
        EXPECT_EQ(result.command.arguments.Text(), u' ' + QString::fromUtf8(c.expected));
    }
    EXPECT_TRUE(m_boxes.Texts().isEmpty());
}

// Today's formats: H.265 and AV1 by their rate modes outside WebM, the audio-only keywords; and a profile
// without a mode keeps the bitrate alone, as before.
TEST_F(ArgumentBuilder, TodaysFormatsTakeTheRateModeOfTheirCodec)
{
    // Rows above the classic table need AllBuiltinProfiles. In x264 and x265, mode 3 adds -maxrate
    // and -bufsize equal to the bitrate, and mode 4 adds -vb, -minrate, -maxrate and -bufsize. For
    // AV1, mode 4 keeps only -vb. In WebM, AV1 writes -vb 0 next to -crf. Fast conversion adds
    // -preset veryfast for x265 and -preset 12 for SVT-AV1, and leaves the VP9 and x264 strings
    // unchanged.
    const BuildCase cases[] = {
        {"H.265 constant quality", 32, nullptr, 0,
         "-y -threads 0 -crf 28 -vcodec libx265 -s 1920x1080 -acodec aac -ab 192.00K -ar 48.000K -movflags faststart"},
        {"H.265 constrained quality", 32, [](PanelValues& v) { v.nModusEx = 3; }, 0,
         "-y -threads 0 -crf 28 -maxrate 8000.00K -bufsize 8000.00K -vcodec libx265 -s 1920x1080 -acodec aac -ab "
         "192.00K -ar 48.000K -movflags faststart"},
        {"H.265 constant bitrate", 32, [](PanelValues& v) { v.nModusEx = 4; }, 0,
         "-y -threads 0 -vb 8000.00K -minrate 8000.00K -maxrate 8000.00K -bufsize 8000.00K -vcodec libx265 -s "
         "1920x1080 -acodec aac -ab 192.00K -ar 48.000K -movflags faststart"},
        {"H.265 without a mode, as saved before", 32, [](PanelValues& v) { v.nModusEx.reset(); }, 0,
         "-y -threads 0 -vb 8000.00K -vcodec libx265 -s 1920x1080 -acodec aac -ab 192.00K -ar 48.000K -movflags "
         "faststart"},
        {"AV1 in Matroska", 33, nullptr, 2,
         "-y -threads 2 -crf 35 -vcodec libsvtav1 -s 1920x1080 -acodec libopus -ab 128.00K -ar 48.000K"},
        {"AV1 constant bitrate is variable", 33, [](PanelValues& v) { v.nModusEx = 4; }, 0,
         "-y -threads 0 -vb 6000.00K -vcodec libsvtav1 -s 1920x1080 -acodec libopus -ab 128.00K -ar 48.000K"},
        {"AV1 in WebM", 34, nullptr, 0,
         "-y -threads 0 -crf 38 -vb 0 -vcodec libsvtav1 -s 1280x720 -acodec libopus -ab 96.00K -ar 48.000K"},
        {"Matroska copy", 35, nullptr, 0, "-y -threads 0 -vb 0.00K -vcodec copy -acodec copy -ab 192.00K -ar 48.000K"},
        {"Opus", 36, nullptr, 0, "-y -threads 0 -ab 128.00K -ar 48.000K -vn -acodec libopus"},
        {"FLAC", 37, nullptr, 0, "-y -threads 0 -ab 0.00K -ar 48.000K -vn -acodec flac"},
        {"H.265 fast conversion", 32, [](PanelValues& v) { v.bSchnell = true; }, 0,
         "-y -threads 0 -crf 28 -vcodec libx265 -preset veryfast -s 1920x1080 -acodec aac -ab 192.00K -ar 48.000K "
         "-movflags faststart"},
        {"AV1 fast conversion", 33, [](PanelValues& v) { v.bSchnell = true; }, 0,
         "-y -threads 0 -crf 35 -vcodec libsvtav1 -preset 12 -s 1920x1080 -acodec libopus -ab 128.00K -ar 48.000K"},
        {"VP9 keeps its string with fast conversion", 20, [](PanelValues& v) { v.bSchnell = true; }, 0,
         "-y -threads 0 -crf 40 -vb 0 -vcodec libvpx-vp9 -r 25.00 -s 1920x1080 -acodec libvorbis -ab 256.00K -ar "
         "48.000K"},
        {"H.264 by VAAPI: the device, the size ahead of the upload, no -s", 8,
         [](PanelValues& v) {
             // With a VAAPI codec the device is named by -vaapi_device. The size moves into the
             // -vf chain ahead of format=nv12,hwupload, and -s is not written.
             v.video = CodecChoice{4, QStringLiteral("h264_vaapi"), QStringLiteral("/dev/dri/renderD129")};
         },
         0,
         "-y -threads 0 -vb 8000.00K -vaapi_device /dev/dri/renderD129 -vf scale=1920:1080,format=nv12,hwupload "
         "-vcodec h264_vaapi -r 25.00 -acodec aac -ab 384.00K -ar 48.000K -movflags faststart"},
        {"H.265 by VAAPI at the input's size", 32,
         [](PanelValues& v) {
             // Without a width the -vf chain carries only format=nv12,hwupload, so the input's
             // size is kept.
             v.video = CodecChoice{7, QStringLiteral("hevc_vaapi"), QStringLiteral("/dev/dri/renderD128")};
             v.csBreite = QString();
         },
         0,
         "-y -threads 0 -vb 8000.00K -vaapi_device /dev/dri/renderD128 -vf format=nv12,hwupload -vcodec hevc_vaapi "
         "-acodec aac -ab 192.00K -ar 48.000K -movflags faststart"},
        {"AV1 by NVENC takes the pictures as they are", 33,
         [](PanelValues& v) {
             // An NVENC codec with no device path gets neither -vaapi_device nor -vf, and keeps
             // -s.
             v.video = CodecChoice{12, QStringLiteral("av1_nvenc"), QString()};
         },
         0, "-y -threads 0 -vb 6000.00K -vcodec av1_nvenc -s 1920x1080 -acodec libopus -ab 128.00K -ar 48.000K"},
        {"H.264 by constant quality in an older profile", 8,
         [](PanelValues& v) {
             // Row 8 with mode 2 and CRF 20 converts by -crf 20 and drops -vb.
             v.nModusEx = 2;
             v.csCRFEx = QStringLiteral("20");
         },
         0,
         "-y -threads 0 -crf 20 -vcodec libx264 -r 25.00 -s 1920x1080 -acodec aac -ab 384.00K -ar 48.000K "
         "-movflags faststart"},
        {"H.264 constant quality", 38, nullptr, 0,
         "-y -threads 0 -crf 23 -vcodec libx264 -s 1920x1080 -acodec aac -ab 192.00K -ar 48.000K -movflags faststart"},
        {"H.264 constrained quality", 38, [](PanelValues& v) { v.nModusEx = 3; }, 0,
         "-y -threads 0 -crf 23 -maxrate 8000.00K -bufsize 8000.00K -vcodec libx264 -s 1920x1080 -acodec aac -ab "
         "192.00K -ar 48.000K -movflags faststart"},
        {"H.264 constant bitrate", 38, [](PanelValues& v) { v.nModusEx = 4; }, 0,
         "-y -threads 0 -vb 8000.00K -minrate 8000.00K -maxrate 8000.00K -bufsize 8000.00K -vcodec libx264 -s "
         "1920x1080 -acodec aac -ab 192.00K -ar 48.000K -movflags faststart"},
        {"H.264 variable bitrate", 38, [](PanelValues& v) { v.nModusEx = 1; }, 0,
         "-y -threads 0 -vb 8000.00K -vcodec libx264 -s 1920x1080 -acodec aac -ab 192.00K -ar 48.000K -movflags "
         "faststart"},
        {"H.264 keeps its arguments with fast conversion", 38, [](PanelValues& v) { v.bSchnell = true; }, 0,
         "-y -threads 0 -crf 23 -vcodec libx264 -s 1920x1080 -acodec aac -ab 192.00K -ar 48.000K -movflags faststart"},
        {"H.264 in Matroska", 38,
         [](PanelValues& v) {
             // Choosing mkv drops -movflags faststart, and a CRF of "0" is still written as -crf
             // 0.
             v.csExt = QStringLiteral("mkv");
             v.csCRFEx = QStringLiteral("0");
         },
         0, "-y -threads 0 -crf 0 -vcodec libx264 -s 1920x1080 -acodec aac -ab 192.00K -ar 48.000K"},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Uses AllBuiltinProfiles, since rows 32 to 38 lie beyond the classic table.
        PanelValues values = FilledPanelValues(AllBuiltinProfiles()[static_cast<std::size_t>(c.row - 1)]);
        if (c.edit) {
            c.edit(values);
        }
        const BatchArguments result = BuildArguments(values, c.threads);
        EXPECT_TRUE(result.bAccepted);
        EXPECT_EQ(result.command.arguments.Text(), u' ' + QString::fromUtf8(c.expected));
    }
    EXPECT_TRUE(m_boxes.Texts().isEmpty());
}

// A profile saved before x264 had rate modes kept whatever mode its hidden box held; it converts by its bitrate
// as it always did, read from its file. One saved with a mode since converts by that mode.
TEST_F(ArgumentBuilder, StoredX264ProfilesConvertAsTheyWereSaved)
{
    // Row 8's own string, which converts by bitrate alone; it is the expectation for every stored
    // case lacking the rate-mode flag.
    const QString before = QStringLiteral(" -y -threads 0 -vb 8000.00K -vcodec libx264 -r 25.00 -s 1920x1080 -acodec "
                                          "aac -ab 384.00K -ar 48.000K -movflags faststart");
    struct StoredCase
    {
        const char* what;
        std::int32_t modus;
        std::uint8_t crf;
        std::uint8_t videoCodec;
        std::int32_t flags;
        QString expected;
    };
    // Only the case with kFlagX264RateMode in nFlags converts by its mode. Modes 0, 2, 3 and 4,
    // any CRF, and a video codec of 4 all give the bitrate string when the flag is missing.
    const StoredCase cases[] = {
        {"no mode", 0, 0, 0, 0, before},
        {"a WebM profile's constant quality", 2, 40, 0, 0, before},
        {"an x265 profile's constrained quality", 3, 28, 0, 0, before},
        {"constant bitrate", 4, 0, 0, 0, before},
        {"a card's H.264 that gives way to x264", 2, 40, 4, 0, before},
        {"saved with x264's constant quality", 2, 21, 0, kFlagX264RateMode,
         QStringLiteral(" -y -threads 0 -crf 21 -vcodec libx264 -r 25.00 -s 1920x1080 -acodec aac -ab 384.00K -ar "
                        "48.000K -movflags faststart")},
    };
    // The unedited built-in record must already give the bitrate string before any round trip.
    EXPECT_EQ(BuildArguments(FilledPanelValues(BuiltinProfiles()[7]), 0).command.arguments.Text(), before);
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.what);
        CODECS_DATEN saved = BuiltinProfiles()[7];
        saved.bIntern = 0;
        saved.nModus = c.modus;
        saved.cCRF = c.crf;
        saved.cVideoCodec = c.videoCodec;
        saved.nFlags = c.flags;
        CODECS_DATEN read{};
        // The record goes through SerializeProfile and ParseProfile, which must report Complete.
        // AssignCodecLists runs on the read record before a panel is filled from it.
        ASSERT_EQ(ParseProfile(SerializeProfile(saved), read), ProfileStreamResult::Complete);
        AssignCodecLists(read);
        EXPECT_EQ(BuildArguments(FilledPanelValues(read), 0).command.arguments.Text(), c.expected);
    }
}

// Saving the panel of an x264 profile marks the mode it shows as meant, so that it holds when read back.
TEST_F(ArgumentBuilder, AnX264PanelSavedWithAModeKeepsIt)
{
    // Mode 3 with CRF 26 on the x264 panel must set the flag. After the round trip it gives -crf
    // 26 plus -maxrate and -bufsize from the 8000K bitrate.
    PanelValues values = FilledPanelValues(BuiltinProfiles()[7]);
    values.nModusEx = 3;
    values.csCRFEx = QStringLiteral("26");
    CODECS_DATEN saved{};
    ASSERT_TRUE(RecordFromPanel(values, saved));
    EXPECT_NE(saved.nFlags & kFlagX264RateMode, 0);
    CODECS_DATEN read{};
    ASSERT_EQ(ParseProfile(SerializeProfile(saved), read), ProfileStreamResult::Complete);
    AssignCodecLists(read);
    EXPECT_EQ(BuildArguments(FilledPanelValues(read), 0).command.arguments.Text(),
              QStringLiteral(" -y -threads 0 -crf 26 -maxrate 8000.00K -bufsize 8000.00K -vcodec libx264 -r 25.00 -s "
                             "1920x1080 -acodec aac -ab 384.00K -ar 48.000K -movflags faststart"));

    // Another codec's mode is no x264 mode.
    values.video = CodecChoice{1, QStringLiteral("libx265"), QString()};
    // The same record still holds the flag from the first save, so this expectation requires
    // RecordFromPanel to clear it for a non-x264 codec.
    ASSERT_TRUE(RecordFromPanel(values, saved));
    EXPECT_EQ(saved.nFlags & kFlagX264RateMode, 0);
}

// The arguments are carried as a list; their text is what the output window and the start dialog show. The
// start dialog, given the text unchanged, must start exactly the list "Start" starts.
TEST_F(ArgumentBuilder, TheShownTextReadsBackAsTheArgumentsCarried)
{
    // Every profile with fast conversion on, plus a VAAPI panel whose device path holds a blank
    // and quotes, to test the quoting of Text().
    std::vector<PanelValues> panels;
    for (const CODECS_DATEN& record : AllBuiltinProfiles()) {
        panels.push_back(FilledPanelValues(record));
        panels.back().bSchnell = true;
    }
    PanelValues card = FilledPanelValues(AllBuiltinProfiles()[7]);
    card.video = CodecChoice{4, QStringLiteral("h264_vaapi"), QStringLiteral("/dev/dri/Karte \"1\"")};
    panels.push_back(card);
    std::size_t accepted = 0;
    for (const PanelValues& values : panels) {
        const BatchArguments result = BuildArguments(values, 2);
        // One profile, the rename entry, is refused; the count check below allows exactly that
        // one.
        if (!result.bAccepted) {
            continue; // the rename entry
        }
        ++accepted;
        const ArgumentList& arguments = result.command.arguments;
        SCOPED_TRACE(arguments.Text().toStdString());
        EXPECT_EQ(arguments.List().first(), QStringLiteral("-y"));
        // Splitting the shown text must give back exactly the carried list, so any quoting added
        // by Text() must be undone by SplitArgumentString.
        EXPECT_EQ(SplitArgumentString(arguments.Text()), arguments.List());
    }
    EXPECT_EQ(accepted, panels.size() - 1);
    // A device path with a blank stays one argument.
    const QStringList card4 = BuildArguments(card, 0).command.arguments.List();
    // The path with the blank and quotes must follow -vaapi_device as one argument.
    EXPECT_EQ(card4.mid(card4.indexOf(QStringLiteral("-vaapi_device")), 2),
              (QStringList{QStringLiteral("-vaapi_device"), QStringLiteral("/dev/dri/Karte \"1\"")}));
}

TEST_F(ArgumentBuilder, AnUnknownKeywordRefusesTheBatchWithMessage203)
{
    // An unknown name, an empty keyword, one with a blank, and full-width letters are each
    // refused. Each gives an empty text and one box, four boxes in all, each with an OK button.
    for (const char16_t* keyword : {u"XVID", u"", u"mpeg 2", u"ＭＰ４"}) {
        PanelValues values = FilledPanelValues(BuiltinProfiles()[1]);
        values.csCodec = QString::fromUtf16(keyword);
        const BatchArguments result = BuildArguments(values, 0);
        EXPECT_FALSE(result.bAccepted);
        EXPECT_TRUE(result.command.arguments.Text().isEmpty());
    }
    EXPECT_EQ(m_boxes.Texts(), QStringList(4, QStringLiteral("Codec ist unerlaubt")));
    EXPECT_EQ(m_boxes.Boxes()[0].buttons, platform::MsgButtons::Ok);
}

TEST_F(ArgumentBuilder, HandsTheImageSeriesValuesToTheScheduler)
{
    // The image-series check box, the transparent colour and a fractional frame rate are handed
    // through unchanged; 12.5 arrives as a double.
    PanelValues values = FilledPanelValues(BuiltinProfiles()[12]);
    values.bBildserie = true;
    values.crTransparent = 0x00332211;
    values.csFramerate = QStringLiteral("12.5");
    const BatchArguments result = BuildArguments(values, 0);
    EXPECT_EQ(result.command.bBildserie, 1);
    EXPECT_EQ(result.command.crTransparent, 0x00332211u);
    EXPECT_EQ(result.command.dFramerate, 12.5);

    // The VP8 panel has neither the check box nor the swatch.
    const BatchArguments vp8 = BuildArguments(FilledPanelValues(BuiltinProfiles()[16]), 0);
    EXPECT_EQ(vp8.command.bBildserie, 0);
    EXPECT_EQ(vp8.command.crTransparent, 0u);
}

TEST_F(ArgumentBuilder, AMissingControlKeepsItsDefault)
{
    // Only a keyword: video and audio count as on, every number as 0.
    PanelValues values;
    // Only a dialog number and a keyword are set. Empty numbers write 0, and no frame rate or size
    // means no -r and no -s.
    values.nDialog = 109;
    values.csCodec = QStringLiteral("mpeg2");
    EXPECT_EQ(
        BuildArguments(values, 0).command.arguments.Text(),
        QStringLiteral(" -y -threads 0 -g 15 -mbd rd -trellis 2 -cmp 2 -subcmp 2 -bf 2 -bufsize 0K -minrate 0.00K "
                       "-maxrate 0.00K -vb 0.00K -ab 0.00K -ar 0.000K -vcodec mpeg2video -flags +ilme+ildct"));

    // A bitrate beyond every whole number keeps -bufsize inside the range of one.
    values.csBitrate = QStringLiteral("1e30");
    // 1e30 exceeds every int, so -bufsize is held at 2147483647, the largest 32-bit signed value.
    EXPECT_TRUE(BuildArguments(values, 0).command.arguments.Text().contains(QStringLiteral(" -bufsize 2147483647K ")));
}

} // namespace
