// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <functional>
#include <vector>

// Outputs of one batch that would destroy something: a row whose output is an input of the list (its own or
// another's), or the same file as another row's output. Paths are compared as the file system sees them:
// absolute, cleaned, and through symbolic links where the file exists.

// The rows, in list order, whose output collides so. inputs and outputs: one entry per row.
std::vector<int> FindOutputCollisions(const QStringList& inputs, const QStringList& outputs);

// The outputs with each colliding row numbered: "_1", "_2", ... before the extension (Name_1.mp4), the
// smallest number that names no input and no other output of the list, and nothing that occupied (when
// given) says is on disk already.
QStringList NumberCollidingOutputs(const QStringList& inputs, const QStringList& outputs,
                                   const std::vector<int>& collidingRows,
                                   const std::function<bool(const QString& path)>& occupied = {});
