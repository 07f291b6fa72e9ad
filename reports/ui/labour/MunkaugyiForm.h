// TMunkaugyiForm ("Részletes munkaügyi lista"): the run of months, the date
// of the header and the postal-code and cost-centre filters, with its own
// progress bar. "Rendben" prints the list; the form stays open until "Mégse".
#pragma once

#include <QDialog>

#include "reports/labour/MunkaugyiLista.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TMunkaugyiForm : public QDialog {
    Q_OBJECT
  public:
    explicit TMunkaugyiForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* CBkezdHo;
    QLabel* Label2;
    QComboBox* CBvegeHo;
    QLabel* Label3;
    QLineEdit* EDatum;
    QLabel* Label4;
    QLineEdit* EIRSZ;
    QLabel* Label5;
    QLineEdit* EKtsgHely;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QProgressBar* Csik;
    QPushButton* BitBtn1;
    QPushButton* MegseGomb;

    void FormActivate();
    void CBkezdHoChange();
    void BitBtn1Click();
    lbx::munkaugyi::MunkaugyiErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
