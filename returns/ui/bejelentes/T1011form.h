// "T1011 nyomtatvány (törzsadat) átadás jellemzői": what the T1011
// registration reports, with which dates, when and where it was signed. The
// enabling rule of "Rendben" and the opening values are the logic's
// (returns/bejelentes/T1011.h).
#pragma once

#include <QDialog>

#include "returns/bejelentes/T1011.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TT1011form : public QDialog {
    Q_OBJECT
  public:
    explicit TT1011form(QWidget* parent = nullptr);

    QComboBox* CBjellege;
    QLineEdit* Ekezd;
    QLineEdit* EVege;
    QLineEdit* EKelt;
    QLineEdit* EHelyseg;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;
    bool ok = false;

    void FormActivate();
    void Engedelyezes();  // CBjellege changed or left, Ekezd or EVege left
    void RendbenGombClick();
    void MegseGombClick();

    // The controls as the caller reads them.
    lbx::T1011Ertekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
