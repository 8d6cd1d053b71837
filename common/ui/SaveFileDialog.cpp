// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/SaveFileDialog.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "resources/SharedStringIds.h"

#include <QFileDialog>
#include <QFileInfo>

namespace ui {
namespace {

SaveFileHandler& Handler()
{
    // Empty until a handler is installed, which selects the real dialog.
    static SaveFileHandler handler;
    return handler;
}

// The platform's own question before a file is replaced.
bool ReplaceConfirmed(const QString& path)
{
    // Only the file name, not its folder, fills the string's placeholder.
    const QString text = platform::LoadString(IDS_SHARED_ASK_REPLACE).arg(QFileInfo(path).fileName());
    return platform::ShowMessageBox(text, platform::MsgButtons::YesNo, platform::MsgIcon::Warning) == platform::IDYES;
}

QString ShowSaveDialog(const SaveFileRequest& request)
{
    QFileDialog dialog(request.parent, platform::LoadString(IDS_SHARED_SAVE_AS));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::LookIn, platform::LoadString(IDS_SHARED_SAVE_IN));
    dialog.setLabelText(QFileDialog::FileName, platform::LoadString(IDS_SHARED_FILE_NAME));
    dialog.setLabelText(QFileDialog::FileType, platform::LoadString(IDS_SHARED_FILE_TYPE));
    dialog.setLabelText(QFileDialog::Accept, platform::LoadString(IDS_SHARED_SAVE));
    dialog.setLabelText(QFileDialog::Reject, platform::LoadString(IDS_SHARED_CANCEL));
    dialog.setDirectory(request.initialFolder);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(NameFiltersOf(request.filter));
    QString suffix = request.defaultExtension;
    if (suffix.startsWith(u'.')) {
        // The dialog wants the suffix without its dot: ".profile" becomes "profile".
        suffix.remove(0, 1);
    }
    dialog.setDefaultSuffix(suffix);
    // The question is asked here, in the program's language; No returns to the dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.selectFile(request.proposedName);
    // When an existing file is not to be replaced, its name is put back and the dialog is shown
    // again; only Cancel leaves with an empty path.
    while (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        // Without confirmOverwrite, an existing file is returned with no question.
        if (!request.confirmOverwrite || !QFileInfo::exists(path) || ReplaceConfirmed(path)) {
            return path;
        }
        dialog.selectFile(QFileInfo(path).fileName());
    }
    return QString();
}

} // namespace

QString GetSaveFileName(const SaveFileRequest& request)
{
    // Copied first, so a handler that installs another one while it runs keeps its own callable
    // alive.
    const SaveFileHandler handler = Handler();
    return handler ? handler(request) : ShowSaveDialog(request);
}

SaveFileHandler SetSaveFileHandler(SaveFileHandler handler)
{
    // The new handler goes in, and the old one comes back out through the parameter.
    std::swap(Handler(), handler);
    return handler;
}

QStringList NameFiltersOf(const QString& filter)
{
    QStringList parts = filter.split(u'|');
    QStringList filters;
    // Steps over text and pattern pairs; a trailing text without a pattern is dropped, and an
    // empty text ends the list, which is what the closing "||" gives.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& text = parts[i];
        if (text.isEmpty()) {
            break;
        }
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            if (pattern.trimmed() == u"*.*") {
                pattern = QStringLiteral("*");
            }
        }
        // For "Alle Dateien (*.*)|*.*" this gives "Alle Dateien (*.*) (*)"; the patterns
        // "*.jpg;*.jpeg" become "(*.jpg *.jpeg)".
        filters.append(text + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters;
}

} // namespace ui
