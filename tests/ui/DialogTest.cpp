// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog framework: templates in dialog units, controls by id, data exchange with its checks.
#include "tests/ui/UiTestResources.h"

#include "common/ui/CDataExchange.h"
#include "common/ui/CDialog.h"
#include "common/ui/DataExchangeNumbers.h"
#include "common/ui/DialogControls.h"
#include "common/ui/DialogUnits.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// MapDialogRect turns dialog units into pixels with the base units: x values scale by 6/4 and y
// values by 13/8 here.
TEST(DialogUnits, EachEdgeIsMappedAndRounded)
{
    const ui::DialogBaseUnits units{6, 13};
    struct Case
    {
        QRect dialogUnits;
        QRect pixels;
    };
    const Case cases[] = {
        // x·6/4 and y·13/8, halves rounded up: 14·13/8 = 22.75 -> 23, 22·13/8 = 35.75 -> 36.
        {QRect(120, 14, 210, 8), QRect(180, 23, 315, 13)},
        {QRect(7, 91, 50, 14), QRect(11, 148, 75, 23)}, // 10.5 -> 11, 57·6/4 = 85.5 -> 86
        {QRect(0, 0, 363, 112), QRect(0, 0, 545, 182)}, // 544.5 -> 545
        {QRect(1, 1, 1, 1), QRect(2, 2, 1, 1)},         // 1.5 -> 2, 3; 1.625 -> 2, 3.25 -> 3
    };
    for (const Case& c : cases) {
        // Edges are mapped, not sizes, and the width is the mapped right edge minus the mapped
        // left edge. So QRect(1,1,1,1) gets width 3-2=1, although 1·6/4 alone would round to 2.
        EXPECT_EQ(ui::MapDialogRect(c.dialogUnits, units), c.pixels) << c.dialogUnits.x() << "," << c.dialogUnits.y();
    }
    EXPECT_EQ(ui::MulDiv(-3, 1, 2), -2) << "halves away from zero, as the platform rounds";
    // A zero divisor yields 0 rather than a division by zero.
    EXPECT_EQ(ui::MulDiv(5, 7, 0), 0);
}

TEST(DialogUnits, BaseUnitsComeFromTheFont)
{
    const QFont font = ui::DialogFont("MS Shell Dlg", 8);
    // The vertical unit is the font's full height, ascent plus descent, and the horizontal one is
    // an average letter width. Both therefore follow the face and size DialogFont picks.
    const ui::DialogBaseUnits units = ui::BaseUnitsOf(font);
    const QFontMetrics metrics(font);
    EXPECT_EQ(units.cyChar, metrics.ascent() + metrics.descent());
    // The average letter width, between the narrowest and the widest letter.
    EXPECT_GE(units.cxChar, metrics.horizontalAdvance(u'i'));
    EXPECT_LE(units.cxChar, metrics.horizontalAdvance(u'W'));
}

