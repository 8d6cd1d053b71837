// libFuzzer entry: any argument string is split, and the arguments quoted again by the same rules split back
// into the same list, whatever quotes, backslashes and blanks they hold.
#include "main/engine/ArgumentSplitter.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Quotes one argument so that the Windows rules read it back as it is: every quote escaped, and the
// backslashes before a quote or before the closing quote doubled.
QString Quote(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"') {
            quoted += QString(backslashes * 2 + 1, u'\\');
        } else {
            quoted += QString(backslashes, u'\\');
        }
        backslashes = 0;
        quoted += c;
    }
    quoted += QString(backslashes * 2, u'\\');
    quoted += u'"';
    return quoted;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList arguments = SplitArgumentString(text);

    QStringList quoted;
    for (const QString& argument : arguments) {
        quoted.append(Quote(argument));
    }
    if (SplitArgumentString(quoted.join(u' ')) != arguments) {
        std::abort();
    }
    // Text without quotes and backslashes splits at blanks and tabs only.
    if (!text.contains(u'"') && !text.contains(u'\\')) {
        QString blanks = text;
        blanks.replace(u'\t', u' ');
        if (blanks.split(u' ', Qt::SkipEmptyParts) != arguments) {
            std::abort();
        }
    }
    return 0;
}
