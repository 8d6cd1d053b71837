// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/OutputName.h"

#include <gtest/gtest.h>

namespace {

// Defaults: no date format, the original name appended, no text, no fixed name and use-original
// off. The arguments follow the member order of NameRule.
NameRule Rule(int mode, const QString& format = QString(), bool appendOriginal = true, const QString& post = QString(),
              const QString& fixedName = QString(), bool useOriginal = false)
{
    return NameRule{mode, format, appendOriginal, post, fixedName, useOriginal};
}

TEST(OutputName, ComposesTheNameOfEachMode)
{
    const QString input = QStringLiteral("/filme/00020.mts");
    const DateTime may3 = FromFields(2024, 5, 3, 14, 5, 9);
    const QString format0 = QStringLiteral("%Y.%m.%d_%H.%M.%S");
    struct Case
    {
        const char* name;
        QString folder;
        NameRule rule;
        DateTime date;
        QString size;
        QString expected;
    };
    // Names carry no extension. The folder is joined with "/" unless it is empty or already ends
    // in one. In mode 1074 the date is formatted first, then "_" and the input's base name if it
    // is appended, then "_" and the text, and then every trailing "_" is removed. A leading "_"
    // stays, as the empty-date case shows. An invalid date is written as "Invalid DateTime". Mode
    // 1075 keeps a trailing "_" when the size is empty. An unknown mode gives only the folder.
    const Case cases[] = {
        {"1073 with a folder", "/out", Rule(1073), may3, "1920x1080", "/out/00020"},
        {"1073, folder ending with /", "/out/", Rule(1073), may3, "", "/out/00020"},
        {"empty folder stays relative", "", Rule(1073), may3, "", "00020"},
        {"1074 date and name", "/out", Rule(1074, format0, true), may3, "", "/out/2024.05.03_14.05.09_00020"},
        {"1074 date only: trailing _ removed", "/out", Rule(1074, format0, false), may3, "",
         "/out/2024.05.03_14.05.09"},
        {"1074 text appended", "/out", Rule(1074, format0, true, "urlaub"), may3, "",
         "/out/2024.05.03_14.05.09_00020_urlaub"},
        {"1074 every trailing _ removed, also the text's", "/out", Rule(1074, format0, false, "x__"), may3, "",
         "/out/2024.05.03_14.05.09_x"},
        {"1074 text of _ only", "/out", Rule(1074, format0, false, "___"), may3, "", "/out/2024.05.03_14.05.09"},
        {"1074 empty format", "/out", Rule(1074, "", true), may3, "", "/out/00020"},
        {"1074 nothing at all", "/out", Rule(1074, "", false), may3, "", "/out/"},
        {"1074 short year", "/out", Rule(1074, "%y%m%d%H%M%S", false), may3, "", "/out/240503140509"},
        {"1074 invalid date", "/out", Rule(1074, format0, true), DateTime::Invalid(), "",
         "/out/Invalid DateTime_00020"},
        {"1074 empty date", "/out", Rule(1074, format0, true), DateTime{}, "", "/out/_00020"},
        {"1075 input name and size", "/out", Rule(1075), may3, "1920x1080", "/out/00020_1920x1080"},
        {"1075 without size keeps the _", "/out", Rule(1075), may3, "", "/out/00020_"},
        {"1075 fixed name", "/out", Rule(1075, "", true, "", "clip"), may3, "720x576", "/out/clip_720x576"},
        {"1075 input name wins over the fixed name", "/out", Rule(1075, "", true, "", "clip", true), may3, "720x576",
         "/out/00020_720x576"},
        {"unknown mode", "/out", Rule(1076), may3, "1920x1080", "/out/"},
        {"unknown mode, empty folder", "", Rule(0), may3, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComposeOutputName(c.folder, c.rule, input, c.date, c.size), c.expected) << c.name;
    }
}

} // namespace
