// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// A menu bar described as data: pop-up menus holding commands, separators and further pop-ups.
namespace ui {

struct MenuItemTemplate
{
    int nId;                                  // command id; 0 for separators and pop-ups
    const char* pszText;                      // UTF-8; nullptr for a separator
    const MenuItemTemplate* pItems = nullptr; // a pop-up's items
    std::size_t nItemCount = 0;

    constexpr bool IsSeparator() const { return pszText == nullptr; }
    constexpr bool IsPopup() const { return pItems != nullptr; }
};

constexpr MenuItemTemplate MenuCommand(int nId, const char* pszText)
{
    return MenuItemTemplate{nId, pszText};
}

constexpr MenuItemTemplate MenuSeparator()
{
    return MenuItemTemplate{0, nullptr};
}

template <std::size_t N> constexpr MenuItemTemplate MenuPopup(const char* pszText, const MenuItemTemplate (&items)[N])
{
    return MenuItemTemplate{0, pszText, items, N};
}

struct MenuTemplate
{
    int nId;
    const MenuItemTemplate* pItems; // the menu bar's pop-ups
    std::size_t nItemCount;
};

} // namespace ui
