// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/ProfileListing.h"
#include "main/profiles/BuiltinProfiles.h"
#include "main/profiles/CArrayCODECS_DATEN.h"
#include "main/profiles/ProfileFile.h"
#include "main/profiles/ProfileFolderCache.h"
#include "main/settings/AppSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// NewCodecsDaten hands over a record whose ownership moves into the array. The dialog value is the
// same one the folder tests save with.
void AddFile(CArrayCODECS_DATEN& files, const QString& name)
{
    auto record = NewCodecsDaten();
    SetText(record->szName, name);
    record->nDialog = 109;
    files.Add(std::move(record));
}

// Keeps the listing's own order (no sort), because the order is what these tests check.
QStringList Names(const ProfileListing& listing)
{
    QStringList names;
    for (const CODECS_DATEN* record : listing.entries) {
        names.append(TextOf(record->szName));
    }
    return names;
}

// Builds the list from UTF-16 literals, so names such as "Äpfel" arrive with no dependence on the
// source file's encoding.
QStringList List(std::initializer_list<const char16_t*> texts)
{
    QStringList list;
    for (const char16_t* text : texts) {
        list.append(QString::fromUtf16(text));
    }
    return list;
}

// row uses the table's 1-based numbering, so row 1 is element 0.
QString BuiltinName(int row)
{
    return TextOf(BuiltinProfiles()[static_cast<std::size_t>(row - 1)].szName);
}

// One group value, the built-in rows it is expected to list, and whether the folder's records join
// them.
struct GroupCase
{
    int group;
    std::vector<int> builtinRows; // rows of the built-in table, in table numbering
    bool files;
};

TEST(ProfileListing, EachGroupListsItsRecords)
{
    CArrayCODECS_DATEN files;
    AddFile(files, QStringLiteral("Eigenes Profil"));
    AddFile(files, QStringLiteral("Zweites Profil"));

    // all holds the rows 1 to kBuiltinProfileCount, meaning every row of the built-in table.
    std::vector<int> all(kBuiltinProfileCount);
    for (int i = 0; i < kBuiltinProfileCount; ++i) {
        all[static_cast<std::size_t>(i)] = i + 1;
    }
    // Group 32 lists everything, 0 lists every built-in without the files, 16 lists only the
    // files, and the other groups list fixed subsets of rows.
    const GroupCase cases[] = {
        {32, all, true},
        {0, all, false},
        {16, {}, true},
        {1, {8, 14, 16, 27}, false},
        {2, {25, 26, 27, 28, 29, 30, 31}, false},
        {4, {23, 24}, false},
        {8, {18, 19, 20}, false},
        {64, {10, 11}, false},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group));
        QStringList expected;
        for (int row : c.builtinRows) {
            expected.append(BuiltinName(row));
        }
        if (c.files) {
            expected << QStringLiteral("Eigenes Profil") << QStringLiteral("Zweites Profil");
        }
        // The expected list is sorted with the same comparison the listing uses; the sort is
        // stable, so names that compare equal keep the order in which they were added.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const QString& a, const QString& b) { return ProfileBoxLess(a, b); });
        const ProfileListing listing = ListProfiles(c.group, QString(), BuiltinProfiles(), files);
        EXPECT_EQ(Names(listing), expected);
        // With no stored name and a non-empty list, the first entry is selected.
        EXPECT_EQ(listing.nSelected, 0);
    }
}

TEST(ProfileListing, InternetListsItsFourRowsInSortedOrder)
{
    CArrayCODECS_DATEN files;
    const ProfileListing listing = ListProfiles(1, QString(), BuiltinProfiles(), files);
    // The rows come out as 27, 16, 8, 14 rather than in table order, which shows that the listing
    // sorts by name.
    EXPECT_EQ(Names(listing), (QStringList{BuiltinName(27), BuiltinName(16), BuiltinName(8), BuiltinName(14)}));
}

TEST(ProfileListing, SortsWithAsciiLettersEqualAndEverythingElseByCode)
{
    CArrayCODECS_DATEN files;
    for (const QString& name : List({u"b", u"Äpfel", u"a2", u"A1", u"_x", u"Z", u"a1", u"[1]", u"`q"})) {
        AddFile(files, name);
    }
    // Group 16 lists only the files, so no built-in names mix into the sort.
    const ProfileListing listing = ListProfiles(16, QString(), BuiltinProfiles(), files);
    // "[" and "_" (0x5B, 0x5F) sort before the letters, "`" (0x60) too; "A1" and "a1" are equal and keep
    // the order in which they were added; "Ä" (0xC4) sorts after every ASCII letter.
    EXPECT_EQ(Names(listing), List({u"[1]", u"_x", u"`q", u"A1", u"a1", u"a2", u"b", u"Z", u"Äpfel"}));
}

