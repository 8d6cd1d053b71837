#pragma once

#include <QString>

#include <span>

// Where an output window's parser puts the lines it has completed: the text view of the window, or a plain
// list in a window-less run.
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
