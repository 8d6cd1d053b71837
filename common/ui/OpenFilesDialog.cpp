#include "common/ui/OpenFilesDialog.h"

#include <QFileDialog>

namespace ui {
namespace {

OpenFilesHandler& Handler()
{
    static OpenFilesHandler handler;
    return handler;
}

QStringList ShowOpenDialog(const OpenFilesRequest& request)
{
    QFileDialog dialog(request.parent, request.caption);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.folders ? QFileDialog::Directory : QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::ShowDirsOnly, request.folders);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dialog.setLabelText(QFileDialog::FileName,
                        request.folders ? QStringLiteral("Ordner:") : QStringLiteral("Dateiname:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Hinzufügen"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    if (!request.folders) {
        dialog.setNameFilter(QStringLiteral("Alle Dateien (*)"));
    }
    dialog.setDirectory(request.initialFolder);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace

QStringList GetOpenFileNames(const OpenFilesRequest& request)
{
    const OpenFilesHandler handler = Handler();
    return handler ? handler(request) : ShowOpenDialog(request);
}

OpenFilesHandler SetOpenFilesHandler(OpenFilesHandler handler)
{
    std::swap(Handler(), handler);
    return handler;
}

} // namespace ui
