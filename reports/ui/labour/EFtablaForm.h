// TEFtablaForm ("Egyszerűsített foglalkoztatás lekérdezés"): the table
// chosen, its month, the print date and the page per relationship, with its
// own progress bar. "Rendben" prints the table; the form stays open until
// "Mégse".
#pragma once

#include <QDialog>

#include "reports/labour/EFtabla.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TEFtablaForm : public QDialog {
    Q_OBJECT
  public:
    explicit TEFtablaForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* CBmelyik;
    QLabel* Label2;
    QComboBox* CBHonap;
    QLabel* Label3;
    QLineEdit* ENyomtDatum;
    QCheckBox* CBlapdobas;
    QLabel* Label4;
    QProgressBar* Csik;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void CBmelyikChange();
    void RendbenGombClick();
    lbx::eftabla::EFtablaErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
