// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <span>

namespace platform {

// One numbered text of a program's string table (UTF-8 in the source).
struct StringEntry
{
    int id;
    const char* text;
};

// Each program installs its own table once at start, before any window exists.
void InstallStringTable(std::span<const StringEntry> table);

// The text with that number; empty when there is none.
QString LoadString(int id);
bool HasString(int id);

// Strings whose number is a control's or command's id hold "prompt\ntooltip"; a carriage return in the
// tooltip starts a new tooltip line.
QString PromptPart(const QString& text);  // before the first line break; the whole text when there is none
QString TooltipPart(const QString& text); // after the first line break, each "\r" a line break; empty if none

} // namespace platform
