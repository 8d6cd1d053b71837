// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CPropertyPage.h"
#include "common/ui/EditBrowseCtrl.h"
#include "main/engine/run/VersionRun.h"

#include <QString>

// The converter page of the parameters sheet (tab "FFMPEG"): the converter's path, the number of parallel
// conversions, the converter's thread count, the folder of the user's own profiles and the end sound.
// Every opening reads the settings anew; Apply (or OK) writes them when something was changed; Cancel
// after a change asks first. "Version ..." shows the converter's version text in an output window.
class CPageFFMPEG : public CPropertyPage
{
    Q_OBJECT

public:
    CPageFFMPEG();
    ~CPageFFMPEG() override;

    // How "Version ..." starts its query once the path has been checked; without one the button only checks.
    void SetVersionRunStarter(VersionRunStarter starter) { m_startVersionRun = std::move(starter); }

    bool OnApply() override;
    bool OnQueryCancel() override;

    // "Version ..." (also for tests): takes the values, reports a converter that cannot be run, else starts
    // the query.
    void OnVersion();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;

private:
    void OnChange();
    void Save();

    EditBrowseCtrl m_editConverterPath;
    EditBrowseCtrl m_editProfileFolder;
    QString m_csConverterPath;
    unsigned m_nParallel = 2;
    unsigned m_nThreads = 0;
    QString m_csProfileFolder;
    int m_bWithSound = 0;
    VersionRunStarter m_startVersionRun;
};
