// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CPropertySheet.h"
#include "main/engine/run/VersionRun.h"

class ConversionHost;
#include "main/ui/CPageAusfuehrung.h"
#include "main/ui/CPageDateiname.h"
#include "main/ui/CPageFFMPEG.h"

// The parameters sheet "Parameter": the converter page (tab "FFMPEG"), the output name page (tab
// "Ausgabedateiname") and the execution page (tab "Ausführung"), with OK, Cancel and Apply. Every opening reads the
// settings anew; each page writes its own settings when it is applied.
//
// Use:
//     CParameter sheet(this, CParameter::kPageOutputName, &m_host);   // m_host: the main window's WindowHost
//     sheet.DoModal();
//     if (sheet.NamesChanged()) { /* compose the output names of every row again */ }
class CParameter : public CPropertySheet
{
    Q_OBJECT

public:
    // Start pages.
    static constexpr int kPageConverter = 0;
    static constexpr int kPageOutputName = 1;
    static constexpr int kPageExecution = 2;

    // pParentWnd: the window the sheet belongs to. pHost: the host that opens the output window of
    // "Version ..." (the main window's); it must outlive the query, whose window may stay open after the
    // sheet has closed. Without a host "Version ..." only checks the converter's path.
    explicit CParameter(QWidget* pParentWnd = nullptr, int nStartPage = kPageConverter,
                        ConversionHost* pHost = nullptr);
    ~CParameter() override;

    // Replaces how "Version ..." starts its query (tests, or a host other than the parent).
    void SetVersionRunStarter(VersionRunStarter starter);

    // 1 when the output name page was applied while the sheet was open; read it after DoModal.
    int NamesChanged() const { return m_bNamesChanged; }

    CPageFFMPEG& ConverterPage() { return m_pageFFMPEG; }
    CPageDateiname& OutputNamePage() { return m_pageDateiname; }
    CPageAusfuehrung& ExecutionPage() { return m_pageAusfuehrung; }

protected:
    bool OnInitDialog() override;

private:
    CPageFFMPEG m_pageFFMPEG;
    CPageDateiname m_pageDateiname;
    CPageAusfuehrung m_pageAusfuehrung;
    int m_bNamesChanged = 0;
};
