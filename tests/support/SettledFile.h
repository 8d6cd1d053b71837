// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Waits until a change of the file is sure to show in its stamp (platform::FileStamp::IsSettled), so that a
// reader may take the file from memory; a file system keeping whole seconds takes up to three.
void WaitUntilSettled(const QString& path);
