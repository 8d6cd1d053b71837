// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/UpDownCtrl.h"

#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "resources/SharedStringIds.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

// Both buttons are children of this widget, so Qt deletes them with it.
UpDownCtrl::UpDownCtrl(QWidget* parent) : QWidget(parent), m_pUp(new QToolButton(this)), m_pDown(new QToolButton(this))
{
    m_pUp->setArrowType(Qt::UpArrow);
    m_pDown->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {m_pUp, m_pDown}) {
        // Holding a button down repeats its clicked signal and so keeps stepping; without focus
        // the buttons leave the keyboard focus in the edit.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    // Generic names until SetBuddy finds an edit with a name of its own to put into them.
    m_pUp->setAccessibleName(platform::LoadString(IDS_SHARED_STEP_UP));
    m_pDown->setAccessibleName(platform::LoadString(IDS_SHARED_STEP_DOWN));
    connect(m_pUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Step(-1); });
}

UpDownCtrl::~UpDownCtrl() = default;

QLineEdit* UpDownCtrl::GetBuddy() const
{
    return m_pBuddy;
}

void UpDownCtrl::SetBuddy(QLineEdit* pBuddy)
{
    // The filter is taken off the previous edit first, so its arrow keys no longer step this
    // control.
    if (m_pBuddy != nullptr) {
        m_pBuddy->removeEventFilter(this);
    }
    m_pBuddy = pBuddy;
    if (m_pBuddy != nullptr) {
        m_pBuddy->installEventFilter(this);
        const QString name = m_pBuddy->accessibleName();
        // An edit without an accessible name leaves the buttons' names as they are.
        if (!name.isEmpty()) {
            m_pUp->setAccessibleName(platform::LoadString(IDS_SHARED_STEP_UP_OF).arg(name));
            m_pDown->setAccessibleName(platform::LoadString(IDS_SHARED_STEP_DOWN_OF).arg(name));
        }
    }
}

void UpDownCtrl::SetRange(int nLower, int nUpper)
{
    // Bounds given the wrong way round are swapped: SetRange(10, 0) makes the range 0 to 10.
    m_nLower = std::min(nLower, nUpper);
    m_nUpper = std::max(nLower, nUpper);
}

void UpDownCtrl::Step(int nDelta)
{
    // Nothing happens without an edit, while the control is disabled, or when the edit is
    // read-only.
    if (m_pBuddy == nullptr || !isEnabled() || m_pBuddy->isReadOnly()) {
        return;
    }
    // The edit's number read leniently; a text that is no number counts from the lower end.
    const QString text = m_pBuddy->text().trimmed();
    const long long current = text.isEmpty() ? m_nLower : platform::ReadLeadingInt(text);
    // The sum is formed in long long so that it cannot overflow, and is clamped into the range:
    // with range 0 to 100, text "100" and a step of +1 the result stays 100; the clamped value
    // always fits the int cast that follows.
    const long long next = std::clamp<long long>(current + nDelta, m_nLower, m_nUpper);
    const QString nextText = platform::FormatInt(static_cast<int>(next));
    // The comparison is with the untrimmed text, so " 5" is rewritten as "5" while an unchanged
    // value leaves the edit alone; selecting all afterwards lets the next typed digits replace the
    // number.
    if (nextText != m_pBuddy->text()) {
        m_pBuddy->setText(nextText);
    }
    m_pBuddy->selectAll();
}

bool UpDownCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The type first: while the buddy is being destroyed it is no line edit any more, and reading the
    // guarded pointer then would treat it as one.
    if (pEvent->type() == QEvent::KeyPress && pWatched == m_pBuddy) {
        const auto* key = static_cast<QKeyEvent*>(pEvent);
        // Only unmodified Up and Down are taken; returning true keeps them from the edit, while
        // every other key and event goes on to the default handling.
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            Step(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void UpDownCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // For an odd height the lower button gets the extra pixel: a height of 21 gives 10 and 11.
    const int half = height() / 2;
    m_pUp->setGeometry(0, 0, width(), half);
    m_pDown->setGeometry(0, half, width(), height() - half);
}
