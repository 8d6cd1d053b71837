// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: console bytes in any chunking decode to the same text and give the same lines, replies,
// percentages and verdict as the same bytes in one piece; every line is whole (no line break inside) and no
// longer than the parser's limit.
#include "common/platform/Utf8ChunkDecoder.h"
#include "main/engine/output/LineSink.h"
#include "main/engine/output/OutputParser.h"
#include "resources/strings/MainStrings.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

class Lines : public ILineSink
{
public:
    void AppendLine(const QString& line) override { lines.append(line); }
    void ScrollToEnd() override {}

    QStringList lines;
};

struct Outcome
{
    QString decoded;
    QStringList lines;
    QList<int> percentages;
    int textErrors = 0;
    int failed = 0;
};

Outcome Feed(const QByteArray& bytes, qsizetype chunk, const QStringList& ownPaths)
{
    Outcome outcome;
    Lines sink;
    OutputParser parser(&sink, [&outcome](int percent) { outcome.percentages.append(percent); });
    parser.SetOwnPaths(ownPaths);
    Utf8ChunkDecoder decoder;
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        const qsizetype size = std::min(chunk, bytes.size() - at);
        const QString text = decoder.Decode(bytes.constData() + at, static_cast<std::size_t>(size));
        outcome.decoded += text;
        outcome.textErrors |= parser.OnOutputText(text);
    }
    const QString rest = decoder.Flush();
    outcome.decoded += rest;
    if (!rest.isEmpty()) {
        outcome.textErrors |= parser.OnOutputText(rest);
    }
    outcome.failed = parser.OnEndOfOutput();
    parser.ShowEnd(outcome.failed != 0 ? OutputEnd::Failed : OutputEnd::Finished);
    outcome.lines = sink.lines;
    return outcome;
}

} // namespace

// As the program at its start: the closing banner is one of its texts.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    platform::InstallStringTable(MainStringTable());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    // The first byte picks the chunk size, the second how often the rest is repeated (long lines need more
    // bytes than one input holds); a path of the run may be given as the rest's first line after "path:".
    const qsizetype chunk = 1 + data[0] % 97;
    const int repeats = 1 + data[1] % 24;
    const QByteArray once(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    QStringList ownPaths;
    if (once.startsWith("path:")) {
        const qsizetype end = once.indexOf('\n');
        ownPaths.append(QString::fromUtf8(once.mid(5, end < 0 ? -1 : end - 5)));
    }
    const QByteArray bytes = once.repeated(repeats);

    const Outcome whole = Feed(bytes, std::max<qsizetype>(bytes.size(), 1), ownPaths);
    const Outcome chunked = Feed(bytes, chunk, ownPaths);
    Require(chunked.decoded == whole.decoded);
    Require(chunked.lines == whole.lines);
    Require(chunked.percentages == whole.percentages);
    Require(chunked.textErrors == whole.textErrors);
    Require(chunked.failed == whole.failed);

    for (const int percent : whole.percentages) {
        Require(percent >= -1 && percent <= 100);
    }
    for (const QString& line : whole.lines) {
        Require(!line.contains(u'\n') && !line.contains(u'\r'));
        Require(line.size() <= OutputParser::kMaxLineLength);
    }
    // The closing banner ends every run, and names its verdict.
    Require(whole.lines.size() >= 3);
    Require(whole.lines.last().isEmpty());
    Require(whole.lines[whole.lines.size() - 2] == (whole.failed != 0
                                                        ? QStringLiteral("************** Fehler **************")
                                                        : QStringLiteral("************** Fertig **************")));
    return 0;
}
