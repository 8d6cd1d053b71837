#include "ui/CKestrixDlg.h"

#include <QCloseEvent>

CKestrixDlg::CKestrixDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Kestrix"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setMinimumSize(928, 546);
}

void CKestrixDlg::Create()
{
    show();
}

void CKestrixDlg::closeEvent(QCloseEvent* event)
{
    event->accept();
    Q_EMIT Destroyed();
}
