// The operator administration `TKezeloForm` ("Kezelők beállítása"): the
// operators, their access to the companies and their rights, as three
// check lists.
#pragma once

#include <QDialog>
#include <vector>

#include "shell/kezelo/KezeloAdmin.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;
class TKezeloValForm;

class TKezeloForm : public QDialog {
    Q_OBJECT
  public:
    // The dialog of new and edited operators is the program's one login dialog.
    explicit TKezeloForm(TKezeloValForm* kezeloVal, QWidget* parent = nullptr);

    QListWidget* KLista;
    QListWidget* CLista;
    QListWidget* FLista;
    QPushButton* UjKezeloGomb;
    QPushButton* ModositGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    void KListaBetoltes();
    void KListaClick();
    void CListaBetoltes();
    void CListaClick();
    void FListaBetoltes();
    void FListaClick();
    void UjKezeloGombClick();
    void ModositGombClick();
    void BezarasGombClick();

    int klpoz = -1, clpoz = -1, flpoz = -1;

  public slots:
    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    int kezelo() const;  // the operator of the selected line
    int cegkod() const;  // the company of the selected company line
    static void kitoltes(QListWidget* l, const std::vector<lbx::JeloltSor>& sorok, int kijelolt);

    TKezeloValForm* kezeloVal_;
    std::vector<lbx::JeloltSor> kSorok_, cSorok_;
    bool betoltes_ = false;
};
