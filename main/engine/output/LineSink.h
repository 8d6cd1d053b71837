// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <span>

// Where the parser of a run's console text puts the lines it has completed: the run's output window, or a
// plain list in a window-less run.
class ILineSink
{
public:
    virtual ~ILineSink() = default;

    // One completed line, without its line break (empty lines included).
    virtual void AppendLine(const QString& line) = 0;
    // The lines one text completed, in order, handed over together; the sink may move them away. Without an
    // own way of taking several at once, one by one.
    virtual void AppendLines(std::span<QString> lines)
    {
        for (const QString& line : lines) {
            AppendLine(line);
        }
    }
    // Shows the last line; called once after every received text.
    virtual void ScrollToEnd() = 0;
};
