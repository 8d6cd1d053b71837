// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/ProfileListing.h"

#include "main/profiles/BuiltinProfiles.h"
#include "main/profiles/CArrayCODECS_DATEN.h"
#include "main/profiles/HardwareEncoders.h"
#include "main/profiles/OfferedCodecs.h"
#include "main/profiles/ProfileFolderCache.h"
#include "main/profiles/ProfileGroups.h"
#include "main/settings/AppSettings.h"

#include <algorithm>

namespace {

// Only A-Z are folded, so other letters compare by their raw code and the order does not depend on
// the locale.
char16_t FoldAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

// Compares folded code units up to the shorter length; when those agree the shorter name comes
// first, e.g. "abc" before "ABCD".
bool ProfileBoxLess(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = FoldAscii(a[i].unicode());
        const char16_t y = FoldAscii(b[i].unicode());
        if (x != y) {
            return x < y;
        }
    }
    return a.size() < b.size();
}

// Groups 0 and 32 list every built-in record; other values act as bit masks, e.g. group 2 lists a
// record whose nGruppe is 6.
bool GroupListsBuiltin(int group, std::int32_t nGruppe)
{
    return group == group::kBuiltIn || group == group::kAll || (group & nGruppe) != 0;
}

bool GroupListsFiles(int group)
{
    return group == group::kFiles || group == group::kAll;
}

ProfileListing ListProfiles(int group, const QString& storedName, std::span<const CODECS_DATEN> builtins,
                            const CArrayCODECS_DATEN& files)
{
    ProfileListing listing;
    // Built-in records keep their table order and files follow them, so the stable sort leaves
    // equal names in that order.
    for (const CODECS_DATEN& record : builtins) {
        if (GroupListsBuiltin(group, record.nGruppe) && BuiltinProfileOffered(record)) {
            listing.entries.push_back(&record);
        }
    }
    if (GroupListsFiles(group)) {
        for (int i = 0; i < files.GetSize(); ++i) {
            listing.entries.push_back(files.GetAt(i));
        }
    }
    // The names are converted once; sorting compares them many times.
    std::vector<std::pair<QString, const CODECS_DATEN*>> named;
    named.reserve(listing.entries.size());
    for (const CODECS_DATEN* record : listing.entries) {
        named.emplace_back(TextOf(record->szName), record);
    }
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& x, const auto& y) { return ProfileBoxLess(x.first, y.first); });

    // Rewrites entries in place in sorted order; each name equal to storedName without regard to
    // case moves the selection, so the last match wins.
    for (std::size_t i = 0; i < named.size(); ++i) {
        listing.entries[i] = named[i].second;
        if (named[i].first.compare(storedName, Qt::CaseInsensitive) == 0) {
            listing.nSelected = static_cast<int>(i);
        }
    }
    // With no match the first entry is selected; an empty listing keeps -1.
    if (listing.nSelected < 0 && !listing.entries.empty()) {
        listing.nSelected = 0;
    }
    return listing;
}

ProfileListing FillProfileListing(ProfileFolderCache& files)
{
    const int group = ReadSetting(settings::kProfileGroup);
    // The folder is read, or checked for a change, only when the group lists files.
    if (GroupListsFiles(group)) {
        files.Load();
    }
    return ListProfiles(group, ReadSetting(settings::kProfile), AllBuiltinProfiles(), files.Records());
}
