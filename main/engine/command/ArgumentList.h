// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The converter's arguments of a batch: each one element of the child's argument list, together with the
// text that shows them (in the output window's command line and in the start dialog's field). Both grow
// together, so the list is never read back from the text; only a text the user typed is split, once.
class ArgumentList
{
public:
    ArgumentList() = default;

    // A text as the start dialog's field holds it, split by the Windows command-line rules
    // (SplitArgumentString); the text is kept as written.
    static ArgumentList FromText(const QString& text);
    // Both parts as a batch had them (kept in the list's journal): neither is derived from the other.
    static ArgumentList FromParts(const QString& text, const QStringList& list);

    // Fixed words as the builder writes them, beginning with a blank: each run of characters between blanks
    // is one argument, and the text takes the words as written (two blanks stay two). The words hold no
    // double quote and no tab.
    void AddWords(QStringView words);
    // One argument, whatever it holds, after a blank; the text shows it in double quotes when it holds a
    // blank, a tab or a double quote (QuoteArgument), so that the start dialog reads it back as it was. An
    // empty value adds the blank alone, as the text shows a box with nothing chosen, and no argument.
    void AddValue(const QString& value);
    void AddValues(const QStringList& values);

    const QStringList& List() const { return m_aszList; }
    const QString& Text() const { return m_csText; }

private:
    QStringList m_aszList;
    QString m_csText;
};
