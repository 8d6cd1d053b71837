// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/command/ImageSeriesPattern.h"

#include "common/platform/Numbers.h"

#include <QImageReader>

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A "%" stands for itself in the converter's number pattern only when doubled.
QString EscapePercent(QString text)
{
    return text.replace(u'%', QStringLiteral("%%"));
}

} // namespace

ImageSeriesPattern MakeImageSeriesPattern(const QString& inputPath)
{
    // A path without a slash gives -1 here, so the folder is empty and the whole path is the file
    // name.
    const qsizetype slash = inputPath.lastIndexOf(u'/');
    const QString folder = inputPath.left(slash + 1);
    const QString fileName = inputPath.mid(slash + 1);
    // Only the file name is searched, so a dot in the folder is never taken as the extension.
    // ".png" gives an empty base name and so an invalid pattern.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString baseName = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);

    qsizetype digits = 0;
    // This counts digits from the end. For example, "img0007.png" has 4 digits, number "0007",
    // prefix "img", start number 7 and pattern "%04d", which gives the path "img%04d.png" after
    // the folder.
    while (digits < baseName.size() && IsAsciiDigit(baseName[baseName.size() - 1 - digits])) {
        ++digits;
    }
    ImageSeriesPattern pattern;
    if (digits == 0) {
        return pattern;
    }
    const QStringView number = QStringView(baseName).right(digits);
    const QString prefix = baseName.left(baseName.size() - digits);
    pattern.bValid = true;
    pattern.nStartNumber = platform::ReadLeadingInt(number);
    pattern.csPattern =
        u'%' + QString(number.front() == u'0' ? QStringLiteral("0") : QString()) + platform::FormatInt(digits) + u'd';
    pattern.csPatternPath =
        EscapePercent(folder) + EscapePercent(prefix) + pattern.csPattern + EscapePercent(extension);
    return pattern;
}

QSize ReadPictureSize(const QString& path)
{
    // size() reads the header only, where the format allows.
    QImageReader reader(path);
    const QSize size = reader.size();
    // QImageReader gives negative sides for a size it cannot read; each is clamped to 0.
    return QSize(std::max(size.width(), 0), std::max(size.height(), 0));
}
