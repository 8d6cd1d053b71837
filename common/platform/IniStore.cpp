#include "common/platform/IniStore.h"

#include "common/platform/Descriptor.h"
#include "common/platform/DescriptorIo.h"
#include "common/platform/Numbers.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// One lock for every settings file of the process: calls are short and rare.
QMutex g_iniMutex;

// A larger file is not a settings file of ours; it is neither parsed nor rewritten.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// Another program's write holds the lock for a few milliseconds; one that holds it much longer is stuck, and
// this write then fails rather than freezing the window that asked for it.
constexpr auto kLockPatience = std::chrono::seconds(3);
constexpr auto kLockRetry = std::chrono::milliseconds(5);

struct Lines
{
    QList<QByteArray> lines;
    bool readable = true;       // false: something is at the path, but it must not be read or written over
    bool byteOrderMark = false; // the file began with one
};

bool IsRegularFile(int fd)
{
    struct stat info = {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// The whole content of a regular file of at most kMaxFileSize bytes.
std::optional<QByteArray> ReadRegularFile(int fd)
{
    struct stat info = {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileSize) {
        return std::nullopt;
    }
    QByteArray content;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ReadRetrying(fd, buffer, sizeof buffer);
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            return content;
        }
        // The size limit holds for what is read, not for what the file claims: the file may grow meanwhile.
        if (content.size() + count > kMaxFileSize) {
            return std::nullopt;
        }
        content.append(buffer, count);
    }
}

Lines ReadLines(const QString& path)
{
    Lines result;
    // Opening without waiting: a FIFO at the path would otherwise block until some program writes to it.
    // What was opened is checked afterwards, so nothing can be swapped in between a check and the open.
    const Descriptor file(open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) {
        // A file that is not there yet reads as empty and may be created; anything else is left alone.
        result.readable = errno == ENOENT || errno == ENOTDIR;
        return result;
    }
    std::optional<QByteArray> content = ReadRegularFile(file.Get());
    if (!content) {
        result.readable = false;
        return result;
    }
    if (content->startsWith(kByteOrderMark)) {
        result.byteOrderMark = true;
        content->remove(0, kByteOrderMark.size());
    }
    // CRLF, LF and a lone CR all end a line; the last line needs no line end.
    qsizetype start = 0;
    for (qsizetype pos = 0; pos < content->size(); ++pos) {
        const char c = content->at(pos);
        if (c == '\n' || c == '\r') {
            result.lines.append(content->mid(start, pos - start));
            if (c == '\r' && pos + 1 < content->size() && content->at(pos + 1) == '\n') {
                ++pos;
            }
            start = pos + 1;
        }
    }
    if (start < content->size()) {
        result.lines.append(content->mid(start));
    }
    return result;
}

// An exclusive advisory lock on a file beside the settings file, held from the read of a write to its rename.
// The settings file itself cannot carry it: the rename puts a new file in its place, and a waiting program
// would then hold a lock on the old one.
class WriteLock
{
public:
    explicit WriteLock(const QString& settingsPath)
        : m_file(open(QFile::encodeName(settingsPath + QStringLiteral(".lock")).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600))
    {
        if (m_file.Get() < 0 || !IsRegularFile(m_file.Get())) {
            return;
        }
        const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
        for (;;) {
            if (flock(m_file.Get(), LOCK_EX | LOCK_NB) == 0) {
                m_held = true;
                return;
            }
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUp) {
                return;
            }
            std::this_thread::sleep_for(kLockRetry);
        }
    }
    // Closing the descriptor releases the lock.

    bool Held() const { return m_held; }

private:
    Descriptor m_file;
    bool m_held = false;
};

bool HasControlCharacter(QStringView name)
{
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            return true;
        }
    }
    return false;
}

bool IsPlainName(QStringView name)
{
    return !name.isEmpty() && name.trimmed().size() == name.size() && !HasControlCharacter(name) && name.isValidUtf16();
}

bool IsQuoted(const QByteArray& value)
{
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

// Qt's plain UTF-8 reading drops a byte-order mark at the start of every text it reads; inside a line that
// character belongs to the name or value and must read back as it was written.
QString FromUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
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
    return FromUtf8(trimmed.mid(1, close - 1)).trimmed();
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
    return KeyLine{FromUtf8(line.left(equals)).trimmed(), line.mid(equals + 1).trimmed()};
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
    if (!IniStore::IsValidSection(section) || !IniStore::IsValidKey(key)) {
        return std::nullopt;
    }
    const Lines file = ReadLines(path);
    const Location where = Locate(file.lines, section, key);
    if (where.keyLine < 0) {
        return std::nullopt;
    }
    QByteArray value = SplitKeyLine(file.lines[where.keyLine])->value;
    // A value in matching quotes reads without them, as the platform's profile functions do.
    if (IsQuoted(value)) {
        value = value.mid(1, value.size() - 2);
    }
    return FromUtf8(value);
}

QByteArray EncodeValue(const QString& value)
{
    QString text = value;
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n' || c == QChar(u'\0')) {
            c = u' ';
        }
    }
    const QByteArray bytes = text.toUtf8();
    // Reading drops surrounding blanks and one pair of matching quotes; in quotes the value keeps both.
    if (bytes.trimmed().size() != bytes.size() || IsQuoted(bytes)) {
        return '"' + bytes + '"';
    }
    return bytes;
}

bool Store(const QString& path, QStringView section, QStringView key, const QString& value)
{
    if (!IniStore::IsValidSection(section) || !IniStore::IsValidKey(key)) {
        return false;
    }
    const WriteLock lock(path);
    if (!lock.Held()) {
        return false;
    }
    Lines file = ReadLines(path);
    if (!file.readable) {
        return false;
    }
    const QByteArray line = key.toUtf8() + '=' + EncodeValue(value);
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
    if (file.byteOrderMark) {
        out.write(kByteOrderMark);
    }
    for (const QByteArray& text : std::as_const(file.lines)) {
        out.write(text);
        out.write("\n", 1);
    }
    return out.commit();
}

} // namespace

bool IniStore::IsValidSection(QStringView section)
{
    return IsPlainName(section) && !section.contains(u']');
}

bool IniStore::IsValidKey(QStringView key)
{
    return IsPlainName(key) && !key.contains(u'=') && !key.startsWith(u'[');
}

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
