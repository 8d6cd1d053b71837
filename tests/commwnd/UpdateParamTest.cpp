// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/commwnd/UPDATE_PARAM.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Reads a block as a receiver of another build would: the header, then the counted texts.
struct Walk
{
    // The Walk holds a reference to the bytes, so it must not outlive them; offset is a byte
    // position in them.
    const QByteArray& bytes;
    qsizetype offset = 0;

    // Reads four little-endian bytes and moves past them, without checking the size, so it is used
    // only on blocks ToBytes made.
    quint32 U32()
    {
        const quint32 value = qFromLittleEndian<quint32>(bytes.constData() + offset);
        offset += 4;
        return value;
    }
    // A count of UTF-16 units, then the units at two bytes each: "Kestrix" is count 7 plus 14
    // bytes, so offset moves by 18.
    QString Text()
    {
        const quint32 units = U32();
        QString text;
        for (quint32 i = 0; i < units; ++i) {
            text += QChar(qFromLittleEndian<quint16>(bytes.constData() + offset + 2 * i));
        }
        offset += 2 * units;
        return text;
    }
};

UPDATE_PARAM Sample()
{
    UPDATE_PARAM param;
    // Four different bytes, so a swapped byte order would show in the walk.
    param.bDebug = 0x01020304;
    EXPECT_TRUE(SetParamText(param.szFenstertitel, u"Software - Update"_s));
    EXPECT_TRUE(SetParamText(param.szCmdLine, u"\"/opt/kestrix/Kestrix\" "_s));
    EXPECT_TRUE(SetParamText(param.szTestVersion, u"7,0,1,0"_s));
    EXPECT_TRUE(SetParamText(param.szTestModule, u"Kestrix"_s));
    EXPECT_TRUE(SetParamText(param.szLoadModule, u"Kestrix"_s));
    // The umlauts make the folder text non-ASCII, checked unit by unit after transport.
    EXPECT_TRUE(SetParamText(param.szTempPath, u"/tmp/Zephyrel-äöü/"_s));
    EXPECT_TRUE(SetParamText(param.szZielPathFile, u"/opt/kestrix/Kestrix"_s));
    return param;
}

// Reads from storage of exactly the given size, so that a read past it is caught by the sanitizers.
UPDATE_PARAM::ReadResult ReadExact(const QByteArray& bytes, UPDATE_PARAM& param)
{
    // The copy ends exactly at the block's end; an empty block is passed as nullptr.
    const std::vector<char> exact(bytes.begin(), bytes.end());
    return UPDATE_PARAM::FromBytes(exact.empty() ? nullptr : exact.data(), exact.size(), param);
}

TEST(UpdateParam, TravelsWithItsVersionAndEachTextAfterItsCount)
{
    const UPDATE_PARAM param = Sample();
    const QByteArray bytes = param.ToBytes();
    Walk walk{bytes};
    // The header holds magic "KXUP" at 0, version at 4 and bDebug at 8, so the title's count sits
    // at 12.
    EXPECT_EQ(bytes.left(4), QByteArray("KXUP"));
    walk.offset = 4;
    EXPECT_EQ(walk.U32(), 2u);
    EXPECT_EQ(walk.U32(), 0x01020304u);
    for (const char16_t* text : {u"Software - Update", u"\"/opt/kestrix/Kestrix\" ", u"7,0,1,0", u"Kestrix", u"Kestrix",
                                 u"/tmp/Zephyrel-äöü/", u"/opt/kestrix/Kestrix"}) {
        EXPECT_EQ(walk.Text(), QString::fromUtf16(text));
    }
    // The last text ends exactly at the end of the block, with no padding.
    EXPECT_EQ(walk.offset, bytes.size());

    UPDATE_PARAM read;
    EXPECT_EQ(ReadExact(bytes, read), UPDATE_PARAM::ReadResult::Ok);
    EXPECT_EQ(read, param);
}

TEST(UpdateParam, AValueThatDoesNotFitLeavesTheFieldUnchanged)
{
    UPDATE_PARAM param;
    ASSERT_TRUE(SetParamText(param.szTestVersion, u"1,2,3,4"_s));
    // 100 units fail and the earlier value stays.
    EXPECT_FALSE(SetParamText(param.szTestVersion, QString(100, u'x')));
    EXPECT_EQ(ParamText(param.szTestVersion), u"1,2,3,4"_s);
    // 99 units fill the field exactly.
    EXPECT_TRUE(SetParamText(param.szTestVersion, QString(99, u'x')));
    EXPECT_EQ(ParamText(param.szTestVersion), QString(99, u'x'));
}

