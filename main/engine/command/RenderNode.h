// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// A graphics card's render node: the device file a VAAPI encoder opens, named "renderD" and its number.

// "renderD128": "renderD" and digits, nothing else.
bool IsRenderNodeName(QStringView name);

// "/dev/dri/renderD128": an absolute path without blanks whose last part is a render node's name.
bool IsRenderNodePath(QStringView path);
