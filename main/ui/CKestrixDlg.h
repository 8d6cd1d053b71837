#pragma once

#include <QDialog>

// The main window of the converter front end: a modeless dialog whose destruction ends the program.
class CKestrixDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CKestrixDlg(QWidget* parent = nullptr);

    // Creates and shows the window.
    void Create();

Q_SIGNALS:
    // The window was closed for good; the program ends.
    void Destroyed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
