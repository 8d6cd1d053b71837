#pragma once

#include <QDialog>

class QLabel;

// The updater's dialog: a title strip on which every step of the update is reported.
class CZephyrelDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CZephyrelDlg(QWidget* parent = nullptr);

private:
    QLabel* m_pTitel;
};
