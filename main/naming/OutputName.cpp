// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/OutputName.h"

#include "common/platform/PathHelpers.h"
#include "main/naming/DateTimeFormat.h"

namespace {

// Each part is followed by "_", and the trailing run of "_" is cut at the end, so left-out parts
// leave no separator. With an empty format, bAppendOriginal set and an empty post text, "clip_"
// becomes "clip". The cut also removes any "_" that ends the post text itself.
QString DateNamePart(const NameRule& rule, const QString& baseName, const DateTime& date)
{
    QString name;
    if (!rule.csDateFormat.isEmpty()) {
        name += FormatDateTime(date, rule.csDateFormat);
        name += u'_';
    }
    if (rule.bAppendOriginal) {
        name += baseName;
        name += u'_';
    }
    name += rule.csPostString;
    qsizetype end = name.size();
    while (end > 0 && name[end - 1] == u'_') {
        --end;
    }
    name.truncate(end);
    return name;
}

QString SizeNamePart(const NameRule& rule, const QString& baseName, const QString& sizeText)
{
    // The fixed name is used only when it is set and the original is not asked for. For example,
    // "Film" with size text "1920x1080" gives "Film_1920x1080".
    const QString& name = rule.bUseOriginal || rule.csFixedName.isEmpty() ? baseName : rule.csFixedName;
    return name + u'_' + sizeText;
}

} // namespace

QString ComposeOutputName(const QString& folder, const NameRule& rule, const QString& inputPath, const DateTime& date,
                          const QString& sizeText)
{
    QString path = folder;
    // No "/" is added to an empty folder, so the name stays relative instead of becoming a root
    // path.
    if (!path.isEmpty() && !path.endsWith(u'/')) {
        path += u'/';
    }
    const QString baseName = GetBaseName(inputPath);
    switch (rule.nMode) {
    case kModeOriginalName:
        path += baseName;
        break;
    case kModeDateName:
        path += DateNamePart(rule, baseName, date);
        break;
    case kModeSizeName:
        path += SizeNamePart(rule, baseName, sizeText);
        break;
    // An unknown mode adds nothing, so the result is the folder alone.
    default:
        break;
    }
    return path;
}
