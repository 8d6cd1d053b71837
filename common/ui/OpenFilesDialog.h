// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The open dialog of the program for files to add, replaceable by a test as the message box is.
namespace ui {

struct OpenFilesRequest
{
    QWidget* parent = nullptr;
    QString caption;
    QString initialFolder;
    bool folders = false; // choose a folder instead of files
};

// The chosen files (or the chosen folder), empty when the user cancelled.
using OpenFilesHandler = std::function<QStringList(const OpenFilesRequest&)>;

// Shows the desktop's file chooser (or asks the installed handler): several files at once, or one folder.
QStringList GetOpenFileNames(const OpenFilesRequest& request);

// Replaces the dialog; an empty handler restores it. Returns the handler that was installed before.
OpenFilesHandler SetOpenFilesHandler(OpenFilesHandler handler);

} // namespace ui
