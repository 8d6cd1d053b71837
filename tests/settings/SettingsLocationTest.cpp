// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/settings/SettingsLocation.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

// One row of the table: an environment given as name-to-value pairs, the program's file, and the
// settings file and folder that DecideSettingsLocation must return for them.
struct LocationCase
{
    // Printed with each failed expectation, so the failing row can be told apart from the others.
    const char* name;
    QMap<QByteArray, QString> environment;
    QString programFile;
    QString expectedFile;
    QString expectedFolder;
};

TEST(SettingsLocation, FollowsTheEnvironment)
{
    const QString program = QStringLiteral("/opt/kestrix/Kestrix");
    // Worked from the rows: APPDATA "/a" with program "/bin/Umwandler" gives
    // "/a/Umwandler/Umwandler.ini". U3_APP_DATA_PATH wins over APPDATA and gets no program folder
    // added. XDG_CONFIG_HOME wins over HOME. With no variable at all, the file is a bare
    // "Kestrix.ini" and the folder is empty.
    const LocationCase cases[] = {
        {"APPDATA adds the program's folder",
         {{"APPDATA", "/home/nutzer/appdata"}},
         program,
         "/home/nutzer/appdata/Kestrix/Kestrix.ini",
         "/home/nutzer/appdata/Kestrix"},
        {"U3_APP_DATA_PATH is used unchanged",
         {{"U3_APP_DATA_PATH", "/media/stick/daten"}, {"APPDATA", "/x"}},
         program,
         "/media/stick/daten/Kestrix.ini",
         "/media/stick/daten"},
        {"an empty U3_APP_DATA_PATH counts as missing",
         {{"U3_APP_DATA_PATH", ""}, {"APPDATA", "/a"}},
         program,
         "/a/Kestrix/Kestrix.ini",
         "/a/Kestrix"},
        {"the program's name decides file and folder",
         {{"APPDATA", "/a"}},
         "/bin/Umwandler",
         "/a/Umwandler/Umwandler.ini",
         "/a/Umwandler"},
        {"neither: the user's config folder",
         {{"HOME", "/home/nutzer"}},
         program,
         "/home/nutzer/.config/Kestrix/Kestrix.ini",
         "/home/nutzer/.config/Kestrix"},
        {"XDG_CONFIG_HOME before HOME",
         {{"HOME", "/home/n"}, {"XDG_CONFIG_HOME", "/cfg"}, {"APPDATA", ""}},
         program,
         "/cfg/Kestrix/Kestrix.ini",
         "/cfg/Kestrix"},
        {"nothing at all: the current folder", {}, program, "Kestrix.ini", ""},
    };
    for (const LocationCase& c : cases) {
        // The lookup answers each variable from the row's map. QMap::value returns an empty string
        // for a name that is not there, and the rows with an empty U3_APP_DATA_PATH or APPDATA
        // expect empty to count the same as unset.
        const SettingsLocation location = DecideSettingsLocation(
            c.programFile, [&c](const char* name) { return c.environment.value(QByteArray(name)); });
        EXPECT_EQ(location.file, c.expectedFile) << c.name;
        EXPECT_EQ(location.folder, c.expectedFolder) << c.name;
    }
}

} // namespace
