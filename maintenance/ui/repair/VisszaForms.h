// TDolgVisszaForm ("Törölt dolgozó visszaállítása") and TJogvVisszaForm
// ("Jogviszony visszaállítása"): the lists of the deleted employees and
// relationships and their restore.
#pragma once

#include <QDialog>
#include <vector>

#include "maintenance/repair/Visszaallitas.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class TExtListBox;

class TDolgVisszaForm : public QDialog {
    Q_OBJECT
  public:
    explicit TDolgVisszaForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* Lista;
    QLabel* TetelLabel;
    QLabel* Label2;
    QProgressBar* Csik;
    QPushButton* VisszaGomb;
    QPushButton* OsszesVisszaGomb;
    QPushButton* JVhelyreGomb;
    QPushButton* JVMhelyreGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    void ListaBetoltes();
    void ListaClick();
    void VisszaGombClick();
    void OsszesVisszaGombClick();
    void JVhelyreGombClick();
    void JVMhelyreGombClick();
    void BezarasGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    int listapoz = -1;
    std::vector<lbx::dolgvissza::TorlottDolgozo> sorok;  // the lines shown and their records
};

class TJogvVisszaForm : public QDialog {
    Q_OBJECT
  public:
    explicit TJogvVisszaForm(QWidget* parent = nullptr);

    QLabel* Label1;
    TExtListBox* JVlista;
    QPushButton* HelyreGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    void JVlistaBetoltes();
    void HelyreGombClick();
    void BezarasGombClick();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    std::vector<lbx::jogvvissza::TorlottJogviszony> sorok;  // the lines shown and their records
};
