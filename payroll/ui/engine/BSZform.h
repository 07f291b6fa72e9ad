// TBSZform ("Bérszámfejtés"): the monthly payroll list. Its lists, files and
// hand-over are in payroll/engine/BSZlista.h, the prints and marks in
// payroll/printing/BerlistaNyomtatas.h; the forms of other subsystems are
// reached through the registry of form openers.
#pragma once

#include <QDialog>
#include <string>

#include "core/lists/ListaKereses.h"
#include "payroll/engine/BSZlista.h"

// Forward declarations are enough here because the class holds these controls only through
// pointers; code that calls into a control must include that control's own header.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TExtListBox;

// The registry opener creates one instance and runs exec on it for each request, so whatever the
// controls and private members hold at closing is still there at the next opening unless the form
// replaces it.
class TBSZform : public QDialog {
    Q_OBJECT
  public:
    explicit TBSZform(QWidget* parent = nullptr);

    // None of these pointers has an initialiser, so they are not usable until the constructor has
    // assigned them.
    QComboBox* CBHonap;
    QPushButton* JVbetoltGomb;
    QComboBox* CBlistazas;
    QLabel* Label1;
    QListWidget* JVlista;
    QLabel* JVlabel;
    QLabel* KeresoLabel;
    QLabel* TajekLabel;
    QLabel* Label2;
    TExtListBox* BJlista;
    QLineEdit* Ekivalasztva;
    QPushButton* UjszamfGomb;
    QPushButton* EgyszGomb;
    QPushButton* MegnyitasGomb;
    QPushButton* TorlesGomb;
    QPushButton* NyomtatGomb;
    QPushButton* KijeloltNyomtGomb;
    QPushButton* NemetNyomtGomb;
    QPushButton* AngolNyomtGomb;
    QPushButton* MindetGomb;
    QPushButton* EgysemGomb;
    QPushButton* ForditGomb;
    QPushButton* SzamfEllGomb;
    QPushButton* EgyszKilepoGomb;
    QPushButton* NevsorbaRendezes;
    QPushButton* SSzRendezes;
    QLineEdit* ETervUtalasNap;
    QCheckBox* CBsugas;
    QPushButton* SegitsegGomb;
    QPushButton* BezarasGomb;

    void JVbetoltGombClick();
    void JVlistaClick();
    void BJlistaBetoltes();
    void BJlistaClick();
    void UjszamfGombClick();
    void EgyszGombClick();
    void MegnyitasGombClick();
    void NyomtatGombClick();
    // "Kijelöltek bérlap nyomt.", "Kijelölteknek német / angol bérlap".
    void KijeloltNyomtGombClick(int nyelv);
    void KijeloltNyomtGombBeallit();
    void SzamfEllGombClick();
    void EgyszKilepoGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // QDialog sends both accept and reject through done, so this one override sees the dialog
    // closing by either route.
    void done(int r) override;

  private:
    int honap() const;
    void sugoFrissites();
    void keresoCimkek();
    void JVlistaKeyPress(QKeyEvent* e);
    void rendezes(bool nevsorba);
    std::string kijeloltBJsor() const;

    // Starts at -1, the value Qt lists use for no current row; 0 would already mean the first row.
    int jvpozi = -1;
    lbx::TipusKereses kereso;
    lbx::BSZtorzsadatok torzs;
};
