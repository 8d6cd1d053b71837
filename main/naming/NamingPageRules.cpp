#include "main/naming/NamingPageRules.h"

#include "main/naming/OutputName.h"

QString NamingExample(const QString& folder, const NameRule& rule, const DateTime& now)
{
    // The example input is written the Windows way; read its name with this platform's separator.
    const QString input = QString::fromUtf16(kExampleInput).replace(u'\\', u'/');
    return ComposeOutputName(folder, rule, input, now, QStringLiteral("1920x1080")) + QStringLiteral(".mpg");
}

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
