// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/OpenFilesDialog.h"
#include "common/platform/StringTable.h"
#include "resources/SharedStringIds.h"

#include <QFileDialog>

namespace ui {
namespace {

OpenFilesHandler& Handler()
{
    // Empty until SetOpenFilesHandler installs one; while it is empty, the real dialog is shown.
    static OpenFilesHandler handler;
    return handler;
}

QStringList ShowOpenDialog(const OpenFilesRequest& request)
{
    QFileDialog dialog(request.parent, request.caption);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // In folder mode only folders can be picked and files are hidden; otherwise several existing
    // files can be picked at once.
    dialog.setFileMode(request.folders ? QFileDialog::Directory : QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::ShowDirsOnly, request.folders);
    dialog.setLabelText(QFileDialog::LookIn, platform::LoadString(IDS_SHARED_LOOK_IN));
    dialog.setLabelText(QFileDialog::FileName, request.folders ? platform::LoadString(IDS_SHARED_FOLDER_NAME)
                                                               : platform::LoadString(IDS_SHARED_FILE_NAME));
    dialog.setLabelText(QFileDialog::FileType, platform::LoadString(IDS_SHARED_FILE_TYPE));
    dialog.setLabelText(QFileDialog::Accept, platform::LoadString(IDS_SHARED_ADD));
    dialog.setLabelText(QFileDialog::Reject, platform::LoadString(IDS_SHARED_CANCEL));
    if (!request.folders) {
        dialog.setNameFilter(platform::LoadString(IDS_SHARED_ALL_FILES));
    }
    dialog.setDirectory(request.initialFolder);
    // Cancel gives an empty list, the same as choosing nothing.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace

QStringList GetOpenFileNames(const OpenFilesRequest& request)
{
    // A copy is called, so a handler that installs another one while it runs is not destroyed
    // under itself.
    const OpenFilesHandler handler = Handler();
    return handler ? handler(request) : ShowOpenDialog(request);
}

OpenFilesHandler SetOpenFilesHandler(OpenFilesHandler handler)
{
    // The previous handler is handed back so that a caller can put it back later; an empty handler
    // brings back the dialog.
    std::swap(Handler(), handler);
    return handler;
}

} // namespace ui
