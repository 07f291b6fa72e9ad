// What the payslip mail form and the PDF export form share: the month,
// language and mode controls, the planned transfer date, the check list of
// the month's computations with its header, and the buttons.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "payslips/pdf/BerlapLista.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

class BerlapListaUrlap : public QDialog {
    Q_OBJECT
  public:
    BerlapListaUrlap(QWidget* parent, bool mail, const char* cim, const char* egybenFelirat,
                     const char* kuldesFelirat);

    QComboBox *CBhonap, *CBnyelv;
    QCheckBox* CBegyben;
    QLineEdit* ETervUtalasNap;
    QLabel* Label1;
    QListWidget* Lista;
    QPushButton *SenkitGomb, *KuldesGomb, *BezarasGomb;

    void CBhonapChange();
    void ListaBetoltes();
    void SenkitGombClick();

  protected:
    // The month before the working date ("Válasszon!" in January).
    void elozoHonap();
    // The lines with their ticks, and the way a run shows its progress.
    std::vector<lbx::BerlapListaSor> sorok() const;
    lbx::BerlapFrissites frissito(std::vector<lbx::BerlapListaSor>& sorok);
    int honap() const;
    QVBoxLayout* felso;  // rows above the list

  private:
    bool mail_;
};
