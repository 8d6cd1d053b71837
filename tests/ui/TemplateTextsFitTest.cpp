// Every text of every dialog template of both programs shows whole in its control, with the font the control
// draws with: the positions in dialog units must come from that same font.
#include "tests/ui/UiTestResources.h"

#include "common/ui/CDialog.h"
#include "common/ui/DialogUnits.h"
#include "common/ui/ResourceTables.h"
#include "resources/dialogs/MainResources.h"
#include "resources/updater/UpdaterDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <climits>
#include <optional>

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

void ExpectEveryTextFits(const ui::ResourceTables& tables, const char* program)
{
    ui::InstallResourceTables(tables);
    int checked = 0;
    for (const ui::DialogTemplate* dialogTemplate : tables.dialogs) {
        CDialog dialog(dialogTemplate->nId);
        ASSERT_TRUE(dialog.Create()) << program << " " << dialogTemplate->nId;
        for (const QWidget* control : dialog.GetClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const std::optional<TextRoom> room = RoomOf(control);
            if (!room) {
                continue;
            }
            ++checked;
            EXPECT_LE(room->needed.width(), room->room.width())
                << program << " dialog " << dialogTemplate->nId << ": \"" << qPrintable(room->text) << "\" is cut";
            EXPECT_LE(room->needed.height(), room->room.height())
                << program << " dialog " << dialogTemplate->nId << ": \"" << qPrintable(room->text)
                << "\" has lines cut off";
        }
        EXPECT_EQ(dialog.font(), ui::DialogFont(dialogTemplate->pszFont, dialogTemplate->nPointSize));
        dialog.DestroyWindow();
    }
    EXPECT_GT(checked, 0) << program;
}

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
