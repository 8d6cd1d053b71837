#include "updater/app/CommChannel.h"

#include "updater/CZephyrelDlg.h"

bool CommChannel::CreateMyWindow(CZephyrelDlg* dialog)
{
    QObject::connect(&m_wnd, &CMyCommWndChild::WindowTitle, dialog,
                     [dialog](const QString& title) { dialog->setWindowTitle(title); });
    QObject::connect(&m_wnd, &CMyCommWndChild::ShowText, dialog,
                     [dialog](const QString& text) { dialog->OnCommNotify(CZephyrelDlg::kNotifyShowText, text); });
    QObject::connect(&m_wnd, &CMyCommWndChild::ParametersArrived, dialog,
                     [dialog] { dialog->OnCommNotify(CZephyrelDlg::kNotifyStartTest); });
    return m_wnd.CreateMyWindow();
}

UpdateParameters CommChannel::Parameters() const
{
    const UPDATE_PARAM param = m_wnd.GetParameters();
    UpdateParameters parameters;
    parameters.bDebug = param.bDebug;
    parameters.szFenstertitel = ParamText(param.szFenstertitel);
    parameters.szCmdLine = ParamText(param.szCmdLine);
    parameters.szTestVersion = ParamText(param.szTestVersion);
    parameters.szTestModule = ParamText(param.szTestModule);
    parameters.szLoadModule = ParamText(param.szLoadModule);
    parameters.szTempPath = ParamText(param.szTempPath);
    parameters.szZielPathFile = ParamText(param.szZielPathFile);
    return parameters;
}
