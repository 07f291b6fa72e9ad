// TCafAdoForm ("Cafeteria adótábla"): the period, postal-code filter, detail
// and print date of the cafeteria tax table. Every showing starts from the
// defaults (lbx::CafAdoAlapertekek).
#pragma once

#include <QDialog>

#include "reports/tables/CafAdoTabla.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TCafAdoForm : public QDialog {
    Q_OBJECT
  public:
    explicit TCafAdoForm(QWidget* parent = nullptr);

    QComboBox* CBhonap;
    QLineEdit* EIRSZ;
    QCheckBox* CBreszletes;
    QLineEdit* EDatum;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    lbx::CafAdoErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
