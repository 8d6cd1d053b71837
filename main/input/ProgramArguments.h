// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <vector>

// The program's command line, read as the bytes the system hands over: a file name that is no UTF-8 stays
// the name of its own file and is never decoded into the name of another one.
struct ProgramArguments
{
    enum class Action {
        Run,          // open the window with the files
        Help,         // -h, --help: print the usage
        Version,      // --version: print the version
        UnknownOption // an option nobody knows: say so and end with status 2
    };

    Action action = Action::Run;
    QByteArray unknownOption;      // with UnknownOption
    std::vector<QByteArray> files; // paths or "file:" URLs, in order
    bool newWindow = false;        // --neues-fenster: a window of its own even where one is open already
    QByteArray display;            // the window library's -display value; empty when not given
};

// Reads the arguments after the program's name. Qt's own options (-platform, -style, -display ... with their
// values) are passed over, as the window library reads them; "--" ends the options, so that a file whose name
// begins with "-" can be named. The first of --help and --version decides; an unknown option wins over both.
// --neues-fenster asks for a window of its own.
ProgramArguments ParseProgramArguments(int argc, const char* const* argv);

// The local names of command-line files: a relative path is taken from the current folder, a "file:" URL is
// decoded; bytes are kept as they are.
std::vector<QByteArray> LocalNamesOfArguments(const std::vector<QByteArray>& files);
