// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop learns of a batch through the session bus: its progress on the program's task bar entry while
// it runs, and a notification with the statistic when it ends while the user works elsewhere.
#include "main/desktop/DesktopBus.h"
#include "main/desktop/DesktopMessages.h"
#include "main/engine/run/ConversionHost.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CKestrixDlg.h"
#include "resources/MainIds.h"
#include "tests/desktop/BusListener.h"
#include "tests/support/MediaFiles.h"
#include "tests/ui/mainwin/MainWindowTestSupport.h"

#include <QApplication>
#include <QTest>

#include <cstdlib>

using namespace mainwintest;

namespace {

TEST(DesktopMessagesTest, NotificationAndLauncherArguments)
{
    const QVariantList notify =
        NotificationArguments(QStringLiteral("example.kestrix.Kestrix"), QStringLiteral("a\nb"));
    ASSERT_EQ(notify.size(), 8);
    EXPECT_EQ(notify[0].toString(), QStringLiteral("Kestrix"));
    EXPECT_EQ(notify[1].typeId(), QMetaType::UInt);
    EXPECT_EQ(notify[2].toString(), QStringLiteral("example.kestrix.Kestrix"));
    EXPECT_EQ(notify[3].toString(), QStringLiteral("Kestrix"));
    EXPECT_EQ(notify[4].toString(), QStringLiteral("a\nb"));
    EXPECT_EQ(notify[6].toMap().value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("example.kestrix.Kestrix"));
    EXPECT_EQ(notify[7].toInt(), -1);

    const QVariantList update = LauncherEntryArguments(QStringLiteral("example.kestrix.Kestrix"), 1.5, true);
    ASSERT_EQ(update.size(), 2);
    EXPECT_EQ(update[0].toString(), QStringLiteral("application://example.kestrix.Kestrix.desktop"));
    EXPECT_EQ(update[1].toMap().value(QStringLiteral("progress")).toDouble(), 1.0);
    EXPECT_TRUE(update[1].toMap().value(QStringLiteral("progress-visible")).toBool());
}

// EXPECT_EXIT runs the block in a child process, so the unreachable bus address never touches the
// parent's environment; the test passes only if all three calls return and exit(0) is reached.
TEST(DesktopBusDeathTest, WithoutASessionBusEveryCallIsSilent)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kestrix-test-bus");
            DesktopBus bus(QStringLiteral("Kestrix"));
            bus.ShowProgress(0.5);
            bus.Notify(QStringLiteral("1 Datei(en) erfolgreich verarbeitet"));
            bus.HideProgress();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The fixture comes from MainWindowTest, which provides m_boxes and helpers such as DropFiles and
// ChooseProfile.
class DesktopBusWindowTest : public MainWindowTest
{};

TEST_F(DesktopBusWindowTest, ABatchShowsItsProgressAndNotifiesOnlyWhenTheWindowIsNotActive)
{
    // Started before the dialog exists, so the private bus address is already in the environment
    // when the dialog is created.
    BusListener listener;
    ASSERT_TRUE(listener.Start());
    WriteSetting(settings::kWithSound, 0);
    WriteSetting(settings::kOutPath, TempPath(QStringLiteral("aus")));
    QStringList inputs;
    // Two 0.2 s sine clips written as MPEG-TS under .mts names give a batch of two quick
    // conversions.
    for (int k = 1; k <= 2; ++k) {
        inputs.append(TempPath(QStringLiteral("ton%1.mts").arg(k)));
        ASSERT_TRUE(testmedia::MakeMedia(inputs.back(), QStringLiteral("sine=d=0.2"),
                                         {QStringLiteral("-f"), QStringLiteral("mpegts")}));
    }
    CKestrixDlg dialog;
    dialog.Create();
    DropFiles(dialog, inputs);
    ChooseProfile(dialog, QStringLiteral("Audio (nur interne Profile)"), QStringLiteral("WAV (nur Audio)"));
    // The user works in another program.
    QApplication::setActiveWindow(nullptr);

    // Counts the message boxes before the start, then waits up to 60 s for one more box and for
    // the run to end; the lambda yields the result of qWaitFor.
    const auto runBatch = [&] {
        const qsizetype boxes = m_boxes.Boxes().size();
        dialog.ExecuteCommand(ID_AKTION_START);
        return QTest::qWaitFor([&] { return m_boxes.Boxes().size() > boxes && !dialog.IsRunning(); }, 60000);
    };
    ASSERT_TRUE(runBatch());
    // The Notify call reaches the listener through the bus after the batch has ended, so the test
    // waits for it and does not read it at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.Notifications().size() == 1; }, 10000));
    const QVariantList notification = listener.Notifications().front();
    EXPECT_EQ(notification[0].toString(), QStringLiteral("Kestrix"));
    EXPECT_EQ(notification[3].toString(), QStringLiteral("Kestrix"));
    // The body carries the three statistic lines, here 2 processed, 0 errors and 0 cancelled.
    EXPECT_EQ(notification[4].toString(),
              QStringLiteral("2 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) abgebrochen"));

    // The entry showed the progress and hides it at the end.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Waits until the latest update has cleared progress-visible, which is the hiding
            // update at the end.
            return !listener.LauncherUpdates().isEmpty() &&
                   !listener.LauncherUpdates().back()[1].toMap().value(QStringLiteral("progress-visible")).toBool();
        },
        10000));
    const QList<QVariantList>& updates = listener.LauncherUpdates();
    ASSERT_GE(updates.size(), 2);
    EXPECT_EQ(updates.front()[0].toString(), QStringLiteral("application://Kestrix.desktop"));
    double last = -1;
    // Every update except the hiding one must be visible and must not move back. last starts at
    // -1, so a first progress of 0 passes, and the final visible value must reach 1.0.
    for (qsizetype k = 0; k + 1 < updates.size(); ++k) {
        const QVariantMap properties = updates[k][1].toMap();
        EXPECT_TRUE(properties.value(QStringLiteral("progress-visible")).toBool());
        EXPECT_GE(properties.value(QStringLiteral("progress")).toDouble(), last);
        last = properties.value(QStringLiteral("progress")).toDouble();
    }
    EXPECT_EQ(last, 1.0);

    // At the program's windows the statistic is enough: here the output windows stay open and active.
    QTest::mouseClick(dialog.GetDlgItem(IDC_CLOSE_OUTPUT), Qt::LeftButton);
    ASSERT_EQ(dialog.State().bAutoClose.load(), 0);
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Needs at least two further updates, the progress and the hide. The 200 ms wait gives a late
    // Notify time to arrive before the count is checked against the single earlier one.
    const qsizetype updatesBefore = updates.size();
    ASSERT_TRUE(runBatch());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.LauncherUpdates().size() > updatesBefore + 1; }, 10000));
    QTest::qWait(200);
    EXPECT_EQ(listener.Notifications().size(), 1);
    dialog.DestroyWindow();
}

} // namespace
