#include "main/ui/CMyMFCEmailCtrl.h"

#include "main/ui/BuildSettings.h"

CMyMFCEmailCtrl::CMyMFCEmailCtrl(QWidget* parent) : CMyMFCLinkCtrl(parent) {}

void CMyMFCEmailCtrl::PreSubclassWindow()
{
    const QString address = ui::SupportEmailAddress();
    setText(address);
    SetURL(QStringLiteral("mailto:") + address +
           QStringLiteral("?subject=Hier den Betreff eintragen&body=Hier die Hinweise oder Wünsche eintragen."));
    SetTooltip(QStringLiteral("Hinweise oder Wünsche für das Programm an '") + address + QStringLiteral("' senden."));
    SizeToContent();
}
