// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/CodecsDaten.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

// Each test gets the main program's strings and templates, a settings file of its own in a temporary
// folder, a recorder for message boxes and a plain host window for panels.
class PanelTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Built-in record by its row in the table (1 to 31).
    static const CODECS_DATEN& Builtin(int row);

    QTemporaryDir m_dir;
    QWidget m_host;
    MessageBoxRecorder m_messages;
    QString m_previousSettings;
};

// Where panels go in the host window.
inline const QRect kPlaceholder(10, 20, 900, 220);

// Every field of a record as text, for comparisons that say what differs.
QString DescribeRecord(const CODECS_DATEN& record);
