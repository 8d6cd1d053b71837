// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/cluster/StorageCheck.h"
#include "common/platform/StringTable.h"
#include "resources/strings/MainStrings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The messages come from the program's string table.
class MainStringsEnvironment : public testing::Environment
{
public:
    // The environment is registered during static initialization, so the string table is installed
    // before any test builds a message.
    void SetUp() override { platform::InstallStringTable(MainStringTable()); }
};
testing::Environment* const kMainStrings = testing::AddGlobalTestEnvironment(new MainStringsEnvironment);

// Creates an empty file; the file closes when it leaves scope.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The check's script run here without srun: what a node would run.
class StorageCheckHere : public testing::Test
{
protected:
    // The converter is /bin/true, which exists and runs; the four inputs hold a blank, a command
    // substitution, a line break and a leading dash, and the output folder's name holds a blank.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_paths.csConverter = QStringLiteral("/bin/true");
        // Names a shell would take apart, and one with a line break.
        for (const char* name : {"a b.mts", "$(touch pwned).mp4", "zeile\nzwei.wav", "-n.mp3"}) {
            const QString path = m_dir.filePath(QString::fromUtf8(name));
            Touch(path);
            m_paths.inputs.append(path);
        }
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("aus gabe")));
        m_paths.outputFolders.append(m_dir.filePath(QStringLiteral("aus gabe")));
    }

    QTemporaryDir m_dir;
    StorageCheckPaths m_paths;
};

TEST_F(StorageCheckHere, PassesWhenEverythingIsThere)
{
    // An empty first argument runs the check's script right here instead of through srun.
    const StorageCheckResult result = RunStorageCheck(QStringList(), m_paths);
    EXPECT_TRUE(result.Passed()) << result.csConsoleText.toStdString();
    EXPECT_TRUE(StorageCheckMessage(m_paths, result).isEmpty());
    // Nothing of a name ran, and the folder's probe file is gone again.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("pwned"))));
    // The check writes a probe into the output folder; afterwards the folder must hold no entry at
    // all, hidden ones included.
    EXPECT_TRUE(
        QDir(m_paths.outputFolders[0]).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(StorageCheckHere, NamesEveryPathItCannotSee)
{
    // Faults: a converter that does not exist, a missing input inserted at index 1, the folder
    // itself appended as an input, and a second output folder that does not exist.
    m_paths.csConverter = m_dir.filePath(QStringLiteral("kein-ffmpeg"));
    m_paths.inputs.insert(1, m_dir.filePath(QStringLiteral("fehlt.mts")));
    m_paths.inputs.append(m_dir.path()); // a folder is no input file
    m_paths.outputFolders.append(m_dir.filePath(QStringLiteral("nicht/da")));

    const StorageCheckResult result = RunStorageCheck(QStringList(), m_paths);
    ASSERT_TRUE(result.bCompleted) << result.csConsoleText.toStdString();
    EXPECT_TRUE(result.bConverterMissing);
    // Indices refer to the changed lists: 0 "a b.mts", 1 "fehlt.mts", 2 to 4 the other names, 5
    // the folder; the unwritable folder is index 1 after "aus gabe".
    EXPECT_EQ(result.unreadableInputs, (std::vector<int>{1, 5}));
    EXPECT_EQ(result.unwritableFolders, (std::vector<int>{1}));

    const QString dir = m_dir.path();
    // The message names the converter, then the inputs, then the folders, each path on its own
    // line indented by two spaces.
    EXPECT_EQ(StorageCheckMessage(m_paths, result),
              QStringLiteral("Die Knoten des Slurm-Clusters sehen nicht alle Dateien unter denselben Pfaden wie "
                             "dieser Rechner.\nEs wurde keine Konvertierung gestartet.\n\n"
                             "Der Konverter ist auf den Knoten nicht ausführbar:\n  ") +
                  dir + QStringLiteral("/kein-ffmpeg\n\nDiese Eingabedateien sind auf den Knoten nicht lesbar:\n  ") +
                  dir + QStringLiteral("/fehlt.mts\n  ") + dir +
                  QStringLiteral("\n\nIn diese Ausgabeverzeichnisse können die Knoten nicht schreiben:\n  ") + dir +
                  QStringLiteral("/nicht/da"));
}

// Of 11 unreadable inputs the message names the first eight, 0 to 7, and counts the remaining 3.
TEST(StorageCheckMessage, ListsAFewNamesAndCountsTheRest)
{
    StorageCheckPaths paths;
    StorageCheckResult result;
    result.bCompleted = true;
    for (int k = 0; k < 11; ++k) {
        paths.inputs.append(QStringLiteral("/daten/%1.mts").arg(k));
        result.unreadableInputs.push_back(k);
    }
    paths.outputFolders.append(QStringLiteral("/daten"));
    const QString message = StorageCheckMessage(paths, result);
    EXPECT_TRUE(message.endsWith(QStringLiteral("  /daten/7.mts\n... und 3 weitere"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("/daten/8.mts")));
}

TEST(StorageCheckMessage, AStepThatNeverRanShowsSlurmsWords)
{
    const QString slurm =
        QStringLiteral("srun: error: Unable to allocate resources: Invalid partition name specified\n");
    StorageCheckPaths paths;
    paths.inputs.append(QStringLiteral("/daten/a.mts"));
    // Slurm's error text alone, without the check's own output, parses as not completed; the
    // message then quotes Slurm's words without the trailing line break.
    const StorageCheckResult result = ParseStorageCheck(slurm);
    EXPECT_FALSE(result.bCompleted);
    EXPECT_EQ(StorageCheckMessage(paths, result),
              QStringLiteral("Die Prüfung der Pfade im Slurm-Cluster konnte nicht laufen.\nEs wurde keine "
                             "Konvertierung gestartet.\n\nMeldung von Slurm:\nsrun: error: Unable to allocate "
                             "resources: Invalid partition name specified"));
}

} // namespace
