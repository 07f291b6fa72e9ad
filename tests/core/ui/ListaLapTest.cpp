// The list window / record sheet pair, on a small list of names kept in memory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ui/ExtListBox.h"
#include "core/ui/LapForm.h"
#include "core/ui/ListaForm.h"
#include "platform/ui/QtUi.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

using namespace lbx;
using test::billentyu;
using test::gepeles;
using test::kovetkezoModal;
using test::modalFuttatas;

namespace {

struct Nev {
    std::string nev, kod;
};

// Edits one element of the caller's vector, picked by pozicio. Only a reference is kept, so the
// vector must outlive the sheet.
class ProbaLap : public TLapForm {
  public:
    explicit ProbaLap(std::vector<Nev>& adat) : adat_(adat) {
        auto* l = new QFormLayout(Mezok);
        Enev = new QLineEdit(Mezok);
        Ekod = new QLineEdit(Mezok);
        l->addRow("Név", Enev);
        l->addRow("Kód", Ekod);
    }
    QLineEdit* Enev;
    QLineEdit* Ekod;

  protected:
    // A negative pozicio loads an empty record. That clears what an earlier showing left in the
    // fields, since the list reuses one sheet object for every opening.
    void Betoltes() override {
        Nev n = pozicio >= 0 ? adat_[pozicio] : Nev{};
        Enev->setText(qs(n.nev));
        Ekod->setText(qs(n.kod));
    }
    // The first empty field ends the check, so with both empty only the name is reported.
    bool Ellenorzes() override {
        if (Enev->text().isEmpty()) return Hiba(Enev, "Üres név!");
        if (Ekod->text().isEmpty()) return Hiba(Ekod, "Üres kód!");
        return true;
    }
    // Collects the fields into rek_ and leaves the vector alone; Iras is the one step that changes
    // adat_.
    void Mentes() override { rek_ = {ss(Enev->text()), ss(Ekod->text())}; }
    // A new record goes to the end and an edited one is overwritten in place, so the numbers of
    // the other records stay valid.
    void Iras() override {
        if (pozicio < 0)
            adat_.push_back(rek_);
        else
            adat_[pozicio] = rek_;
    }

  private:
    std::vector<Nev>& adat_;
    Nev rek_;
};

// Lists the names from the last one back, so that a line's index differs
// from the record number it carries.
class ProbaLista : public TListaForm {
  public:
    // The list and its sheet refer to the same vector, so what the sheet stores is there at the
    // next ListaBetoltes.
    explicit ProbaLista(std::vector<Nev>& adat) : adat_(adat), lap(adat) {}
    std::vector<Nev>& adat_;
    ProbaLap lap;
    int valasztott = -1;

  protected:
    void ListaBetoltes() override {
        for (int i = static_cast<int>(adat_.size()) - 1; i >= 0; --i)
            Lista->addItem(qs(adat_[i].nev + " [" + std::to_string(i) + "]"));
    }
    // Betoltes and Iras both take -1 as a record that does not exist yet.
    void Hozzaad() override { LapMutatas(lap, -1); }
    void Modositas(int rek) override { LapMutatas(lap, rek); }
    // Keeps the record number it was given, so a test can tell it from the line index; -1 means
    // nothing was chosen.
    bool Kivalasztas(int rek) override {
        valasztott = rek;
        return true;
    }
};

class ListaLap : public test::AdatTeszt {};

}  // namespace

