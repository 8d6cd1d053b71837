// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/NamingSettings.h"

#include "main/settings/AppSettings.h"

#include <memory>
#include <mutex>

// A settings file without the key names the input's file name.
static_assert(settings::kNamingMode.defaultValue == kModeOriginalName);

namespace {

NamingSettings NamingSettingsOf(const SettingsSnapshot& file)
{
    NamingSettings values;
    values.csOutPath = ReadSetting(file, settings::kOutPath);
    values.rule.nMode = ReadSetting(file, settings::kNamingMode);
    values.rule.csDateFormat = ReadSetting(file, settings::kDateFormat);
    values.rule.bAppendOriginal = ReadSetting(file, settings::kAppendOriginalName) != 0;
    values.rule.csPostString = ReadSetting(file, settings::kPostString);
    values.rule.csFixedName = ReadSetting(file, settings::kFixedFileName);
    values.rule.bUseOriginal = ReadSetting(file, settings::kUseOriginalName) != 0;
    values.bChangeFileDate = ReadSetting(file, settings::kChangeFileDate) != 0;
    return values;
}

} // namespace

NamingSettings ReadNamingSettings()
{
    // Row-by-row naming calls this for every row that joins the list: one look at the file, and while its
    // content is the one seen last time, the eight values found then.
    static std::mutex mutex;
    static std::weak_ptr<const platform::IniContent> lastFile;
    static NamingSettings lastValues;

    const SettingsSnapshot file = ReadSettingsFile();
    {
        const std::lock_guard lock(mutex);
        if (lastFile.lock() == file) {
            return lastValues;
        }
    }
    NamingSettings values = NamingSettingsOf(file);
    const std::lock_guard lock(mutex);
    lastFile = file;
    lastValues = values;
    return values;
}

void WriteNamingSettings(const NamingSettings& values, bool withDateFormat)
{
    WriteSetting(settings::kOutPath, values.csOutPath);
    WriteSetting(settings::kNamingMode, values.rule.nMode);
    if (withDateFormat) {
        WriteSetting(settings::kDateFormat, values.rule.csDateFormat);
    }
    WriteSetting(settings::kAppendOriginalName, values.rule.bAppendOriginal ? 1 : 0);
    WriteSetting(settings::kPostString, values.rule.csPostString);
    WriteSetting(settings::kFixedFileName, values.rule.csFixedName);
    WriteSetting(settings::kUseOriginalName, values.rule.bUseOriginal ? 1 : 0);
    WriteSetting(settings::kChangeFileDate, values.bChangeFileDate ? 1 : 0);
}
