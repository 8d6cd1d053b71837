#include "main/engine/run/THREAD_PARAM.h"

std::shared_ptr<THREAD_PARAM> CThreadParamArray::Add()
{
    m_slots.push_back(std::make_shared<THREAD_PARAM>());
    return m_slots.back();
}

QStringList RunOwnPaths(const THREAD_PARAM& run)
{
    QStringList paths{run.csTitle, run.csOutputPath};
    for (qsizetype i = 1; i + 1 < run.aszArguments.size(); ++i) {
        if (run.aszArguments[i] == QLatin1String("-i")) {
            paths.append(run.aszArguments[i + 1]);
        }
    }
    if (run.aszArguments.size() > 1) {
        paths.append(run.aszArguments.last());
    }
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths;
}
