// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/MainIds.h"
#include "resources/dialogs/MainDialogTemplates.h"

using namespace ui;

namespace {

// The two radio buttons choose where conversions run. kGroup on the first marks where their group
// starts, and the next kGroup, on IDC_PARTITION, is where the cluster fields begin. Each up-down
// sits just right of its edit: the edit spans 220 to 254 and the spin starts at 256. The 1 to 500
// range appears here only as label text. The closing note has no kNoWordWrap and a height of 44,
// so its long text wraps inside a width of 380. It ends at 152 + 44 = 196, within the cluster
// box's 62 + 142 = 204.
constexpr CtrlTemplate kAusfuehrungPageControls[] = {
    {kIdcStatic, CtrlKind::GroupBox, "Wo laufen die Konvertierungen ?", 10, 8, 394, 46},
    {IDC_RUN_LOCAL, CtrlKind::RadioButton, "Auf diesem Rechner", 17, 22, 150, 10, kGroup},
    {IDC_RUN_CLUSTER, CtrlKind::RadioButton, "Im Slurm-Cluster (jede Konvertierung als Job-Schritt mit srun)", 17, 37,
     250, 10},
    {kIdcStatic, CtrlKind::GroupBox, "Slurm-Cluster", 10, 62, 394, 142},
    {kIdcStatic, CtrlKind::Label, "Partition (leer = Standard des Clusters)", 17, 79, 190, 8, kNoWordWrap},
    {IDC_PARTITION, CtrlKind::Edit, "", 220, 76, 120, 14, kGroup},
    {kIdcStatic, CtrlKind::Label, "Weitere Optionen für srun", 17, 97, 190, 8, kNoWordWrap},
    {IDC_SRUN_OPTIONS, CtrlKind::Edit, "", 220, 94, 176, 14},
    {kIdcStatic, CtrlKind::Label, "CPUs pro Konvertierung", 17, 115, 190, 8, kNoWordWrap},
    {IDC_CPUS_PER_RUN, CtrlKind::Edit, "", 220, 112, 34, 14},
    {IDC_CPUS_PER_RUN_SPIN, CtrlKind::UpDown, "", 256, 112, 11, 14},
    {kIdcStatic, CtrlKind::Label, "Anzahl der parallelen Konvertierungen (1 bis 500)", 17, 133, 190, 8, kNoWordWrap},
    {IDC_CLUSTER_PARALLEL, CtrlKind::Edit, "", 220, 130, 34, 14},
    {IDC_CLUSTER_PARALLEL_SPIN, CtrlKind::UpDown, "", 256, 130, 11, 14},
    {kIdcStatic, CtrlKind::Label,
     "Die Knoten brauchen den Konverter unter demselben Pfad wie dieser Rechner und müssen die Eingabedateien und "
     "das Ausgabeverzeichnis unter denselben Pfaden sehen (gemeinsamer Speicher). Vor dem Start prüft ein kurzer "
     "Job, ob das zutrifft. Bei mehr als 10 parallelen Konvertierungen öffnen sich die Ausgabefenster nicht von "
     "selbst; ein Doppelklick auf eine Zeile öffnet ihr Fenster.",
     17, 152, 380, 44},
};

} // namespace

// A child page of 410 by 280, the same size as the Ausgabedateiname page in DateinamePage.cpp.
const DialogTemplate kAusfuehrungPage{
    IDD_AUSFUEHRUNG, "Ausführung", "MS Shell Dlg", 8, 410, 280, kDlgChild, kAusfuehrungPageControls,
};
