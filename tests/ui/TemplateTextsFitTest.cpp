// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every dialog template of both programs shows whole in its control, with the font the control
// draws with: the positions in dialog units must come from that same font. Under every installed style and
// under a dark palette no two controls overlap, none leaves its dialog, every field is as tall as the style
// draws it, and the coloured texts stay readable against the palette's background.
#include "tests/ui/UiTestResources.h"

#include "common/ui/CDialog.h"
#include "common/ui/DialogControls.h"
#include "common/ui/DialogStyleFit.h"
#include "common/ui/DialogUnits.h"
#include "common/ui/ResourceTables.h"
#include "common/ui/UpDownCtrl.h"
#include "main/ui/CDlgCodecs.h"
#include "main/ui/CDlgKorrekturzeit.h"
#include "resources/MainIds.h"
#include "resources/dialogs/MainResources.h"
#include "resources/updater/UpdaterDialogs.h"
#include "tests/support/ReadableLook.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Where the text of a control is drawn, and how much room it needs there.
struct TextRoom
{
    QString text;
    QRect room;
    QSize needed;
};

QSize LabelNeeds(const QLabel* label, int width)
{
    const QFontMetrics metrics(label->font());
    if (!label->wordWrap()) {
        // One line (or one per line break), never wrapped.
        return metrics.boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2), 0, label->text()).size();
    }
    // A label meant to wrap needs every word to fit its width and all its lines to fit its height.
    return metrics.boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, label->text()).size();
}

// The room the style gives a button's text, and what the text needs.
TextRoom ButtonRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
        element = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
        element = QStyle::SE_RadioButtonContents;
    }
    const QRect room = button->style()->subElementRect(element, &option, button);
    const QFontMetrics metrics(button->font());
    return TextRoom{button->text(), room, QSize(metrics.horizontalAdvance(button->text()), metrics.height())};
}

std::optional<TextRoom> RoomOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty()) {
            return std::nullopt;
        }
        return TextRoom{label->text(), label->contentsRect(), LabelNeeds(label, label->contentsRect().width())};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (button->text().isEmpty()) {
            return std::nullopt;
        }
        return ButtonRoom(button);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        // The title sits on the frame between its two corners.
        const QFontMetrics metrics(group->font());
        const int corner = group->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, group);
        return TextRoom{group->title(), group->rect().adjusted(corner, 0, -corner, 0),
                        QSize(metrics.horizontalAdvance(group->title()), metrics.height())};
    }
    return std::nullopt;
}

// Counts the texts it checked.
int ExpectTextsFit(const CDialog& dialog, const char* program)
{
    int checked = 0;
    for (const QWidget* control : dialog.GetClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const std::optional<TextRoom> room = RoomOf(control);
        if (!room) {
            continue;
        }
        ++checked;
        EXPECT_LE(room->needed.width(), room->room.width())
            << program << " dialog " << dialog.GetTemplateId() << ": \"" << qPrintable(room->text) << "\" is cut";
        EXPECT_LE(room->needed.height(), room->room.height())
            << program << " dialog " << dialog.GetTemplateId() << ": \"" << qPrintable(room->text)
            << "\" has lines cut off";
    }
    return checked;
}

void ExpectEveryTextFits(const ui::ResourceTables& tables, const char* program)
{
    ui::InstallResourceTables(tables);
    int checked = 0;
    for (const ui::DialogTemplate* dialogTemplate : tables.dialogs) {
        CDialog dialog(dialogTemplate->nId);
        ASSERT_TRUE(dialog.Create()) << program << " " << dialogTemplate->nId;
        checked += ExpectTextsFit(dialog, program);
        EXPECT_EQ(dialog.font(), ui::DialogFont(dialogTemplate->pszFont, dialogTemplate->nPointSize));
        dialog.DestroyWindow();
    }
    EXPECT_GT(checked, 0) << program;
}

