// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/BatchTexts.h"
#include "main/engine/run/IntegerFormat.h"
#include "main/engine/run/JOB_PARAM.h"
#include "main/engine/run/SlotRect.h"
#include "tests/engine/run/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using namespace enginetest;

namespace {

// Every test of this fixture formats texts that are looked up in the main string table, so the
// table is installed before each one.
class BatchTexts : public ::testing::Test
{
protected:
    void SetUp() override { InstallMainStrings(); }
};

TEST_F(BatchTexts, OverallProgressEstimatesTheRemainingTime)
{
    struct Case
    {
        std::int64_t done;
        std::int64_t total;
        std::uint64_t elapsedMs;
        const char* text;
    };
    // Each case is traced from done, total and elapsed time. For example, 3072 of 12288 done after
    // 60000 ms gives 25 %, and 60000 * (12288 - 3072) / 3072 = 180000 ms left, which shows as
    // 3:00. Percentages are truncated, not rounded: 1 of 3 is 33 and 999 of 1000 is 99. The
    // percentage is right-aligned in three places. With nothing done yet there is no basis for an
    // estimate, so the text is empty. In the last case elapsed times remaining is about 2^80.
    const Case cases[] = {
        {3 * 1024, 12 * 1024, 60000, " 25%, Restzeit (Min:Sek) 3:00"},
        {1, 3, 1000, " 33%, Restzeit (Min:Sek) 0:02"},
        {999, 1000, 1000, " 99%, Restzeit (Min:Sek) 0:00"}, // 1 ms left truncates to 0:00
        {1, 100, 61999, "  1%, Restzeit (Min:Sek) 102:17"}, // 6137901 ms: minutes beyond 59 stay minutes
        {12, 12, 5000, "100%, Restzeit (Min:Sek) 0:00"},
        {0, 12, 5000, ""},
        {0, 0, 0, ""},
        // A long batch of big files: the intermediate product passes 64 bits, the result does not.
        {std::int64_t{1} << 20, std::int64_t{1} << 40, std::uint64_t{1} << 40,
         "  0%, Restzeit (Min:Sek) 19215340084920:19"},
    };
    for (const Case& c : cases) {
        // Streaming done and total names the failing case, since several cases share an elapsed
        // time.
        EXPECT_EQ(FormatOverallProgress(c.done, c.total, c.elapsedMs), QString::fromUtf8(c.text))
            << c.done << "/" << c.total;
    }
}

TEST_F(BatchTexts, StatisticAndEndSound)
{
    // The three counts each take a line. The flag appends a blank line and the closing line.
    EXPECT_EQ(StatisticText(5, 0, 0, false),
              QStringLiteral("5 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) abgebrochen"));
    EXPECT_EQ(StatisticText(1, 2, 3, true), QStringLiteral("1 Datei(en) erfolgreich verarbeitet\n2 Fehler\n3 Datei(en) "
                                                           "abgebrochen\n\nProgramm abgebrochen"));
    // Zero selects one sound and any other count selects the other, negative counts included.
    EXPECT_EQ(EndSoundId(0), 140);
    EXPECT_EQ(EndSoundId(1), 141);
    EXPECT_EQ(EndSoundId(-1), 141);
}

TEST(IntegerFormat, FieldsFlagsAndSizes)
{
    // %3I64d pads 7 to width 3, %% is a literal percent sign, and %02I64d zero-pads 5 to "05".
    EXPECT_EQ(FormatIntegers(u"%3I64d%%|%I64d:%02I64d", {7, 3, 5}), QStringLiteral("  7%|3:05"));
    // With zero padding the sign comes before the zeros, as in "-0004". Because "%-d" consumes no
    // value, %ld takes 1 and %lld takes 2, and the sixth value is never used.
    EXPECT_EQ(FormatIntegers(u"%d/%5d/%05d/%-d/%ld/%lld", {-4, -4, -4, 1, 2, 3}),
              QStringLiteral("-4/   -4/-0004/%-d/1/2")); // "%-d" is no conversion here and takes no value
    // A conversion without a value left formats as 0.
    EXPECT_EQ(FormatIntegers(u"%d %d", {1}), QStringLiteral("1 0"));
    // A percent sign that starts no known conversion stays as it is, and %s is not a conversion
    // here.
    EXPECT_EQ(FormatIntegers(u"100% sicher %s", {}), QStringLiteral("100% sicher %s"));
    // The smallest int64 prints in full, so its magnitude is never formed by negating it.
    EXPECT_EQ(FormatIntegers(u"%d", {std::numeric_limits<std::int64_t>::min()}),
              QStringLiteral("-9223372036854775808"));
}

TEST(SlotRects, WindowsOfParallelSlotsOverlapLikeCards)
{
    const SlotRect host{100, 80, 1300, 880};
    const SlotRect first = SlotRectangle(host, 0);
    // The host is 1200 x 800. The first slot's rectangle lies 110 in and 50 down from the host's
    // top left, and ends 70 short of its right edge and 250 short of its bottom.
    EXPECT_EQ((std::array{first.left, first.top, first.right, first.bottom}), (std::array{210, 130, 1230, 630}));
    const SlotRect second = SlotRectangle(host, 1);
    // Each further slot is shifted 20 right and 40 down while keeping its size.
    EXPECT_EQ((std::array{second.left - first.left, second.top - first.top, second.right - first.right,
                          second.bottom - first.bottom}),
              (std::array{20, 40, 20, 40}));
    EXPECT_TRUE(SlotRectangle(SlotRect{0, 0, 150, 250}, 0).IsEmpty()) << "too small a host: default place";
}

TEST(BatchJob, SlotCountFromAHandEditedFileIsBroughtIntoRange)
{
    // Counts are clamped to the range 1 to 10, so zero and negative values become 1.
    EXPECT_EQ(ClampSlotCount(-3), 1);
    EXPECT_EQ(ClampSlotCount(0), 1);
    EXPECT_EQ(ClampSlotCount(1), 1);
    EXPECT_EQ(ClampSlotCount(10), 10);
    EXPECT_EQ(ClampSlotCount(11), 10);
}

} // namespace
