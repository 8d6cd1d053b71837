// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The correction calculator: four pickers, the result recomputed on every change, OK hands it over.
#include "tests/ui/UiTestResources.h"

#include "main/ui/CDlgKorrekturzeit.h"
#include "resources/MainIds.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QAccessible>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class CorrectionDialogTest : public UiTest
{
protected:
    // Null when the control is missing or not a date/time editor, which the first test asserts
    // against.
    static QDateTimeEdit* Picker(CDialog& dialog, int nID)
    {
        return qobject_cast<QDateTimeEdit*>(dialog.GetDlgItem(nID));
    }

    // Both moments at 12.05.2024 10:00:00.
    static void SetBoth(CDialog& dialog)
    {
        // Each moment is spread over a date picker and a time picker, so both halves are set for
        // both moments.
        for (const int nID : {IDC_FILE_DATE, IDC_REFERENCE_DATE}) {
            Picker(dialog, nID)->setDate(QDate(2024, 5, 12));
        }
        for (const int nID : {IDC_FILE_TIME, IDC_REFERENCE_TIME}) {
            Picker(dialog, nID)->setTime(QTime(10, 0, 0));
        }
    }
};

TEST_F(CorrectionDialogTest, OpensAtNowWithResultZero)
{
    CDlgKorrekturzeit dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Berechnen der Korrekturzeit in Sekunden"));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_CORRECTION_RESULT), QStringLiteral("0"));
    const QDateTime now = QDateTime::currentDateTime();
    for (const int nID : {IDC_FILE_DATE, IDC_FILE_TIME, IDC_REFERENCE_DATE, IDC_REFERENCE_TIME}) {
        ASSERT_NE(Picker(dialog, nID), nullptr) << nID;
        // Every one of the four pickers holds the whole current moment, date and time, within five
        // seconds of the test's clock.
        EXPECT_LE(std::abs(Picker(dialog, nID)->dateTime().secsTo(now)), 5) << nID;
    }
    EXPECT_EQ(Picker(dialog, IDC_FILE_DATE)->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(Picker(dialog, IDC_FILE_TIME)->displayFormat(), QStringLiteral("HH:mm:ss"));
    auto* hint = qobject_cast<QLabel*>(dialog.GetDlgItem(IDC_CORRECTION_HINT));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->text().startsWith(QStringLiteral("Es wird die Differenz zwischen dem Referenzdatum\n")));
    EXPECT_TRUE(hint->text().endsWith(QStringLiteral("das neue korrigierte Änderungsdatum.")));
    EXPECT_TRUE(hint->font().bold());
    EXPECT_EQ(hint->font().pixelSize(), 14);
    EXPECT_EQ(hint->palette().color(QPalette::WindowText), QColor(10, 10, 250));
    // The clamp notice stays hidden while the result fits.
    EXPECT_TRUE(dialog.GetDlgItem(IDC_CORRECTION_LIMITED)->isHidden());
}

TEST_F(CorrectionDialogTest, EachPickerIsNamedByTheLabelOfItsLine)
{
    CDlgKorrekturzeit dialog;
    ASSERT_TRUE(dialog.Create());
    const QString file = QStringLiteral("Änderungsdatum der Originaldatei");
    const QString reference = QStringLiteral("Referenzdatum (z.B. aus GPS)");
    const std::pair<int, QString> cases[] = {
        {IDC_FILE_DATE, file}, {IDC_FILE_TIME, file}, {IDC_REFERENCE_DATE, reference}, {IDC_REFERENCE_TIME, reference}};
    for (const auto& [nID, label] : cases) {
        // The accessible name comes from the label of the picker's line, shared by its date and
        // its time picker.
        QAccessibleInterface* picker = QAccessible::queryAccessibleInterface(dialog.GetDlgItem(nID));
        ASSERT_NE(picker, nullptr) << nID;
        EXPECT_EQ(picker->text(QAccessible::Name), label) << nID;
    }
}

TEST_F(CorrectionDialogTest, EveryChangeRecomputesTheResult)
{
    struct Case
    {
        int nID;
        int seconds; // moves the picker by this many seconds
        QString result;
    };
    // The result is reference minus file, in seconds: moving the reference on an hour gives 3600,
    // moving the file on by 90 s gives -90, taking the file back a day gives 86400.
    const Case cases[] = {
        {IDC_REFERENCE_TIME, 3600, QStringLiteral("3600")},
        {IDC_REFERENCE_TIME, -90, QStringLiteral("-90")},
        {IDC_FILE_TIME, 90, QStringLiteral("-90")},
        {IDC_FILE_DATE, -86400, QStringLiteral("86400")},
        {IDC_REFERENCE_DATE, 2 * 86400, QStringLiteral("172800")},
    };
    for (const Case& c : cases) {
        // A fresh dialog per case keeps one case's move from adding to the next.
        CDlgKorrekturzeit dialog;
        ASSERT_TRUE(dialog.Create());
        SetBoth(dialog);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_CORRECTION_RESULT), QStringLiteral("0"));
        QDateTimeEdit* picker = Picker(dialog, c.nID);
        // addSecs moves the whole moment, so -86400 on a date picker is one day back; mid-May
        // under Europe/Berlin has no clock change, so a day is 86400 s.
        picker->setDateTime(picker->dateTime().addSecs(c.seconds));
        EXPECT_EQ(dialog.GetDlgItemText(IDC_CORRECTION_RESULT), c.result) << c.nID << " " << c.seconds;
    }
}

