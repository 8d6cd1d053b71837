// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: options, Qt's own options passed over, and file names kept as bytes.
#include "main/input/ProgramArguments.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Action = ProgramArguments::Action;

// Each row gives a command line and the whole parse expected from it; the loop reports failures
// under the row's name.
TEST(ProgramArgumentsTest, OptionsAndFiles)
{
    // Fields after files have defaults, so a short row means no unknown option, no new window and
    // no display.
    struct Case
    {
        const char* name;
        std::vector<const char*> argv; // after the program's name
        Action action;
        std::vector<QByteArray> files;
        QByteArray unknown = {};
        bool newWindow = false;
        QByteArray display = {};
    };
    const Case cases[] = {
        {"NoArguments", {}, Action::Run, {}},
        {"Files",
         {"a.mts", "/v/b c.mp4", "file:///v/x%20y.mp4"},
         Action::Run,
         {"a.mts", "/v/b c.mp4", "file:///v/x%20y.mp4"}},
        {"Help", {"--help"}, Action::Help, {}},
        {"ShortHelp", {"a.mts", "-h"}, Action::Help, {"a.mts"}},
        {"Version", {"--version"}, Action::Version, {}},
        {"FirstDecides", {"--version", "--help"}, Action::Version, {}},
        {"Unknown", {"--hilfe", "a.mts"}, Action::UnknownOption, {}, "--hilfe"},
        {"UnknownWinsOverHelp", {"--help", "-x"}, Action::UnknownOption, {}, "-x"},
        // Qt's own options and their values are no files.
        {"QtOptions",
         {"-platform", "offscreen", "--style=Fusion", "-reverse", "a.mts", "-qwindowtitle", "T"},
         Action::Run,
         {"a.mts"}},
        {"DashDashEndsOptions", {"--", "-x.mts", "--help"}, Action::Run, {"-x.mts", "--help"}},
        {"NoUtf8", {"/v/\xff.mts"}, Action::Run, {"/v/\xff.mts"}},
        {"NewWindow", {"a.mts", "--neues-fenster"}, Action::Run, {"a.mts"}, {}, true},
        {"AfterDashDashNoOption", {"--", "--neues-fenster"}, Action::Run, {"--neues-fenster"}},
        // The display the window library connects to keys the desktop's one program.
        {"Display", {"-display", ":7", "a.mts"}, Action::Run, {"a.mts"}, {}, false, ":7"},
        {"DisplayWithEquals", {"--display=:8"}, Action::Run, {}, {}, false, ":8"},
    };
    for (const Case& c : cases) {
        // The program's name is put first as argv[0], so each row lists only the arguments the
        // parser must read.
        std::vector<const char*> argv{"Kestrix"};
        argv.insert(argv.end(), c.argv.begin(), c.argv.end());
        const ProgramArguments parsed = ParseProgramArguments(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(parsed.action, c.action) << c.name;
        // Files are compared only when the command line is accepted, so the UnknownOption rows can
        // leave them empty whatever the parser kept.
        if (c.action != Action::UnknownOption) {
            EXPECT_EQ(parsed.files, c.files) << c.name;
        }
        EXPECT_EQ(parsed.unknownOption, c.unknown) << c.name;
        EXPECT_EQ(parsed.newWindow, c.newWindow) << c.name;
        EXPECT_EQ(parsed.display, c.display) << c.name;
    }
}

TEST(ProgramArgumentsTest, LocalNamesKeepTheBytes)
{
    // native() gives the current folder as raw bytes, so the expected relative name keeps bytes
    // that are no UTF-8.
    const QByteArray current = QByteArray::fromStdString(std::filesystem::current_path().native());
    // The list mixes an absolute name, a relative one, a local file URL and a URL with a host.
    const std::vector<QByteArray> names =
        LocalNamesOfArguments({"/tmp/\xff.mts", "rel \xe4.mp4", "file:///tmp/x%20y%FF.mp4", "file://andere/a.mp4"});
    // Four arguments give three names: the absolute one is kept, the relative one gets the current
    // folder and "/" in front, the URL's %20 becomes a space and %FF the byte 0xff, and the URL
    // naming the host "andere" yields nothing.
    EXPECT_EQ(names, (std::vector<QByteArray>{"/tmp/\xff.mts", current + "/rel \xe4.mp4", "/tmp/x y\xff.mp4"}));
}

} // namespace
