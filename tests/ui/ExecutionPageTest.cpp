// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parameters sheet's page "Ausführung": this machine or a Slurm cluster, with the settings file behind it.
#include "tests/ui/UiTestResources.h"

#include "common/ui/DataExchangeNumbers.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CParameter.h"
#include "resources/MainIds.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The four fields used only for a cluster run; they are expected to stay disabled until the
// cluster choice is checked.
constexpr int kClusterFields[] = {IDC_PARTITION, IDC_SRUN_OPTIONS, IDC_CPUS_PER_RUN, IDC_CLUSTER_PARALLEL};

// Each test gets its own settings file in a fresh temporary directory. So each test starts from
// defaults, and its saves are seen by no other test.
class ExecutionPageTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // Set after the base SetUp, so the path is in place before any sheet reads settings.
        SetSettingsFilePath(m_dir.filePath(QStringLiteral("Kestrix.ini")));
    }

    QString IniText() const
    {
        // A file that cannot be opened, such as one not yet written, reads as an empty string.
        QFile file(SettingsFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Types like a user: select all, delete, then key clicks, so the page gets the same edit
    // notifications as from the keyboard. A failing ASSERT_NE returns from this helper only.
    static void Type(CDialog& page, int nID, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(page.GetDlgItem(nID));
        ASSERT_NE(edit, nullptr) << nID;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    static void Click(CDialog& page, int nID)
    {
        auto* button = qobject_cast<QAbstractButton*>(page.GetDlgItem(nID));
        ASSERT_NE(button, nullptr) << nID;
        // Clicks near the left end at half height instead of at the button's centre.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
    }

    static void Press(CPropertySheet& sheet, int nID) { QTest::mouseClick(sheet.GetDlgItem(nID), Qt::LeftButton); }

    QTemporaryDir m_dir;
};

TEST_F(ExecutionPageTest, ThisMachineIsTheDefaultAndTheClusterFieldsWaitForTheirChoice)
{
    // Opened on the execution page, so that page is the visible one after Create.
    CParameter sheet(nullptr, CParameter::kPageExecution);
    sheet.Create();
    CPageAusfuehrung& page = sheet.ExecutionPage();
    EXPECT_EQ(page.GetTitle(), QStringLiteral("Ausführung"));
    EXPECT_TRUE(page.isVisible());
    // The defaults without a settings file are this machine, an empty partition, 2 CPUs per
    // conversion and 20 parallel runs.
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_RUN_LOCAL), 1);
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_RUN_CLUSTER), 0);
    EXPECT_EQ(qobject_cast<QAbstractButton*>(page.GetDlgItem(IDC_RUN_CLUSTER))->text(),
              QStringLiteral("Im Slurm-Cluster (jede Konvertierung als Job-Schritt mit srun)"));
    EXPECT_EQ(page.GetDlgItemText(IDC_PARTITION), QString());
    EXPECT_EQ(page.GetDlgItemText(IDC_CPUS_PER_RUN), QStringLiteral("2"));
    EXPECT_EQ(page.GetDlgItemText(IDC_CLUSTER_PARALLEL), QStringLiteral("20"));
    // Each field is named by its label for screen readers.
    EXPECT_EQ(page.GetDlgItem(IDC_PARTITION)->accessibleName(),
              QStringLiteral("Partition (leer = Standard des Clusters)"));
    EXPECT_EQ(page.GetDlgItem(IDC_SRUN_OPTIONS)->accessibleName(), QStringLiteral("Weitere Optionen für srun"));
    EXPECT_EQ(page.GetDlgItem(IDC_CPUS_PER_RUN)->accessibleName(), QStringLiteral("CPUs pro Konvertierung"));
    EXPECT_EQ(page.GetDlgItem(IDC_CLUSTER_PARALLEL)->accessibleName(),
              QStringLiteral("Anzahl der parallelen Konvertierungen (1 bis 500)"));
    for (const int nID : kClusterFields) {
        EXPECT_FALSE(page.GetDlgItem(nID)->isEnabled()) << nID;
    }
    // Choosing the cluster enables its fields and counts as a change, which enables Apply.
    Click(page, IDC_RUN_CLUSTER);
    for (const int nID : kClusterFields) {
        EXPECT_TRUE(page.GetDlgItem(nID)->isEnabled()) << nID;
    }
    EXPECT_TRUE(sheet.GetDlgItem(CPropertySheet::ID_APPLY_NOW)->isEnabled());
}

