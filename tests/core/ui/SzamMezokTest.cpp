// The number fields of the form kit: a record sheet and a dialog with a store
// button given to the kit check every number field at storing, by the rule
// made with the field, and run their own action only when each may be stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/ui/Gomb.h"
#include "core/ui/LapForm.h"
#include "core/ui/SzamMezok.h"
#include "platform/ui/QtUi.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

using SzamMezokTeszt = AdatTeszt;

// A sheet with a wage, a rate, hours in a range and a plain text field.
class BerLap : public TLapForm {
  public:
    BerLap() {
        auto* l = new QFormLayout(Mezok);
        Ember = new QLineEdit(Mezok);
        Eber = szamMezo(Mezok, {"Alapbér", SzamFajta::forint});
        Eszaz = szamMezo(Mezok, {"Pótlék %", SzamFajta::arany});
        Eora = szamMezo(Mezok, {"Napi óra", SzamFajta::ora, 0, 24});
        l->addRow("Név", Ember);
        for (QLineEdit* e : {Eber, Eszaz, Eora}) l->addRow(szamFelirat(e), e);
    }
    QLineEdit *Ember, *Eber, *Eszaz, *Eora;
    int irasok = 0;

  protected:
    void Iras() override { ++irasok; }
};

TEST_F(SzamMezokTeszt, ARecordSheetChecksItsNumberFieldsByTheirOwnRuleBeforeStoring) {
    BerLap lap;
    modalFuttatas(
        [&] { return lap.exec(); },
        [&] {
            EXPECT_EQ(szamMezok(&lap), (std::vector<QLineEdit*>{lap.Eber, lap.Eszaz, lap.Eora}));
            struct {
                QLineEdit* mezo;
                const char* szoveg;
                std::string uzenet;
            } esetek[] = {
                {lap.Eber, "25O000", "Alapbér: a beírt érték nem szám („25O000”)!"},
                {lap.Eber, "250.000",
                 "Alapbér: a „250.000” nem egyértelmű, a pont ezres tagolás és "
                 "tizedesjel is lehet! Írja tagolás nélkül (250000) vagy szóközzel "
                 "tagolva (250 000), a tizedeseket vesszővel."},
                {lap.Eszaz, "x", "Pótlék %: a beírt érték nem szám („x”)!"},
                {lap.Eora, "25", "Napi óra: az érték 0 és 24 között lehet!"},
            };
            for (const auto& e : esetek) {
                e.mezo->setText(QString::fromUtf8(e.szoveg));
                ui->expectMessage(e.uzenet);
                lap.RogzitesGomb->click();
                EXPECT_TRUE(ui->done()) << e.szoveg << ui->report();
                EXPECT_EQ(QApplication::focusWidget(), e.mezo) << e.szoveg;
                EXPECT_TRUE(lap.isVisible()) << e.szoveg;
                e.mezo->clear();  // blank: the sheet's own meaning
            }
            EXPECT_EQ(lap.irasok, 0);
            // the dot is the decimal mark of rates and hours
            lap.Eszaz->setText(QStringLiteral("12.500"));
            lap.Eora->setText(QStringLiteral("7.5"));
            lap.Eber->setText(QStringLiteral("250 000"));
            lap.RogzitesGomb->click();
        });
    EXPECT_EQ(lap.irasok, 1);
    EXPECT_TRUE(lap.valtozott);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// A field the operator cannot type into is not checked; a field whose unit
// follows another control changes its kind; a name set later is the one its
// message gives.
TEST_F(SzamMezokTeszt, ADialogsStoreButtonChecksOnlyTheFieldsTheOperatorCanType) {
    QDialog d;
    auto* l = new QFormLayout(&d);
    QLineEdit* tiltott = szamMezo(&d, {"Tiltott", SzamFajta::forint});
    QLineEdit* olvasott = szamMezo(&d, {"Csak olvasható", SzamFajta::forint});
    QLineEdit* rejtett = szamMezo(&d, {"Rejtett", SzamFajta::forint});
    QLineEdit* ertek = szamMezo(&d, {"Érték", SzamFajta::forint});
    QPushButton* rendben = Gomb("&Rendben", &d);
    for (QLineEdit* e : {tiltott, olvasott, rejtett, ertek}) {
        l->addRow(szamFelirat(e), e);
        e->setText(QStringLiteral("x"));
    }
    l->addRow(rendben);
    tiltott->setEnabled(false);
    olvasott->setReadOnly(true);
    int mentve = 0;
    mentoGomb(rendben, [&] { ++mentve; });
    EXPECT_TRUE(mentoGombE(rendben));
    d.show();
    rejtett->hide();
    ertek->setText(QStringLiteral("12.500"));
    szamMezoFajta(ertek, SzamFajta::arany);
    rendben->click();
    EXPECT_EQ(mentve, 1);
    szamMezoFajta(ertek, SzamFajta::forint);
    szamMezoNev(ertek, "Érték (2025.03)");
    ui->expectMessage("Érték (2025.03): a „12.500” nem egyértelmű");
    rendben->click();
    EXPECT_EQ(mentve, 1);
    EXPECT_EQ(d.focusWidget(), ertek);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(szamSzabaly(new QLineEdit(&d)), nullptr);
}

}  // namespace
}  // namespace lbx::test
