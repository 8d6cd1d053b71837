// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/MessageBox.h"

#include <QList>
#include <QString>

// Replaces the program's message box for one test: records every box and answers with the queued answers
// (the box's default answer once the queue is empty).
class MessageBoxRecorder
{
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();

    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void QueueAnswer(int answer) { m_answers.append(answer); }

    const QList<platform::MessageBoxRequest>& Boxes() const { return m_boxes; }
    void Clear() { m_boxes.clear(); }
    QStringList Texts() const;

private:
    QList<platform::MessageBoxRequest> m_boxes;
    QList<int> m_answers;
    platform::MessageBoxHandler m_previous;
};
