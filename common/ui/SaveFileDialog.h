// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The save file dialog of the program, replaceable by a test as the message box is.
namespace ui {

struct SaveFileRequest
{
    QWidget* parent = nullptr;
    QString initialFolder;
    QString proposedName;     // file name shown at first, without folder
    QString defaultExtension; // with its dot (".profile"); added when the user types a name without one
    // Pairs of text and pattern, each part ending in "|" and the whole in "||":
    // "Bilder (*.png)|*.png|Alle Dateien (*.*)|*.*||".
    QString filter;
    bool confirmOverwrite = true; // ask before an existing file is chosen
};

// Returns the chosen path, empty when the user cancelled.
using SaveFileHandler = std::function<QString(const SaveFileRequest&)>;

// Shows the save dialog (or asks the installed handler) and returns the chosen path; empty when cancelled.
QString GetSaveFileName(const SaveFileRequest& request);

// Replaces the dialog; an empty handler restores it. Returns the handler that was installed before.
SaveFileHandler SetSaveFileHandler(SaveFileHandler handler);

// The filter's pairs in the dialog's form: each text followed by its patterns in brackets, which the dialog
// reads and does not show, so that the text appears as given. "*.*" means every file here, so it becomes "*".
QStringList NameFiltersOf(const QString& filter);

} // namespace ui
