// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

// Two arrow buttons attached to the edit before them (the buddy): each click, and the arrow keys in the
// edit, move the edit's number by one within the range and write it into the edit.
class UpDownCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownCtrl(QWidget* parent = nullptr);
    ~UpDownCtrl() override;

    void SetBuddy(QLineEdit* pBuddy);
    QLineEdit* GetBuddy() const;
    void SetRange(int nLower, int nUpper);
    int GetLower() const { return m_nLower; }
    int GetUpper() const { return m_nUpper; }

    // One step up (+1) or down (-1), as a click on an arrow does.
    void Step(int nDelta);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QPointer<QLineEdit> m_pBuddy;
    QToolButton* m_pUp;
    QToolButton* m_pDown;
    int m_nLower = 0;
    int m_nUpper = 100;
};
