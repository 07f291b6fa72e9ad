// TJVMform ("Jogviszony munkavégzésre vonatkozó adatai"): the work data of
// the relationship in JVrek, in management mode (`ok` true) or as a chooser.
// The sheet, the date prompt and the pay-item form open through the registry
// of form openers; the rules live in masterdata/workdata/JVMlista.h.
#pragma once

#include <QDialog>
#include <vector>

#include "masterdata/workdata/JVMlista.h"

class QLabel;
class QPushButton;
class TExtListBox;

class TJVMform : public QDialog {
    Q_OBJECT
  public:
    explicit TJVMform(QWidget* parent = nullptr);

    bool ok = true;
    int lpoz = -1;
    QLabel* Label1;
    TExtListBox* Lista;
    QPushButton *HozzaadGomb, *ModositGomb, *TorlesGomb, *KivalasztGomb, *BertablaGomb,
        *MasolasGomb, *BezarasGomb;

    void ListaBetoltes();

  public slots:
    void ListaClick();
    void HozzaadGombClick();
    void ModositGombClick();
    void TorlesGombClick();
    void KivalasztGombClick();
    void BertablaGombClick();
    void MasolasGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    // The selected line's record number; -1 (after `uzenet`) without one.
    long long kijelolt(const char* uzenet);

    std::vector<lbx::JVMsor> sorok_;  // the lines shown and their records
};