TEST_F(ExecutionPageTest, ApplyWritesASectionOfItsOwnAndTheNextOpeningShowsIt)
{
    {
        // The surrounding scope destroys this sheet before the file is read back.
        CParameter sheet(nullptr, CParameter::kPageExecution);
        sheet.Create();
        CPageAusfuehrung& page = sheet.ExecutionPage();
        Click(page, IDC_RUN_CLUSTER);
        // The blanks around the partition are dropped on saving, while the quotes in the srun
        // options are written as typed.
        Type(page, IDC_PARTITION, QStringLiteral(" render "));
        Type(page, IDC_SRUN_OPTIONS, QStringLiteral("--mem=2G --comment=\"Kestrix Stapel\""));
        Type(page, IDC_CPUS_PER_RUN, QStringLiteral("8"));
        // 500 is the top of the parallel range and is accepted.
        Type(page, IDC_CLUSTER_PARALLEL, QStringLiteral("500"));
        MessageBoxRecorder boxes;
        Press(sheet, CPropertySheet::IDOK);
        EXPECT_TRUE(boxes.Texts().isEmpty());
        EXPECT_FALSE(sheet.isVisible());
    }
    // Only the page's own section is written, with the section name spelled without an umlaut.
    EXPECT_EQ(IniText(), QStringLiteral("[Ausfuehrung]\nSlurmCluster=1\nPartition=render\nSrunOptionen=--mem=2G "
                                        "--comment=\"Kestrix Stapel\"\nCPUsProKonvertierung=8\nParallelCluster=500\n"));

    CParameter sheet(nullptr, CParameter::kPageExecution);
    sheet.Create();
    CPageAusfuehrung& page = sheet.ExecutionPage();
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_RUN_CLUSTER), 1);
    EXPECT_EQ(page.GetDlgItemText(IDC_PARTITION), QStringLiteral("render"));
    EXPECT_EQ(page.GetDlgItemText(IDC_CLUSTER_PARALLEL), QStringLiteral("500"));
    EXPECT_TRUE(page.GetDlgItem(IDC_PARTITION)->isEnabled());
    EXPECT_FALSE(sheet.GetDlgItem(CPropertySheet::ID_APPLY_NOW)->isEnabled()) << "showing values is no change";
}

TEST_F(ExecutionPageTest, RangeChecksOfTheNumberFields)
{
    struct Case
    {
        const char* cpus;
        const char* parallel;
        QString message; // empty: accepted
        int focusId;
    };
    // CPUs per conversion range from 1 to 1024 and parallel runs from 1 to 500, both ends
    // inclusive. The last case has both at their maximum and passes.
    const Case cases[] = {
        {"0", "10", ui::RangeMessage(1, 1024), IDC_CPUS_PER_RUN},
        {"2", "501", ui::RangeMessage(1, 500), IDC_CLUSTER_PARALLEL},
        {"2", "0", ui::RangeMessage(1, 500), IDC_CLUSTER_PARALLEL},
        {"1024", "500", QString(), 0},
    };
    for (const Case& c : cases) {
        // Removing the file for each case makes the nothing-saved check refer to this case's OK
        // press alone.
        QFile::remove(SettingsFilePath());
        CParameter sheet(nullptr, CParameter::kPageExecution);
        sheet.Create();
        CPageAusfuehrung& page = sheet.ExecutionPage();
        Click(page, IDC_RUN_CLUSTER);
        Type(page, IDC_CPUS_PER_RUN, QString::fromUtf8(c.cpus));
        Type(page, IDC_CLUSTER_PARALLEL, QString::fromUtf8(c.parallel));
        MessageBoxRecorder boxes;
        Press(sheet, CPropertySheet::IDOK);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.Texts().isEmpty()) << c.cpus << " " << c.parallel;
            // Saved values are read back as numbers, not as the typed text.
            EXPECT_EQ(ReadSetting(settings::kCpusPerRun), QString::fromUtf8(c.cpus).toInt());
            EXPECT_EQ(ReadSetting(settings::kClusterParallel), QString::fromUtf8(c.parallel).toInt());
        } else {
            EXPECT_EQ(boxes.Texts(), QStringList{c.message}) << c.cpus << " " << c.parallel;
            EXPECT_TRUE(sheet.isVisible()) << "the sheet stays open";
            // The page moves the focus to the field whose range check failed.
            EXPECT_EQ(page.focusWidget(), page.GetDlgItem(c.focusId)) << c.cpus << " " << c.parallel;
            EXPECT_FALSE(QFile::exists(SettingsFilePath())) << "nothing saved";
        }
    }
}

} // namespace