TEST(DialogUnits, TheTemplatesFontAtTheTemplatesSize)
{
    // The shell fonts are the desktop's family at the template's size, whatever size the desktop's font has.
    const QFont desktop = QApplication::font();
    // Each of these template face names is replaced by the desktop family. The template's point
    // size is kept, so the 8 survives a desktop font of another size.
    for (const char* face : {"MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif"}) {
        const QFont font = ui::DialogFont(face, 8);
        EXPECT_EQ(font.family(), desktop.family()) << face;
        EXPECT_EQ(font.pointSizeF(), 8.0) << face;
    }
    // A face that is not one of those names is used as named, at its own size.
    const QFont named = ui::DialogFont("DejaVu Serif", 10);
    EXPECT_EQ(named.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(named.pointSizeF(), 10.0);

    // A control draws with the dialog's font even where the desktop gives its kind a font of its own.
    QApplication::setFont(QFont(desktop.family(), 14), "QLabel");
    QWidget dialog;
    dialog.setFont(ui::DialogFont("MS Shell Dlg", 8));
    QLabel label(QStringLiteral("Profilgruppe"), &dialog);
    // The 8-point result shows that the dialog's font wins over the class font set just above.
    EXPECT_EQ(label.font().pointSizeF(), 8.0);
    QApplication::setFont(desktop, "QLabel");
}

TEST(DataExchangeNumbers, StrictWholeNumbers)
{
    struct Case
    {
        const char16_t* text;
        std::optional<int> whole;
        std::optional<unsigned> unsignedValue;
    };
    // Blanks around the digits and a leading sign are accepted, and "-0" is 0 even when unsigned.
    // Inner blanks, trailing letters, a lone sign, an empty text and a comma are rejected. The int
    // minimum is written as -2147483647 - 1 because the literal 2147483648 is not an int.
    const Case cases[] = {
        {u"7", 7, 7u},
        {u"  12 ", 12, 12u},
        {u"+3", 3, 3u},
        {u"-4", -4, std::nullopt},
        {u"-0", 0, 0u},
        {u"abc", std::nullopt, std::nullopt},
        {u"12abc", std::nullopt, std::nullopt},
        {u"1 2", std::nullopt, std::nullopt},
        {u"", std::nullopt, std::nullopt},
        {u"-", std::nullopt, std::nullopt},
        {u"2,5", std::nullopt, std::nullopt},
        {u"2147483647", 2147483647, 2147483647u},
        {u"2147483648", std::nullopt, 2147483648u},
        {u"-2147483648", -2147483647 - 1, std::nullopt},
        {u"4294967296", std::nullopt, std::nullopt},
        {u"99999999999999999999", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // Both parsers see each text, and a value outside its type is rejected instead of wrapped.
        // So 2147483648 fails as a whole number yet parses unsigned, and 4294967296 fails for
        // both.
        EXPECT_EQ(ui::ParseWholeNumber(text), c.whole) << text.toStdString();
        EXPECT_EQ(ui::ParseUnsignedNumber(text), c.unsignedValue) << text.toStdString();
    }
}

// A dialog with two checked number fields, as the parameters page has them.
class CFieldsDlg : public CDialog
{
public:
    // Built from template IDD_FIELDS, which provides the count, threads, check box, list, radio
    // buttons and OK button used below.
    CFieldsDlg() : CDialog(IDD_FIELDS) {}

    // Start value 2 is what Create shows in the count field, and it stays when a non-number is
    // typed.
    int m_nCount = 2;
    // Exchanged as unsigned, so a typed minus sign fails parsing before the 0 to 10 range check is
    // reached.
    unsigned m_nThreads = 0;
    // Starts checked. Because the check box is exchanged last, a value still at 1 after a failed
    // pass shows that later fields were not taken.
    int m_nCheck = 1;
    // Counts every OnOK call, including the ones whose exchange fails and keeps the dialog open.
    int m_nOkCalls = 0;

protected:
    // The order of calls is the order of the pass. When one DDX or DDV call fails, the calls after
    // it do not run, so the first failing field is the only one reported.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        // The range check runs after DDX_Text has stored the parsed number, so an out-of-range
        // entry such as 11 is already in m_nCount when the pass fails. Text that does not parse
        // fails inside DDX_Text and leaves the member as it was.
        DDV_MinMaxInt(pDX, m_nCount, 1, 10);
        DDX_Text(pDX, IDC_THREADS, m_nThreads);
        DDV_MinMaxUInt(pDX, m_nThreads, 0, 10);
        DDX_Check(pDX, IDC_CHECK, m_nCheck);
    }
    // Counts the attempt before handing on to the base OnOK, which takes the values and closes the
    // dialog only when the exchange succeeds.
    void OnOK() override
    {
        ++m_nOkCalls;
        CDialog::OnOK();
    }
};

class DialogTest : public UiTest
{};

TEST_F(DialogTest, ControlsLandAtTheirPixelRectangles)
{
    CFieldsDlg dialog;
    ASSERT_TRUE(dialog.Create());
    // The units come from the dialog's own font, so the expected pixels follow whatever font the
    // template selects.
    const ui::DialogBaseUnits units = ui::BaseUnitsOf(dialog.font());
    // The pixel rectangles of the count field and the OK button are their template rectangles in
    // dialog units, mapped with those units.
    EXPECT_EQ(dialog.GetDlgItem(IDC_COUNT)->geometry(), ui::MapDialogRect(QRect(50, 7, 40, 14), units));
    EXPECT_EQ(dialog.GetDlgItem(platform::IDOK)->geometry(), ui::MapDialogRect(QRect(100, 80, 50, 14), units));
    // The client area is the template's 210 by 100 dialog units.
    EXPECT_EQ(dialog.GetClientRect().size(), ui::MapDialogRect(QRect(0, 0, 210, 100), units).size());
    EXPECT_EQ(dialog.size(), dialog.GetClientRect().size()) << "no menu: the client area is the whole window";
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Felder"));

    // The closed drop-down list is as high as the box, not as the opened list.
    QWidget* list = dialog.GetDlgItem(IDC_LIST);
    EXPECT_EQ(list->height(), list->sizeHint().height());
    // The group box lies behind the radio buttons it surrounds, although the template lists it later.
    const QObjectList& children = dialog.GetClientArea()->children();
    EXPECT_LT(children.indexOf(dialog.GetClientArea()->findChild<QGroupBox*>()),
              children.indexOf(dialog.GetDlgItem(IDC_RADIO_A)));
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.GetDlgItem(IDC_COUNT))->alignment() & Qt::AlignRight, Qt::AlignRight);
    // An id the template does not contain gives a null pointer.
    EXPECT_EQ(dialog.GetDlgItem(4711), nullptr);
}

