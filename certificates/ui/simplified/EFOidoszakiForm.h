// TEFOidoszakiForm ("Időszaki EFO nyomtatás"): the interval and the print
// date, the list a load finds, and the printing of the periodic certificates
// and the control table (certificates/simplified/EFOidoszaki.h).
#pragma once

#include <QDialog>

#include "certificates/simplified/EFOidoszaki.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TJeloloLista;

class TEFOidoszakiForm : public QDialog {
    Q_OBJECT
  public:
    explicit TEFOidoszakiForm(QWidget* parent = nullptr);

    QLineEdit *EKezd, *EVege, *EDatum;
    TJeloloLista* lista;
    QListWidget* Lista;
    QLabel* Label1;
    QPushButton *BetoltesGomb, *NyomtatGomb, *MindenkitGomb, *SenkitGomb, *MegseGomb;

    void FormActivate();
    void BetoltesGombClick();
    void NyomtatGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    lbx::efoidoszak::EFOidoszakiLista betoltve_;
};
