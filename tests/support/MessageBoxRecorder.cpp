// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/MessageBoxRecorder.h"

MessageBoxRecorder::MessageBoxRecorder()
{
    m_previous = platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
        m_boxes.append(request);
        // Queued answers are used in order, one per box. Once the queue is empty, each box gets
        // its own default answer.
        return m_answers.isEmpty() ? request.defaultAnswer : m_answers.takeFirst();
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    // Puts back the handler that was active before, so the interception lasts exactly as long as
    // the recorder.
    platform::SetMessageBoxHandler(m_previous);
}

QStringList MessageBoxRecorder::Texts() const
{
    QStringList texts;
    for (const platform::MessageBoxRequest& box : m_boxes) {
        texts.append(box.text);
    }
    return texts;
}
