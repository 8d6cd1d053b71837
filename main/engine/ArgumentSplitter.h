#pragma once

#include <QStringList>
#include <QStringView>

// Splits an argument string into single arguments by the Windows command-line rules, since that is the
// form of the text a user edits in the start dialog:
// - blanks and tabs outside double quotes separate arguments;
// - double quotes group and are removed; "" inside a quoted part gives one literal quote;
// - 2n backslashes before a quote give n backslashes, 2n+1 give n and a literal quote;
// - other backslashes are literal.
// Nothing is ever run through a shell: each element becomes exactly one argument of the child.
QStringList SplitArgumentString(QStringView text);
