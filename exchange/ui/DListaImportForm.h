// TDListaImportForm ("Dolgozók átemelése másik cégből"): the source year
// folder of another company, the list of its employees to tick, the entry
// date and what to copy; "Rögzítés" imports the ticked employees.
#pragma once

#include <QDialog>
#include <vector>

#include "exchange/dlistaimport/DListaImport.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

class TDListaImportForm : public QDialog {
    Q_OBJECT
  public:
    explicit TDListaImportForm(QWidget* parent = nullptr);

    QRadioButton* RBosszefuz;
    QRadioButton* RBXLSbol;
    QRadioButton* Eformazott;
    QLineEdit* Eutv;
    QPushButton* TallozasGomb;
    QPushButton* UtvKeresesGomb;
    QLabel* Label1;
    QListWidget* DLista;
    QPushButton* ListaOlvGomb;
    QPushButton* MindenkitGomb;
    QPushButton* SenkitGomb;
    QProgressBar* Csik;
    QLabel* Label2;
    QLineEdit* EDatum;
    QCheckBox* CBjogvisz;
    QCheckBox* CBbertabla;
    QPushButton* RogzitesGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void EutvExit();
    void TallozasGombClick();
    void ListaOlvGombClick();
    void MindenkitGombClick();
    void SenkitGombClick();
    void CBjogviszClick();
    void RogzitesGombClick();
    void MegseGombClick();
    // What the controls hold, the ticked lines in list order.
    lbx::dlistaimport::DListaImportErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    std::vector<lbx::dlistaimport::DListaSor> sorok_;  // one per line of DLista
};
