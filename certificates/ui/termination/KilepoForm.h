// TKilepoForm ("Kilépő igazolások"): the copies of each termination document
// for the relationship the chooser left in JVrek, the date and place of
// issue and two options; "Rendben" prints, the form stays open until "Mégse".
#pragma once

#include <QDialog>

#include "certificates/termination/KilepoNyomtatas.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class TKilepoForm : public QDialog {
    Q_OBJECT
  public:
    explicit TKilepoForm(QWidget* parent = nullptr);

    QLineEdit* ENev;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QCheckBox* CBmunkaltatoi;
    QLineEdit* Edit9;
    QCheckBox* CBosszesJVM;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit10;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLineEdit* Edit11;
    QLineEdit* Ekelt;
    QLineEdit* EHelyseg;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void Edit1Change();
    void RendbenGombClick();
    // The values the controls hold.
    lbx::KilepoBeallitasok ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    // The nine counts in the order of lbx::MasolatAllapot.
    QLineEdit* szamlalo(std::size_t i) const;
};
