// TJHOform ("Jogcím havi összesítő"): the month, print date and filters of
// the pay-item summary and of the list of stored payrolls. Every showing
// starts from the defaults (lbx::JHOalapertekek); the menu sets the caption.
#pragma once

#include <QDialog>

#include "reports/monthly/JogcimHavi.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TJHOform : public QDialog {
    Q_OBJECT
  public:
    explicit TJHOform(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QComboBox* CBHonap;
    QLabel* StaticText7;
    QLineEdit* ENyomtDatum;
    QLabel* StaticText2;
    QLineEdit* EIRSZ;
    QLabel* StaticText3;
    QLineEdit* EMSZ;
    QCheckBox* CBmszbontva;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    // EMSZ (and its label) enabled exactly when the split is off; emptied.
    void CBmszbontvaClick();
    lbx::JHOertekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
