// TCafListaForm ("Cafeteria utalás lista készítés"): the month and the
// separator option of the cafeteria transfer list, and its bar. "Rendben"
// makes the list of the chosen month and leaves the form open.
#pragma once

#include <QDialog>

#include "transfers/cafeteria/CafLista.h"

class QCheckBox;
class QComboBox;
class QProgressBar;
class QPushButton;

class TCafListaForm : public QDialog {
    Q_OBJECT
  public:
    explicit TCafListaForm(QWidget* parent = nullptr);

    QComboBox* CBhonap;
    QCheckBox* CBelvalaszto;
    QProgressBar* Csik;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void RendbenGombClick();
    lbx::CafListaErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
