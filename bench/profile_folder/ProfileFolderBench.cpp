// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Switching to a profile group that lists the profile files, with a large profile folder.
//
//   bench_profile_folder [files] [rounds]
//
// Writes a folder of profile files (default 100000), then times, in each round, a switch to the group of all
// files after a change of the folder (a file added, so it is read again) and a switch to it with the folder
// unchanged (listed from memory), each after a switch to a group without files. Prints the medians, and the
// median, minimum and maximum of the per-round ratios (unchanged / changed). Runs offscreen unless
// QT_QPA_PLATFORM says otherwise.
#include "common/platform/StringTable.h"
#include "common/ui/ResourceTables.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/ProfileFile.h"
#include "main/profiles/ProfileGroups.h"
#include "main/settings/AppSettings.h"
#include "main/ui/ProfileBoxes.h"
#include "resources/dialogs/MainResources.h"
#include "resources/strings/MainStrings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Sets the folder's times a minute back, as a folder looks that was changed before this switch.
void AgeFolder(const QString& folder)
{
    const timespec minuteAgo{::time(nullptr) - 60, 0};
    const timespec times[2] = {minuteAgo, minuteAgo};
    ::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0);
}

bool WriteOne(const QString& folder, int index)
{
    CODECS_DATEN record{};
    SetText(record.szName, QStringLiteral("Profil %1").arg(index, 6, 10, QChar(u'0')));
    record.nDialog = 109;
    SetText(record.szExt, u"mp4");
    return WriteProfile(folder + QStringLiteral("/p%1.profile").arg(index, 6, 10, QChar(u'0')), record);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int files = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 100000;
    const int rounds = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;

    QTemporaryDir dir;
    platform::InstallStringTable(MainStringTable());
    ui::InstallResourceTables(MainResourceTables());
    SetSettingsFilePath(dir.filePath(QStringLiteral("Kestrix.ini")));
    const QString folder = dir.filePath(QStringLiteral("Profile"));
    QDir().mkpath(folder);
    for (int i = 0; i < files; ++i) {
        if (!WriteOne(folder, i)) {
            std::fprintf(stderr, "cannot write the profile files\n");
            return 1;
        }
    }
    WriteSetting(settings::kProfileFolder, folder);

    QWidget host;
    auto* groups = new QComboBox(&host);
    auto* profiles = new QComboBox(&host);
    ProfileBoxes boxes(groups, profiles, &host, ProfileBoxes::Hooks{});
    WriteSetting(settings::kProfileGroup, group::kBuiltIn);
    boxes.FillGroupBox();
    boxes.FillProfileBox();
    const auto switchTo = [&](int group) {
        groups->setCurrentIndex(groups->findData(group));
        QElapsedTimer timer;
        timer.start();
        boxes.OnGroupChanged();
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    };

    std::vector<double> changed;
    std::vector<double> unchanged;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        WriteOne(folder, files + round); // the folder changed: read again
        AgeFolder(folder);
        switchTo(group::kBuiltIn);
        changed.push_back(switchTo(group::kFiles));
        switchTo(group::kBuiltIn);
        unchanged.push_back(switchTo(group::kFiles));
        ratios.push_back(unchanged.back() / changed.back());
    }
    std::printf("%d profile files, %d rounds: switch to \"Alle externen Profile\" after a change %.0f ms, unchanged "
                "%.0f ms (medians); %d entries listed\n",
                files, rounds, Median(changed), Median(unchanged), profiles->count());
    std::printf("unchanged / changed per round: median %.3f, min %.3f, max %.3f\n", Median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}
