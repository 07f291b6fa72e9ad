// THBform ("Heti bér(előleg)fizetés rögzítése"): the month's relationships,
// the payments of the chosen one, new advances and full computations through
// their sheets, opening, deleting and printing a payment, the ticked
// printing of one payment date and the employee sorts. The lists and
// routines are in payroll/weekly/HetiListak.h.
#pragma once

#include <QDialog>
#include <vector>

#include "core/lists/ListaKereses.h"
#include "payroll/weekly/HetiListak.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TExtListBox;
class THBlapForm;
class THBTform;

class THBform : public QDialog {
    Q_OBJECT
  public:
    explicit THBform(QWidget* parent = nullptr);

    QComboBox* CBHonap;
    QListWidget* JVlista;
    QLabel* JVlabel;
    TExtListBox* HBlista;
    QLineEdit* Ekivalasztva;
    QLabel* KeresoLabel;
    QLabel* TajekLabel;
    QPushButton *JVbetoltGomb, *NevsorbaRendezes, *SSzRendezes, *MindetGomb, *EgysemGomb,
        *ForditGomb, *SzamfEllGomb, *KijeloltNyomtGomb, *UjelolegGomb, *UjTeljesSzamfejtes,
        *MegnyitasGomb, *TorlesGomb, *NyomtatGomb, *SegitsegGomb, *BezarasGomb;

    void JVbetoltGombClick();
    void JVlistaClick();
    void HBlistaBetoltes();
    void HBlistaClick();
    void UjelolegGombClick();
    void UjTeljesSzamfejtesClick();
    void MegnyitasGombClick();
    void TorlesGombClick();
    void NyomtatGombClick();
    void SzamfEllGombClick();
    void KijeloltNyomtGombClick();
    void KijeloltNyomtGombBeallit();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

  private:
    int honap() const;
    // The relationship lines as last loaded.
    std::vector<lbx::heti::JVlistaSor> jvSorok_;
    void listaFeltoltes(const std::vector<lbx::heti::JVlistaSor>& sorok,
                        const std::vector<bool>& jelek);
    void poziciCimke();
    void keresoCimkek();
    void JVlistaKeyPress(QKeyEvent* e);
    void rendezes(bool nevsorba);
    void lapMutatas(bool teljes);
    bool kijeloltFizetes();  // the selected payment into HBrek; false with none

    int jvpozi = -1;
    lbx::TipusKereses kereso;
    THBlapForm* eloleglap;
    THBTform* teljeslap;
};
