// TDLnyomtForm ("Dolgozó lista nyomtatás"): the employee list dialog, opened
// by the employee master list; it prints the simple, detailed or custom list
// and stays open after each one. TListaKeszForm ("Lista készítése
// folyamatban"): the list progress window of the service-time and
// maintenance-obligation lists.
#pragma once

#include <QDialog>

#include "reports/labour/Dolgozolista.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class TDLnyomtForm : public QDialog {
    Q_OBJECT
  public:
    explicit TDLnyomtForm(QWidget* parent = nullptr);

    QRadioButton* RBreszletes;
    QRadioButton* RBegyszeru;
    QRadioButton* RBegyedi;
    QCheckBox* CBcsakAktiv;
    QCheckBox* CBkilepett;
    QCheckBox* CBegysz;
    QComboBox* CBjelleg;
    QComboBox* CBmido;
    QCheckBox* CBcsokkent;
    QComboBox* CBjvFajt;
    QLineEdit* EIrsz;
    QLineEdit* EKezd;
    QLineEdit* EVege;
    QCheckBox* CButolsoErv;
    QCheckBox* blokkok[lbx::DL_BLOKKOK_SZAMA];
    QPushButton* MindetGomb;
    QPushButton* SemmitGomb;
    QProgressBar* Csik;
    QPushButton* NyomtatGomb;
    QPushButton* MegseGomb;

    // The controls' values, and the controls set from values.
    lbx::DLertekek ertekek() const;
    void beallit(const lbx::DLertekek& e);

    void FormActivate();
    void RBreszletesClick();
    void MindetGombClick();
    void SemmitGombClick();
    void NyomtatGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};

class TListaKeszForm : public QDialog {
    Q_OBJECT
  public:
    explicit TListaKeszForm(QWidget* parent = nullptr);

    QProgressBar* Csik;
    QLabel* StaticText1;
    QLineEdit* Feladat;
    QPushButton* MegseGomb;

    void FormActivate();

  protected:
    void showEvent(QShowEvent* e) override;
};

namespace lbx {
// Registers "TDLnyomtForm", "TListaKeszForm" (field "Feladat") and its two
// lists "TListaKeszForm.AranyosSzolgalatiIdo" and "TListaKeszForm.TartKotLista"
// (field "reszletes").
void munkaugyiListakRegisztralasa(QWidget* szulo);
}  // namespace lbx
