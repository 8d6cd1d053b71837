// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour swatch, the link buttons, the About dialog and Qt's own texts in German.
#include "tests/ui/UiTestResources.h"

#include "common/platform/MessageBox.h"
#include "common/ui/CDataExchange.h"
#include "common/ui/DialogControls.h"
#include "common/ui/GermanQtTexts.h"
#include "common/ui/UrlOpener.h"
#include "main/settings/AppSettings.h"
#include "main/ui/BuildSettings.h"
#include "main/ui/CAboutDlg.h"
#include "main/ui/CMyCtrlColor.h"
#include "main/ui/CMyMFCEmailCtrl.h"
#include "main/ui/CMyMFCHtmlCtrl.h"

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The panel a swatch sits in; it counts the swatch's notifications.
class CPanelDlg : public CDialog
{
public:
    CPanelDlg() : CDialog(IDD_PANEL) {}

    CMyCtrlColor m_swatch;
    int m_nModifyMessages = 0;

protected:
    // Binds IDC_SWATCH to m_swatch, which the test checks through GetDlgItem.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_SWATCH, m_swatch); }
    bool event(QEvent* pEvent) override
    {
        // The swatch's notification is counted and consumed, so CDialog never handles it.
        if (pEvent->type() == CMyCtrlColor::MSG_MODIFY_CTRL()) {
            ++m_nModifyMessages;
            return true;
        }
        return CDialog::event(pEvent);
    }
};

