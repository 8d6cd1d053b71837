// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/StringTable.h"
#include "resources/strings/MainStrings.h"
#include "resources/strings/UpdaterStrings.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

TEST(StringTable, LoadsTheInstalledTable)
{
    platform::InstallStringTable(MainStringTable());
    EXPECT_EQ(platform::LoadString(207), QStringLiteral("Fertig"));
    EXPECT_EQ(platform::LoadString(57345), QStringLiteral("Bereit"));
    EXPECT_EQ(platform::LoadString(222),
              QStringLiteral("%d Datei(en) erfolgreich verarbeitet\n%d Fehler\n%d Datei(en) abgebrochen"));
    // An unknown number gives an empty text rather than an error.
    EXPECT_TRUE(platform::LoadString(4711).isEmpty());
    EXPECT_FALSE(platform::HasString(4711));

    // InstallStringTable replaces the table LoadString reads, so once the updater table is in, the
    // main program's number 207 is no longer found.
    platform::InstallStringTable(UpdaterStringTable());
    EXPECT_EQ(platform::LoadString(108), QStringLiteral("Fenster schließen"));
    EXPECT_TRUE(platform::LoadString(207).isEmpty()) << "the updater has its own table";
    // Puts the main table back so later code in the same process reads it again.
    platform::InstallStringTable(MainStringTable());
}

TEST(StringTable, EveryNumberExistsOnce)
{
    // Each table is checked on its own; the same number may appear in both tables.
    for (const auto& table : {MainStringTable(), UpdaterStringTable()}) {
        QSet<int> seen;
        for (const platform::StringEntry& entry : table) {
            EXPECT_FALSE(seen.contains(entry.id)) << entry.id;
            seen.insert(entry.id);
            EXPECT_FALSE(QString::fromUtf8(entry.text).isEmpty()) << entry.id;
        }
    }
}

TEST(StringTable, ControlStringsSplitIntoPromptAndTooltipLines)
{
    platform::InstallStringTable(MainStringTable());
    // PromptPart is the first line and TooltipPart the rest; 1044 has only a tooltip and 32771
    // only a prompt, so either part can be empty.
    const QString autoClose = platform::LoadString(1044);
    EXPECT_TRUE(platform::PromptPart(autoClose).isEmpty());
    EXPECT_EQ(platform::TooltipPart(autoClose),
              QStringLiteral("Nach der erfolgreichen Konverierung wird das entsprechende Ausgabefenster "
                             "geschlossen.\nIm Fehlerfall bleibt es jedoch geöffnet."));
    const QString parameters = platform::LoadString(32771);
    EXPECT_EQ(platform::PromptPart(parameters), QStringLiteral("Der Parameterdialog wird angezeigt"));
    EXPECT_TRUE(platform::TooltipPart(parameters).isEmpty());
    // Lines after the first are joined with newlines even when separated by carriage returns, so
    // "P\nA\rB\rC" gives the tooltip "A\nB\nC".
    EXPECT_EQ(platform::TooltipPart(QStringLiteral("P\nA\rB\rC")), QStringLiteral("A\nB\nC"));
}

} // namespace
