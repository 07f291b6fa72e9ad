// TBeKilepForm ("Adott időszakban be-/kilépés"): the date interval and the
// choice of the joiners-and-leavers list, with its own progress bar.
// "Rendben" prints the list; the dialog stays open until "Mégse".
#pragma once

#include <QDialog>

#include "reports/labour/BeKilep.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TBeKilepForm : public QDialog {
    Q_OBJECT
  public:
    explicit TBeKilepForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* EKezd;
    QLabel* Label2;
    QLineEdit* EVege;
    QLabel* Label3;
    QComboBox* CBmit;
    QLabel* Label4;
    QProgressBar* Csik;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void RendbenGombClick();
    // The values the controls hold.
    lbx::bekilep::BeKilepErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
