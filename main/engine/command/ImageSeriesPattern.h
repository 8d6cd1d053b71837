// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

// The numbered picture pattern of an image series, from the path of one of its pictures.
struct ImageSeriesPattern
{
    bool bValid = false;   // false: the base name is empty or does not end in digits
    QString csPattern;     // the number part: "%04d" for img0007, "%2d" for pic12
    int nStartNumber = 0;  // the trailing digits as a number (clamped to the range of an int)
    QString csPatternPath; // folder, prefix, number part and extension joined
};

// The trailing decimal digits of the base name give the start number and their count n; the pattern is
// "%" then "0" when the first digit is 0, then n and "d". A "%" in the folder, prefix or extension is
// doubled in the pattern path, so the converter reads it as a "%" and not as a number pattern.
ImageSeriesPattern MakeImageSeriesPattern(const QString& inputPath);

// Width and height of the picture from its header; 0 for a value that cannot be read.
QSize ReadPictureSize(const QString& path);
