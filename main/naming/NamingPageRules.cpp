// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/NamingPageRules.h"

#include "main/naming/OutputName.h"
#include "main/naming/OutputPath.h"

#include <QStandardPaths>

QString ExampleInputPath()
{
    // The example file sits in the Movies location. Only its path is used; the file need not
    // exist.
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + QStringLiteral("/00020.mts");
}

QString NamingExample(const QString& folder, const NameRule& rule, const DateTime& now)
{
    const QString input = ExampleInputPath();
    // The size text and the ".mpg" extension are fixed, so the example ignores the chosen profile.
    return ComposeOutputName(OutputFolder(folder, input), rule, input, now, QStringLiteral("1920x1080")) +
           QStringLiteral(".mpg");
}

// A mode other than kModeDateName or kModeSizeName, kModeOriginalName included, keeps every field
// false. useOriginalChecked matters only in kModeSizeName.
NamingPageEnables NamingPageEnableRule(int mode, bool useOriginalChecked)
{
    NamingPageEnables enables;
    if (mode == kModeDateName) {
        enables.bDateList = true;
        enables.bAppendOriginal = true;
        enables.bPostString = true;
    } else if (mode == kModeSizeName) {
        enables.bUseOriginal = true;
        enables.bFixedName = !useOriginalChecked;
    }
    return enables;
}
