// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

#include <functional>

// Opens an address with the desktop's handler for its kind (browser, mail program), as the shell's "open"
// does. Tests replace the opener to see what would be opened.
namespace ui {

using UrlOpener = std::function<bool(const QUrl& url)>;

// False when no handler could be started.
bool OpenUrl(const QUrl& url);

// Returns the opener that was installed before; an empty opener restores the desktop's.
UrlOpener SetUrlOpener(UrlOpener opener);

} // namespace ui
