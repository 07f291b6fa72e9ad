// TAesJform ("Adó és járulék alap és érték tábla"): the month range of the tax
// and contribution base table. Rendben builds and prints it with the
// dialog's own bar; the dialog stays open, "Mégse" closes it.
#pragma once

#include <QDialog>

#include "reports/tax/AesJtabla.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class TAesJform : public QDialog {
    Q_OBJECT
  public:
    explicit TAesJform(QWidget* parent = nullptr);

    QLabel *StaticText1, *StaticText2, *StaticText3;
    QComboBox *CBkezd, *CBvege;
    QProgressBar* Csik;
    QPushButton *RendbenGomb, *MegseGomb;

    void FormActivate();
    void RendbenGombClick();
    void MegseGombClick();
    lbx::aesj::AesJertekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
