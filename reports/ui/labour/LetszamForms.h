// The dialogs of the worked-hours table (TLedolgOraForm, "Ledolgozott óra
// tábla") and of the quarterly closing headcount (TNevesStatForm,
// "Negyedéves záró létszám"). Each activation starts from the defaults;
// ertekek() reads the controls back.
#pragma once

#include <QDialog>

#include "reports/labour/NevesZaroLetszam.h"
#include "reports/labour/Oratabla.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TLedolgOraForm : public QDialog {
    Q_OBJECT
  public:
    explicit TLedolgOraForm(QWidget* parent = nullptr);
    QComboBox* CBkezdoHo;
    QComboBox* CBzaroHo;
    QComboBox* CBmunkaido;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;
    bool ok = false;
    // January to December, any working time, ok false.
    void FormActivate();
    lbx::LedolgOraErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};

class TNevesStatForm : public QDialog {
    Q_OBJECT
  public:
    explicit TNevesStatForm(QWidget* parent = nullptr);
    QComboBox* CBnev;
    QLineEdit* EIRSZ;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;
    // The prompt chosen, the filter empty, Rendben disabled.
    void FormActivate();
    // Rendben is enabled exactly when a quarter is chosen.
    void CBnevChange();
    lbx::NevesStatErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