TEST_F(DialogTest, ControlsAreAddressedById)
{
    CFieldsDlg dialog;
    ASSERT_TRUE(dialog.Create());

    // Text round-trips through an edit unchanged, umlaut and ß included.
    dialog.SetDlgItemText(IDC_COUNT, QStringLiteral("Größe"));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_COUNT), QStringLiteral("Größe"));
    // The same call reads a button's caption.
    EXPECT_EQ(dialog.GetDlgItemText(platform::IDOK), QStringLiteral("OK"));

    // Check states are the numbers 1 and 0.
    dialog.CheckDlgButton(IDC_CHECK, 1);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CHECK), 1);
    dialog.CheckDlgButton(IDC_CHECK, 0);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CHECK), 0);

    // Two radio groups, each exclusive on its own; a group may be left with none checked.
    dialog.CheckRadioButton(IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_B);
    dialog.CheckRadioButton(IDC_RADIO_C, IDC_RADIO_D, IDC_RADIO_C);
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_RADIO_A, IDC_RADIO_B), IDC_RADIO_B);
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_RADIO_C, IDC_RADIO_D), IDC_RADIO_C);
    // A real click moves the check within its own range only.
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog.GetDlgItem(IDC_RADIO_A)), Qt::LeftButton);
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_RADIO_A, IDC_RADIO_B), IDC_RADIO_A);
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_RADIO_C, IDC_RADIO_D), IDC_RADIO_C) << "the other group is untouched";
    // Passing 0 as the id to check clears the whole range, and GetCheckedRadioButton then answers
    // 0.
    dialog.CheckRadioButton(IDC_RADIO_C, IDC_RADIO_D, 0);
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_RADIO_C, IDC_RADIO_D), 0);

    // A sorted list keeps its entries in alphabetical order.
    auto* list = qobject_cast<QComboBox*>(dialog.GetDlgItem(IDC_LIST));
    // Added in the order WebM, AVI, Ogg, MP4, the sorted list holds AVI, MP4, Ogg, WebM, so index
    // 2 is Ogg.
    for (const char* text : {"WebM", "AVI", "Ogg", "MP4"}) {
        ui::AddString(list, QString::fromUtf8(text));
    }
    EXPECT_EQ(list->itemText(0), QStringLiteral("AVI"));
    EXPECT_EQ(list->itemText(3), QStringLiteral("WebM"));
    EXPECT_EQ(dialog.GetCurSel(IDC_LIST), -1) << "adding selects nothing";
    dialog.SetCurSel(IDC_LIST, 2);
    // For a drop-down list, the item text is the text of the selected entry.
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LIST), QStringLiteral("Ogg"));

    // Disabling and hiding are separate states, set here one after the other.
    dialog.EnableDlgItem(IDC_THREADS, false);
    EXPECT_FALSE(dialog.GetDlgItem(IDC_THREADS)->isEnabled());
    dialog.ShowDlgItem(IDC_THREADS, false);
    EXPECT_TRUE(dialog.GetDlgItem(IDC_THREADS)->isHidden());
}

