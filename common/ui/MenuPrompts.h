// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Which status bar prompt belongs to the menu item under the mouse: the string with the command's id,
// up to its first line break.
namespace ui {

// The idle prompt "Bereit".
inline constexpr int kIdleMessageId = 57345;

// Commands of the window menu; their prompts are numbered from 0xEF00, one per 16 commands.
inline constexpr int kFirstSystemCommand = 0xF000;
inline constexpr int kLastSystemCommand = 0xF1EF;
inline constexpr int kFirstSystemPrompt = 0xEF00;

enum class MenuItemKind {
    Command,
    Separator,
    Popup,
    Closed, // the menu closed
};

// The prompt id of a highlighted item: the idle prompt when the menu closed; 0 for separators, pop-ups and
// items without id; the window menu's prompt for its commands; else the command id.
int PromptIdFor(MenuItemKind kind, int nItemID);

// The prompt of id nID; nullopt when nID is 0 or has no string, so that the pane keeps its text.
std::optional<QString> PromptTextOf(int nID);

} // namespace ui
