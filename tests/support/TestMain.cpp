// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of every test program: the test environment, the Qt application object, then the tests.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <ctime>

#ifdef KESTRIX_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char* argv[])
{
    // Every test runs without a screen, under a German locale (decimal comma) and in a time zone with
    // daylight saving, so that conversions depending on either show up as failures.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // The batches' end sounds go nowhere: no sound on a developer's desktop, no sound server started.
    setenv("PULSE_SERVER", "unix:/nonexistent/kestrix-tests", 0);

    ::testing::InitGoogleTest(&argc, argv);
    TestApplication application(argc, argv);
    // What the program keeps in the user's cache folder (the graphics card's encoders found) goes to a folder
    // of this test program's own, removed at its end, never into the developer's home.
    const QTemporaryDir cache;
    if (cache.isValid()) {
        setenv("XDG_CACHE_HOME", QByteArray(cache.path().toLocal8Bit()).constData(), 1);
    }
    // The same for the input list's journal: a test's list never comes back in the developer's program, nor
    // the developer's list in a test.
    const QTemporaryDir state;
    if (state.isValid()) {
        setenv("XDG_STATE_HOME", QByteArray(state.path().toLocal8Bit()).constData(), 1);
    }
    // Qt keeps numbers in the "C" locale for itself; take every category from the environment after it.
    std::setlocale(LC_ALL, "");
    return RUN_ALL_TESTS();
}
