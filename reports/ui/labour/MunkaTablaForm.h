// TMunkaTablaForm ("Munkaügyi tábla"): the list chosen and its own progress
// bar. "Rendben" collects the year and prints the list; the form stays open
// until "Mégse".
#pragma once

#include <QDialog>

#include "reports/labour/MunkaTabla.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class TMunkaTablaForm : public QDialog {
    Q_OBJECT
  public:
    explicit TMunkaTablaForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* CBlistafajta;
    QLabel* Label2;
    QProgressBar* Csik;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void RendbenGombClick();
    lbx::munkatabla::MunkaTablaErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
