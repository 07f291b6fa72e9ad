// The monthly bank writers over a small company year: the collection through
// the transfer list and the copy of its feed, the GIRO batch and its closing
// question, K&H's line end, the Raiffeisen copy and conversion, the section
// boxes, the state items, a refused debit account, and the form's logic
// (defaults of a showing, the site identifier, the list lines, the dispatch
// messages).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"
#include "transfers/bank/BankBeallitasok.h"
#include "transfers/bank/BankExpInditas.h"
#include "transfers/bank/BankFeladas.h"
#include "transfers/list/UtalasFeed.h"

namespace lbx::test {
namespace {

// A January with two paid people, dispatched on 10 February. SetUp() writes this company year, so
// a test that changes `ev` has to call iras() again. The form's values travel in `v`, which the
// bank writers read and also modify, so its state carries over between the calls within a test.
class BankFeladasTeszt : public RiportTeszt {
  protected:
    std::string mappa;
    BankExpVezerlok v;

    void SetUp() override {
        RiportTeszt::SetUp();
        MaiDatum = "2025.02.10";
        ZorqYrek.adosz.set("12345678-2-42");
        ZorqYrek.nev.set("MINTA KFT");
        mappa = *dir / "kimenet";
        v.CBhonap = 1;
        v.Eszlaszam = "11773016-11111018-00000000";
        v.EKuldes = v.EJovDat = MaiDatum;
        // The trailing separator is deliberate: the writer is expected to hand the path back
        // without it.
        v.EUtvonal = mappa + "/";
        ev.eredmeny(1, 1, 100000);
        ev.bankszamlak.push_back(bankszamlaRekord(1, 0, 100));
        ev.bankszamlak.back().szla.set("10400016-12345670-00000006");
        ev.eredmeny(1, 2, 50000);
        ev.bankszamlak.push_back(bankszamlaRekord(2, 0, 100));
        ev.bankszamlak.back().szla.set("11773016-11111018-00000000");
        iras();
    }
    std::string fajl(const std::string& nev) const { return pathJoin({mappa, nev}); }
    // The question asked after a finished file. `zaro` is what follows the file name, as the K&H
    // writer puts a space before the closing quote.
    std::string kerdes(const std::string& nev, const std::string& zaro = "\"") const {
        return BANK_KESZ + ("\"" + fajl(nev)) + zaro + "   Megjelenítsem?";
    }
};

TEST_F(BankFeladasTeszt, TheMonthsGIROBatchFromTheTransferList) {
    // Answering yes opens the preview, counted below; the tests that answer no expect none.
    ui->expectAskYes(kerdes("b_export.txt"), true);
    ASSERT_TRUE(FeladasOTP(v));
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_EQ(v.EUtvonal, mappa);
    const std::string b = readFile(fajl("b_export.txt"));
    EXPECT_TRUE(goldenEgyezik(b, "bank_havi_giro.txt"));
    EXPECT_EQ(b.back(), BANK_VEGJEL);
    // The item holds the date, the amount in ten digits and the account number without hyphens;
    // the searched text stops before that number's last digit.
    EXPECT_NE(b.find("0200000120250210000010000010400016123456700000000"), std::string::npos);
    EXPECT_EQ(b.find("[JARULEKOK]"), std::string::npos);
    EXPECT_TRUE(fileExists(fajl("c01.dat")) && fileExists(fajl("t01.dat")));
    // The writer keeps its own copy of the feed, which must equal the transfer list's output byte
    // for byte.
    EXPECT_EQ(readFile(bankexpfListaUtvonal()), readFile(bankexpfUtvonal()));
    EXPECT_NE(readFile(bankexpfUtvonal()).find("[LAKOSSAGI]"), std::string::npos);
}

TEST_F(BankFeladasTeszt, SectionBoxesTakeTheirOwnSectionsAndStateItems) {
    // The reference is filled in before iras(), which writes the result to the disk again, since
    // SetUp() has already saved the year without it.
    BJtype& ede = ev.eredmeny(1, 5, 100000);
    ede.szjam = 15000;
    ede.TBjarUj = 18500;
    iras();
    v.CBjarulek = true;
    v.CBlakossagi = false;
    // The client code 12 is on the setting's list, so the contributions go out as state items with
    // the tax number in their text.
    installSettings().set(setting::NAVtetelUgyfelKodok, "7,12");
    UgyfelKod = 12;
    ui->expectAskYes("Megjelenítsem?", false);
    ASSERT_TRUE(FeladasOTP(v));
    EXPECT_EQ(ui->yesDefaultAsks().size(), 1u);  // Enter shows the file just made
    const std::string b = readFile(fajl("b_export.txt"));
    EXPECT_EQ(b.find("KISS ANNA"), std::string::npos);
    EXPECT_EQ(b.find(fromUtf8("Kiss Anna")), std::string::npos);
    EXPECT_NE(b.find("NAV "), std::string::npos) << toUtf8(readFile(bankexpfUtvonal()));
    EXPECT_NE(b.find("12345678-2-42 adoszam"), std::string::npos);
    EXPECT_EQ(elonezetek(), 0);

    // With no section chosen the batch is still made, closed by a record of zeros. As the second
    // run of this test it also gets the next serial number, c02.dat.
    v.CBjarulek = v.CBlakossagi = v.CBtartkot = false;
    ui->expectAskYes("Megjelenítsem?", false);
    ASSERT_TRUE(FeladasOTP(v));
    const std::string ures = readFile(fajl("b_export.txt"));
    EXPECT_NE(ures.find("\r\n030000000000000000000000\r\n"), std::string::npos);
    EXPECT_TRUE(fileExists(fajl("c02.dat")));
}

TEST_F(BankFeladasTeszt, KHEndsWithTheLineEndAndRaiffeisenFollowsTheBank) {
    ui->expectAskYes(kerdes("b_export.txt", " \""), false);
    ASSERT_TRUE(KHwebElectra(v));
    const std::string kh = readFile(fajl("b_export.txt"));
    EXPECT_EQ(kh.substr(kh.size() - 2), "\r\n");

    v.CBbank = 4;
    ui->expectAskYes(kerdes("Raiffeisen_feladas.121"), false);
    BankExpRendben(v);
    // Must be read now: the run with bank 7 below removes this file.
    const std::string rex = readFile(fajl("b_export.txt"));
    EXPECT_EQ(readFile(fajl("Raiffeisen_feladas.121")), rex);
    EXPECT_EQ(rex.back(), BANK_VEGJEL);

    v.CBbank = 7;
    ui->expectAskYes(kerdes("Raiffeisen_feladas.121"), false);
    BankExpRendben(v);
    EXPECT_FALSE(fileExists(fajl("b_export.txt")));
    // Bank 4 leaves an exact copy beside the original. Bank 7 drops the closing mark, one byte,
    // and keeps just the converted file.
    EXPECT_EQ(readFile(fajl("Raiffeisen_feladas.121")), rex.substr(0, rex.size() - 1));
    // The dispatch also saves the chosen bank and folder as the defaults for the next showing.
    EXPECT_EQ(AlapBetoltes().bank, 7);
    EXPECT_EQ(AlapBetoltes().utvonal, mappa);
}

TEST_F(BankFeladasTeszt, AFreshCompanysAccountIsRefusedBeforeAnythingIsWritten) {
    // Replaces the form's values with those of a first showing, including the empty account, so
    // the folder has to be given again afterwards.
    v = BankExpAktivalas(1, v);
    EXPECT_EQ(v.Eszlaszam, BANK_URES_SZAMLA);
    EXPECT_EQ(v.CBbank, 1);
    EXPECT_EQ(v.CBhonap, 1);
    v.EUtvonal = mappa;
    ui->expectMessage("Terhelendő bankszámla: nincs megadva");
    BankExpRendben(v);
    EXPECT_FALSE(fileExists(fajl("b_export.txt")));
    EXPECT_FALSE(fileExists(fajl("c01.dat")));
    // The missing copy of the feed shows that the refusal comes before the transfer list is
    // collected, not just before the batch is written.
    EXPECT_FALSE(fileExists(bankexpfListaUtvonal()));
}

TEST_F(BankFeladasTeszt, TheDispatchMessages) {
    struct Eset {
        int melyik, bank;
        bool normal;
        const char* uzenet;
    };
    // A bank without a writer gets the request to choose one. With `melyik` 1, bank 5 has its own
    // message as long as `RBnormal` is set.
    const std::vector<Eset> esetek = {
        {1, 0, true, BANK_VALASSZ},  {1, 5, true, BANK_FEJLESZTES},
        {1, 5, false, BANK_VALASSZ}, {1, 0, false, BANK_VALASSZ},
        {2, 4, true, BANK_VALASSZ},  {2, 1, false, BANK_HETI_SZELEKTIV},
    };
    for (const Eset& e : esetek) {
        v.melyik = e.melyik;
        v.CBbank = e.bank;
        v.RBnormal = e.normal;
        ui->expectMessage(e.uzenet);
        BankExpRendben(v);
        // Checked inside the loop, so a message that did not come is reported with its own case.
        EXPECT_TRUE(ui->done()) << e.melyik << " " << e.bank << " " << e.normal;
    }
    EXPECT_FALSE(fileExists(fajl("b_export.txt")));
}

TEST_F(BankFeladasTeszt, TheFormsDefaultsSiteIdentifierAndList) {
    MaiDatum = "2025.01.20";
    // The default is the month before today's, so January turns to 12.
    EXPECT_EQ(bankExpAlapHonap(), 12);
    MaiDatum = "2025.03.05";
    EXPECT_EQ(bankExpAlapHonap(), 2);
    const BankExpVezerlok heti = BankExpAktivalas(2, v);
    // With kind 2 both ends of the period start as today; with kind 1 they keep the empty date.
    EXPECT_EQ(heti.EKezd, "2025.03.05");
    EXPECT_EQ(heti.EVege, "2025.03.05");
    EXPECT_TRUE(heti.CBlakossagi && heti.CBefois && !heti.CBjarulek && !heti.CBkilepettis);
    EXPECT_EQ(BankExpAktivalas(1, v).EKezd, BANK_URES_DATUM);

    ui->expectMessage(TAZON_HIBA);
    // A refused identifier comes back empty and is also stored as an empty line, so an earlier
    // value does not survive it.
    EXPECT_EQ(ETazonExit(" AB "), "");
    EXPECT_EQ(readFile(tazonUtvonal()), "\r\n");
    EXPECT_EQ(ETazonExit("XYZ"), "XYZ");
    EXPECT_EQ(TazonBetoltes(), "XYZ");

    // A blank path is replaced by the default folder, which is created at the same time.
    EXPECT_EQ(bankUtvonalKilepes("  "), driveToHome(BANK_ALAP_UTVONAL));
    EXPECT_TRUE(folderExists(driveToHome(BANK_ALAP_UTVONAL)));

    v.CBhonap = 1;
    ui->expectMessage(LISTA_FIGYELEM);
    bool feldolgozas = false;
    const std::vector<std::string> sorok = LakossagiBetoltes(v, [&] { feldolgozas = true; });
    EXPECT_TRUE(feldolgozas);
    ASSERT_EQ(sorok.size(), 2u);
    // One unselected flag per line; the two vectors must stay the same length, as a flag belongs
    // to the line at its index.
    EXPECT_EQ(v.Lista, (std::vector<bool>{false, false}));
    EXPECT_EQ(sorok[0].substr(0, 8), "   1  1 ");
    // The column widths with a single space between them, 89 characters in total. The amount is
    // the last column, ten wide.
    EXPECT_EQ(sorok[0].size(), 4u + 1 + 2 + 1 + 26 + 1 + 16 + 1 + 26 + 1 + 10);
    EXPECT_EQ(sorok[0].substr(sorok[0].size() - 10), "   100'000");
    // With nothing selected the text is the plain count, otherwise selected/total.
    EXPECT_EQ(ListaElemSzoveg(0, 10), "10 tétel");
    EXPECT_EQ(ListaElemSzoveg(3, 10), "3/10 tétel");
}

}  // namespace
}  // namespace lbx::test
