#pragma once

#include <QString>

// Where an output window's parser puts the lines it has completed: the text view of the window, or a plain
// list in a window-less run.
class ILineSink
{
public:
    virtual ~ILineSink() = default;

    // One completed line, without its line break (empty lines included).
    virtual void AppendLine(const QString& line) = 0;
    // Shows the last line; called once after every received text.
    virtual void ScrollToEnd() = 0;
};
