// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class CKestrixDlg;

// The application object: decides where the settings live, creates the main dialog as a modeless window and
// lets the event loop run until that window is destroyed. Exactly one exists, in main().
class CKestrixApp
{
public:
    CKestrixApp();
    ~CKestrixApp();

    CKestrixApp(const CKestrixApp&) = delete;
    CKestrixApp& operator=(const CKestrixApp&) = delete;

    // Start-up after the Qt application exists; false ends the program at once.
    bool InitInstance();

    const QString& SettingsFilePath() const { return m_csSettingsFile; }
    CKestrixDlg* MainWindow() const { return m_pMainWnd.get(); }

private:
    QString m_csSettingsFile;
    std::unique_ptr<CKestrixDlg> m_pMainWnd;
};
