#include "common/platform/IniStore.h"

#include "common/platform/Numbers.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include <optional>

namespace platform {
namespace {

// One lock for every settings file of the process: calls are short and rare.
QMutex g_iniMutex;

// A larger file is not a settings file of ours; it is neither parsed nor rewritten.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

struct Lines
{
    QList<QByteArray> lines;
    bool readable = true; // false: the file exists but must not be touched
};

Lines ReadLines(const QString& path)
{
    Lines result;
    QFile file(path);
    if (!file.exists()) {
        return result;
    }
    if (file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly)) {
        result.readable = false;
        return result;
    }
    const QByteArray content = file.readAll();
    // CRLF, LF and a lone CR all end a line; the last line needs no line end.
    qsizetype start = 0;
    for (qsizetype pos = 0; pos < content.size(); ++pos) {
        const char c = content[pos];
        if (c == '\n' || c == '\r') {
            result.lines.append(content.mid(start, pos - start));
            if (c == '\r' && pos + 1 < content.size() && content[pos + 1] == '\n') {
                ++pos;
            }
            start = pos + 1;
        }
    }
    if (start < content.size()) {
        result.lines.append(content.mid(start));
    }
    return result;
}

std::optional<QString> SectionName(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('[')) {
        return std::nullopt;
    }
    qsizetype close = trimmed.indexOf(']');
    if (close < 0) {
        close = trimmed.size();
    }
    return QString::fromUtf8(trimmed.mid(1, close - 1)).trimmed();
}

struct KeyLine
{
    QString key;
    QByteArray value;
};

std::optional<KeyLine> SplitKeyLine(const QByteArray& line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) {
        return std::nullopt;
    }
    return KeyLine{QString::fromUtf8(line.left(equals)).trimmed(), line.mid(equals + 1).trimmed()};
}

bool SameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the key's line inside the first section of that name, and the range of that section.
struct Location
{
    qsizetype sectionLine = -1; // the "[section]" line
    qsizetype lastLine = -1;    // last non-blank line of the section
    qsizetype keyLine = -1;
};

Location Locate(const QList<QByteArray>& lines, QStringView section, QStringView key)
{
    Location where;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const std::optional<QString> name = SectionName(lines[i])) {
            if (inSection) {
                break;
            }
            if (SameName(*name, section)) {
                inSection = true;
                where.sectionLine = i;
                where.lastLine = i;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (!lines[i].trimmed().isEmpty()) {
            where.lastLine = i;
        }
        if (const std::optional<KeyLine> entry = SplitKeyLine(lines[i]); entry && SameName(entry->key, key)) {
            where.keyLine = i;
            break;
        }
    }
    return where;
}

std::optional<QString> Lookup(const QString& path, QStringView section, QStringView key)
{
    const Lines file = ReadLines(path);
    const Location where = Locate(file.lines, section, key);
    if (where.keyLine < 0) {
        return std::nullopt;
    }
    QByteArray value = SplitKeyLine(file.lines[where.keyLine])->value;
    // A value in matching quotes reads without them, as the platform's profile functions do.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.mid(1, value.size() - 2);
    }
    return QString::fromUtf8(value);
}

QString WithoutLineBreaks(QString value)
{
    for (QChar& c : value) {
        if (c == u'\r' || c == u'\n' || c == QChar(u'\0')) {
            c = u' ';
        }
    }
    return value;
}

bool Store(const QString& path, QStringView section, QStringView key, const QString& value)
{
    Lines file = ReadLines(path);
    if (!file.readable) {
        return false;
    }
    const QByteArray line = key.toUtf8() + '=' + WithoutLineBreaks(value).toUtf8();
    const Location where = Locate(file.lines, section, key);
    if (where.keyLine >= 0) {
        file.lines[where.keyLine] = line;
    } else if (where.sectionLine >= 0) {
        file.lines.insert(where.lastLine + 1, line);
    } else {
        file.lines.append('[' + section.toUtf8() + ']');
        file.lines.append(line);
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    for (const QByteArray& text : std::as_const(file.lines)) {
        out.write(text);
        out.write("\n", 1);
    }
    return out.commit();
}

} // namespace

int IniStore::GetInt(QStringView section, QStringView key, int defaultValue) const
{
    QMutexLocker lock(&g_iniMutex);
    const std::optional<QString> value = Lookup(m_path, section, key);
    if (!value) {
        return defaultValue;
    }
    // Leading digits only: "12abc" reads 12, "abc" reads 0.
    return ReadLeadingInt(*value);
}

QString IniStore::GetString(QStringView section, QStringView key, const QString& defaultValue) const
{
    QMutexLocker lock(&g_iniMutex);
    return Lookup(m_path, section, key).value_or(defaultValue);
}

bool IniStore::WriteInt(QStringView section, QStringView key, int value) const
{
    return WriteString(section, key, QString::number(value));
}

bool IniStore::WriteString(QStringView section, QStringView key, const QString& value) const
{
    QMutexLocker lock(&g_iniMutex);
    return Store(m_path, section, key, value);
}

} // namespace platform