TEST(ProfileListing, TheStoredNameSelectsItsLastCaseInsensitiveMatch)
{
    CArrayCODECS_DATEN files;
    AddFile(files, QStringLiteral("Urlaub"));
    AddFile(files, QStringLiteral("ÜBERSICHT"));
    AddFile(files, QStringLiteral("URLAUB"));
    // files index 2 is "URLAUB", the later of the two spellings that match "urlaub".
    const CODECS_DATEN* second = files.GetAt(2);

    // Both entries match; equal names keep the order they were added in, so the last match in the
    // listing is "URLAUB".
    ProfileListing listing = ListProfiles(32, QStringLiteral("urlaub"), BuiltinProfiles(), files);
    ASSERT_GE(listing.nSelected, 0);
    EXPECT_EQ(listing.entries[static_cast<std::size_t>(listing.nSelected)], second);

    // Case folding for the match goes beyond ASCII here ("ü" finds "Ü"), unlike the ordering,
    // which treats only ASCII letters as equal.
    listing = ListProfiles(32, QStringLiteral("übersicht"), BuiltinProfiles(), files);
    EXPECT_EQ(TextOf(listing.entries[static_cast<std::size_t>(listing.nSelected)]->szName), u"ÜBERSICHT");

    // Built-in names are matched the same way, here in upper case.
    listing = ListProfiles(0, BuiltinName(5).toUpper(), BuiltinProfiles(), files);
    EXPECT_EQ(TextOf(listing.entries[static_cast<std::size_t>(listing.nSelected)]->szName), BuiltinName(5));

    // No match: the first entry in sorted order, which in the full list is the rename entry.
    listing = ListProfiles(0, QStringLiteral("gibt es nicht"), BuiltinProfiles(), files);
    EXPECT_EQ(listing.nSelected, 0);
    EXPECT_EQ(listing.entries[0], &BuiltinProfiles()[0]);

    CArrayCODECS_DATEN none;
    // An empty listing has no entry to select, so nSelected is -1.
    listing = ListProfiles(16, QStringLiteral("Urlaub"), BuiltinProfiles(), none);
    EXPECT_TRUE(listing.entries.empty());
    EXPECT_EQ(listing.nSelected, -1);
}

// FillProfileListing takes the group, the stored profile name and the folder from the settings,
// and reads the folder through the cache only when the group lists files.
TEST(ProfileListing, FillingReadsTheSettingsAndLoadsTheFolderOnlyForGroupsWithFiles)
{
    QTemporaryDir dir;
    SetSettingsFilePath(dir.filePath(QStringLiteral("Kestrix.ini")));
    const QString folder = dir.filePath(QStringLiteral("Profile"));
    ASSERT_TRUE(QDir().mkpath(folder));
    CODECS_DATEN saved{};
    SetText(saved.szName, u"Gespeichert");
    saved.nDialog = 109;
    ASSERT_TRUE(WriteProfile(folder + QStringLiteral("/g.profile"), saved));
    WriteSetting(settings::kProfileFolder, folder);
    WriteSetting(settings::kProfile, QStringLiteral("gespeichert"));

    ProfileFolderCache files;
    WriteSetting(settings::kProfileGroup, 0);
    ProfileListing listing = FillProfileListing(files);
    // Group 0 leaves the cache empty, so the folder was never read.
    EXPECT_TRUE(files.Records().IsEmpty());
    // Group 0 lists every built-in record: the table of 31 and those of today's formats.
    EXPECT_EQ(listing.entries.size(), std::size_t{kBuiltinProfileCount + kCurrentFormatProfileCount});
    EXPECT_EQ(listing.nSelected, 0);

    WriteSetting(settings::kProfileGroup, 16);
    // Group 16 reads the folder, and the stored "gespeichert" selects "Gespeichert" without regard
    // to case.
    listing = FillProfileListing(files);
    EXPECT_EQ(Names(listing), QStringList{QStringLiteral("Gespeichert")});
    EXPECT_EQ(listing.nSelected, 0);
    EXPECT_EQ(files.Records().GetSize(), 1);
}

} // namespace
