// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CPropertyPage.h"

#include <QString>

// The execution page of the parameters sheet (tab "Ausführung"): whether the conversions of a batch run on
// this machine (the default) or each as a job step of a Slurm cluster, and for the cluster the partition,
// further srun options, the CPUs of each conversion and how many run at once. Every opening reads the
// settings anew; Apply (or OK) writes them when something was changed; Cancel after a change asks first.
class CPageAusfuehrung : public CPropertyPage
{
    Q_OBJECT

public:
    CPageAusfuehrung();
    ~CPageAusfuehrung() override;

    bool OnApply() override;
    bool OnQueryCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;

private:
    void OnChange();
    void OnModeChanged();
    void EnableClusterFields();
    void Save();

    int m_bInCluster = 0;
    QString m_csPartition;
    QString m_csSrunOptions;
    unsigned m_nCpusPerRun = 2;
    unsigned m_nClusterParallel = 20;
};
