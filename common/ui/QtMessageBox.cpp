// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/QtMessageBox.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "resources/SharedStringIds.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui {
namespace {

// Error becomes Qt's Critical icon; None, and any value the switch does not name, falls through to
// NoIcon.
QMessageBox::Icon ToQtIcon(platform::MsgIcon icon)
{
    switch (icon) {
    case platform::MsgIcon::Information:
        return QMessageBox::Information;
    case platform::MsgIcon::Warning:
        return QMessageBox::Warning;
    case platform::MsgIcon::Error:
        return QMessageBox::Critical;
    case platform::MsgIcon::Question:
        return QMessageBox::Question;
    case platform::MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Three kinds of box, chosen by request.buttons: Yes/No returns IDYES or IDNO, Choices returns the
// index of the pressed button, and anything else shows a single OK and returns IDOK.
int ShowQtMessageBox(const platform::MessageBoxRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(ToQtIcon(request.icon));
    box.setWindowTitle(request.caption.isEmpty() ? QApplication::applicationName() : request.caption);
    box.setText(request.text);
    if (request.buttons == platform::MsgButtons::YesNo) {
        QPushButton* yes = box.addButton(
            request.yesText.isEmpty() ? platform::LoadString(IDS_SHARED_YES) : request.yesText, QMessageBox::YesRole);
        QPushButton* no = box.addButton(request.noText.isEmpty() ? platform::LoadString(IDS_SHARED_NO) : request.noText,
                                        QMessageBox::NoRole);
        // Only IDNO makes No the default; any other defaultAnswer leaves Yes as the default.
        box.setDefaultButton(request.defaultAnswer == platform::IDNO ? no : yes);
        box.setEscapeButton(no);
        box.exec();
        // Escape or closing the box counts as the escape button, so every answer but Yes is IDNO.
        return box.clickedButton() == yes ? platform::IDYES : platform::IDNO;
    }
    // With no choices given, this falls through to the OK box.
    if (request.buttons == platform::MsgButtons::Choices && !request.choices.isEmpty()) {
        QList<QPushButton*> buttons;
        for (const QString& choice : request.choices) {
            buttons.append(box.addButton(choice, QMessageBox::ActionRole));
        }
        // defaultAnswer is an index here; out of range, it falls back to the first button.
        box.setDefaultButton(buttons.value(request.defaultAnswer, buttons.front()));
        box.setEscapeButton(buttons.back());
        box.exec();
        const qsizetype chosen = buttons.indexOf(static_cast<QPushButton*>(box.clickedButton()));
        // Escape picks the last choice, and an unmatched click is also read as the last: with
        // "Keep", "Replace", "Cancel", Escape returns 2.
        return chosen >= 0 ? static_cast<int>(chosen) : static_cast<int>(buttons.size() - 1);
    }
    box.addButton(platform::LoadString(IDS_SHARED_OK), QMessageBox::AcceptRole);
    box.exec();
    return platform::IDOK;
}

} // namespace

void InstallQtMessageBox()
{
    platform::SetMessageBoxHandler(&ShowQtMessageBox);
}

} // namespace ui
