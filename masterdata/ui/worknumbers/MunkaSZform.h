// The work-number list TMunkaSZform ("Munkaszámok kezelése"), for upkeep or
// as a chooser (ok False), and its sheet TMUSZlapForm ("Munkaszám adatai").
// The rules live in masterdata/worknumbers/Munkaszamok.h.
#pragma once

#include <QDialog>

#include "core/records/Munkaadat.h"
#include "core/ui/LapForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TMUSZlapForm : public TLapForm {
    Q_OBJECT
  public:
    explicit TMUSZlapForm(QWidget* parent = nullptr);
    QLineEdit* Ekod;
    QLineEdit* ENev;
    QLineEdit* EBank;

  protected:
    void Betoltes() override;
    void Iras() override {}
    // Over the record the sheet opened (MSZrogzites); refused, the sheet stays open.
    bool Tarolas() override;

  private:
    lbx::MSZtype megnyitott_{};  // MSZrek as the opener loaded it
};

class TMunkaSZform : public QDialog {
    Q_OBJECT
  public:
    explicit TMunkaSZform(QWidget* parent = nullptr);

    bool ok = true;  // false: a chooser; choosing sets it
    QListWidget* Lista;
    QLabel* Label2;
    QCheckBox* CBrendezett;
    QPushButton* HozzaadGomb;
    QPushButton* ModositGomb;
    QPushButton* TorlesGomb;
    QPushButton* KivalasztGomb;
    QPushButton* BezarasGomb;
    TMUSZlapForm* Lap;

    void ListaFeltoltes();

  public slots:
    void ListaClick();
    void ListaDblClick();
    void HozzaadGombClick();
    void ModositGombClick();
    void TorlesGombClick();
    void KivalasztGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    int kijeloltRekord() const;
    int pozicio_ = -1;
};
