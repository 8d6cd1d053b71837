// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/IniStore.h"

#include <QString>

// A settings write that failed is told to the user once: the first failure shows a message naming the file
// and the cause, the failures after it stay quiet until a write succeeds again (applying a page writes many
// values, and a read-only folder would otherwise answer each of them with a box).

// The German text for a failed write of the settings file at path.
QString SettingsWriteFailureText(const QString& path, const platform::IniWriteResult& result);

// Called with every write's result: shows the message for the first failure after a success (or after the
// start), and re-arms on a success.
void NoteSettingsWrite(const QString& path, const platform::IniWriteResult& result);
