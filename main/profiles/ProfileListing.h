// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/CodecsDaten.h"

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

class CArrayCODECS_DATEN;
class ProfileFolderCache;

// What the profile box lists for a group and which entry it selects, without the box: the box shows the
// entries' names in this order and selects nSelected.
struct ProfileListing
{
    std::vector<const CODECS_DATEN*> entries; // in the box's sorted order
    int nSelected = -1;                       // -1 only when there is no entry
};

// The order of the sorted profile box: A-Z equal a-z, every other character by its UTF-16 code; equal
// names keep the order in which they were added.
bool ProfileBoxLess(QStringView a, QStringView b);

// Whether a group value lists built-in records with these group bits: 0 and 32 list all of them, any other
// value those sharing a bit with it.
bool GroupListsBuiltin(int group, std::int32_t nGruppe);

// Whether a group value lists the profile files: 16 and 32.
bool GroupListsFiles(int group);

// The records the group lists, sorted: built-in records by GroupListsBuiltin (those of a graphics card's
// encoder only where it works, BuiltinProfileOffered), then the files' records when
// GroupListsFiles. Selects the first entry, then every entry whose name equals storedName without regard
// to case; the last such entry stays selected.
ProfileListing ListProfiles(int group, const QString& storedName, std::span<const CODECS_DATEN> builtins,
                            const CArrayCODECS_DATEN& files);

// The profile box's filling as the main dialog does it: group "Profilgruppe", selection "Profile", the
// built-in table, and for groups listing files the profile folder brought up to date in `files` first.
ProfileListing FillProfileListing(ProfileFolderCache& files);
