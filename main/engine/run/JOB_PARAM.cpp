#include "main/engine/run/JOB_PARAM.h"

#include "main/engine/run/ConversionHost.h"
#include "main/settings/AppSettings.h"

#include <algorithm>

int ClampSlotCount(int slots)
{
    return std::clamp(slots, 1, kMaxSlots);
}

std::unique_ptr<JOB_PARAM> MakeJob(const START_PARAM& start, InputRows& rows, ConversionHost& host)
{
    auto job = std::make_unique<JOB_PARAM>();
    job->csArguments = start.csArguments;
    job->csConverterPath = start.csConverterPath;
    job->nSlots = ClampSlotCount(ReadSetting(settings::kParallel));
    job->pList = &rows;
    job->pMainDlg = &host;
    job->nCorrection = host.State().nCorrectionSeconds.load();
    job->bBildserie = start.bBildserie;
    job->crTransparent = start.crTransparent;
    job->dFramerate = start.dFramerate;
    return job;
}
