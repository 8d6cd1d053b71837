// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CSubclassedCtrl.h"

#include <QAbstractButton>

// A button that looks like a link: its caption underlined in the link colour (the visited colour once it
// was used), a pointing hand over it, and its own tooltip. It keeps a target address and a prefix for it.
// Clicking it asks OnClicked; a click that it does not handle goes to its dialog as the button's command.
class CMFCLinkCtrl : public QAbstractButton, public CSubclassedCtrl
{
    Q_OBJECT

public:
    explicit CMFCLinkCtrl(QWidget* parent = nullptr);

    void SetURL(const QString& url) { m_strURL = url; }
    const QString& GetURL() const { return m_strURL; }
    void SetURLPrefix(const QString& prefix) { m_strPrefix = prefix; }
    const QString& GetURLPrefix() const { return m_strPrefix; }
    void SetTooltip(const QString& text) { setToolTip(text); }

    bool IsVisited() const { return m_bVisited; }
    void SetVisited(bool bVisited = true);
    bool IsHighlighted() const { return m_bHover; }

    // Leaves every click to the dialog.
    void SetDefaultClickProcess(bool bDefaultClickProcess) { m_bDefaultClickProcess = bDefaultClickProcess; }
    bool IsDefaultClickProcess() const { return m_bDefaultClickProcess; }

    // Takes the size its caption needs, keeping its top-left corner.
    void SizeToContent();

    void PreSubclassWindow() override {}

    QSize sizeHint() const override;

protected:
    // True when the click was handled here; false passes it on to the dialog.
    virtual bool OnClicked() { return false; }
    void ClearHover();

    void paintEvent(QPaintEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;

private:
    void Click();

    QString m_strURL;
    QString m_strPrefix;
    bool m_bVisited = false;
    bool m_bHover = false;
    bool m_bDefaultClickProcess = false;
};
