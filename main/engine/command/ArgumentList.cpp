// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/command/ArgumentList.h"

#include "common/platform/ArgumentSplitter.h"

#include <QtGlobal>

ArgumentList ArgumentList::FromText(const QString& text)
{
    ArgumentList arguments;
    // The list comes from splitting, while the text stays exactly as typed.
    arguments.m_aszList = SplitArgumentString(text);
    arguments.m_csText = text;
    return arguments;
}

ArgumentList ArgumentList::FromParts(const QString& text, const QStringList& list)
{
    ArgumentList arguments;
    arguments.m_aszList = list;
    arguments.m_csText = text;
    return arguments;
}

void ArgumentList::AddWords(QStringView words)
{
    // The assertion checks only in debug builds.
    Q_ASSERT(words.startsWith(u' ') && !words.contains(u'"') && !words.contains(u'\t'));
    m_csText += words;
    // Empty pieces are skipped, so " -s  640x480" gives the two arguments "-s" and "640x480" while
    // the text keeps both blanks.
    for (const QStringView word : words.split(u' ', Qt::SkipEmptyParts)) {
        m_aszList.append(word.toString());
    }
}

void ArgumentList::AddValue(const QString& value)
{
    m_csText += u' ';
    // An empty value adds only the blank to the text and nothing to the list.
    if (value.isEmpty()) {
        return;
    }
    // Only the text is quoted; the list holds the raw value.
    m_csText += QuoteArgument(value);
    m_aszList.append(value);
}

void ArgumentList::AddValues(const QStringList& values)
{
    for (const QString& value : values) {
        AddValue(value);
    }
}
