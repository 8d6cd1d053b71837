// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/input/ProgramArguments.h"

#include "main/input/DroppedFiles.h"

#include <QByteArrayView>

#include <array>
#include <filesystem>
#include <system_error>

namespace {

// The options the window library takes from the command line, without their leading "-"; it reads each
// with one "-" or two. The first group takes a value (as the next argument or after "=").
constexpr std::array<QByteArrayView, 14> kQtOptionsWithValue{"platform",
                                                             "platformpluginpath",
                                                             "platformtheme",
                                                             "plugin",
                                                             "qwindowgeometry",
                                                             "qwindowicon",
                                                             "qwindowtitle",
                                                             "geometry",
                                                             "title",
                                                             "display",
                                                             "name",
                                                             "session",
                                                             "style",
                                                             "stylesheet"};
// Options that take no value: they are passed over without consuming the next argument.
constexpr std::array<QByteArrayView, 6> kQtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync", "qmljsdebugger"};

// An exact, case-sensitive comparison with each known name in turn.
template <std::size_t N> bool Contains(const std::array<QByteArrayView, N>& names, QByteArrayView name)
{
    for (const QByteArrayView known : names) {
        if (known == name) {
            return true;
        }
    }
    return false;
}

} // namespace

ProgramArguments ParseProgramArguments(int argc, const char* const* argv)
{
    ProgramArguments parsed;
    bool optionsEnded = false;
    // Index 0 is the program's name and is not read.
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        // After "--", any argument that does not begin with "-", and a lone "-" are files; an
        // empty argument is dropped.
        if (optionsEnded || !argument.startsWith('-') || argument == "-") {
            if (!argument.isEmpty()) {
                parsed.files.emplace_back(argument.toByteArray());
            }
            continue;
        }
        // "--" itself is neither a file nor an option.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // One or two dashes are stripped, and a value after "=" is split off: "--style=fusion"
        // gives the name "style".
        const QByteArrayView body = argument.sliced(argument.startsWith("--") ? 2 : 1);
        const qsizetype equals = body.indexOf('=');
        const QByteArrayView name = equals < 0 ? body : body.first(equals);
        // An action is set only while it is still Run, so the first wins: "--version -h" gives
        // Version.
        if (argument == "-h" || argument == "--help") {
            if (parsed.action == ProgramArguments::Action::Run) {
                parsed.action = ProgramArguments::Action::Help;
            }
        } else if (argument == "--version") {
            if (parsed.action == ProgramArguments::Action::Run) {
                parsed.action = ProgramArguments::Action::Version;
            }
        } else if (argument == "--neues-fenster") {
            parsed.newWindow = true;
        } else if (Contains(kQtOptionsWithValue, name)) {
            // Of all these values only the display is kept; the others are left to the window
            // library.
            const bool display = name == "display";
            if (equals < 0) {
                ++i; // the value follows
                if (display && i < argc) {
                    parsed.display = QByteArray(argv[i]);
                }
            } else if (display) {
                parsed.display = body.sliced(equals + 1).toByteArray();
            }
        } else if (!Contains(kQtFlags, name)) {
            parsed.action = ProgramArguments::Action::UnknownOption;
            parsed.unknownOption = argument.toByteArray();
            return parsed;
        }
    }
    return parsed;
}

std::vector<QByteArray> LocalNamesOfArguments(const std::vector<QByteArray>& files)
{
    std::error_code error;
    // With the error_code overload a failure gives an empty path instead of an exception; relative
    // names are then dropped below.
    const std::string current = std::filesystem::current_path(error).native();
    std::vector<QByteArray> names;
    for (const QByteArray& file : files) {
        // A "file:" argument is decoded as a one-line URI list, so it gives one name or none, for
        // example when it names another host.
        if (file.size() >= 5 && qstrnicmp(file.constData(), "file:", 5) == 0) {
            std::vector<QByteArray> decoded = LocalNamesFromUriList(file);
            names.insert(names.end(), decoded.begin(), decoded.end());
        } else if (file.startsWith('/')) {
            names.push_back(file);
        } else if (!current.empty()) {
            // The name is joined to the current folder as it is, without resolving "." or "..":
            // "/home/u" and "a/../b.png" give "/home/u/a/../b.png".
            names.push_back(QByteArray::fromStdString(current) + '/' + file);
        }
    }
    return names;
}
