// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/DialogControls.h"

#include "common/platform/Numbers.h"
#include "common/ui/ResourceTables.h"
#include "common/ui/UpDownCtrl.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimeEdit>
#include <QTreeWidget>

namespace ui {
namespace {

// Dynamic properties keep what Qt widgets have no place for: the template's control id, the text
// of widgets without text of their own, and whether a drop-down list keeps its entries sorted.
constexpr char kIdProperty[] = "dlgCtrlId";
constexpr char kTextProperty[] = "windowText";
constexpr char kSortedProperty[] = "sortedList";

// Drop-down lists show up to 30 entries before they scroll, whatever height the template gives.
constexpr int kVisibleListEntries = 30;

QWidget* CreateLabel(const CtrlTemplate& control, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(control.pszText), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap((control.style & kNoWordWrap) == 0);
    Qt::Alignment horizontal = Qt::AlignLeft;
    // Centre wins when the template sets both the centre and the right flag.
    if ((control.style & kCenter) != 0) {
        horizontal = Qt::AlignHCenter;
    } else if ((control.style & kRightAlign) != 0) {
        horizontal = Qt::AlignRight;
    }
    // Text always starts at the label's top edge, also when it wraps.
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

QWidget* CreateIcon(const CtrlTemplate& control, QWidget* parent)
{
    auto* label = new QLabel(parent);
    const int extent = parent->style()->pixelMetric(QStyle::PM_LargeIconSize);
    // The icon's number is read from the start of the control text; an icon that does not load
    // leaves an empty label.
    const QIcon icon = LoadIcon(platform::ReadLeadingInt(QString::fromUtf8(control.pszText)));
    if (!icon.isNull()) {
        label->setPixmap(icon.pixmap(extent, extent));
    }
    return label;
}

// A multi-line edit as a dialog has it: Enter presses the dialog's default button and Tab moves on, so
// neither adds to the text; a line break comes only with pasted text.
class MultiLineEdit : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override
    {
        const bool enter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
        // Enter with no modifier, or only the keypad one, is ignored so it travels to the dialog;
        // with any other modifier the key goes to the edit as usual.
        if (enter && (pEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            pEvent->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(pEvent);
    }
};

QWidget* CreateEdit(const CtrlTemplate& control, QWidget* parent)
{
    if ((control.style & kMultiLine) != 0) {
        auto* edit = new MultiLineEdit(QString::fromUtf8(control.pszText), parent);
        edit->setReadOnly((control.style & kReadOnly) != 0);
        // Tab then moves focus instead of inserting a tab character.
        edit->setTabChangesFocus(true);
        return edit;
    }
    auto* edit = new QLineEdit(QString::fromUtf8(control.pszText), parent);
    edit->setReadOnly((control.style & kReadOnly) != 0);
    // Only single-line edits honour the right-align flag.
    if ((control.style & kRightAlign) != 0) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return edit;
}

QWidget* CreateList(const CtrlTemplate& control, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setMaxVisibleItems(kVisibleListEntries);
    // The flag is only recorded here; AddString reads it to choose where each entry goes.
    combo->setProperty(kSortedProperty, (control.style & kSorted) != 0);
    return combo;
}

QWidget* CreateListView(QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    // A tree without root decoration serves as a flat list; uniform row heights let Qt lay out
    // long lists without measuring each row.
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setSectionsMovable(false);
    return list;
}

QWidget* CreateWidget(const CtrlTemplate& control, QWidget* parent)
{
    // The text is used only by buttons and boxes; the other helpers read the template themselves.
    const QString text = QString::fromUtf8(control.pszText);
    switch (control.kind) {
    case CtrlKind::Label:
        return CreateLabel(control, parent);
    case CtrlKind::Icon:
        return CreateIcon(control, parent);
    case CtrlKind::Edit:
        return CreateEdit(control, parent);
    case CtrlKind::PushButton:
    case CtrlKind::DefPushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(control.kind == CtrlKind::DefPushButton);
        return button;
    }
    case CtrlKind::CheckBox:
        return new QCheckBox(text, parent);
    case CtrlKind::RadioButton:
        return new QRadioButton(text, parent);
    case CtrlKind::GroupBox:
        return new QGroupBox(text, parent);
    case CtrlKind::DropDownList:
        return CreateList(control, parent);
    case CtrlKind::ListView:
        return CreateListView(parent);
    case CtrlKind::UpDown:
        return new UpDownCtrl(parent);
    case CtrlKind::DatePicker: {
        // A picker holds a value from the start: the current date.
        auto* picker = new QDateEdit(QDate::currentDate(), parent);
        // Dates show day, month and four-digit year with dots, whatever the locale.
        picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        picker->setCalendarPopup(true);
        return picker;
    }
    case CtrlKind::TimePicker: {
        // Like the date picker it starts at the current time, shown in 24-hour form with seconds.
        auto* picker = new QTimeEdit(QTime::currentTime(), parent);
        picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        return picker;
    }
    }
    // A kind not handled above still gets a plain widget, so the template's control exists and can
    // carry its id.
    return new QWidget(parent);
}

} // namespace

QWidget* CreateControl(const CtrlTemplate& control, QWidget* parent)
{
    QWidget* widget = CreateWidget(control, parent);
    // Every created control, the plain fallback included, carries its template id for
    // GetDlgCtrlID.
    SetDlgCtrlID(widget, control.nId);
    widget->setEnabled((control.style & kDisabled) == 0);
    return widget;
}

void SetDlgCtrlID(QWidget* pWnd, int nId)
{
    pWnd->setProperty(kIdProperty, nId);
}

int GetDlgCtrlID(const QWidget* pWnd)
{
    // Null, or a widget never given an id, answers 0.
    return pWnd == nullptr ? 0 : pWnd->property(kIdProperty).toInt();
}

void SetWindowText(QWidget* pWnd, const QString& text)
{
    // An uneditable combo ignores the text, since what it shows is its selected entry.
    if (auto* label = qobject_cast<QLabel*>(pWnd)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(pWnd)) {
        button->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(pWnd)) {
        edit->setText(text);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(pWnd)) {
        lines->setPlainText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(pWnd)) {
        group->setTitle(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(pWnd)) {
        if (combo->isEditable()) {
            combo->setEditText(text);
        }
    } else if (pWnd != nullptr) {
        // Other widgets keep the text in a property so that GetWindowText can give it back.
        pWnd->setProperty(kTextProperty, text);
    }
}

QString GetWindowText(const QWidget* pWnd)
{
    if (const auto* label = qobject_cast<const QLabel*>(pWnd)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(pWnd)) {
        return button->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(pWnd)) {
        return edit->text();
    }
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(pWnd)) {
        return lines->toPlainText();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(pWnd)) {
        return group->title();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(pWnd)) {
        // An editable combo answers its edit text, another its selected entry's text, empty when
        // nothing is selected.
        return combo->currentText();
    }
    return pWnd == nullptr ? QString() : pWnd->property(kTextProperty).toString();
}

void SetCheck(QWidget* pWnd, int nCheck)
{
    auto* button = qobject_cast<QAbstractButton*>(pWnd);
    // Non-checkable buttons, such as plain push buttons, are left alone.
    if (button == nullptr || !button->isCheckable()) {
        return;
    }
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        // 2 asks for the third state; any other non-zero value checks the box, so 5 checks it too.
        box->setCheckState(nCheck == 2 ? Qt::PartiallyChecked : (nCheck != 0 ? Qt::Checked : Qt::Unchecked));
    } else {
        button->setChecked(nCheck != 0);
    }
}

int GetCheck(const QWidget* pWnd)
{
    // Check boxes map back to 0, 1 and 2 as SetCheck takes them; other buttons give 1 or 0, and
    // anything that is not a button gives 0.
    if (const auto* box = qobject_cast<const QCheckBox*>(pWnd)) {
        switch (box->checkState()) {
        case Qt::Unchecked:
            return 0;
        case Qt::PartiallyChecked:
            return 2;
        case Qt::Checked:
            return 1;
        }
    }
    const auto* button = qobject_cast<const QAbstractButton*>(pWnd);
    return button != nullptr && button->isChecked() ? 1 : 0;
}

int AddString(QComboBox* pCombo, const QString& text)
{
    int index = pCombo->count();
    if (pCombo->property(kSortedProperty).toBool()) {
        index = 0;
        // A sorted list inserts after every entry that compares less or equal, so equal strings
        // keep the order they were added in; adding "b" to "a", "c" puts it at index 1.
        while (index < pCombo->count() && QString::localeAwareCompare(pCombo->itemText(index), text) <= 0) {
            ++index;
        }
    }
    // Adding never selects: a list without selection stays without one, as the platform's lists do.
    const bool noSelection = pCombo->currentIndex() < 0;
    pCombo->insertItem(index, text);
    if (noSelection) {
        // Inserting into an empty combo selects the new entry, so the empty selection is put back.
        pCombo->setCurrentIndex(-1);
    }
    // The index is where the entry sits now; a later insert before it in a sorted list moves it
    // down.
    return index;
}

} // namespace ui
