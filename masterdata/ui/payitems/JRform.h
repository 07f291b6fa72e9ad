// TJRform: the pay-item lists ("Jogcímek listája"): the central list, the
// company list, a work data's wage table with its default and blocked
// lists, and the default tables, by `melyiket` (see masterdata/payitems/
// JRlista.h). `ok` True on showing is the editing mode, False the chooser
// mode, after which True means an item was chosen into JRrek.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "masterdata/payitems/JRlista.h"

class QLabel;
class QPushButton;
class TExtListBox;
class TJRlapForm;

class TJRform : public QDialog {
    Q_OBJECT
  public:
    explicit TJRform(QWidget* parent = nullptr);

    int melyiket = 0;
    bool ok = false;
    TJRlapForm* JRlapForm;

    QLabel* Label1;
    TExtListBox* Lista;
    QLabel* Label2;
    TExtListBox* Lista2;
    QLabel* Label3;
    TExtListBox* Lista3;
    QLabel* TetelLabel;
    QLabel* KeresoLabel;
    QLabel* TajekLabel;
    QPushButton* HozzaadGomb;
    QPushButton* ModositGomb;
    QPushButton* TorlesGomb;
    QPushButton* RendezesGomb;
    QPushButton* SegitsegGomb;
    QPushButton* FelGomb;
    QPushButton* Legomb;
    QPushButton* NyomtatGomb;
    QPushButton* KivalasztGomb;
    QPushButton* MegseGomb;
    QPushButton* TiltoListara;
    QPushButton* TiltoListarol;

    void HozzaadGombClick();
    void ModositGombClick();
    void TorlesGombClick();
    void RendezesGombClick();
    void SegitsegGombClick();
    void FelGombClick();
    void LegombClick();
    void NyomtatGombClick();
    void KivalasztGombClick();
    void TiltoListaraClick();
    void TiltoListarolClick();
    void ListaDblClick();
    void ListaGombBeallit();

  protected:
    void showEvent(QShowEvent* e) override;  // FormActivate
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void ListaBetoltes();
    void Lista2Betoltes();
    void Lista3Betoltes();
    void TetelBeallit();
    void KeresoCimkek();
    void mozgatas(int irany);
    int kijeloltRekord(TExtListBox* l) const;
    // The main list's selected row into JRrek, found again by its bytes
    // (JRmegnyitas), and its record number now; -1 without one, or with the
    // list reloaded when it is gone.
    int kijeloltMegnyitas();
    bool ListaKeyPress(int key, const QString& szoveg);

    int Listapoz = -1;
    int Lista2poz = -1;
    int Lista3poz = -1;
    std::string kereso;
    std::vector<lbx::JRlistaElem> foLista_;  // the main list's lines and their records
};
