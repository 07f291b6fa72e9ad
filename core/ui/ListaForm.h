// TListaForm: the base of the list windows that come in pairs with a record
// sheet (TLapForm). One record per fixed-width line, the record number in
// square brackets at its end; the position label and the type-ahead of
// TExtListBox; the position is remembered and restored after each reload
// while the line still exists.
//
// "Hozzáad" opens the sheet for a new record; "Módosít", a double click or
// Enter (no search text) opens it for the selected line's record; "Töröl"
// deletes the selected line's record; a command that needs a line and has
// none asks for one first. In chooser mode a "Kiválaszt" button stands in
// place of the three: choosing sets `ok` and closes. Esc without a search
// text closes the window.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class QHBoxLayout;
class TExtListBox;
class TLapForm;

class TListaForm : public QDialog {
    Q_OBJECT
  public:
    explicit TListaForm(QWidget* parent = nullptr);

    bool ok = false;  // chooser mode: a record was chosen (it stands in its buffer)
    void setValasztoMod(bool valaszto);
    bool ValasztoMod() const { return valaszto_; }

    QWidget* Szurok;  // filter controls above the list
    QLabel* Fejsor;   // column heads
    TExtListBox* Lista;
    QLabel* KeresoLabel;
    QLabel* TajekLabel;
    QLabel* TetelLabel;  // "<pos>/<count> tétel"
    QPushButton* HozzaadGomb;
    QPushButton* ModositGomb;
    QPushButton* TorlesGomb;
    QPushButton* KivalasztGomb;
    QPushButton* BezarasGomb;
    QHBoxLayout* Gombsor;  // further buttons of a form go here

  public slots:
    virtual void HozzaadGombClick();
    virtual void ModositGombClick();
    virtual void TorlesGombClick();
    virtual void KivalasztGombClick();
    virtual void BezarasGombClick();
    void ListaDblClick();

  protected:
    // Adds the lines (Lista is empty when it is called).
    virtual void ListaBetoltes() = 0;
    virtual void Hozzaad() {}
    virtual void Modositas(int rekordszam) { (void)rekordszam; }
    virtual void Torles(int rekordszam) { (void)rekordszam; }
    // Loads the chosen record into its buffer; false keeps the window open.
    virtual bool Kivalasztas(int rekordszam) {
        (void)rekordszam;
        return true;
    }

    // Reloads the list and selects the remembered line again.
    void ListaFrissites();
    // The record number the selected line carries; -1 with none selected.
    int KijeloltRekord() const;
    // Shows the sheet for a record (-1: new), reloads the list when it stored.
    bool LapMutatas(TLapForm& lap, int pozicio);

    int ListaPoz = -1;
    std::string KijelolesKerese = "Jelölje ki, melyiket!";

    void showEvent(QShowEvent* e) override;

  private:
    int kijeloltVagyKeres();
    bool valaszto_ = false;
    bool toltes_ = false;
};
