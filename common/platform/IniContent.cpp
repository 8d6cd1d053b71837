// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/IniContent.h"

#include "common/platform/Numbers.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>

namespace platform {
namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// Code units below 0x20 and DEL count, so a tab in a name makes it refused as well.
bool HasControlCharacter(QStringView name)
{
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            return true;
        }
    }
    return false;
}

// Equal trimmed and untrimmed sizes mean no blanks at either end; isValidUtf16 refuses a lone
// surrogate.
bool IsPlainName(QStringView name)
{
    return !name.isEmpty() && name.trimmed().size() == name.size() && !HasControlCharacter(name) && name.isValidUtf16();
}

// Both ends must hold the same kind of quote and there must be two bytes: "'a'" is quoted, "\"a'"
// is not, and a lone "\"" is not.
bool IsQuoted(const QByteArray& value)
{
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

// Qt's plain UTF-8 reading drops a byte-order mark at the start of every text it reads; inside a line that
// character belongs to the name or value and must read back as it was written.
QString FromUtf8(const QByteArray& bytes)
{
    // Stateless makes each call decode on its own, and ConvertInitialBom keeps a leading
    // byte-order mark as U+FEFF instead of dropping it.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// A trimmed line starting with '[' is a header even without ']', so "[abc" names abc; text after
// ']' is ignored, so "[ Main ] x" names Main.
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

// Splits at the first '=', so the value may hold more: "a = b=c " gives key "a" and value "b=c".
// The key is decoded, while the value stays bytes until Value decodes it.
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

// The name as the case-blind comparison sees it: each code point folded on its own. Two names that
// compare equal without regard to case give the same folded text.
QString Folded(QStringView name)
{
    // Reserving the UTF-16 size is only a first guess; a fold may need more room.
    QString folded;
    folded.reserve(name.size());
    for (const char32_t codePoint : name.toUcs4()) {
        const char32_t fold = QChar::toCaseFolded(codePoint);
        if (QChar::requiresSurrogates(fold)) {
            folded += QChar(QChar::highSurrogate(fold));
            folded += QChar(QChar::lowSurrogate(fold));
        } else {
            folded += QChar(static_cast<char16_t>(fold));
        }
    }
    return folded;
}

// The fixed seed keeps the hashes of one process comparable between Index and Locate. Different
// names may share a hash, which is why Locate compares the names again.
std::size_t KeyHash(const QString& foldedSection, QStringView key)
{
    return qHashMulti(0, foldedSection, Folded(key));
}

QByteArray EncodeValue(const QString& value)
{
    // A CR, LF or NUL becomes a blank, so the value cannot break its line or cut it short.
    QString text = value;
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n' || c == QChar(u'\0')) {
            c = u' ';
        }
    }
    // For example " x" is written as "\" x\"", and "'a'" as "\"'a'\"", which reads back as 'a'
    // once the outer pair is dropped.
    const QByteArray bytes = text.toUtf8();
    // Reading drops surrounding blanks and one pair of matching quotes; in quotes the value keeps both.
    if (bytes.trimmed().size() != bytes.size() || IsQuoted(bytes)) {
        return '"' + bytes + '"';
    }
    return bytes;
}

} // namespace

// Line spans leave out their line ends, and a CRLF counts as one end: "a\r\nb\rc" gives three
// lines. A final line end adds no empty line, and empty bytes give none.
IniContent::IniContent(QByteArray bytes) : m_bytes(std::move(bytes))
{
    if (m_bytes.startsWith(kByteOrderMark)) {
        m_nTextStart = kByteOrderMark.size();
    }
    qsizetype start = m_nTextStart;
    const qsizetype size = m_bytes.size();
    const char* data = m_bytes.constData();
    for (qsizetype pos = start; pos < size; ++pos) {
        const char c = data[pos];
        if (c == '\n' || c == '\r') {
            m_lines.push_back(Line{start, pos - start});
            if (c == '\r' && pos + 1 < size && data[pos + 1] == '\n') {
                ++pos;
            }
            start = pos + 1;
        }
    }
    // The last line has no line end.
    if (start < size) {
        m_lines.push_back(Line{start, size - start});
    }
}

QByteArray IniContent::LineBytes(std::size_t line) const
{
    // A view of the shared bytes; nothing is copied.
    return QByteArray::fromRawData(m_bytes.constData() + m_lines[line].offset, m_lines[line].length);
}

const std::vector<IniContent::KeyEntry>& IniContent::Index() const
{
    // call_once builds the index once even when several threads read at the same time, and every
    // later caller sees the finished vectors. m_sections and m_sectionOfName are filled here too,
    // so Locate must call Index first.
    std::call_once(m_indexed, [this] {
        std::optional<std::size_t> current; // the section the lines belong to, when it is a first one
        std::optional<std::size_t> open;    // the first section whose end is not yet known
        QString currentFolded;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const QByteArray line = LineBytes(i);
            if (const std::optional<QString> name = SectionName(line)) {
                // A first section ends at the next header of any name, a repeated one included.
                if (open) {
                    m_sections[*open].nEndLine = i;
                    open.reset();
                }
                currentFolded = Folded(*name);
                if (!m_sectionOfName.contains(currentFolded)) {
                    current = m_sections.size();
                    open = current;
                    m_sectionOfName.insert(currentFolded, *current);
                    m_sections.push_back(Section{*name, i, m_lines.size()});
                } else {
                    // Keys under a repeated header belong to no section: in "[A] k=1 [B] [a] k=2",
                    // only k=1 is found.
                    current.reset();
                }
                continue;
            }
            // This skips lines before the first header and lines under a repeated header.
            if (!current) {
                continue;
            }
            if (const std::optional<KeyLine> entry = SplitKeyLine(line)) {
                // Repeated keys are all entered, and the sort below puts the first one ahead.
                m_keys.push_back(KeyEntry{KeyHash(currentFolded, entry->key), i, *current});
            }
        }
        // Ties on the hash keep line order, so Locate meets a key's first line first.
        std::sort(m_keys.begin(), m_keys.end(), [](const KeyEntry& a, const KeyEntry& b) {
            return a.nHash != b.nHash ? a.nHash < b.nHash : a.nLine < b.nLine;
        });
    });
    return m_keys;
}

