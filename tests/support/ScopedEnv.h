// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets (or with unset, removes) an environment variable for one scope and puts the old state back.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const QByteArray& value, bool unset = false)
        : m_name(name), m_old(qgetenv(name)), m_bHad(qEnvironmentVariableIsSet(name))
    {
        if (unset) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~ScopedEnv()
    {
        if (m_bHad) {
            qputenv(m_name, m_old);
        } else {
            qunsetenv(m_name);
        }
    }

    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    QByteArray m_old;
    bool m_bHad;
};
