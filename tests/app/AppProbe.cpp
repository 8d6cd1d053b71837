// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the built Kestrix with LD_PRELOAD, so that a test can drive and watch the real program from
// outside. It writes "kind<TAB>text" lines to the file named by KESTRIX_PROBE_OUT:
//   rows    the input paths of the list, joined by "|", each time the list changes
//   away    a window of the probe's own has taken the front from the main window
//   front   the main window became the active one again
//   started the batch was started
//   status  "row<TAB>text" each time a row's status changes
//   asked   the text of a question the probe answered
// With KESTRIX_PROBE_PROFILE ("group<TAB>profile") it chooses that profile once the list has rows and
// starts the batch, as the user does with the start button. With KESTRIX_PROBE_ANSWER (a button's text) it
// presses that button in every question that has one, as the user would.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

constexpr char kIdProperty[] = "dlgCtrlId";
constexpr int kInputList = 1003;
constexpr int kProfile = 1004;
constexpr int kProfileGroup = 1018;
constexpr int kStart = 1027;
constexpr int kStatusColumn = 0;
constexpr int kInputPathColumn = 1;

void Write(const QString& line)
{
    static QFile file(qEnvironmentVariable("KESTRIX_PROBE_OUT"));
    if (!file.isOpen() && !file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return;
    }
    file.write((line + u'\n').toUtf8());
    file.flush();
}

template <typename T> T* Control(QWidget* pMain, int nId)
{
    for (T* pWnd : pMain->findChildren<T*>()) {
        if (pWnd->property(kIdProperty).toInt() == nId) {
            return pWnd;
        }
    }
    return nullptr;
}

QWidget* MainWindow()
{
    for (QWidget* pWnd : QApplication::topLevelWidgets()) {
        if (pWnd->isVisible() && Control<QAbstractItemView>(pWnd, kInputList) != nullptr) {
            return pWnd;
        }
    }
    return nullptr;
}

class Watcher : public QObject
{
public:
    explicit Watcher(QWidget* pMain) : m_pMain(pMain) {}

    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pObject == m_pMain && pEvent->type() == QEvent::WindowDeactivate && !m_bAway) {
            m_bAway = true;
            Write(QStringLiteral("away\t1"));
        } else if (pObject == m_pMain && pEvent->type() == QEvent::WindowActivate && m_bAway) {
            Write(QStringLiteral("front\t1"));
        }
        return false;
    }

    QWidget* m_pMain;
    bool m_bAway = false;
};

void WriteRows(QAbstractItemView* pView)
{
    QStringList paths;
    const QAbstractItemModel* pModel = pView->model();
    for (int nRow = 0; nRow < pModel->rowCount(); ++nRow) {
        paths.append(pModel->index(nRow, kInputPathColumn).data().toString());
    }
    Write(QStringLiteral("rows\t") + paths.join(u'|'));
}

void WriteStatus(const QAbstractItemModel* pModel, int nFirst, int nLast)
{
    for (int nRow = nFirst; nRow <= nLast; ++nRow) {
        Write(QStringLiteral("status\t%1\t").arg(nRow) + pModel->index(nRow, kStatusColumn).data().toString());
    }
}

// Presses the button named by KESTRIX_PROBE_ANSWER in any question shown, once per question.
void AnswerQuestions()
{
    const QString answer = qEnvironmentVariable("KESTRIX_PROBE_ANSWER");
    if (answer.isEmpty()) {
        return;
    }
    for (QWidget* pWnd : QApplication::topLevelWidgets()) {
        auto* pDialog = qobject_cast<QDialog*>(pWnd);
        if (pDialog == nullptr || !pDialog->isVisible() || pDialog->property("probeAnswered").toBool()) {
            continue;
        }
        for (QAbstractButton* pButton : pDialog->findChildren<QAbstractButton*>()) {
            if (pButton->isVisible() && pButton->text().remove(u'&') == answer) {
                pDialog->setProperty("probeAnswered", true);
                QStringList texts;
                for (const QLabel* pLabel : pDialog->findChildren<QLabel*>()) {
                    texts.append(pLabel->text());
                }
                Write(QStringLiteral("asked\t") + texts.join(u' ').simplified());
                QTimer::singleShot(0, pButton, &QAbstractButton::click);
                break;
            }
        }
    }
}

void StartBatch(QWidget* pMain)
{
    const QStringList choice = qEnvironmentVariable("KESTRIX_PROBE_PROFILE").split(u'\t');
    if (choice.size() != 2) {
        return;
    }
    for (const auto& [nId, text] : {std::pair{kProfileGroup, choice[0]}, std::pair{kProfile, choice[1]}}) {
        auto* pBox = Control<QComboBox>(pMain, nId);
        const int index = pBox == nullptr ? -1 : pBox->findText(text);
        if (index < 0) {
            Write(QStringLiteral("error\tno ") + text);
            return;
        }
        pBox->setCurrentIndex(index);
        Q_EMIT pBox->activated(index);
    }
    if (auto* pButton = Control<QAbstractButton>(pMain, kStart)) {
        pButton->click();
        Write(QStringLiteral("started\t1"));
    }
}

void Probe(int nTriesLeft)
{
    QWidget* pMain = MainWindow();
    if (pMain == nullptr) {
        if (nTriesLeft > 0) {
            QTimer::singleShot(20, qApp, [nTriesLeft] { Probe(nTriesLeft - 1); });
        }
        return;
    }
    auto* pView = Control<QAbstractItemView>(pMain, kInputList);
    auto* pWatcher = new Watcher(pMain);
    pWatcher->setParent(pMain);
    pMain->installEventFilter(pWatcher);
    const auto changed = [pView] { WriteRows(pView); };
    QObject::connect(pView->model(), &QAbstractItemModel::rowsInserted, pMain, changed);
    QObject::connect(pView->model(), &QAbstractItemModel::modelReset, pMain, changed);
    QObject::connect(pView->model(), &QAbstractItemModel::dataChanged, pMain,
                     [pView](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                         if (topLeft.column() <= kStatusColumn && bottomRight.column() >= kStatusColumn) {
                             WriteStatus(pView->model(), topLeft.row(), bottomRight.row());
                         }
                     });
    WriteRows(pView);
    // A window of the probe's own takes the front, so that handing it back shows.
    auto* pOther = new QWidget(nullptr, Qt::Tool);
    pOther->resize(50, 50);
    pOther->show();
    pOther->activateWindow();
    // Also when the main window had not been the active one yet.
    auto* pAway = new QTimer(pMain);
    QObject::connect(pAway, &QTimer::timeout, pMain, [pWatcher, pOther, pAway] {
        if (!pWatcher->m_bAway && QApplication::activeWindow() == pOther) {
            pWatcher->m_bAway = true;
            Write(QStringLiteral("away\t1"));
        }
        if (pWatcher->m_bAway) {
            pAway->stop();
        }
    });
    pAway->start(50);
    if (pView->model()->rowCount() > 0) {
        QTimer::singleShot(0, pMain, [pMain] { StartBatch(pMain); });
    }
}

void ScheduleProbe()
{
    QTimer::singleShot(0, qApp, [] { Probe(500); });
    // Questions may come before the main window shows (a start that finds an unfinished batch).
    auto* pAnswers = new QTimer(qApp);
    QObject::connect(pAnswers, &QTimer::timeout, qApp, AnswerQuestions);
    pAnswers->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleProbe)
