// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CPropertyPage.h"
#include "common/ui/EditBrowseCtrl.h"
#include "main/naming/DateTime.h"

#include <QString>

#include <functional>

// The output name page of the parameters sheet (tab "Ausgabedateiname"): the output folder, the naming mode
// with its values, and whether output files get the corrected date of their input. An example below shows
// the name that the current values give for a sample input, updated as the user types; and what a batch does
// with output files that are there already ("Vorhandene Dateien"). Apply (or OK) writes the eight naming keys
// of section "Dateiname" (and "Vorhandene" when it changed) when something was changed and reports it with
// NamesApplied.
class CPageDateiname : public CPropertyPage
{
    Q_OBJECT

public:
    CPageDateiname();
    ~CPageDateiname() override;

    // The moment the date list and the example show; the clock by default.
    void SetClock(std::function<DateTime()> now) { m_now = std::move(now); }

    bool OnApply() override;
    bool OnQueryCancel() override;

Q_SIGNALS:
    // The page's values were written: the output names of the input list need to be composed again.
    void NamesApplied();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;

private:
    void ConnectButtons();
    void OnModeClicked();
    void OnValueChanged();
    void ApplyEnableRule();
    void UpdateExample();

    EditBrowseCtrl m_editOutPath;
    QString m_csOutPath;
    int m_nMode = 0;
    int m_nDateFormat = 0;
    int m_bAppendOriginal = 0;
    QString m_csPostString;
    QString m_csFixedName;
    int m_bUseOriginal = 0;
    int m_bChangeFileDate = 0;
    int m_nExistingOutputs = 0; // "Vorhandene": the index of the list, which is the stored value
    QString m_csExampleInput;
    QString m_csExampleOutput;
    std::function<DateTime()> m_now;
};
