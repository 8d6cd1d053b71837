// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CDialog.h"
#include "main/profiles/PanelValues.h"
#include "main/ui/CMyCtrlColor.h"

#include <QFont>

#include <memory>

struct CODECS_DATEN;
struct CODEC_ENTRY;
class QComboBox;

// The settings panel of one profile: a child dialog in one of four templates, chosen by the record's
// nDialog: 109 (classic), 143 (VP8), 144 (extended) and 135 (rename). It is filled from the record once;
// afterwards it holds what the user typed, and nothing is written back to the record. The argument builder
// and the output naming read Values(), saving a profile reads ReadPanel().
//
// Use:
//   std::unique_ptr<CDlgCodecs> panel = CDlgCodecs::Create(record, clientArea, placeholderRect);
//   ... panel->UpdateCodecVisibility();          // after it is placed, as the profile choice does
//   PanelValues values = panel->Values();        // what the builder converts
//   CODECS_DATEN copy; panel->ReadPanel(copy);   // "Profil speichern unter ..."
//   panel.reset();                               // destroys the window
// The owner keeps the panel in a unique_ptr that dies before the parent widget does (a member of the
// parent, or reset before it), so that Qt's parent never deletes it first.
class CDlgCodecs : public CDialog
{
    Q_OBJECT

public:
    // The template is the record's nDialog; 109 when none is given.
    explicit CDlgCodecs(int nIDTemplate = 109, QWidget* pParentWnd = nullptr);
    ~CDlgCodecs() override;

    // Creates the panel of the record's template as a child of parent, fills it from the record, places it
    // over placeholder (parent's coordinates) and shows it. Null when the record's nDialog names no panel.
    static std::unique_ptr<CDlgCodecs> Create(const CODECS_DATEN& record, QWidget* parent, const QRect& placeholder);
    using CDialog::Create;

    // Fills the controls from the record's values (PanelValuesFromRecord); controls the template lacks are
    // skipped, and a field the record leaves out stays empty or unchecked (a profile without video leaves the
    // bitrate empty).
    void FillPanel(const CODECS_DATEN& record);

    // Shows the level box and "Schnelle Konvertierung" for the keyword mp4 and the mode box for VP8, hides
    // them for any other keyword (ASCII case-insensitive). Runs when the codec field loses the focus. Hidden
    // controls keep their values, and those still count.
    void UpdateCodecVisibility();

    // Fills the video codec box anew with the entries offered now, once the graphics card's encoders are known:
    // the profile's own entry while the user has not chosen one, else the user's choice stays.
    void RefreshVideoCodecs();

    // Panel 144: the rate mode decides which of CRF and bitrate can be edited. Runs when a mode is chosen.
    void UpdateModeFields();

    // The record the panel shows now, for saving it as a profile (RecordFromPanel). A text longer than its
    // record array is refused with a message; then the result is false and record is left untouched.
    bool ReadPanel(CODECS_DATEN& record) const;

    // What the controls hold now, as the argument builder, the output naming and ReadPanel read them: a
    // member for each control that the panel's template has, the others left empty.
    PanelValues Values() const;

protected:
    bool OnInitDialog() override;
    QString GetToolTipText(int nID) const override;
    // The panel is no window of its own: Enter and Escape belong to the dialog it sits in.
    void OnOK() override {}
    void OnCancel() override {}
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void FillCodecBox(int nID, const CODEC_ENTRY* list, int nSelected);
    void FillVideoControls(const PanelValues& values);
    // The extended panel's mode box and quality field: shown for WebM and for a video codec with rate modes.
    void ShowRateControls();
    QComboBox* ComboBox(int nID) const;
    // The chosen entry's value, -1 when nothing is chosen. A codec box's value is the entry's index in its
    // list: the graphics card's entries not offered here leave gaps in the box.
    int SelectedValue(int nID) const;

    QFont m_font; // the large text of the rename panel
    CMyCtrlColor m_swatch;
    const CODEC_ENTRY* m_pVideoCodecs = nullptr;
    const CODEC_ENTRY* m_pAudioCodecs = nullptr;
    int m_nRecordVideo = 0;      // the record's video codec index
    bool m_bVideoChosen = false; // the user picked a video codec since the panel was filled
};