// A path takes what the system allows (PATH_MAX with its terminator); the command line four times that. A zero
// inside a text would cut a path on its way to the system: refused.
TEST(UpdateParam, PathsTakeWhatTheSystemAllows)
{
    const QString path1000 = u"/tmp/"_s + QString(990, u'ä') + u"/Kestrix"_s;
    const struct
    {
        const char* pszWhat;
        QString csText;
        bool bPath;
        bool bCmdLine;
    } cases[] = {
        {"1000 characters, 1990 bytes", path1000, true, true},
        {"4095 units", QString(4095, u'p'), true, true},
        {"4096 units", QString(4096, u'p'), false, true},
        {"16383 units", QString(16383, u'c'), false, true},
        {"16384 units", QString(16384, u'c'), false, false},
        {"a zero inside", u"/opt/a"_s + QChar(u'\0') + u"/Kestrix"_s, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // Each case starts from a fresh Sample, so a refused field keeps the Sample value checked
        // below.
        UPDATE_PARAM param = Sample();
        // The path bound is 4095 units and the command-line bound 16383; each is one less than the
        // next case.
        EXPECT_EQ(SetParamText(param.szZielPathFile, c.csText), c.bPath);
        EXPECT_EQ(SetParamText(param.szTempPath, c.csText), c.bPath);
        EXPECT_EQ(SetParamText(param.szCmdLine, c.csText), c.bCmdLine);
        UPDATE_PARAM read;
        // Whether or not the set calls were refused, the block makes a full round trip.
        ASSERT_EQ(ReadExact(param.ToBytes(), read), UPDATE_PARAM::ReadResult::Ok);
        EXPECT_EQ(read, param);
        EXPECT_EQ(ParamText(read.szZielPathFile), c.bPath ? c.csText : u"/opt/kestrix/Kestrix"_s);
    }
    // The longest block a sender can make fits one message.
    UPDATE_PARAM longest;
    ASSERT_TRUE(SetParamText(longest.szCmdLine, QString(16383, u'c')));
    ASSERT_TRUE(SetParamText(longest.szTempPath, QString(4095, u't')));
    ASSERT_TRUE(SetParamText(longest.szZielPathFile, QString(4095, u'z')));
    for (auto* field :
         {&longest.szFenstertitel, &longest.szTestVersion, &longest.szTestModule, &longest.szLoadModule}) {
        ASSERT_TRUE(SetParamText(*field, QString(99, u's')));
    }
    // Header 12 bytes, seven counts 28, units (16383 + 2·4095 + 4·99) · 2 = 49938: 49978 bytes in
    // all.
    EXPECT_EQ(static_cast<std::size_t>(longest.ToBytes().size()), UPDATE_PARAM::kMaxSize);
}

TEST(UpdateParam, ABlockOfAnotherRecordOrVersionIsUnknown)
{
    const QByteArray good = Sample().ToBytes();
    QByteArray newer = good;
    // Versions 3 and 1 sit on both sides of the current version 2.
    qToLittleEndian<quint32>(3, newer.data() + 4);
    QByteArray older = good;
    qToLittleEndian<quint32>(1, older.data() + 4);
    QByteArray otherRecord = good;
    otherRecord[0] = 'X';
    // Each block is UnknownRecord, never Malformed, and leaves the target as it was.
    for (const QByteArray& block : {newer, older, otherRecord, QByteArray(2364, '\0')}) {
        UPDATE_PARAM param = Sample();
        EXPECT_EQ(ReadExact(block, param), UPDATE_PARAM::ReadResult::UnknownRecord);
        EXPECT_EQ(param, Sample()); // untouched
    }
}

// Every way a block can be cut, and counts that point past their bound or past the data: refused, never read
// beyond the block and never allocated beyond a field's bound.
TEST(UpdateParam, ACutOrOverlongBlockIsRefusedWithoutReadingPastIt)
{
    const QByteArray good = Sample().ToBytes();
    UPDATE_PARAM param;
    // Every prefix shorter than the full block, down to the empty one, is Malformed.
    for (qsizetype size = 0; size < good.size(); ++size) {
        ASSERT_EQ(ReadExact(good.left(size), param), UPDATE_PARAM::ReadResult::Malformed) << size;
    }
    // Failed reads write nothing: param keeps its default values.
    EXPECT_EQ(param, UPDATE_PARAM());

    constexpr qsizetype kTitleCount = 12;
    // The search finds the folder text's first UTF-16 units; the count sits four bytes before
    // them.
    const qsizetype tempCount = good.indexOf(QByteArray("/\0t\0m\0p\0", 8)) - 4;
    ASSERT_GT(tempCount, kTitleCount);
    const struct
    {
        const char* pszWhat;
        qsizetype offset;
        quint32 value;
    } counts[] = {
        {"title past its bound", kTitleCount, 100},
        {"title past the data", kTitleCount, 1000},
        {"title at the largest count", kTitleCount, 0xFFFFFFFF},
        {"half the largest count", kTitleCount, 0x80000000},
        {"folder past its bound", tempCount, 4096},
        {"folder one unit longer", tempCount, 19},
        {"folder one unit shorter", tempCount, 17},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.pszWhat);
        QByteArray block = good;
        // 0x80000000 units doubled is 2^32, which wraps to 0 in 32 bits, so the check needs the
        // byte length computed without wrapping.
        qToLittleEndian<quint32>(c.value, block.data() + c.offset);
        EXPECT_EQ(ReadExact(block, param), UPDATE_PARAM::ReadResult::Malformed);
    }
    // One byte past the last text is refused as well.
    EXPECT_EQ(ReadExact(good + '\0', param), UPDATE_PARAM::ReadResult::Malformed);
    EXPECT_EQ(UPDATE_PARAM::FromBytes(nullptr, 100, param), UPDATE_PARAM::ReadResult::Malformed);
    // A zero inside a text would cut a path.
    QByteArray zero = good;
    // tempCount + 4 is the folder's first unit '/'; bytes 2 and 3 after it are the 't', set to
    // zero.
    zero[tempCount + 4 + 2] = '\0';
    zero[tempCount + 4 + 3] = '\0';
    EXPECT_EQ(ReadExact(zero, param), UPDATE_PARAM::ReadResult::Malformed);
    EXPECT_EQ(param, UPDATE_PARAM());
}

} // namespace
