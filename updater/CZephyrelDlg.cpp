/*
 * Builds the updater dialog: a bold title strip on a white background shows the searching text at
 * the top, and the window stays above other windows.
 */
#include "updater/CZephyrelDlg.h"

#include "common/platform/StringTable.h"
#include "resources/UpdaterIds.h"

#include <QLabel>
#include <QVBoxLayout>

CZephyrelDlg::CZephyrelDlg(QWidget* parent) : QDialog(parent), m_pTitel(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Software-Update"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    m_pTitel->setText(platform::LoadString(IDS_SEARCHING));
    QFont bold = m_pTitel->font();
    bold.setBold(true);
    m_pTitel->setFont(bold);
    m_pTitel->setAutoFillBackground(true);
    m_pTitel->setStyleSheet(QStringLiteral("background: white; padding: 3px;"));
    layout->addWidget(m_pTitel);
    // The stretch takes the remaining height, so the title keeps only its own height at the top.
    layout->addStretch();
    resize(480, 325);
}
