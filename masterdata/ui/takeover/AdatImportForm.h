// The previous-year takeover form: its boxes handed to the takeover logic.
#pragma once

#include <QDialog>

#include "masterdata/takeover/Atvetel.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TAdatImportForm : public QDialog {
  public:
    explicit TAdatImportForm(QWidget* parent = nullptr);

    QCheckBox *CBdrlista, *CBkilepettetis, *CBamkonyves, *CBszabAllitas, *CBegyebNullazas,
        *CBbertabla, *CBcsaknemlejart, *CBkedvFtmodositas, *CBmegertettem;
    QProgressBar* Csik;
    QLineEdit* Efolyamatban;
    QPushButton *RendbenGomb, *BezarasGomb;

    void FormActivate();
    lbx::AtvetelBeallitas beallitas() const;
    void RendbenGombClick();
    void BezarasGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};

namespace lbx {
void atvetelUrlapokRegisztralasa(QWidget* szulo);
}
