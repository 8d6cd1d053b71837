// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/ArgumentSplitter.h"

QStringList SplitArgumentString(QStringView text)
{
    QStringList arguments;
    QString current;
    bool inArgument = false; // an argument has begun (a lone "" yields an empty one)
    bool quoted = false;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text[i];
        // Blanks and tabs outside quotes only end an argument already begun, so a run of them, or
        // leading and trailing ones, yields no empty arguments.
        if (!quoted && (c == u' ' || c == u'\t')) {
            if (inArgument) {
                arguments.append(current);
                current.clear();
                inArgument = false;
            }
            ++i;
            continue;
        }
        // Any other character begins an argument, a quote among them, which is how "" yields one
        // empty argument.
        inArgument = true;
        if (c == u'\\') {
            qsizetype backslashes = 0;
            while (i < size && text[i] == u'\\') {
                ++backslashes;
                ++i;
            }
            if (i < size && text[i] == u'"') {
                // Half the run stays literal; an odd run also escapes the quote. Three backslashes
                // and a quote give one backslash and a literal quote, while four give two
                // backslashes and leave the quote to open or close a quoted part.
                current += QString(backslashes / 2, u'\\');
                if (backslashes % 2 == 1) {
                    current += u'"';
                    ++i;
                }
                // An even count leaves the quote to the code below.
            } else {
                // A run not followed by a quote stays whole, so a\\b keeps both backslashes.
                current += QString(backslashes, u'\\');
            }
            continue;
        }
        if (c == u'"') {
            // Only inside a quoted part does "" give a literal quote, and the part stays open:
            // "a""b" reads as a"b.
            if (quoted && i + 1 < size && text[i + 1] == u'"') {
                current += u'"';
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    // The last argument has no blank after it to end it.
    if (inArgument) {
        arguments.append(current);
    }
    return arguments;
}

QString QuoteArgument(const QString& argument)
{
    // An empty argument must be quoted, or splitting would drop it.
    const bool plain =
        !argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'\t') && !argument.contains(u'"');
    if (plain) {
        return argument;
    }
    QString quoted(u'"');
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"') {
            // A backslash run before a quote is doubled and one more escapes the quote. For a\"b
            // the one backslash becomes three, which splitting reads back as one backslash and a
            // literal quote.
            quoted += QString(2 * backslashes + 1, u'\\');
        } else {
            quoted += QString(backslashes, u'\\');
        }
        backslashes = 0;
        quoted += c;
    }
    // Backslashes before the closing quote are doubled, so that they stay literal.
    quoted += QString(2 * backslashes, u'\\');
    quoted += u'"';
    return quoted;
}

QString JoinArgumentString(const QStringList& arguments)
{
    QStringList quoted;
    quoted.reserve(arguments.size());
    for (const QString& argument : arguments) {
        quoted.append(QuoteArgument(argument));
    }
    return quoted.join(u' ');
}
