// TKerIgForm ("Kereseti igazolás") and TUjKerigForm ("Egyéb jövedelem
// igazolás"): the two certificates of the relationship the chooser left in
// JVrek; the forms only move their controls' values to the logic.
#pragma once

#include <QDialog>

#include "certificates/earnings/KeresetiIgazolas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Call FormActivate after JVrek is set and before the user works with the form; showing the dialog
// does not do it.
class TKerIgForm : public QDialog {
    Q_OBJECT
  public:
    explicit TKerIgForm(QWidget* parent = nullptr);

    QLineEdit* Edit3;
    QLineEdit* ENev;
    QComboBox* CBfajta;
    // Holds the computed average, which Edit3Exit overwrites; the user can edit it between
    // recalculations.
    QLineEdit* Edit1;
    QCheckBox* CheckBox3;
    QLabel* Label4;
    QLineEdit* Edit4;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLabel* Label5;
    QLineEdit* MaskEdit1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CBegyedi;
    QCheckBox* CBreszletes;
    QCheckBox* CBoraszam;
    QCheckBox* CBegyeblevonasis;
    QCheckBox* CB9299hozza;
    QLineEdit* EDatum;
    QPushButton* RendbenGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    // Recalculates Edit1; despite the name it also runs for CBfajta, EDatum and three of the check
    // boxes.
    void Edit3Exit();
    void CheckBox3Click();
    void RendbenGombClick();
    lbx::KerIgBeallitasok ertekek() const;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// Simpler than TKerIgForm: it has no event filter and computes nothing on screen, and its settings
// are read only when RendbenGomb is clicked.
class TUjKerigForm : public QDialog {
    Q_OBJECT
  public:
    explicit TUjKerigForm(QWidget* parent = nullptr);

    QLineEdit* Edit3;
    QLineEdit* ENev;
    QComboBox* CBfajta;
    QCheckBox* CB9299is;
    QLineEdit* EDatum;
    QComboBox* CBidoszak;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void RendbenGombClick();
    lbx::JovIgBeallitasok ertekek() const;
};