TEST_F(DialogTest, ExchangeShowsAndTakesValues)
{
    CFieldsDlg dialog;
    ASSERT_TRUE(dialog.Create());
    // Create runs the exchange towards the controls, so the members' start values appear without
    // an explicit UpdateData(false).
    EXPECT_EQ(dialog.GetDlgItemText(IDC_COUNT), QStringLiteral("2")) << "initialisation shows the members";
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CHECK), 1);

    // Recording starts here so that only message boxes from the exchange below are counted.
    MessageBoxRecorder boxes;
    // Blanks around the number are accepted. 10 and 0 are the inclusive upper and lower bounds of
    // the two ranges.
    dialog.SetDlgItemText(IDC_COUNT, QStringLiteral(" 10 "));
    dialog.SetDlgItemText(IDC_THREADS, QStringLiteral("0"));
    dialog.CheckDlgButton(IDC_CHECK, 0);
    // true takes values from the controls into the members. The result is true when every field
    // parsed and passed its range.
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_nCount, 10);
    EXPECT_EQ(dialog.m_nThreads, 0u);
    EXPECT_EQ(dialog.m_nCheck, 0);
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(DialogTest, ExchangeRejectsBadNumbersWithTheStandardMessage)
{
    struct Case
    {
        const char* count;
        const char* threads;
        QString message;
        int focusId;
        int countAfter; // a text that is no number leaves the member; a number out of range is taken
    };
    // A non-number keeps m_nCount at 2, while an out-of-range count (11 or 0) is stored before its
    // check fails. "-1" fails the unsigned parse and gets the no-sign message. When threads fails,
    // count 5 has already been taken, and with both fields bad only the count's message appears.
    const Case cases[] = {
        {"abc", "0", QStringLiteral("Bitte eine ganze Zahl eingeben."), IDC_COUNT, 2},
        {"11", "0", QStringLiteral("Bitte eine ganze Zahl von 1 bis 10 eingeben."), IDC_COUNT, 11},
        {"0", "0", QStringLiteral("Bitte eine ganze Zahl von 1 bis 10 eingeben."), IDC_COUNT, 0},
        {"5", "-1", QStringLiteral("Bitte eine ganze Zahl ohne Vorzeichen eingeben."), IDC_THREADS, 5},
        {"5", "11", QStringLiteral("Bitte eine ganze Zahl von 0 bis 10 eingeben."), IDC_THREADS, 5},
        // Only the first failing field of a pass is reported.
        {"x", "y", QStringLiteral("Bitte eine ganze Zahl eingeben."), IDC_COUNT, 2},
    };
    // A fresh dialog per case, so members changed by one failing pass do not carry into the next
    // case.
    for (const Case& c : cases) {
        CFieldsDlg dialog;
        ASSERT_TRUE(dialog.Create());
        dialog.SetDlgItemText(IDC_COUNT, QString::fromUtf8(c.count));
        dialog.SetDlgItemText(IDC_THREADS, QString::fromUtf8(c.threads));
        // Recording starts after the fields are filled, so each case sees just the boxes from its
        // one UpdateData call.
        MessageBoxRecorder boxes;
        EXPECT_FALSE(dialog.UpdateData(true)) << c.count << " " << c.threads;
        ASSERT_EQ(boxes.Texts(), QStringList{c.message}) << c.count << " " << c.threads;
        // The error box offers only an OK button.
        EXPECT_EQ(boxes.Boxes().front().buttons, platform::MsgButtons::Ok);
        // The failing field gets the focus so it can be corrected right away.
        EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(c.focusId)) << c.count << " " << c.threads;
        EXPECT_EQ(dialog.m_nCount, c.countAfter) << c.count;
        EXPECT_EQ(dialog.m_nCheck, 1) << "fields after the failing one are not taken";
    }
}

TEST_F(DialogTest, OkKeepsTheDialogOpenWhileAValueIsWrong)
{
    CFieldsDlg dialog;
    int result = 0;
    // The zero timer fires once DoModal's event loop is running, so the lambda acts on the dialog
    // while it is shown modally.
    QTimer::singleShot(0, &dialog, [&dialog] {
        MessageBoxRecorder boxes;
        dialog.SetDlgItemText(IDC_COUNT, QStringLiteral("abc"));
        // OK with a non-number runs OnOK; the exchange fails with one message and the dialog stays
        // visible.
        QTest::mouseClick(static_cast<QPushButton*>(dialog.GetDlgItem(platform::IDOK)), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(boxes.Texts().size(), 1);
        dialog.SetDlgItemText(IDC_COUNT, QStringLiteral("3"));
        // Return triggers OK again. This time the exchange passes and DoModal returns IDOK, after
        // two OnOK calls in total.
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    result = dialog.DoModal();
    EXPECT_EQ(result, platform::IDOK);
    EXPECT_EQ(dialog.m_nOkCalls, 2);
    EXPECT_EQ(dialog.m_nCount, 3);
}

TEST_F(DialogTest, EscapeAndTheCloseBoxCancel)
{
    CFieldsDlg dialog;
    // Escape and closing the window both end DoModal with IDCANCEL.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);

    CFieldsDlg closed;
    QTimer::singleShot(0, &closed, [&closed] { closed.close(); });
    EXPECT_EQ(closed.DoModal(), platform::IDCANCEL);
}

TEST_F(DialogTest, EnterWithoutOkButtonStillRunsOk)
{
    // Its template IDD_NO_OK has no OK button, yet Return in the edit still runs OK's exchange and
    // ends DoModal with IDOK.
    class CNoOkDlg : public CDialog
    {
    public:
        CNoOkDlg() : CDialog(IDD_NO_OK) {}
        int m_nValue = 0;

    protected:
        void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_COUNT, m_nValue); }
    };
    CNoOkDlg dialog;
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.SetDlgItemText(IDC_COUNT, QStringLiteral("42"));
        QTest::keyClick(dialog.GetDlgItem(IDC_COUNT), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), platform::IDOK);
    EXPECT_EQ(dialog.m_nValue, 42);
}

