// TTKbeallForm ("Kontírozás felübírálata"): the posting settings of the list
// KONTfile is bound to, with add, modify, delete, sort, load, the previous
// year's copy and the copy to other companies; type-ahead in the list.
#pragma once

#include <QDialog>

#include "core/lists/ListaKereses.h"

class QLabel;
class QListWidget;
class QPushButton;
class TKONTbetoltesForm;
class TKontRekForm;

class TTKbeallForm : public QDialog {
    Q_OBJECT
  public:
    explicit TTKbeallForm(QWidget* parent = nullptr);

    QListWidget* Lista;
    QLabel* PozLabel;
    QLabel* KeresoLabel;
    QLabel* TajekLabel;
    QPushButton* HozzaadGomb;
    QPushButton* ModositGomb;
    QPushButton* TorlesGomb;
    QPushButton* RendezesGomb;
    QPushButton* BetoltesGomb;
    QPushButton* ElozoEvMasolasGomb;
    QPushButton* MasolasGomb;
    QPushButton* BezarasGomb;
    TKontRekForm* KontRekForm;
    TKONTbetoltesForm* KONTbetoltesForm;

    void FormActivate();
    void FormClose();
    void ListaBeolvasas();
    void ListaClick();
    void HozzaadGombClick();
    void ModositGombClick();
    void TorlesGombClick();
    void RendezesGombClick();
    void BetoltesGombClick();
    void ElozoEvMasolasGombClick();
    void MasolasGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void ListaKeyPress(QKeyEvent* k);
    void pozicioCimke();
    void kijeloles(int i);
    int ListaPoz = -1;
    lbx::TipusKereses kereso;
};
