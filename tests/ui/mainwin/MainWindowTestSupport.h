// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/MessageBoxRecorder.h"

#include <QDateTime>
#include <QList>
#include <QMimeData>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

class CKestrixDlg;
class QWidget;

namespace mainwintest {

// Every test of the main window: the program's strings, templates and menus, a fresh settings file in a
// folder of its own that names the real converter, and the message boxes recorded.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString TempPath(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    MessageBoxRecorder m_boxes;
    QByteArray m_previousStateHome;
};

// Drops the mime data on the window at the middle of the input list, as the desktop delivers a drop: to the
// innermost widget there that takes drops.
void DropOnInputList(CKestrixDlg& dialog, const QMimeData& data);
// The same with the file URLs of the paths.
void DropFiles(CKestrixDlg& dialog, const QStringList& paths);

// A file of the given size; false when it cannot be written.
bool MakeFile(const QString& path, qint64 size = 0);
// Sets a file's modification time; false when that fails.
bool SetModified(const QString& path, const QDateTime& time);

// Runs open (which may be empty when the window is already on its way) and hands the next modal window to
// answer, which must close it. False when no modal window opened within the time.
bool AnswerNextModal(const std::function<void(QWidget*)>& answer, const std::function<void()>& open,
                     int timeoutMs = 10000);

// Chooses a profile group and then a profile in their boxes, as the user does.
void ChooseProfile(CKestrixDlg& dialog, const QString& group, const QString& profile);

// The texts of one column of the input list, top to bottom as shown.
QStringList ColumnTexts(CKestrixDlg& dialog, int column);
// The text of status pane 5000.
QString CountPaneText(CKestrixDlg& dialog);

} // namespace mainwintest
