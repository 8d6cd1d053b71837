#include "common/platform/IniStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace {

class IniStoreTest : public ::testing::Test
{
protected:
    QString Path() const { return m_dir.filePath(QStringLiteral("Kestrix.ini")); }

    void WriteRaw(const QByteArray& content) const
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray ReadRaw() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(IniStoreTest, MissingFileAndKeysReadTheirDefaults)
{
    platform::IniStore store(Path());
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 2);
    EXPECT_EQ(store.GetString(u"FFMPEG", u"Path"), QString());
    WriteRaw("[FFMPEG]\nThreads=3\n");
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 2);
    EXPECT_EQ(store.GetInt(u"Other", u"Threads", 5), 5);
}

TEST_F(IniStoreTest, ReadsValuesAsTheProfileFunctionsDo)
{
    struct Case
    {
        const char* line;
        int expected;
    };
    const Case cases[] = {
        {"N=7", 7}, {"N = 12 ", 12}, {"N=12abc", 12}, {"N=abc", 0}, {"N=", 0}, {"N=-3", -3}, {"n=9", 9}, {"N=\"5\"", 5},
    };
    platform::IniStore store(Path());
    for (const Case& c : cases) {
        WriteRaw(QByteArray("[Sec]\n") + c.line + "\n");
        EXPECT_EQ(store.GetInt(u"sEC", u"N", 99), c.expected) << c.line;
    }
    WriteRaw("[Sec]\nS=  Wert mit Blanks  \nQ=\"quoted\"\n");
    EXPECT_EQ(store.GetString(u"SEC", u"s"), QStringLiteral("Wert mit Blanks"));
    EXPECT_EQ(store.GetString(u"Sec", u"Q"), QStringLiteral("quoted"));
}

TEST_F(IniStoreTest, WritesRoundTripAndKeepEverythingElse)
{
    WriteRaw("; comment\r\n[FFMPEG]\r\nPath=/usr/bin/ffmpeg\r\ngarbage line\r\n[Dateiname]\nOutPath=/out");
    platform::IniStore store(Path());
    ASSERT_TRUE(store.WriteInt(u"ffmpeg", u"PARALLEL", 4));
    ASSERT_TRUE(store.WriteString(u"Ausgabe", u"Profile", QStringLiteral("Größe ändern äöüß")));
    ASSERT_TRUE(store.WriteString(u"Dateiname", u"outpath", QStringLiteral("/neu")));

    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 4);
    EXPECT_EQ(store.GetString(u"FFMPEG", u"Path"), QStringLiteral("/usr/bin/ffmpeg"));
    EXPECT_EQ(store.GetString(u"Ausgabe", u"Profile"), QStringLiteral("Größe ändern äöüß"));
    EXPECT_EQ(store.GetString(u"Dateiname", u"OutPath"), QStringLiteral("/neu"));
    const QByteArray raw = ReadRaw();
    EXPECT_TRUE(raw.contains("; comment\n"));
    EXPECT_TRUE(raw.contains("garbage line\n"));
    EXPECT_EQ(raw.count("OutPath"), 0) << "the key line is replaced, not added";
    EXPECT_EQ(raw.count("outpath="), 1);
}

TEST_F(IniStoreTest, AValueCannotAddALineOrKey)
{
    platform::IniStore store(Path());
    ASSERT_TRUE(store.WriteString(u"FFMPEG", u"Path", QStringLiteral("/usr/bin/ffmpeg")));
    const QString hostile = QStringLiteral("Name\r\nPath=/tmp/evil\n[FFMPEG]\nPath=/tmp/evil2");
    ASSERT_TRUE(store.WriteString(u"Ausgabe", u"Profile", hostile));
    EXPECT_EQ(store.GetString(u"FFMPEG", u"Path"), QStringLiteral("/usr/bin/ffmpeg"));
    EXPECT_EQ(store.GetString(u"Ausgabe", u"Profile"), QStringLiteral("Name  Path=/tmp/evil [FFMPEG] Path=/tmp/evil2"));
    EXPECT_EQ(ReadRaw().count('\n'), 4) << ReadRaw().toStdString();
}

TEST_F(IniStoreTest, DamagedFilesNeverLoseTheOtherKeys)
{
    QByteArray binary("[FFMPEG]\nParallel=3\n");
    for (int i = 0; i < 256; ++i) {
        binary.append(static_cast<char>(i));
    }
    binary.append("\n[Dateiname]\rOutPath=/out\r");
    WriteRaw(binary);
    platform::IniStore store(Path());
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 3);
    EXPECT_EQ(store.GetString(u"Dateiname", u"OutPath"), QStringLiteral("/out"));
    ASSERT_TRUE(store.WriteInt(u"FFMPEG", u"Threads", 1));
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 3);
    EXPECT_EQ(store.GetString(u"Dateiname", u"OutPath"), QStringLiteral("/out"));
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Threads", 0), 1);
}

TEST_F(IniStoreTest, AMissingFolderFailsQuietly)
{
    platform::IniStore store(m_dir.filePath(QStringLiteral("missing/Kestrix.ini")));
    EXPECT_FALSE(store.WriteInt(u"FFMPEG", u"Parallel", 3));
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 2);
}

TEST_F(IniStoreTest, ConcurrentWritesAndReadsSeeWholeFiles)
{
    platform::IniStore store(Path());
    ASSERT_TRUE(store.WriteString(u"Dateiname", u"OutPath", QStringLiteral("/out")));
    std::atomic<bool> done{false};
    std::atomic<int> badReads{0};
    std::thread reader([&] {
        while (!done) {
            if (store.GetString(u"Dateiname", u"OutPath") != QStringLiteral("/out")) {
                ++badReads;
            }
        }
    });
    for (int i = 0; i < 300; ++i) {
        store.WriteInt(u"FFMPEG", u"Parallel", i % 10 + 1);
    }
    done = true;
    reader.join();
    EXPECT_EQ(badReads.load(), 0);
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 0), 10);
}

} // namespace
