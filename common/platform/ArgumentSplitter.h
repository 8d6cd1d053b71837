// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// The inverse: one argument in the form SplitArgumentString reads back as exactly that argument. A plain
// argument (not empty, no blank, tab or double quote) stays as it is; any other is put in double quotes,
// with its quotes and the backslashes before them escaped.
QString QuoteArgument(const QString& argument);
// Arguments joined by single blanks, each quoted as QuoteArgument does.
QString JoinArgumentString(const QStringList& arguments);