TEST_F(CorrectionDialogTest, AStepOfTheTimePickerAsTheUserMakesIt)
{
    CDlgKorrekturzeit dialog;
    ASSERT_TRUE(dialog.Create());
    SetBoth(dialog);
    QDateTimeEdit* time = Picker(dialog, IDC_REFERENCE_TIME);
    time->setFocus();
    time->setCurrentSection(QDateTimeEdit::HourSection);
    // Up in the hour section steps one hour, as the user's arrow key does, and the result follows
    // at once.
    QTest::keyClick(time, Qt::Key_Up);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_CORRECTION_RESULT), QStringLiteral("3600"));
}

TEST_F(CorrectionDialogTest, OkHandsOverTheResultAndCancelLeavesTheCallersValue)
{
    // 42 stands for the caller's value before the dialog.
    int correction = 42;
    {
        CDlgKorrekturzeit dialog;
        ASSERT_TRUE(dialog.Create());
        SetBoth(dialog);
        Picker(dialog, IDC_REFERENCE_TIME)->setTime(QTime(11, 0, 0));
        // Cancel is chosen after moving the reference to 11:00, which would give 3600; the caller
        // reads GetResult only on IDOK, so 42 stays.
        dialog.ExecuteCommand(platform::IDCANCEL);
        EXPECT_EQ(dialog.result(), platform::IDCANCEL);
        if (dialog.result() == platform::IDOK) {
            correction = dialog.GetResult();
        }
    }
    EXPECT_EQ(correction, 42);

    CDlgKorrekturzeit dialog;
    ASSERT_TRUE(dialog.Create());
    SetBoth(dialog);
    // 09:58:30 minus 10:00:00 gives -90.
    Picker(dialog, IDC_REFERENCE_TIME)->setTime(QTime(9, 58, 30));
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog.GetDlgItem(platform::IDOK)), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), platform::IDOK);
    EXPECT_EQ(dialog.GetResult(), -90);
}

TEST_F(CorrectionDialogTest, ATypedValueCountsAndMustBeAWholeNumber)
{
    CDlgKorrekturzeit dialog;
    ASSERT_TRUE(dialog.Create());
    auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(IDC_CORRECTION_RESULT));
    // Under the German locale "1,5" reads as one and a half, not a whole number; the box's text is
    // recorded and the dialog is not closed with IDOK.
    edit->setText(QStringLiteral("1,5"));
    MessageBoxRecorder boxes;
    dialog.ExecuteCommand(platform::IDOK);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Bitte eine ganze Zahl eingeben.")});
    EXPECT_NE(dialog.result(), platform::IDOK);
    // The typed value is handed over, not one computed from the pickers.
    edit->setText(QStringLiteral("-7200"));
    dialog.ExecuteCommand(platform::IDOK);
    EXPECT_EQ(dialog.result(), platform::IDOK);
    EXPECT_EQ(dialog.GetResult(), -7200);
}

TEST_F(CorrectionDialogTest, AResultBeyondTheRangeIsClampedAndSaysSo)
{
    CDlgKorrekturzeit dialog;
    ASSERT_TRUE(dialog.Create());
    // Shown so that isVisible can report the notice; on a hidden dialog it would be false.
    dialog.show();
    SetBoth(dialog);
    // From 12.05.2024 to 01.01.2100 is about 76 years, more than the 2147483647 s (about 68 years)
    // an int holds, so the result clamps to the maximum; 1930 is about 94 years back and clamps to
    // the minimum.
    Picker(dialog, IDC_REFERENCE_DATE)->setDate(QDate(2100, 1, 1));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_CORRECTION_RESULT), QStringLiteral("2147483647"));
    EXPECT_TRUE(dialog.GetDlgItem(IDC_CORRECTION_LIMITED)->isVisible());
    Picker(dialog, IDC_REFERENCE_DATE)->setDate(QDate(1930, 1, 1));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_CORRECTION_RESULT), QStringLiteral("-2147483648"));
    EXPECT_TRUE(dialog.GetDlgItem(IDC_CORRECTION_LIMITED)->isVisible());
    // One day later is in range again, and the notice hides.
    Picker(dialog, IDC_REFERENCE_DATE)->setDate(QDate(2024, 5, 13));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_CORRECTION_RESULT), QStringLiteral("86400"));
    EXPECT_FALSE(dialog.GetDlgItem(IDC_CORRECTION_LIMITED)->isVisible());
}

} // namespace