QString NameOf(const QWidget* control)
{
    const QString text = ui::GetWindowText(control);
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(control->metaObject()->className()), text);
}

// Two controls overlap when their rectangles share a pixel; a frame lies around others by design, and the
// arrows of a number field sit on its edge.
bool MayShare(const QWidget* first, const QWidget* second)
{
    const auto framed = [](const QWidget* control) { return qobject_cast<const QGroupBox*>(control) != nullptr; };
    const auto arrows = [](const QWidget* control) { return qobject_cast<const UpDownCtrl*>(control) != nullptr; };
    return framed(first) || framed(second) || (arrows(first) && qobject_cast<const QLineEdit*>(second)) ||
           (arrows(second) && qobject_cast<const QLineEdit*>(first));
}

// No two shown controls overlap, none reaches out of the client area, and every one-line field is at least
// as tall as the style draws it.
void ExpectControlsApart(const CDialog& dialog, const char* program)
{
    const QRect client = dialog.GetClientRect();
    QList<const QWidget*> shown;
    for (const QWidget* control : dialog.GetClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isHidden()) {
            shown.append(control);
        }
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget* control = shown[i];
        EXPECT_TRUE(client.contains(control->geometry())) << program << " dialog " << dialog.GetTemplateId() << ": "
                                                          << qPrintable(NameOf(control)) << " is clipped by the dialog";
        const auto* edit = qobject_cast<const QLineEdit*>(control);
        if (edit != nullptr || qobject_cast<const QDateTimeEdit*>(control) != nullptr) {
            EXPECT_GE(control->height(), control->minimumSizeHint().height())
                << program << " dialog " << dialog.GetTemplateId() << ": " << qPrintable(NameOf(control))
                << " is lower than the style draws it";
        }
        if (qobject_cast<const QDateTimeEdit*>(control) != nullptr) {
            EXPECT_GE(control->width(), control->minimumSizeHint().width())
                << program << " dialog " << dialog.GetTemplateId() << ": " << qPrintable(NameOf(control))
                << " is narrower than the style draws it";
        }
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            if (!MayShare(control, shown[j])) {
                EXPECT_FALSE(control->geometry().intersects(shown[j]->geometry()))
                    << program << " dialog " << dialog.GetTemplateId() << ": " << qPrintable(NameOf(control))
                    << " overlaps " << qPrintable(NameOf(shown[j]));
            }
        }
    }
}

void ExpectEveryDialogLaidOut(const ui::ResourceTables& tables, const char* program)
{
    ui::InstallResourceTables(tables);
    int checked = 0;
    for (const ui::DialogTemplate* dialogTemplate : tables.dialogs) {
        CDialog dialog(dialogTemplate->nId);
        ASSERT_TRUE(dialog.Create()) << program << " " << dialogTemplate->nId;
        checked += ExpectTextsFit(dialog, program);
        ExpectControlsApart(dialog, program);
        dialog.DestroyWindow();
    }
    EXPECT_GT(checked, 0) << program;
}

// How much taller than the template a dialog may become: each row of the template (its controls sharing one
// top and height) grows at most by what its shortest-boxed control lacks, measured on a control of its own.
int RowGrowthBound(const CDialog& dialog, const ui::DialogTemplate& dialogTemplate)
{
    QWidget scratch;
    scratch.setFont(dialog.font());
    const ui::DialogBaseUnits units = ui::BaseUnitsOf(dialog.font());
    std::map<std::pair<int, int>, int> rows;
    for (const ui::CtrlTemplate& control : dialogTemplate.controls) {
        QWidget* probe = ui::CreateControl(control, &scratch);
        // A closed list has the room down to the next control below it.
        int cy = control.cy;
        if (control.kind == ui::CtrlKind::DropDownList) {
            for (const ui::CtrlTemplate& other : dialogTemplate.controls) {
                if (other.y > control.y && other.x < control.x + control.cx && control.x < other.x + other.cx) {
                    cy = std::min(cy, other.y - control.y);
                }
            }
        }
        probe->setGeometry(ui::MapDialogRect(QRect(control.x, control.y, control.cx, cy), units));
        const int lacking = ui::NeededHeight(control, probe) - probe->height();
        int& row = rows[{control.y, cy}];
        row = std::max(row, lacking);
        delete probe;
    }
    int bound = 0;
    for (const auto& [row, lacking] : rows) {
        bound += lacking;
    }
    return bound;
}

