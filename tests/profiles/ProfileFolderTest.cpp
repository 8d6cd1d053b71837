// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/ProfileFolder.h"
#include "main/profiles/CArrayCODECS_DATEN.h"
#include "main/profiles/CodecLists.h"
#include "main/profiles/ProfileFile.h"
#include "main/profiles/ProfileFolderCache.h"
#include "main/profiles/ProfileStream.h"
#include "main/settings/AppSettings.h"
#include "resources/strings/MainStrings.h"

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

namespace {

// Each test gets a fresh temporary directory that holds its own settings file and an empty
// "Profile" folder; m_boxes collects the message box texts, which the tests read back through
// Texts().
class ProfileFolder : public ::testing::Test
{
protected:
    // The string table is installed before anything runs that could build a message text, and the
    // settings file is pointed into the temporary directory. A failed ASSERT here ends SetUp and
    // the test body is not run.
    void SetUp() override
    {
        platform::InstallStringTable(MainStringTable());
        ASSERT_TRUE(m_dir.isValid());
        SetSettingsFilePath(m_dir.filePath(QStringLiteral("Kestrix.ini")));
        m_folder = m_dir.filePath(QStringLiteral("Profile"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }

    // Writes a record in which only the name, dialog, extension and video codec index are set;
    // every other field stays zero because the record is value-initialised. fileName is relative
    // to the profile folder and may name a subfolder, which must already exist. A failed ASSERT
    // returns from this helper only, so the test itself carries on.
    void Save(const QString& fileName, const QString& name, int dialog, const QString& ext, int videoCodec = 0)
    {
        CODECS_DATEN r{};
        SetText(r.szName, name);
        r.nDialog = dialog;
        SetText(r.szExt, ext);
        r.cVideoCodec = static_cast<std::uint8_t>(videoCodec);
        ASSERT_TRUE(WriteProfile(m_folder + u'/' + fileName, r));
    }

    // Sorted so that the comparison does not depend on the order in which the folder listing
    // returns the files.
    static QStringList Names(const CArrayCODECS_DATEN& profiles)
    {
        QStringList names;
        for (int i = 0; i < profiles.GetSize(); ++i) {
            names.append(TextOf(profiles.GetAt(i)->szName));
        }
        names.sort();
        return names;
    }

    QTemporaryDir m_dir;
    QString m_folder;
    MessageBoxRecorder m_boxes;
};

// The extension is matched without regard to case ("Test.PROFILE"), and the name comes from the
// record rather than from the file name ("umbenannt.profile" loads as "Name aus der Datei").
TEST_F(ProfileFolder, LoadsEveryReadableProfileFileOfTheFolderItself)
{
    Save(QStringLiteral("Test.PROFILE"), QStringLiteral("Gross geschrieben"), 109, QStringLiteral("mpg"));
    Save(QStringLiteral("umbenannt.profile"), QStringLiteral("Name aus der Datei"), 109, QStringLiteral("mp4"));
    Save(QStringLiteral("webm.profile"), QStringLiteral("Web"), 144, QStringLiteral("WEBM"), 1);
    Save(QStringLiteral("mkv.profile"), QStringLiteral("Matroska"), 144, QStringLiteral("mkv"));
    // A wrong extension, an extra extension after ".profile" and a file in a subfolder must all be
    // ignored, not reported.
    Save(QStringLiteral("notiz.txt"), QStringLiteral("Keine Endung"), 109, QStringLiteral("mpg"));
    Save(QStringLiteral("a.profile.bak"), QStringLiteral("Sicherung"), 109, QStringLiteral("mpg"));
    ASSERT_TRUE(QDir().mkpath(m_folder + QStringLiteral("/Unterordner")));
    Save(QStringLiteral("Unterordner/tief.profile"), QStringLiteral("Tief"), 109, QStringLiteral("mpg"));
    {
        // 100 bytes are fewer than the 432 below which a stream always ends early, so this file
        // cannot be read.
        QFile truncated(m_folder + QStringLiteral("/kaputt.profile"));
        ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
        truncated.write(QByteArray(100, '\x08'));
    }
    {
        // resize fills the file with zero bytes: far more than one stream, but the name it holds
        // is empty.
        QFile zeros(m_folder + QStringLiteral("/null.profile"));
        ASSERT_TRUE(zeros.open(QIODevice::WriteOnly));
        ASSERT_TRUE(zeros.resize(1024 * 1024));
    }

    // The overload without a folder argument takes the folder from this setting.
    WriteSetting(settings::kProfileFolder, m_folder);
    CArrayCODECS_DATEN profiles;
    LoadProfileFolder(profiles);

    EXPECT_EQ(Names(profiles), (QStringList{QStringLiteral("Gross geschrieben"), QStringLiteral("Matroska"),
                                            QStringLiteral("Name aus der Datei"), QStringLiteral("Web")}));
    ASSERT_EQ(m_boxes.Texts().size(), 1); // the truncated and the nameless file, which are skipped
    // One box covers both skipped files: its text ends with their count, followed by their names
    // on separate lines in this order. The full text is printed if the check fails.
    EXPECT_TRUE(m_boxes.Texts()[0].endsWith(QStringLiteral("Anzahl: 2\n\nkaputt.profile\nnull.profile")))
        << m_boxes.Texts()[0].toStdString();
    for (int i = 0; i < profiles.GetSize(); ++i) {
        const CODECS_DATEN* r = profiles.GetAt(i);
        const QString name = TextOf(r->szName);
        // The extension "WEBM" still gets the webm tables, so the tables are chosen without regard
        // to case. Video codec index 1 of those tables is "libvpx-vp9". The mpg and mp4 records
        // get no tables at all.
        if (name == u"Web") {
            EXPECT_EQ(r->pVideoCodecs, g_webmVideoCodecs);
            EXPECT_EQ(r->pAudioCodecs, g_webmAudioCodecs);
            EXPECT_EQ(CodecNameAt(r->pVideoCodecs, r->cVideoCodec), u"libvpx-vp9");
        } else if (name == u"Matroska") {
            EXPECT_EQ(r->pVideoCodecs, g_mkvVideoCodecs);
            EXPECT_EQ(r->pAudioCodecs, g_mkvAudioCodecs);
        } else {
            EXPECT_EQ(r->pVideoCodecs, nullptr) << name.toStdString();
            EXPECT_EQ(r->pAudioCodecs, nullptr);
        }
        // Every record loaded from a file has bIntern at 0.
        EXPECT_EQ(r->bIntern, 0);
    }
}

TEST_F(ProfileFolder, AnAv1MatroskaProfileReadsBackAsSaved)
{
    CODECS_DATEN saved{};
    SetText(saved.szName, u"AV1 Film");
    saved.nDialog = kDialogExtended;
    SetText(saved.szCodec, u"AV1");
    SetText(saved.szExt, u"mkv");
    saved.nBreite = 1920;
    saved.nHoehe = 1080;
    saved.dBitrate = 6000;
    saved.dFramerate = 50;
    saved.bVideo = 1;
    saved.bAudio = 1;
    saved.dAudioBitrate = 128;
    saved.dSamplerate = 48;
    saved.nLaenge = 30;
    saved.nLevel = 31;
    saved.cAudioTyp = 1;
    saved.nModus = 3;
    saved.cCRF = 35;
    saved.crTransparent = kColorGreen;
    saved.cVideoCodec = 2; // AV1 (SVT-AV1)
    saved.cAudioCodec = 4; // FLAC
    ASSERT_TRUE(WriteProfile(m_folder + QStringLiteral("/av1.profile"), saved));

    CArrayCODECS_DATEN profiles;
    // This overload takes the folder directly instead of reading it from the settings.
    LoadProfileFolder(m_folder, profiles);
    ASSERT_EQ(profiles.GetSize(), 1);
    const CODECS_DATEN& read = *profiles.GetAt(0);
    // Comparing the serialised bytes checks every stored field at once. Because `saved` has null
    // table pointers and `read` has non-null ones, yet the bytes are equal, the pointers are not
    // part of the stream.
    EXPECT_EQ(SerializeProfile(read), SerializeProfile(saved));
    EXPECT_EQ(SerializeProfile(read).size(), kProfileStreamSize);
    EXPECT_EQ(read.pVideoCodecs, g_mkvVideoCodecs);
    EXPECT_EQ(read.pAudioCodecs, g_mkvAudioCodecs);
    EXPECT_EQ(CodecNameAt(read.pVideoCodecs, read.cVideoCodec), u"libsvtav1");
    EXPECT_EQ(CodecNameAt(read.pAudioCodecs, read.cAudioCodec), u"flac");
    EXPECT_EQ(read.bIntern, 0);
}

TEST_F(ProfileFolder, ReloadingReplacesTheRecordsAndAMissingFolderKeepsThem)
{
    Save(QStringLiteral("a.profile"), QStringLiteral("A"), 109, QStringLiteral("mpg"));
    CArrayCODECS_DATEN profiles;
    // Loading twice still gives a single "A", so a reload replaces the records instead of
    // appending to them.
    LoadProfileFolder(m_folder, profiles);
    LoadProfileFolder(m_folder, profiles);
    EXPECT_EQ(Names(profiles), QStringList{QStringLiteral("A")});

    // A folder that does not exist leaves the existing records untouched.
    LoadProfileFolder(m_dir.filePath(QStringLiteral("gibt es nicht")), profiles);
    EXPECT_EQ(Names(profiles), QStringList{QStringLiteral("A")});
    // No folder stored, and none yet in the user's data folder.
    {
        // The default data folder under "daten" has never been created, so this behaves like a
        // missing folder.
        const ScopedEnv data("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("daten")).toUtf8());
        WriteSetting(settings::kProfileFolder, QString());
        LoadProfileFolder(profiles);
        EXPECT_EQ(Names(profiles), QStringList{QStringLiteral("A")});
    }

    // An existing but empty folder does clear the list, unlike a missing one.
    QFile::remove(m_folder + QStringLiteral("/a.profile"));
    LoadProfileFolder(m_folder, profiles);
    EXPECT_TRUE(profiles.IsEmpty());
}

TEST_F(ProfileFolder, TheCacheReadsTheFolderAgainOnlyWhenItChanged)
{
    Save(QStringLiteral("a.profile"), QStringLiteral("A"), 109, QStringLiteral("mpg"));
    // Sets the folder's access and modification times to one minute ago (flags 0 follows
    // symlinks), so the folder no longer counts as recently changed. Returns true on success.
    const auto age = [](const QString& folder) {
        const timespec minuteAgo{::time(nullptr) - 60, 0};
        const timespec times[2] = {minuteAgo, minuteAgo};
        return ::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0) == 0;
    };
    ASSERT_TRUE(age(m_folder));
    ProfileFolderCache cache;
    // Load returns true when it read the folder and false when it kept the records it already had.
    EXPECT_TRUE(cache.Load(m_folder));
    // Comparing the pointer afterwards proves that the second Load kept the same record object
    // instead of reading it again.
    const CODECS_DATEN* first = cache.Records().GetAt(0);
    EXPECT_FALSE(cache.Load(m_folder));
    EXPECT_EQ(cache.Records().GetAt(0), first) << "the records stay";

    // Writing into a file in place is no change of the folder; Forget reads it anyway.
    {
        CODECS_DATEN renamed{};
        SetText(renamed.szName, u"B");
        QFile file(m_folder + QStringLiteral("/a.profile"));
        // ExistingOnly makes the open fail rather than create a new file. WriteOnly truncates the
        // file, and rewriting it in place leaves the folder's modification time unchanged.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly));
        file.write(SerializeProfile(renamed));
    }
    EXPECT_FALSE(cache.Load(m_folder));
    // Forget drops what the cache knows about the folder, so the next Load reads it whatever its
    // time.
    cache.Forget();
    EXPECT_TRUE(cache.Load(m_folder));
    EXPECT_EQ(Names(cache.Records()), QStringList{QStringLiteral("B")});

    // A missing folder keeps the records; another folder is read.
    EXPECT_FALSE(cache.Load(m_dir.filePath(QStringLiteral("fehlt"))));
    EXPECT_EQ(cache.Records().GetSize(), 1);
    const QString other = m_dir.filePath(QStringLiteral("Andere"));
    ASSERT_TRUE(QDir().mkpath(other));
    // A different path counts as a change even though it is empty and was never aged: Load returns
    // true and the records become empty.
    EXPECT_TRUE(cache.Load(other));
    EXPECT_TRUE(cache.Records().IsEmpty());

    // A folder changed within the last seconds may change again without a new time: read each time.
    Save(QStringLiteral("c.profile"), QStringLiteral("C"), 109, QStringLiteral("mpg"));
    EXPECT_TRUE(cache.Load(m_folder));
    EXPECT_TRUE(cache.Load(m_folder));
    // After ageing, the time differs from the one the last read saw, so one more read follows
    // (true). Only then does the time stay unchanged (false).
    ASSERT_TRUE(age(m_folder));
    EXPECT_TRUE(cache.Load(m_folder));
    EXPECT_FALSE(cache.Load(m_folder));
    // "B" is the record from the earlier in-place rewrite of a.profile.
    EXPECT_EQ(Names(cache.Records()), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
}

} // namespace

namespace {

TEST(CArrayCODECS_DATEN, OwnsItsRecordsAndAnswersNullOutsideThem)
{
    CArrayCODECS_DATEN profiles;
    // A null record is refused with -1 and is not stored. A valid record's index is returned,
    // starting at 0.
    EXPECT_EQ(profiles.Add(nullptr), -1);
    EXPECT_EQ(profiles.Add(NewCodecsDaten()), 0);
    EXPECT_EQ(profiles.Add(NewCodecsDaten()), 1);
    EXPECT_NE(profiles.GetAt(1), nullptr);
    // Indices past either end give null instead of failing.
    EXPECT_EQ(profiles.GetAt(2), nullptr);
    EXPECT_EQ(profiles.GetAt(-1), nullptr);
    profiles.RemoveAll(); // the sanitizer build reports a record that is not deleted
    EXPECT_TRUE(profiles.IsEmpty());
}

} // namespace
