// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/EditBrowseCtrl.h"
#include "common/platform/StringTable.h"
#include "resources/SharedStringIds.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QStyle>

namespace {

// The file system as the chooser lists it, with "Programm" in the type column of every file that may be run.
class ProgramMarkingModel : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only the display text of column 2, the type column in the file system model's column order,
    // is replaced, and only for regular files that may be run. Folders also count as executable
    // where they can be entered, but they keep their type text, and every other column and role
    // passes through.
    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int kTypeColumn = 2;
        if (index.column() == kTypeColumn && role == Qt::DisplayRole) {
            const QString path = QIdentityProxyModel::data(index, QFileSystemModel::FilePathRole).toString();
            const QFileInfo info(path);
            if (info.isFile() && info.isExecutable()) {
                return EditBrowseCtrl::ProgramTypeText();
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The folder to start in: the edit's folder when it exists, else the home folder.
QString StartFolder(const QString& current, bool isFolder)
{
    const QFileInfo info(current);
    // For a program, the folder is the one that holds the path, made absolute: "/opt/tool/run"
    // gives "/opt/tool". An empty edit, or a folder that does not exist, falls back to the home
    // folder.
    const QString folder = isFolder ? current : info.absolutePath();
    if (!current.isEmpty() && QFileInfo(folder).isDir()) {
        return folder;
    }
    return QDir::homePath();
}

} // namespace

EditBrowseCtrl::EditBrowseCtrl(QWidget* parent) : QLineEdit(parent) {}

EditBrowseCtrl::~EditBrowseCtrl() = default;

QString EditBrowseCtrl::ProgramTypeText()
{
    return platform::LoadString(IDS_SHARED_RUNNABLE);
}

void EditBrowseCtrl::EnableProgramBrowseButton()
{
    SetMode(Mode::Program);
}

void EditBrowseCtrl::EnableFolderBrowseButton()
{
    SetMode(Mode::Folder);
}

void EditBrowseCtrl::SetMode(Mode mode)
{
    m_mode = mode;
    // The action is made and connected on the first call only, so a later change of mode swaps
    // just the icon and a click still opens one chooser.
    if (m_pBrowse == nullptr) {
        m_pBrowse = addAction(QIcon(), QLineEdit::TrailingPosition);
        m_pBrowse->setText(platform::LoadString(IDS_SHARED_BROWSE));
        m_pBrowse->setToolTip(platform::LoadString(IDS_SHARED_BROWSE));
        connect(m_pBrowse, &QAction::triggered, this, &EditBrowseCtrl::OnBrowse);
    }
    const QStyle::StandardPixmap pixmap = mode == Mode::Folder ? QStyle::SP_DirOpenIcon : QStyle::SP_FileDialogStart;
    m_pBrowse->setIcon(style()->standardIcon(pixmap));
}

void EditBrowseCtrl::OnBrowse()
{
    // Alt+Down reaches here too, so an edit without a browse button, or a disabled one, opens
    // nothing.
    if (m_mode == Mode::None || !isEnabled()) {
        return;
    }
    const bool folder = m_mode == Mode::Folder;
    // The desktop's own chooser where its platform theme offers one (a portal, GTK, KDE); Qt's own
    // otherwise, which then also marks the programs in its type column.
    QFileDialog chooser(this);
    chooser.setDirectory(StartFolder(text(), folder));
    if (folder) {
        chooser.setWindowTitle(platform::LoadString(IDS_SHARED_CHOOSE_FOLDER));
        chooser.setFileMode(QFileDialog::Directory);
        chooser.setOption(QFileDialog::ShowDirsOnly);
    } else {
        chooser.setWindowTitle(platform::LoadString(IDS_SHARED_CHOOSE_PROGRAM));
        chooser.setFileMode(QFileDialog::ExistingFile);
        chooser.setNameFilter(platform::LoadString(IDS_SHARED_ALL_FILES));
        chooser.setViewMode(QFileDialog::Detail);
        chooser.setProxyModel(new ProgramMarkingModel(&chooser));
        if (QFileInfo(text()).isFile()) {
            chooser.selectFile(text());
        }
    }
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setModal(true);
    // The chooser is shown before the signal so that a receiver finds it visible. A receiver that
    // closes it leaves it hidden, exec is skipped, and the result it closed with decides below.
    chooser.show();
    Q_EMIT ChooserOpened(&chooser);
    if (chooser.isVisible() && chooser.exec() != QDialog::Accepted) {
        return;
    }
    // Reached after an accepted exec or after a receiver closed the chooser; only an accepted
    // chooser sets the text.
    if (chooser.result() != QDialog::Accepted) {
        return;
    }
    const QStringList chosen = chooser.selectedFiles();
    if (!chosen.isEmpty()) {
        setText(QDir::toNativeSeparators(chosen.first()));
        setFocus(Qt::OtherFocusReason);
    }
}

void EditBrowseCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    // Only Alt alone with Down opens the chooser; the key then does not reach the edit.
    if (pEvent->key() == Qt::Key_Down && pEvent->modifiers() == Qt::AltModifier) {
        OnBrowse();
        return;
    }
    QLineEdit::keyPressEvent(pEvent);
}
