#include "common/ui/SaveFileDialog.h"

#include <QFileDialog>

namespace ui {
namespace {

SaveFileHandler& Handler()
{
    static SaveFileHandler handler;
    return handler;
}

QString ShowSaveDialog(const SaveFileRequest& request)
{
    QFileDialog dialog(request.parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(request.initialFolder);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(NameFiltersOf(request.filter));
    QString suffix = request.defaultExtension;
    if (suffix.startsWith(u'.')) {
        suffix.remove(0, 1);
    }
    dialog.setDefaultSuffix(suffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted) {
        return QString();
    }
    return dialog.selectedFiles().value(0);
}

} // namespace

QString GetSaveFileName(const SaveFileRequest& request)
{
    const SaveFileHandler handler = Handler();
    return handler ? handler(request) : ShowSaveDialog(request);
}

SaveFileHandler SetSaveFileHandler(SaveFileHandler handler)
{
    std::swap(Handler(), handler);
    return handler;
}

QStringList NameFiltersOf(const QString& filter)
{
    QStringList parts = filter.split(u'|');
    QStringList filters;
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
        filters.append(text + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters;
}

} // namespace ui