// The dialog grows by no more than its short rows; where no control lacks room every control stands where
// the template puts it.
void ExpectGrowthOfShortRowsOnly(const ui::ResourceTables& tables, const char* program)
{
    ui::InstallResourceTables(tables);
    for (const ui::DialogTemplate* dialogTemplate : tables.dialogs) {
        CDialog dialog(dialogTemplate->nId);
        ASSERT_TRUE(dialog.Create()) << program << " " << dialogTemplate->nId;
        // Heights as the font alone maps them: the style adds only what the rows lack.
        const ui::DialogBaseUnits units = ui::BaseUnitsOf(dialog.font());
        const int templateHeight =
            ui::MapDialogRect(QRect(0, 0, dialogTemplate->cx, dialogTemplate->cy), units).height();
        const int growth = dialog.GetClientRect().height() - templateHeight;
        const int bound = RowGrowthBound(dialog, *dialogTemplate);
        EXPECT_GE(growth, 0) << program << " dialog " << dialogTemplate->nId;
        EXPECT_LE(growth, bound) << program << " dialog " << dialogTemplate->nId << " grows more than its rows";
        if (bound == 0) {
            // Pickers may push what stands beside them along their line; the rows stay as they are.
            QList<QRect> places;
            for (const QWidget* control : dialog.GetClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                places.append(QRect(0, control->y(), control->width(), control->height()));
            }
            for (const ui::CtrlTemplate& control : dialogTemplate->controls) {
                const bool boxed = control.kind == ui::CtrlKind::Label || control.kind == ui::CtrlKind::Edit ||
                                   control.kind == ui::CtrlKind::PushButton || control.kind == ui::CtrlKind::CheckBox ||
                                   control.kind == ui::CtrlKind::GroupBox;
                const QRect mapped = ui::MapDialogRect(QRect(control.x, control.y, control.cx, control.cy), units);
                const QRect place(0, mapped.y(), dialog.MapDialogRect(QRect(control.x, 0, control.cx, 0)).width(),
                                  mapped.height());
                if (boxed && !places.contains(place)) {
                    ADD_FAILURE() << program << " dialog " << dialogTemplate->nId << ": \"" << control.pszText
                                  << "\" left its place in the template";
                }
            }
        }
        dialog.DestroyWindow();
    }
}

const QColor kBlue(10, 10, 250);

// A style and a palette the dialogs are shown under.
struct Look
{
    std::string style;
    bool dark;
};

// Test names and messages show the look by its name.
void PrintTo(const Look& look, std::ostream* os)
{
    *os << look.style << (look.dark ? " with a dark palette" : " with its own palette");
}

// Every style installed here (Qt's own and those of the installed style packages), each with its own palette
// and with a dark one.
std::vector<Look> InstalledLooks()
{
    std::vector<Look> looks;
    for (const QString& style : QStyleFactory::keys()) {
        looks.push_back(Look{style.toStdString(), false});
        looks.push_back(Look{style.toStdString(), true});
    }
    return looks;
}

class UnderAnyLook : public UiTest, public ::testing::WithParamInterface<Look>
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_oldStyle = QApplication::style()->name();
        m_oldPalette = QApplication::palette();
        QStyle* style = QStyleFactory::create(QString::fromStdString(GetParam().style));
        ASSERT_NE(style, nullptr) << GetParam().style << " is not installed";
        QApplication::setStyle(style);
        QApplication::setPalette(GetParam().dark ? testlook::DarkPalette() : style->standardPalette());
    }

    void TearDown() override
    {
        QApplication::setStyle(m_oldStyle);
        QApplication::setPalette(m_oldPalette);
        UiTest::TearDown();
    }

