// TBelepNyilForm ("Belépő nyilatkozatok, igazolás"): the year's relationships
// to tick, the copies of each entry document, the date of issue and the left
// margin; "Rendben" prints the ticked relationships' documents in one job.
#pragma once

#include <QDialog>

#include "certificates/entry/BelepNyilNyomtatas.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TBelepNyilForm : public QDialog {
    Q_OBJECT
  public:
    explicit TBelepNyilForm(QWidget* parent = nullptr);

    QListWidget* JVlista;
    QLabel* JVlabel;
    QLineEdit* ENev;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLineEdit* Edit9;
    QLineEdit* Edit10;
    QLineEdit* Edit11;
    QLineEdit* Edit12;
    QLineEdit* Edit13;
    QLineEdit* Edit14;
    QCheckBox* CBgdprKonyv;
    QLineEdit* Ekelt;
    QLineEdit* EBalmargo;
    QPushButton* MindenGomb;
    QPushButton* SenkitGomb;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    // The remembered list position, -1 when none.
    int jvpozi = -1;

    void FormActivate();
    void Edit1Change();
    void JVlistaBetoltes();
    void RendbenGombClick();
    // The values the controls hold, the ticked lines' record numbers in list
    // order.
    lbx::belepnyil::BelepNyilBeallitasok ertekek() const;

    void done(int r) override;

  private:
    void poziFrissites();
    void jeloles(bool be);
    QLineEdit* mezo(std::string lbx::belepnyil::BelepNyilBeallitasok::*m) const;
};
