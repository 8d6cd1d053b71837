// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/StringTable.h"

#include <gtest/gtest.h>

#include <span>

// Installs a string table before a test program's first test, as each program does at its start, for the
// tests whose code shows numbered texts without a fixture of its own that installs them.
class StringTableEnvironment : public ::testing::Environment
{
public:
    explicit StringTableEnvironment(std::span<const platform::StringEntry> table) : m_table(table) {}
    void SetUp() override { platform::InstallStringTable(m_table); }

private:
    std::span<const platform::StringEntry> m_table;
};

// Registers the environment from a test file's namespace scope: the result is only kept.
inline ::testing::Environment* InstallStringTableForTests(std::span<const platform::StringEntry> table)
{
    return ::testing::AddGlobalTestEnvironment(new StringTableEnvironment(table));
}
