// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/OutputExists.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace {

// The file names of a picture series as a pattern: "%%" is a "%", one "%d" (with an optional "0" and a
// width, "%04d") stands for the picture number, which the converter writes with at least that many digits.
// None when the name holds no number, or more than one: it names one file.
std::optional<QRegularExpression> SeriesNames(const QString& fileName)
{
    QString pattern;
    QString literal;
    int numbers = 0;
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        if (fileName[i] != u'%') {
            literal += fileName[i];
            continue;
        }
        if (i + 1 < fileName.size() && fileName[i + 1] == u'%') {
            literal += u'%';
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < fileName.size() && fileName[end].isDigit() && fileName[end].unicode() < 128) {
            ++end;
        }
        if (end >= fileName.size() || fileName[end] != u'd') {
            literal += u'%';
            continue;
        }
        pattern += QRegularExpression::escape(literal) + QStringLiteral("[0-9]+");
        literal.clear();
        ++numbers;
        i = end;
    }
    if (numbers != 1) {
        return std::nullopt;
    }
    pattern += QRegularExpression::escape(literal);
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

} // namespace

bool OutputExists(const QString& outputPath)
{
    if (outputPath.isEmpty()) {
        return false;
    }
    const QFileInfo output(outputPath);
    if (output.exists() && !output.isDir()) {
        return true;
    }
    const std::optional<QRegularExpression> series = SeriesNames(output.fileName());
    if (!series) {
        return false;
    }
    const QDir folder = output.dir();
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : files) {
        if (series->match(name).hasMatch()) {
            return true;
        }
    }
    return false;
}
