// The sort-order dialog shown before a payroll printout: the month's payroll
// results stay as they are, or are sorted by name or by number.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

class TBJRendezesForm : public QDialog {
    Q_OBJECT

  public:
    explicit TBJRendezesForm(QWidget* parent = nullptr);

    int honap = 1;  // the month (1-12), set by the caller before showing

    QRadioButton* RBnemRendez;
    QRadioButton* RBnevsorba;
    QRadioButton* RBsorszam;
    QPushButton* RendbenGomb;
    QLabel* AllapotLabel;

    void RendbenGombClick();

  protected:
    void showEvent(QShowEvent* event) override;
};
