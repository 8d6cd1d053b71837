// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/ProfileFolderCache.h"

#include <QRect>

#include <functional>
#include <memory>

class CDlgCodecs;
class QComboBox;
class QWidget;
struct CODECS_DATEN;

// The main dialog's choice of a profile: the group box "Profilgruppe" (1018), the profile box "Profil"
// (1004), the settings panel of the chosen profile, and "Profil speichern unter ..." (32778). The main
// dialog owns one of these (as a member, so that it dies before the dialog's widgets) and wires it:
//
//   ProfileBoxes::Hooks hooks;
//   hooks.placeholderRect = [this] { return m_rectPlaceholder; };      // where the panel goes
//   hooks.renameModeChanged = [this](bool on) { State().bRenameMode = on; };
//   hooks.outputPathsChanged = [this] { UpdateOutputNames(0); };
//   m_boxes = std::make_unique<ProfileBoxes>(groupCombo, profileCombo, GetClientArea(), hooks);
//   MapNotify(1018, CBN_SELCHANGE, [this] { m_boxes->OnGroupChanged(); });
//   MapNotify(1004, CBN_SELCHANGE, [this] { m_boxes->OnProfileChanged(); });
//   MapCommand(32778, [this] { m_boxes->SaveProfileAs(); });
//   At start: FillGroupBox(), FillProfileBox(), later OnProfileChanged() once.
//   The builder and the naming read m_boxes->Panel()->Values() (Panel() may be null).
//
// The profile box lists records by reference: the built-in table and the records of the profile folder,
// which this object owns (ProfileFolderCache) and reads again when the box is filled for a group that lists
// files and the folder changed since.
class ProfileBoxes
{
public:
    struct Hooks
    {
        // The placeholder rectangle in the coordinates of the panel's parent; kept current by the layout.
        std::function<QRect()> placeholderRect;
        // The chosen profile's rename flag (bit 0 of nFlags); set while its panel is filled.
        std::function<void(bool)> renameModeChanged;
        // A profile was chosen: the output paths of all rows must be recomputed.
        std::function<void()> outputPathsChanged;
    };

    ProfileBoxes(QComboBox* pGroupBox, QComboBox* pProfileBox, QWidget* pPanelParent, Hooks hooks);
    ~ProfileBoxes();

    ProfileBoxes(const ProfileBoxes&) = delete;
    ProfileBoxes& operator=(const ProfileBoxes&) = delete;

    // The eight groups in table order; selects the one stored in "Profilgruppe" (else the first).
    void FillGroupBox();
    // The profiles of the stored group, sorted; selects the one stored in "Profile" (else the first). The
    // shown panel stays as it is.
    void FillProfileBox();

    // A group was chosen: stores it in "Profilgruppe" and fills the profile box. Nothing without a group.
    void OnGroupChanged();
    // A profile was chosen (and once at start): stores it in "Profile", creates its panel in the placeholder,
    // sets the rename mode, destroys the old panel, applies the codec visibility, recomputes the output paths.
    void OnProfileChanged();
    // The graphics card's encoders are known (WorkingHardwareEncoders): lists the profiles of the working ones,
    // offers them in the shown panel's video box, and, when the user has not chosen a profile yet, selects
    // the card's profile that was chosen when the program last ran.
    void OnHardwareEncodersKnown();
    // "Profil speichern unter ...": saves what the shown panel holds as a profile file in the profile folder.
    void SaveProfileAs();

    // The shown panel; null before the first choice and for a profile without panel.
    CDlgCodecs* Panel() const { return m_pPanel.get(); }
    // The record of the selected entry of the profile box; null when nothing is selected.
    const CODECS_DATEN* SelectedRecord() const;
    // Destroys the shown panel (the main dialog does so when it is destroyed).
    void DestroyPanel();

private:
    const CODECS_DATEN* RecordAt(int index) const;
    bool IsBuiltinName(const QString& name) const;

    QComboBox* m_pGroupBox;
    QComboBox* m_pProfileBox;
    QWidget* m_pPanelParent;
    Hooks m_hooks;
    ProfileFolderCache m_files;
    std::unique_ptr<CDlgCodecs> m_pPanel;
    QString m_csStartProfile;  // "Profile" as the program found it, before the first choice stored another
    bool m_bStartRead = false; // m_csStartProfile has been read
    int m_nProfileChoices = 0; // choices of a profile so far, the one at start-up among them
};
