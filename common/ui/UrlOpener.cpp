// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/UrlOpener.h"

#include <QDesktopServices>

namespace ui {
namespace {

UrlOpener g_opener;

} // namespace

bool OpenUrl(const QUrl& url)
{
    return g_opener ? g_opener(url) : QDesktopServices::openUrl(url);
}

UrlOpener SetUrlOpener(UrlOpener opener)
{
    std::swap(g_opener, opener);
    return opener;
}

} // namespace ui