private:
    QString m_oldStyle;
    QPalette m_oldPalette;
};

TEST_P(UnderAnyLook, EveryDialogOfTheMainProgramKeepsItsControlsApartAndWhole)
{
    ExpectEveryDialogLaidOut(MainResourceTables(), "Kestrix");
}

TEST_P(UnderAnyLook, EveryDialogOfTheUpdaterKeepsItsControlsApartAndWhole)
{
    ExpectEveryDialogLaidOut(UpdaterResourceTables(), "Zephyrel");
}

TEST_P(UnderAnyLook, EveryDialogGrowsOnlyByItsShortRows)
{
    ExpectGrowthOfShortRowsOnly(MainResourceTables(), "Kestrix");
    ExpectGrowthOfShortRowsOnly(UpdaterResourceTables(), "Zephyrel");
}

// The pickers of the correction dialog widen along their line as the style asks; the other windows keep the
// width their own controls need.
TEST_P(UnderAnyLook, PickersWidenTheirDialogAloneAndShowWhole)
{
    ui::InstallResourceTables(MainResourceTables());
    CDlgKorrekturzeit correction;
    ASSERT_TRUE(correction.Create());
    ExpectTextsFit(correction, "Kestrix");
    ExpectControlsApart(correction, "Kestrix");
    const QFont font = correction.font();
    const ui::DialogScale withPickers = ui::StyleScale(font);
    correction.DestroyWindow();

    std::vector<const ui::DialogTemplate*> others;
    for (const ui::DialogTemplate* dialogTemplate : MainResourceTables().dialogs) {
        if (dialogTemplate->nId != IDD_KORREKTURZEIT) {
            others.push_back(dialogTemplate);
        }
    }
    ui::InstallResourceTables(ui::ResourceTables{others, MainResourceTables().menus});
    EXPECT_EQ(withPickers.x, ui::StyleScale(font).x);
    ui::InstallResourceTables(MainResourceTables());
}

TEST_P(UnderAnyLook, BlueTextsAreReadableOnThePalette)
{
    ui::InstallResourceTables(MainResourceTables());
    CDlgCodecs rename(IDD_RENAME);
    ASSERT_TRUE(rename.Create());
    testlook::ExpectReadableIn(rename.GetDlgItem(IDC_STATIC_UMBENENNEN), kBlue, "rename panel");
    CDlgKorrekturzeit correction;
    ASSERT_TRUE(correction.Create());
    testlook::ExpectReadableIn(correction.GetDlgItem(IDC_CORRECTION_HINT), kBlue, "correction hint");

    // The desktop switches between light and dark while the windows are open.
    QApplication::setPalette(GetParam().dark ? QApplication::style()->standardPalette() : testlook::DarkPalette());
    testlook::ExpectReadableIn(rename.GetDlgItem(IDC_STATIC_UMBENENNEN), kBlue, "rename panel after the switch");
    testlook::ExpectReadableIn(correction.GetDlgItem(IDC_CORRECTION_HINT), kBlue, "correction hint after the switch");
    rename.DestroyWindow();
    correction.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Styles, UnderAnyLook, ::testing::ValuesIn(InstalledLooks()),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             std::string name = info.param.style + (info.param.dark ? "_DarkPalette" : "_OwnPalette");
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return std::isalnum(c) == 0 && c != '_'; },
                                 '_');
                             return name;
                         });

class TemplateTextsFit : public UiTest
{};

TEST_F(TemplateTextsFit, EveryTextOfTheMainProgramShowsWhole)
{
    ExpectEveryTextFits(MainResourceTables(), "Kestrix");
}

TEST_F(TemplateTextsFit, EveryTextOfTheUpdaterShowsWhole)
{
    ExpectEveryTextFits(UpdaterResourceTables(), "Zephyrel");
}

} // namespace