IniContent::Location IniContent::Locate(QStringView section, QStringView key) const
{
    Location where;
    const std::vector<KeyEntry>& keys = Index();
    const QString foldedSection = Folded(section);
    const auto found = m_sectionOfName.constFind(foldedSection);
    if (found == m_sectionOfName.cend()) {
        // With no such section neither index is set, which makes WithValue add the section.
        return where;
    }
    where.section = *found;
    const std::size_t hash = KeyHash(foldedSection, key);
    auto candidate = std::lower_bound(keys.begin(), keys.end(), hash,
                                      [](const KeyEntry& entry, std::size_t value) { return entry.nHash < value; });
    // Candidates come in line order; names that only share the hash are passed over.
    for (; candidate != keys.end() && candidate->nHash == hash; ++candidate) {
        // An entry with the same hash in another section is passed over.
        if (candidate->nSection != *where.section) {
            continue;
        }
        const std::optional<KeyLine> entry = SplitKeyLine(LineBytes(candidate->nLine));
        if (entry && SameName(entry->key, key)) {
            where.keyLine = candidate->nLine;
            break;
        }
    }
    return where;
}

std::optional<QString> IniContent::Value(QStringView section, QStringView key) const
{
    if (!IsValidSection(section) || !IsValidKey(key)) {
        return std::nullopt;
    }
    const Location where = Locate(section, key);
    if (!where.keyLine) {
        return std::nullopt;
    }
    // The line was one that SplitKeyLine accepted while indexing, so it holds a value.
    QByteArray value = SplitKeyLine(LineBytes(*where.keyLine))->value;
    // A value in matching quotes reads without them, as the platform's profile functions do.
    if (IsQuoted(value)) {
        // Only one pair is removed: "\"\"a\"\"" reads as "\"a\"".
        value = value.mid(1, value.size() - 2);
    }
    return FromUtf8(value);
}

int IniContent::GetInt(QStringView section, QStringView key, int defaultValue) const
{
    // A key with an empty value reads 0, not the default.
    const std::optional<QString> value = Value(section, key);
    if (!value) {
        return defaultValue;
    }
    // Leading digits only: "12abc" reads 12, "abc" reads 0.
    return ReadLeadingInt(*value);
}

QString IniContent::GetString(QStringView section, QStringView key, const QString& defaultValue) const
{
    return Value(section, key).value_or(defaultValue);
}

QByteArray IniContent::WithValue(QStringView section, QStringView key, const QString& value) const
{
    // The names are not checked here. The key is written as the caller spells it, so a replaced
    // line may change its case.
    const QByteArray line = key.toUtf8() + '=' + EncodeValue(value);
    const Location where = Locate(section, key);
    // The line goes in before this line index (replacing it when it is the key's line).
    std::size_t insertAt = m_lines.size();
    QByteArray sectionHeader;
    if (where.keyLine) {
        insertAt = *where.keyLine;
    } else if (where.section) {
        const Section& found = m_sections[*where.section];
        // The loop walks back from the section's end over blank lines. With the header at 3, the
        // end at 7, "k=1" at 5 and a blank line at 6, lastLine becomes 5 and insertAt 6. A section
        // holding only blank lines gets the line right after its header.
        std::size_t lastLine = found.nHeaderLine;
        for (std::size_t i = found.nEndLine; i > found.nHeaderLine + 1; --i) {
            if (!LineBytes(i - 1).trimmed().isEmpty()) {
                lastLine = i - 1;
                break;
            }
        }
        insertAt = lastLine + 1;
    } else {
        sectionHeader = '[' + section.toUtf8() + "]\n";
    }

    QByteArray result;
    // Room for one added LF per line, the new line and header, plus two spare bytes.
    result.reserve(m_bytes.size() + static_cast<qsizetype>(m_lines.size()) + line.size() + sectionHeader.size() + 2);
    // The byte-order mark is copied as it was.
    result.append(m_bytes.constData(), m_nTextStart);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i == insertAt) {
            result.append(line).append('\n');
            // When replacing, the key's old line is dropped.
            if (where.keyLine) {
                continue;
            }
        }
        // Each line is ended with LF whatever its old end was.
        result.append(m_bytes.constData() + m_lines[i].offset, m_lines[i].length).append('\n');
    }
    // This also happens when a section's last non-blank line is the file's last line;
    // sectionHeader is then empty, so only the key line is added.
    if (insertAt == m_lines.size()) {
        result.append(sectionHeader).append(line).append('\n');
    }
    return result;
}

bool IniContent::IsValidSection(QStringView section)
{
    // A ']' in the name would end the header early.
    return IsPlainName(section) && !section.contains(u']');
}

bool IniContent::IsValidKey(QStringView key)
{
    // An '=' would split the key, and a leading '[' would make the line read as a header.
    return IsPlainName(key) && !key.contains(u'=') && !key.startsWith(u'[');
}

} // namespace platform