TEST_F(ListaLap, ListOpensItsSheetAndReloadsWhenItStored) {
    std::vector<Nev> adat = {{"Anna", "a"}, {"Béla", "b"}, {"Cecil", "c"}};
    ProbaLista f(adat);
    ProbaLap& lap = f.lap;
    int valasz = modalFuttatas([&] { return f.exec(); },
                               [&] {
                                   // No line is selected at first: the label counts 0, and the
                                   // modify button gives a message instead of opening the sheet.
                                   EXPECT_EQ(f.TetelLabel->text(), QStringLiteral("0/3 tétel"));
                                   ui->expectMessage("Jelölje ki, melyiket!");
                                   f.ModositGomb->click();

                                   f.Lista->setCurrentRow(1);
                                   EXPECT_EQ(f.TetelLabel->text(), QStringLiteral("2/3 tétel"));
                                   // Enter on a line opens the sheet; in the sheet Enter and
                                   // Shift+Enter move between the controls and Esc leaves without
                                   // storing.
                                   kovetkezoModal([&] {
                                       EXPECT_EQ(QApplication::activeModalWidget(), &lap);
                                       EXPECT_EQ(lap.pozicio, 1);
                                       EXPECT_EQ(lap.Enev->text(), QStringLiteral("Béla"));
                                       EXPECT_EQ(QApplication::focusWidget(), lap.Enev);
                                       billentyu(QApplication::focusWidget(), Qt::Key_Return);
                                       EXPECT_EQ(QApplication::focusWidget(), lap.Ekod);
                                       billentyu(QApplication::focusWidget(), Qt::Key_Return, true);
                                       EXPECT_EQ(QApplication::focusWidget(), lap.Enev);
                                       // Shift+Enter moves back from the button too (Enter in
                                       // the last field would store).
                                       lap.RogzitesGomb->setFocus();
                                       billentyu(lap.RogzitesGomb, Qt::Key_Return, true);
                                       EXPECT_EQ(QApplication::focusWidget(), lap.Ekod);
                                       EXPECT_TRUE(lap.isVisible());
                                       lap.Enev->setText("elveszik");
                                       billentyu(lap.Enev, Qt::Key_Escape);
                                   });
                                   // The sheet runs modally inside this key press, so the steps
                                   // for it had to be set up beforehand, and the checks below see
                                   // the state after it closed.
                                   billentyu(f.Lista, Qt::Key_Return);
                                   EXPECT_FALSE(lap.valtozott);
                                   EXPECT_EQ(adat[1].nev, "Béla");

                                   // The name is filled and the code emptied, so the second check
                                   // of Ellenorzes is the one that fails. The sheet stays open on
                                   // the faulty field, and the second click stores.
                                   kovetkezoModal([&] {
                                       lap.Enev->setText("Béla Bt.");
                                       lap.Ekod->clear();
                                       ui->expectMessage("Üres kód!");
                                       lap.RogzitesGomb->click();
                                       EXPECT_TRUE(lap.isVisible());
                                       EXPECT_EQ(QApplication::focusWidget(), lap.Ekod);
                                       lap.Ekod->setText("bt");
                                       lap.RogzitesGomb->click();
                                   });
                                   f.ModositGomb->click();
                                   EXPECT_TRUE(lap.valtozott);
                                   EXPECT_EQ(f.Lista->Sor(1), "Béla Bt. [1]");
                                   EXPECT_EQ(f.Lista->Kijelolt(), 1);

                                   kovetkezoModal([&] {
                                       // The same sheet object last held "Béla Bt.", so the empty
                                       // name shows that Betoltes ran again for the new record.
                                       EXPECT_EQ(lap.pozicio, -1);
                                       EXPECT_EQ(lap.Enev->text(), QString());
                                       lap.Enev->setText("Dóra");
                                       lap.Ekod->setText("d");
                                       lap.RogzitesGomb->click();
                                   });
                                   f.HozzaadGomb->click();
                                   EXPECT_EQ(f.TetelLabel->text(), QStringLiteral("2/4 tétel"));

                                   gepeles(f.Lista, "dó");
                                   EXPECT_EQ(f.Lista->Kijelolt(), 0);
                                   EXPECT_EQ(f.KeresoLabel->text(), QStringLiteral("Keressük: dó"));
                                   // The first Esc only ends the search and the form stays open;
                                   // the second one closes it as rejected.
                                   billentyu(f.Lista, Qt::Key_Escape);
                                   EXPECT_TRUE(f.isVisible());
                                   billentyu(f.Lista, Qt::Key_Escape);
                               });
    EXPECT_EQ(valasz, QDialog::Rejected);
    // Stops the test here on a wrong size, since adat[3] below would be out of range.
    ASSERT_EQ(adat.size(), 4u);
    EXPECT_EQ(adat[1].kod, "bt");
    EXPECT_EQ(adat[3].nev, "Dóra");
}

TEST_F(ListaLap, ChooserModeChoosesTheSelectedRecord) {
    std::vector<Nev> adat = {{"Anna", "a"}, {"Béla", "b"}};
    ProbaLista f(adat);
    f.setValasztoMod(true);
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_TRUE(f.HozzaadGomb->isHidden());
                      EXPECT_FALSE(f.KivalasztGomb->isHidden());
                      ui->expectMessage("Jelölje ki, melyiket!");
                      // With no line selected Enter chooses nothing: the message comes and the
                      // form stays open.
                      billentyu(f.Lista, Qt::Key_Return);
                      EXPECT_TRUE(f.isVisible());
                      f.Lista->setCurrentRow(0);
                      emit f.Lista->itemDoubleClicked(f.Lista->item(0));
                  });
    EXPECT_TRUE(f.ok);
    EXPECT_EQ(f.valasztott, 1);
}
