// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every option of the main program: its section, key and the value a read gives when the key is missing.
// String options always default to the empty text.
namespace settings {

struct IntKey
{
    const char16_t* section;
    const char16_t* key;
    int defaultValue;
};

struct StringKey
{
    const char16_t* section;
    const char16_t* key;
};

inline constexpr StringKey kConverterPath{u"FFMPEG", u"Path"};
inline constexpr IntKey kParallel{u"FFMPEG", u"Parallel", 2};
inline constexpr IntKey kThreads{u"FFMPEG", u"Threads", 0};
inline constexpr StringKey kProfileFolder{u"FFMPEG", u"PathProfile"};
inline constexpr IntKey kWithSound{u"FFMPEG", u"MitSound", 1};

inline constexpr StringKey kOutPath{u"Dateiname", u"OutPath"};
inline constexpr IntKey kUseOriginalName{u"Dateiname", u"Originalverwenden", 0};
inline constexpr StringKey kDateFormat{u"Dateiname", u"Datumsformat"};
inline constexpr IntKey kAppendOriginalName{u"Dateiname", u"Originalanfuegen", 1};
inline constexpr StringKey kPostString{u"Dateiname", u"Poststring"};
inline constexpr IntKey kChangeFileDate{u"Dateiname", u"ChangeFiledatum", 1};
inline constexpr IntKey kNamingMode{u"Dateiname", u"Ausgabedatei", 1073};
inline constexpr StringKey kFixedFileName{u"Dateiname", u"DateinameAllg"};
// What a batch does with an output file that is there before it starts: 0 asks, 1 overwrites, 2 numbers the
// new name, 3 skips the row (ExistingOutputChoice).
inline constexpr IntKey kExistingOutputs{u"Dateiname", u"Vorhandene", 0};

inline constexpr IntKey kProfileGroup{u"Ausgabe", u"Profilgruppe", 0};
inline constexpr StringKey kProfile{u"Ausgabe", u"Profile"};

// Where the conversions of a batch run: 0 on this machine, 1 as job steps of a Slurm cluster. A section of its
// own, so that a settings file of an older version reads as before and the local "Parallel" keeps its range.
inline constexpr IntKey kInCluster{u"Ausfuehrung", u"SlurmCluster", 0};
inline constexpr StringKey kPartition{u"Ausfuehrung", u"Partition"};
inline constexpr StringKey kSrunOptions{u"Ausfuehrung", u"SrunOptionen"};
inline constexpr IntKey kCpusPerRun{u"Ausfuehrung", u"CPUsProKonvertierung", 2};
inline constexpr IntKey kClusterParallel{u"Ausfuehrung", u"ParallelCluster", 20};

// The main window as the user left it, in a section of its own so that older files and programs are untouched:
// its place and size, the input list's column widths and order (both as Qt's state, base64), and the check
// box "Ausgabefenster schließen".
inline constexpr StringKey kWindowGeometry{u"Fenster", u"Geometrie"};
inline constexpr StringKey kListColumns{u"Fenster", u"Spalten"};
inline constexpr IntKey kCloseOutputWindows{u"Fenster", u"Ausgabefenster", 1};

} // namespace settings
