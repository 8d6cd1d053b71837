#include "main/naming/NamingSettings.h"

#include "main/settings/AppSettings.h"

// A settings file without the key names the input's file name.
static_assert(settings::kNamingMode.defaultValue == kModeOriginalName);

NamingSettings ReadNamingSettings()
{
    NamingSettings values;
    values.csOutPath = ReadSetting(settings::kOutPath);
    values.rule.nMode = ReadSetting(settings::kNamingMode);
    values.rule.csDateFormat = ReadSetting(settings::kDateFormat);
    values.rule.bAppendOriginal = ReadSetting(settings::kAppendOriginalName) != 0;
    values.rule.csPostString = ReadSetting(settings::kPostString);
    values.rule.csFixedName = ReadSetting(settings::kFixedFileName);
    values.rule.bUseOriginal = ReadSetting(settings::kUseOriginalName) != 0;
    values.bChangeFileDate = ReadSetting(settings::kChangeFileDate) != 0;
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
