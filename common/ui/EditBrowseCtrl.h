// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CSubclassedCtrl.h"

#include <QLineEdit>

class QAction;
class QFileDialog;

// An edit with a browse button at its right end that opens a chooser and puts the chosen path into the edit.
// Takes the place of a template's edit (DDX_Control). Alt+Down opens the chooser from the keyboard.
class EditBrowseCtrl : public QLineEdit, public CSubclassedCtrl
{
    Q_OBJECT

public:
    enum class Mode { None, Program, Folder };

    explicit EditBrowseCtrl(QWidget* parent = nullptr);
    ~EditBrowseCtrl() override;

    // A file chooser for a program. Programs carry no extension here, so it offers every file and says in
    // its type column which of them may be run.
    void EnableProgramBrowseButton();
    // A folder chooser.
    void EnableFolderBrowseButton();
    Mode GetMode() const { return m_mode; }

    // Opens the chooser, as a click on the button does; the edit takes the path when the user accepts it.
    void OnBrowse();

    void PreSubclassWindow() override {}

    // The type text the program chooser shows for a file that may be run.
    static QString ProgramTypeText();

Q_SIGNALS:
    // The chooser is open (modal); tests answer it as a user would.
    void ChooserOpened(QFileDialog* pChooser);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void SetMode(Mode mode);

    Mode m_mode = Mode::None;
    QAction* m_pBrowse = nullptr;
};
