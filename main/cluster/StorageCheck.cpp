// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/cluster/StorageCheck.h"

#include "common/platform/ChildProcess.h"
#include "common/platform/StringTable.h"
#include "common/platform/Utf8ChunkDecoder.h"
#include "common/platform/WakeSignal.h"
#include "resources/MainStringIds.h"

#include <QRegularExpression>

namespace {

// $1 the converter, $2 the number of output folders, then the folders, then the inputs. A folder counts as
// writable when a file can be made in it (and is removed again): that holds on every file system, whatever
// its access rules. The end marker tells a finished check from a step that never ran.
constexpr char16_t kCheckScript[] =
    u"conv=$1; folders=$2; shift 2; i=0\n"
    u"if [ ! -x \"$conv\" ] || [ -d \"$conv\" ]; then echo 'kestrix-check X 0'; fi\n"
    u"for p do\n"
    u"  if [ \"$i\" -lt \"$folders\" ]; then\n"
    u"    probe=\"$p/.kestrix-check-$$\"\n"
    u"    if ( : >\"$probe\" ) 2>/dev/null; then rm -f -- \"$probe\"; else echo \"kestrix-check W $i\"; fi\n"
    u"  elif [ ! -r \"$p\" ] || [ -d \"$p\" ]; then echo \"kestrix-check R $((i - folders))\"; fi\n"
    u"  i=$((i + 1))\n"
    u"done\n"
    u"echo kestrix-check-end\n";

// How many names of one kind the message lists.
constexpr int kListedNames = 8;
// How much of Slurm's text a refused check shows.
constexpr int kShownSlurmLines = 12;

// The first kListedNames names, each indented two blanks, then one line telling how many more
// there are: 11 indexes give 8 names and a line with 3 in place of "%d"; an index outside the list
// gives an empty name.
QString ListNames(const QStringList& all, const std::vector<int>& indexes)
{
    QStringList lines;
    for (std::size_t k = 0; k < indexes.size() && k < static_cast<std::size_t>(kListedNames); ++k) {
        lines.append(QStringLiteral("  ") + all.value(indexes[k]));
    }
    if (indexes.size() > static_cast<std::size_t>(kListedNames)) {
        lines.append(platform::LoadString(IDS_INEXACT_NAMES_MORE)
                         .replace(QLatin1String("%d"),
                                  QString::number(indexes.size() - static_cast<std::size_t>(kListedNames))));
    }
    return lines.join(u'\n');
}

} // namespace

QStringList StorageCheckArguments(const QStringList& srunPrefix, const StorageCheckPaths& paths)
{
    // After the prefix comes "/bin/sh -c SCRIPT"; "kestrix-check" becomes $0, the converter $1 and
    // the folder count $2. The folders must precede the inputs, because the script treats the
    // first $2 paths as folders and counts input indexes from there.
    QStringList arguments = srunPrefix;
    arguments << QStringLiteral("/bin/sh") << QStringLiteral("-c") << QString::fromUtf16(kCheckScript)
              << QStringLiteral("kestrix-check") << paths.csConverter << QString::number(paths.outputFolders.size());
    arguments.append(paths.outputFolders);
    arguments.append(paths.inputs);
    return arguments;
}

StorageCheckResult ParseStorageCheck(const QString& consoleText)
{
    StorageCheckResult result;
    result.csConsoleText = consoleText;
    // Only whole lines of the marker form count, an optional carriage return allowed, so srun's
    // own lines are skipped.
    static const QRegularExpression finding(QStringLiteral("^kestrix-check ([XRW]) (\\d+)\\r?$"),
                                            QRegularExpression::MultilineOption);
    for (auto it = finding.globalMatch(consoleText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The captured index is the position within its own list: the script has already
        // subtracted the folder count from the inputs' indexes.
        const int index = match.captured(2).toInt();
        switch (match.captured(1).at(0).unicode()) {
        case u'X':
            result.bConverterMissing = true;
            break;
        case u'R':
            result.unreadableInputs.push_back(index);
            break;
        // The only letter left after X and R is W.
        default:
            result.unwritableFolders.push_back(index);
            break;
        }
    }
    static const QRegularExpression end(QStringLiteral("^kestrix-check-end\\r?$"), QRegularExpression::MultilineOption);
    // Completed only when the end marker line is present, so output cut off before the end reports
    // nothing as passed.
    result.bCompleted = end.match(consoleText).hasMatch();
    return result;
}

StorageCheckResult RunStorageCheck(const QStringList& srunPrefix, const StorageCheckPaths& paths)
{
    platform::ChildProcess child;
    QString text;
    // When the pipe or the start fails, the text stays empty and the parsed result is not
    // completed.
    if (child.OpenPipe() && child.Start(StorageCheckArguments(srunPrefix, paths)) == 0) {
        child.CloseWriteEnd();
        const platform::WakeSignal never;
        Utf8ChunkDecoder decoder;
        char buffer[4096];
        bool ended = false;
        // Reading goes on until Read reports the end of the output or the wait returns anything
        // but Readable.
        while (!ended && child.WaitForOutput(never) == platform::ChildProcess::Wait::Readable) {
            const std::size_t count = child.Read(buffer, sizeof buffer, &ended);
            // The text is decoded one chunk at a time, and the decoder is flushed after the last
            // chunk.
            text += decoder.Decode(buffer, count);
        }
        text += decoder.Flush();
        // The child is waited for before the text is parsed.
        child.WaitForExit(never);
    }
    return ParseStorageCheck(text);
}

QString StorageCheckMessage(const StorageCheckPaths& paths, const StorageCheckResult& result)
{
    if (result.Passed()) {
        return QString();
    }
    if (!result.bCompleted) {
        QStringList lines =
            result.csConsoleText.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
        if (lines.size() > kShownSlurmLines) {
            lines = lines.mid(lines.size() - kShownSlurmLines);
        }
        return platform::LoadString(IDS_CLUSTER_CHECK_FAILED).replace(QLatin1String("%s"), lines.join(u'\n'));
    }
    // Each kind found adds its heading after a blank line, followed by its names.
    QString message = platform::LoadString(IDS_CLUSTER_PATHS_UNSEEN);
    if (result.bConverterMissing) {
        message += QStringLiteral("\n\n") + platform::LoadString(IDS_CLUSTER_CONVERTER_UNSEEN) +
                   QStringLiteral("\n  ") + paths.csConverter;
    }
    if (!result.unreadableInputs.empty()) {
        message += QStringLiteral("\n\n") + platform::LoadString(IDS_CLUSTER_INPUTS_UNSEEN) + u'\n' +
                   ListNames(paths.inputs, result.unreadableInputs);
    }
    if (!result.unwritableFolders.empty()) {
        message += QStringLiteral("\n\n") + platform::LoadString(IDS_CLUSTER_FOLDERS_UNSEEN) + u'\n' +
                   ListNames(paths.outputFolders, result.unwritableFolders);
    }
    return message;
}
