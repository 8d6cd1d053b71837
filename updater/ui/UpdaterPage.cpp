// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/ui/UpdaterPage.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "common/platform/UiThread.h"
#include "resources/UpdaterIds.h"
#include "updater/logic/UpdateChannel.h"

#include <QPainter>
#include <QPointer>
#include <QProgressBar>

UpdaterPage::UpdaterPage(int nIDTemplate, UpdateChannel& channel, CMyStaticTitel& titel,
                         const UpdaterSettings& settings, QWidget* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_channel(channel), m_titel(titel), m_settings(settings)
{}

void UpdaterPage::paintEvent(QPaintEvent* pEvent)
{
    // The base dialog paints first; the frame is drawn on top of it.
    CDialog::paintEvent(pEvent);
    // The black frame of the template's frame control around the page.
    QPainter painter(this);
    painter.setPen(Qt::black);
    // Shrunk by one pixel because a one-pixel rectangle covers width + 1 columns; without this the
    // right and bottom lines would fall outside the page.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void UpdaterPage::SetBusy(bool bBusy)
{
    // Held in an atomic, so a read from another thread sees a whole value.
    m_bBusy = bBusy ? 1 : 0;
    SetDlgItemText(platform::IDCANCEL, platform::LoadString(bBusy ? IDS_CANCEL : IDS_CLOSE_WINDOW));
}

bool UpdaterPage::AskCancel()
{
    platform::MessageBoxRequest ask;
    ask.text = platform::LoadString(IDS_ASK_CANCEL);
    ask.buttons = platform::MsgButtons::YesNo;
    ask.icon = platform::MsgIcon::Question;
    // No is the default answer, so pressing Enter does not cancel.
    ask.defaultAnswer = platform::IDNO;
    return platform::ShowMessageBox(ask) == platform::IDYES;
}

void UpdaterPage::CloseUpdater()
{
    // The delete request goes out before the signal; the dialog answers CloseRequested by ending
    // itself.
    m_channel.RequestDelete();
    Q_EMIT CloseRequested();
}

QProgressBar* UpdaterPage::CreateProgressBar()
{
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    // The new bar takes the place and geometry of the template's progress control.
    SubclassDlgItem(IDC_PROGRESS, bar);
    bar->setAccessibleName(platform::LoadString(IDS_PROGRESS_NAME));
    bar->setValue(0);
    return bar;
}

void UpdaterPage::Post(std::function<void()> change)
{
    QPointer<UpdaterPage> self(this);
    platform::PostToUiThread([self, change = std::move(change)] {
        if (self) {
            // change runs on the UI thread only if the page still exists by then; otherwise it is
            // dropped unrun.
            change();
        }
    });
}
