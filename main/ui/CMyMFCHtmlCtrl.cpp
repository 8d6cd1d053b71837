#include "main/ui/CMyMFCHtmlCtrl.h"

#include "main/ui/BuildSettings.h"

CMyMFCHtmlCtrl::CMyMFCHtmlCtrl(QWidget* parent) : CMyMFCLinkCtrl(parent) {}

void CMyMFCHtmlCtrl::PreSubclassWindow()
{
    const QString address = ui::WebPageAddress();
    setText(address);
    SetURL(address);
    SetTooltip(QStringLiteral("Zur Software Seite."));
    SizeToContent();
}
