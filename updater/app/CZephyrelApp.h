// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/logic/UpdaterSettings.h"

// The updater's application object: shows the updater dialog and ends with it. It reads nothing from its
// command line; everything comes in the main program's parameter message.
class CZephyrelApp
{
public:
    explicit CZephyrelApp(UpdaterSettings settings) : m_settings(std::move(settings)) {}

    int InitInstance();

private:
    UpdaterSettings m_settings;
};
