#include "common/commwnd/UpdateParam.h"

#include <gtest/gtest.h>

namespace {

// The little-endian UTF-16 text at a byte offset of the block, up to its terminator.
QString TextAt(const QByteArray& block, int offset)
{
    QString text;
    for (int at = offset; at + 1 < block.size(); at += 2) {
        const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(block[at]) |
                                                    (static_cast<unsigned char>(block[at + 1]) << 8));
        if (unit == 0) {
            break;
        }
        text.append(QChar(unit));
    }
    return text;
}

TEST(UpdateParam, EveryFieldLiesAtItsOffsetAndTheBlockRoundTrips)
{
    UPDATE_PARAM param;
    param.bDebug = -2;
    ASSERT_TRUE(SetParamText(param.szFenstertitel, QStringLiteral("Software - Update")));
    ASSERT_TRUE(SetParamText(param.szCmdLine, QStringLiteral("\"/opt/kestrix/Kestrix\" ")));
    ASSERT_TRUE(SetParamText(param.szTestVersion, QStringLiteral("1,0,0,0")));
    ASSERT_TRUE(SetParamText(param.szTestModule, QStringLiteral("Kestrix")));
    ASSERT_TRUE(SetParamText(param.szLoadModule, QStringLiteral("Kestrix")));
    ASSERT_TRUE(SetParamText(param.szTempPath, QStringLiteral("/tmp/zephyrel-Äx/")));
    ASSERT_TRUE(SetParamText(param.szZielPathFile, QStringLiteral("/opt/kestrix/Kestrix")));

    const QByteArray block = param.ToBytes();
    ASSERT_EQ(block.size(), 2364);
    EXPECT_EQ(block.left(4), QByteArray("\xFE\xFF\xFF\xFF", 4));
    const struct
    {
        int offset;
        QString text;
    } fields[] = {
        {4, QStringLiteral("Software - Update")},
        {204, QStringLiteral("\"/opt/kestrix/Kestrix\" ")},
        {724, QStringLiteral("1,0,0,0")},
        {924, QStringLiteral("Kestrix")},
        {1124, QStringLiteral("Kestrix")},
        {1324, QStringLiteral("/tmp/zephyrel-Äx/")},
        {1844, QStringLiteral("/opt/kestrix/Kestrix")},
    };
    for (const auto& field : fields) {
        EXPECT_EQ(TextAt(block, field.offset), field.text) << field.offset;
    }

    const std::optional<UPDATE_PARAM> back = UPDATE_PARAM::FromBytes(block);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->bDebug, -2);
    EXPECT_EQ(ParamText(back->szTempPath), QStringLiteral("/tmp/zephyrel-Äx/"));
    EXPECT_EQ(back->ToBytes(), block);
}

TEST(UpdateParam, ATextThatDoesNotFitIsRefusedAndAnUnterminatedOneIsCutAtItsField)
{
    UPDATE_PARAM param;
    EXPECT_TRUE(SetParamText(param.szTestVersion, QString(99, u'x')));
    EXPECT_FALSE(SetParamText(param.szTestVersion, QString(100, u'x')));
    EXPECT_EQ(ParamText(param.szTestVersion), QString());

    QByteArray block = UPDATE_PARAM().ToBytes();
    for (int at = 724; at < 924; at += 2) {
        block[at] = 'v';
    }
    const std::optional<UPDATE_PARAM> read = UPDATE_PARAM::FromBytes(block);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(ParamText(read->szTestVersion), QString(99, u'v'));
    EXPECT_EQ(ParamText(read->szTestModule), QString());

    EXPECT_FALSE(UPDATE_PARAM::FromBytes(block.left(2363)).has_value());
    EXPECT_FALSE(UPDATE_PARAM::FromBytes(block + '\0').has_value());
}

} // namespace
