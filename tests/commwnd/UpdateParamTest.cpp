#include "common/commwnd/UPDATE_PARAM.h"

#include <gtest/gtest.h>

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

QString TextAt(const QByteArray& bytes, std::size_t offset, std::size_t units)
{
    QString text;
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t unit = qFromLittleEndian<quint16>(bytes.constData() + offset + 2 * i);
        if (unit == 0) {
            break;
        }
        text += QChar(unit);
    }
    return text;
}

TEST(UpdateParam, TravelsAs2364LittleEndianBytesAtTheFixedOffsets)
{
    UPDATE_PARAM param;
    param.bDebug = 0x01020304;
    ASSERT_TRUE(SetParamText(param.szFenstertitel, u"Software - Update"_s));
    ASSERT_TRUE(SetParamText(param.szCmdLine, u"\"/opt/kestrix/Kestrix\" "_s));
    ASSERT_TRUE(SetParamText(param.szTestVersion, u"7,0,1,0"_s));
    ASSERT_TRUE(SetParamText(param.szTestModule, u"Kestrix"_s));
    ASSERT_TRUE(SetParamText(param.szLoadModule, u"Kestrix"_s));
    ASSERT_TRUE(SetParamText(param.szTempPath, u"/tmp/Zephyrel-äöü/"_s));
    ASSERT_TRUE(SetParamText(param.szZielPathFile, u"/opt/kestrix/Kestrix"_s));

    const QByteArray bytes = param.ToBytes();
    ASSERT_EQ(bytes.size(), 2364);
    EXPECT_EQ(bytes.left(4), QByteArray("\x04\x03\x02\x01", 4));
    struct Field
    {
        std::size_t offset;
        std::size_t units;
        const char16_t* text;
    };
    const Field fields[] = {{4, 100, u"Software - Update"},
                            {204, 260, u"\"/opt/kestrix/Kestrix\" "},
                            {724, 100, u"7,0,1,0"},
                            {924, 100, u"Kestrix"},
                            {1124, 100, u"Kestrix"},
                            {1324, 260, u"/tmp/Zephyrel-äöü/"},
                            {1844, 260, u"/opt/kestrix/Kestrix"}};
    for (const Field& field : fields) {
        EXPECT_EQ(TextAt(bytes, field.offset, field.units), QString::fromUtf16(field.text)) << field.offset;
        // Everything after the terminator is zero.
        const auto length = static_cast<std::size_t>(QString::fromUtf16(field.text).size());
        for (std::size_t i = field.offset + 2 * length; i < field.offset + 2 * field.units; ++i) {
            ASSERT_EQ(bytes[static_cast<qsizetype>(i)], '\0') << i;
        }
    }
    EXPECT_EQ(UPDATE_PARAM::FromBytes(bytes), param);
}

TEST(UpdateParam, AValueThatDoesNotFitLeavesTheFieldUnchanged)
{
    UPDATE_PARAM param;
    ASSERT_TRUE(SetParamText(param.szTestVersion, u"1,2,3,4"_s));
    EXPECT_FALSE(SetParamText(param.szTestVersion, QString(100, u'x')));
    EXPECT_EQ(ParamText(param.szTestVersion), u"1,2,3,4"_s);
    // 99 units and the terminator fill the field exactly.
    EXPECT_TRUE(SetParamText(param.szTestVersion, QString(99, u'x')));
    EXPECT_EQ(ParamText(param.szTestVersion), QString(99, u'x'));
}

TEST(UpdateParam, AReceiverReadsEachFieldOnlyUpToItsWidth)
{
    // A block whose title has no terminator, and a short block: nothing is read beyond either.
    QByteArray bytes(2364, '\0');
    for (int i = 0; i < 100; ++i) {
        qToLittleEndian<quint16>(u'A', bytes.data() + 4 + 2 * i);
    }
    qToLittleEndian<quint16>(u'B', bytes.data() + 204);
    const UPDATE_PARAM param = UPDATE_PARAM::FromBytes(bytes);
    EXPECT_EQ(ParamText(param.szFenstertitel), QString(100, u'A'));
    EXPECT_EQ(ParamText(param.szCmdLine), u"B"_s);

    const UPDATE_PARAM shortBlock = UPDATE_PARAM::FromBytes(bytes.constData(), 206);
    EXPECT_EQ(ParamText(shortBlock.szCmdLine), u"B"_s);
    EXPECT_EQ(ParamText(shortBlock.szZielPathFile), QString());
}

} // namespace
