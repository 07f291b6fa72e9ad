// TSZABmodForm ("Szabadságok módosítása"): runs the yearly leave re-setting
// list as a printout only or with the recomputed values written back; the
// list runs from RendbenGomb while the dialog stays open, its bar is Csik.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

class TSZABmodForm : public QDialog {
    Q_OBJECT
  public:
    explicit TSZABmodForm(QWidget* parent = nullptr);

    QRadioButton* RBcsakNyomt;
    QRadioButton* RBmodosit;
    QCheckBox* CBathozat_torles;
    QCheckBox* CBegyebNullazas;
    QProgressBar* Csik;
    QLabel* StaticText1;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    // Print only, both boxes cleared and disabled.
    void FormActivate();
    void RBcsakNyomtClick();
    void RBmodositClick();
    // Print only runs at once; writing asks first, No does nothing.
    void RendbenGombClick();
};