TEST_F(DialogTest, CommandsAndNotificationsReachTheirHandlers)
{
    class CMappedDlg : public CDialog
    {
    public:
        // Mapping in the constructor works although the controls exist only after Create.
        CMappedDlg() : CDialog(IDD_FIELDS)
        {
            MapCommand(IDC_CHECK, [this] { ++m_nClicks; });
            MapNotify(IDC_LIST, CBN_SELCHANGE, [this] { ++m_nSelChanges; });
            MapNotify(IDC_COUNT, EN_KILLFOCUS, [this] { ++m_nKillFocus; });
        }
        int m_nClicks = 0;
        int m_nSelChanges = 0;
        int m_nKillFocus = 0;
    };
    CMappedDlg dialog;
    ASSERT_TRUE(dialog.Create());
    // Shown and made active so that setFocus below really moves the focus and produces kill-focus
    // notifications.
    dialog.show();
    QApplication::setActiveWindow(&dialog);

    QTest::mouseClick(static_cast<QAbstractButton*>(dialog.GetDlgItem(IDC_CHECK)), Qt::LeftButton);
    EXPECT_EQ(dialog.m_nClicks, 1);
    EXPECT_TRUE(dialog.HasCommandHandler(IDC_CHECK));
    // IDOK has a command handler without any mapping here. A notify handler alone, as for
    // IDC_LIST, does not count as one.
    EXPECT_TRUE(dialog.HasCommandHandler(platform::IDOK));
    EXPECT_FALSE(dialog.HasCommandHandler(IDC_LIST));

    auto* list = qobject_cast<QComboBox*>(dialog.GetDlgItem(IDC_LIST));
    ui::AddString(list, QStringLiteral("a"));
    ui::AddString(list, QStringLiteral("b"));
    // Setting the selection from code sends no CBN_SELCHANGE; emitting activated, as a user's
    // choice does, sends one.
    dialog.SetCurSel(IDC_LIST, 1);
    EXPECT_EQ(dialog.m_nSelChanges, 0) << "only the user's choice notifies";
    Q_EMIT list->activated(0);
    EXPECT_EQ(dialog.m_nSelChanges, 1);

    dialog.GetDlgItem(IDC_COUNT)->setFocus();
    // Reset after focusing the count field so that only the move away from it is counted.
    dialog.m_nKillFocus = 0;
    dialog.GetDlgItem(IDC_THREADS)->setFocus();
    EXPECT_EQ(dialog.m_nKillFocus, 1);
}

TEST_F(DialogTest, SubclassedControlTakesThePlaceOfTheTemplatesControl)
{
    CFieldsDlg dialog;
    ASSERT_TRUE(dialog.Create());
    QWidget* old = dialog.GetDlgItem(IDC_COUNT);
    const QRect where = old->geometry();
    QLineEdit replacement;
    dialog.SetDlgItemText(IDC_COUNT, QStringLiteral("7"));
    // SubclassDlgItem puts the replacement in the old control's place with the same geometry, text
    // and id. From then on, GetDlgItem and the exchange use the replacement.
    ASSERT_TRUE(dialog.SubclassDlgItem(IDC_COUNT, &replacement));
    EXPECT_EQ(dialog.GetDlgItem(IDC_COUNT), &replacement);
    EXPECT_EQ(replacement.geometry(), where);
    EXPECT_EQ(replacement.text(), QStringLiteral("7"));
    EXPECT_EQ(ui::GetDlgCtrlID(&replacement), IDC_COUNT);
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_nCount, 7);
    // An id with no control makes the call fail.
    EXPECT_FALSE(dialog.SubclassDlgItem(4711, &replacement));
}

TEST_F(DialogTest, MissingTemplateFails)
{
    // No template with id 4711 exists, so Create fails and DoModal returns -1.
    CDialog dialog(4711);
    EXPECT_FALSE(dialog.Create());
    EXPECT_EQ(dialog.DoModal(), -1);
}

} // namespace
