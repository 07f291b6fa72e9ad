// TCafSzamlaForm ("Cafeteria számlák kezelése"): the cafeteria card accounts
// of the employee in DRrek, edited in a work copy that goes back into the
// year's file whenever the form closes; TCAFBlapForm ("Cafeteria bankszámla
// beállítása") edits one account. The rules live in
// masterdata/accounts/Cafeteria.h.
#pragma once

#include <QDialog>

#include "core/ui/LapForm.h"
#include "masterdata/accounts/Cafeteria.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TExtListBox;

class TCAFBlapForm : public TLapForm {
    Q_OBJECT
  public:
    explicit TCAFBlapForm(QWidget* parent = nullptr);

    QLineEdit* EKod;
    QComboBox* CBtipus;
    QLineEdit* Eszla;
    QLineEdit* EIBAN;
    QLineEdit* Ebnev;
    QLineEdit* EKezd;
    QLineEdit* EVege;
    QPushButton* RendbenGomb;

  public slots:
    void RogzitesGombClick() override;
    void EKodExit();
    void EKodKeyUp(int key);

  protected:
    void Betoltes() override;
    void Iras() override {}
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    lbx::CAFBlapAdatok adatok() const;
};

class TCafSzamlaForm : public QDialog {
    Q_OBJECT
  public:
    explicit TCafSzamlaForm(QWidget* parent = nullptr);

    QLineEdit* Essz;
    QLineEdit* Enev;
    QLabel* Fejsor;
    TExtListBox* Lista;
    QPushButton* HozzaadGomb;
    QPushButton* ModositGomb;
    QPushButton* TorlesGomb;
    QPushButton* BezarasGomb;
    TCAFBlapForm* CAFBlapForm;

    bool megnyitva = false;  // the work copy holds the employee's accounts
    void ListaBetoltes();

  public slots:
    void HozzaadGombClick();
    void ModositGombClick();
    void TorlesGombClick();
    void BezarasGombClick();
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    int kijeloltRekord() const;
    int listapoz = -1;
};