// Answers the colour dialog that the click opens: with a colour (OK) or without (Cancel).
void AnswerColorDialog(std::optional<QColor> color)
{
    // A zero timer runs once an event loop turns, which is the loop of the modal colour dialog the
    // click opens; it must therefore be queued before the click. A failing ASSERT only leaves the
    // lambda.
    QTimer::singleShot(0, [color] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (color) {
            dialog->setCurrentColor(*color);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

class ControlsTest : public UiTest
{};

TEST_F(ControlsTest, ColorSwatchTakesTheChosenColourOnlyWithOkAndNotifiesEitherWay)
{
    CPanelDlg panel;
    ASSERT_TRUE(panel.Create());
    panel.show();
    EXPECT_EQ(panel.GetDlgItem(IDC_SWATCH), &panel.m_swatch);
    panel.m_swatch.SetColor(0x00123456);

    AnswerColorDialog(std::nullopt);
    QTest::mouseClick(&panel.m_swatch, Qt::LeftButton);
    EXPECT_EQ(panel.m_swatch.GetColor(), 0x00123456u) << "Cancel leaves the colour";
    EXPECT_EQ(panel.m_nModifyMessages, 1) << "Cancel still notifies";

    AnswerColorDialog(QColor(10, 20, 250));
    QTest::mouseClick(&panel.m_swatch, Qt::LeftButton);
    // QColor(10, 20, 250) has red 0x0A, green 0x14 and blue 0xFA, hence 0x00FA140A.
    EXPECT_EQ(panel.m_swatch.GetColor(), 0x00FA140Au) << "stored as 0x00BBGGRR";
    EXPECT_EQ(panel.m_nModifyMessages, 2);

    // The swatch shows its colour.
    const QImage image = panel.m_swatch.grab().toImage();
    // The centre pixel is read, away from the swatch's edges.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(10, 20, 250));

    // Nothing is queued to answer a dialog here; the count staying at 2 shows no notification
    // came.
    QTest::mouseClick(&panel.m_swatch, Qt::RightButton);
    EXPECT_EQ(panel.m_nModifyMessages, 2) << "only the left button opens the dialog";
}

TEST_F(ControlsTest, LinkButtonsOpenTheirTargetAndTurnVisited)
{
    QList<QUrl> opened;
    // The opener is replaced so that clicks are recorded instead of handing URLs to the desktop;
    // the previous one is put back at the end.
    const ui::UrlOpener previous = ui::SetUrlOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });

    CMyMFCEmailCtrl email;
    // Called by hand, as no dialog subclasses these controls here; the test then expects caption,
    // tooltip and size to be set.
    email.PreSubclassWindow();
    const QString address = ui::SupportEmailAddress();
    EXPECT_EQ(email.text(), address);
    EXPECT_EQ(email.toolTip(), QStringLiteral("Hinweise oder Wünsche für das Programm an '%1' senden.").arg(address));
    EXPECT_EQ(email.size(), email.sizeHint()) << "sized to its caption";
    email.show();
    EXPECT_FALSE(email.IsVisited());
    QTest::mouseClick(&email, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(opened.front().path(), address);
    // FullyDecoded gives the query with spaces and umlauts as written, not percent-encoded.
    EXPECT_EQ(opened.front().query(QUrl::FullyDecoded),
              QStringLiteral("subject=Hier den Betreff eintragen&body=Hier die Hinweise oder Wünsche eintragen."));
    EXPECT_TRUE(email.IsVisited());

    CMyMFCHtmlCtrl html;
    html.PreSubclassWindow();
    EXPECT_EQ(html.text(), ui::WebPageAddress());
    EXPECT_EQ(html.toolTip(), QStringLiteral("Zur Software Seite."));
    html.show();
    // The Space key opens the target as a click does.
    QTest::keyClick(&html, Qt::Key_Space);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.back(), QUrl(ui::WebPageAddress()));

    // Without a target the caption is opened, behind the prefix.
    CMyMFCLinkCtrl plain;
    plain.setText(QStringLiteral("kestrix.example/hilfe"));
    plain.SetURLPrefix(QStringLiteral("https://"));
    plain.SizeToContent();
    plain.show();
    QTest::mouseClick(&plain, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened.back(), QUrl(QStringLiteral("https://kestrix.example/hilfe")));

    // Disabled: nothing happens. Left to the parent: nothing is opened, the click goes on as a command.
    QSignalSpy clicks(&plain, &QAbstractButton::clicked);
    // A disabled link takes no click, so neither an open nor a clicked signal follows.
    plain.setEnabled(false);
    QTest::mouseClick(&plain, Qt::LeftButton);
    plain.setEnabled(true);
    // From here the click is left to the parent: clicked is emitted and nothing is opened, so the
    // spy counts this one click and opened stays at 3.
    plain.SetDefaultClickProcess(true);
    QTest::mouseClick(&plain, Qt::LeftButton);
    EXPECT_EQ(opened.size(), 3);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(plain.IsHighlighted());

    ui::SetUrlOpener(previous);
}

TEST_F(ControlsTest, AboutDialogShowsVersionSettingsFileAndLinks)
{
    // A non-ASCII path checks that the dialog shows the settings path unchanged.
    const QString settingsFile = QStringLiteral("/tmp/Prüfung/Kestrix.ini");
    const QString previousFile = SettingsFilePath();
    // The settings path is global, so the old one is restored at the end.
    SetSettingsFilePath(settingsFile);

    CAboutDlg dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Info über Kestrix"));
    // The test program carries no version record: the version text stays empty.
    EXPECT_EQ(dialog.GetDlgItemText(1041), QString());
    EXPECT_EQ(dialog.GetDlgItemText(1046), settingsFile);
    EXPECT_TRUE(qobject_cast<QLineEdit*>(dialog.GetDlgItem(1046))->isReadOnly());
    EXPECT_NE(dynamic_cast<CMyMFCEmailCtrl*>(dialog.GetDlgItem(1047)), nullptr);
    EXPECT_NE(dynamic_cast<CMyMFCHtmlCtrl*>(dialog.GetDlgItem(1048)), nullptr);
    EXPECT_EQ(dialog.GetDlgItemText(1047), ui::SupportEmailAddress());
    // Dialog units are mapped to pixels by the dialog itself before the positions are compared.
    EXPECT_EQ(dialog.GetDlgItem(1047)->pos(), dialog.MapDialogRect(QRect(7, 77, 50, 14)).topLeft());

    QStringList labels;
    for (const QLabel* label : dialog.GetClientArea()->findChildren<QLabel*>()) {
        labels << label->text();
    }
    EXPECT_TRUE(labels.contains(QStringLiteral("Kestrix, Version")));
    EXPECT_TRUE(labels.contains(QStringLiteral("INI-Datei")));

    // Queued before DoModal, so the Return key reaches the dialog inside its modal loop and picks
    // the default button.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Return); });
    EXPECT_EQ(dialog.DoModal(), platform::IDOK);
    SetSettingsFilePath(previousFile);
}

// What Qt draws itself, such as an edit field's context menu, speaks the programs' language.
TEST_F(ControlsTest, QtsOwnTextsAreGerman)
{
    // Installed before the menu is made, since its texts are set when createStandardContextMenu
    // builds the actions.
    ASSERT_TRUE(ui::InstallGermanQtTexts());
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        // Mnemonics and shortcuts are cut: "&Kopieren\tCtrl+C" becomes "Kopieren".
        texts.append(action->text().remove(u'&').section(u'\t', 0, 0));
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Kopieren"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Einfügen"))) << texts.join(u'|').toStdString();
}

} // namespace
