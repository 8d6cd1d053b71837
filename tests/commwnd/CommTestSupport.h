// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

// Serves events of this thread (the windows of this process) until the condition holds or the time is up.
template <typename Condition> bool ServeUntil(Condition condition, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// Every test gets its own communication folder (and the processes it starts inherit it).
class CommFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        m_bWasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        m_previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    }
    void TearDown() override
    {
        if (m_bWasSet) {
            qputenv("XDG_RUNTIME_DIR", m_previous);
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
    }

    QTemporaryDir m_runtime{QStringLiteral("/tmp/kxc-XXXXXX")};
    QByteArray m_previous;
    bool m_bWasSet = false;
};
