// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/OutputCollisions.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

// One text per file: a link and its target, "a/../b" and "b" are the same file.
QString FileKey(const QString& path)
{
    // A file that exists yields its canonical path, with links resolved, so a link and its target
    // give the same key. canonicalFilePath is empty for a path that does not exist yet, and most
    // planned outputs do not exist.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // For such a path the key falls back to the absolute, cleaned path. For example "out/../x.mp4"
    // becomes "<current directory>/x.mp4".
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// "dir/Name" and ".mp4" of "dir/Name.mp4"; a dot in a folder's name or at a name's start is no extension.
std::pair<QString, QString> SplitExtension(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // One test covers three cases. No dot at all gives -1. A dot inside a folder name lies before
    // the last slash. A dot that starts the name lies at slash + 1. Traced: in "dir/Name.mp4" the
    // slash is at 3 and the dot at 8, giving "dir/Name" and ".mp4". In "dir.v/.hidden" the slash
    // is at 5 and the dot at 6, so there is no extension.
    if (dot <= slash + 1) {
        return {path, QString()};
    }
    return {path.left(dot), path.mid(dot)};
}

} // namespace

std::vector<int> FindOutputCollisions(const QStringList& inputs, const QStringList& outputs)
{
    QSet<QString> inputKeys;
    for (const QString& input : inputs) {
        inputKeys.insert(FileKey(input));
    }
    // The count finds shared outputs in one pass. Every row of a shared key is then flagged, not
    // only the later ones. For outputs a, b, a, rows 0 and 2 are returned.
    QHash<QString, int> outputCount;
    QStringList outputKeys;
    for (const QString& output : outputs) {
        outputKeys.append(FileKey(output));
        ++outputCount[outputKeys.back()];
    }
    std::vector<int> rows;
    for (int row = 0; row < outputKeys.size(); ++row) {
        const QString& key = outputKeys[row];
        if (inputKeys.contains(key) || outputCount.value(key) > 1) {
            rows.push_back(row);
        }
    }
    return rows;
}

QStringList NumberCollidingOutputs(const QStringList& inputs, const QStringList& outputs,
                                   const std::vector<int>& collidingRows,
                                   const std::function<bool(const QString& path)>& occupied)
{
    // Inputs and the outputs of rows that do not collide are reserved first. A numbered name can
    // therefore never hit an input or a row that keeps its name.
    QSet<QString> taken;
    for (const QString& input : inputs) {
        taken.insert(FileKey(input));
    }
    QSet<int> colliding(collidingRows.begin(), collidingRows.end());
    for (int row = 0; row < outputs.size(); ++row) {
        if (!colliding.contains(row)) {
            taken.insert(FileKey(outputs[row]));
        }
    }
    QStringList numbered = outputs;
    // Colliding rows are handled in list order. Each chosen name goes into taken, so the next
    // colliding row skips it. Two rows of "x.mp4" become "x_1.mp4" and "x_2.mp4".
    for (const int row : collidingRows) {
        const auto [stem, extension] = SplitExtension(outputs[row]);
        // Numbers are tried upward from 1 until a name is free in taken and, when occupied is
        // given, also on disk. An empty occupied function skips the disk check.
        for (int number = 1;; ++number) {
            QString candidate = stem + u'_' + QString::number(number) + extension;
            const QString key = FileKey(candidate);
            if (!taken.contains(key) && !(occupied && occupied(candidate))) {
                taken.insert(key);
                numbered[row] = std::move(candidate);
                break;
            }
        }
    }
    return numbered;
}
