// TAJTform ("Járulék- és adótábla"): the month range and the filters of the
// contribution and tax table. Rendben runs the table with the dialog's own
// bar; the dialog stays open for another period, "Mégse" closes it.
#pragma once

#include <QDialog>

#include "reports/tax/AdoesJarulek.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TAJTform : public QDialog {
    Q_OBJECT
  public:
    explicit TAJTform(QWidget* parent = nullptr);

    QLabel *StaticText1, *StaticText2, *StaticText3, *StaticText4, *StaticText6, *StaticText5;
    QComboBox *CBkezd, *CBvege, *CBfoglmod;
    QLineEdit *EIrsz, *EMSZ;
    QCheckBox* CBegyediis;
    QProgressBar* Csik;
    QPushButton *RendbenGomb, *MegseGomb;

    void FormActivate();
    void RendbenGombClick();
    void MegseGombClick();
    lbx::AJTertekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
