#pragma once

#include "common/ui/CMyMFCLinkCtrl.h"

// The link to the program's web page.
class CMyMFCHtmlCtrl : public CMyMFCLinkCtrl
{
    Q_OBJECT

public:
    explicit CMyMFCHtmlCtrl(QWidget* parent = nullptr);

    void PreSubclassWindow() override;
};
