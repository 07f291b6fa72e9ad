/*
 * Checks the order and the conditions in which SzamfejtesFuttatas calls the computation steps, by
 * handing it a table of steps that do little more than write their names to a log. allapot()
 * builds the input state; the run resets the state's result record and calls the steps, and the
 * tests then read the log, the result and the scripted messages. The dialogs given to the state
 * fail the test on a prompt for a multiplier, working time or average earnings. The last two tests
 * leave the run aside: one copies a state from and to the global records, the other drives the
 * multiplier prompt through the form registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// Dialogs that a run must not open.
class NemKerdezoDialogok final : public SzamfejtesUi {
  public:
    double Szorzo(const std::string&, double) override {
        ADD_FAILURE() << "unexpected multiplier prompt";
        // ADD_FAILURE marks the test failed but does not leave the function, so a value must still
        // be returned.
        return 0;
    }
    void HMIbekeres(int, HMItype&) override { ADD_FAILURE() << "unexpected working-time prompt"; }
    double AtlagKereset(int, int, int, int) override {
        ADD_FAILURE() << "unexpected average-earnings prompt";
        return 0;
    }
};

// Every step records its name; the gross step may leave sick pay behind.
struct Felvevo {
    // Names in call order. Steps taking a flag are logged with "(True)" or "(False)" appended, and
    // volt() compares whole entries, so it needs that suffix for them.
    std::vector<std::string> naplo;
    double bruttoTappenz = 0;
    double csaladiAlap = 0;

    // The lambdas hold this recorder's address, so it must stay in place and alive until the run
    // has finished.
    SzamfejtesLepesek lepesek() {
        SzamfejtesLepesek l;
        auto sima = [this](const char* nev) {
            return [this, nev](SzamfejtesAllapot&) { naplo.push_back(nev); };
        };
        auto jelzos = [this](const char* nev) {
            return [this, nev](SzamfejtesAllapot&, bool j) {
                naplo.push_back(std::string(nev) + (j ? "(True)" : "(False)"));
            };
        };
        l.EvesMasolatokFrissitese = sima("EvesMasolatokFrissitese");
        // These values are written after the run has reset BJ. The sick pay and family base steer
        // later steps; 99 and 7 are there to be cleared, which shows that the run zeroes both
        // fields after this step.
        l.BruttoJovedelemSzamitas = [this](SzamfejtesAllapot& a, bool j) {
            naplo.push_back(std::string("BruttoJovedelemSzamitas") + (j ? "(True)" : "(False)"));
            a.BJ.tappenz = bruttoTappenz;
            a.BJ.csalkedvjar_a = csaladiAlap;
            a.BJ.BerenKivAlap = 99;
            a.BJ.KIVAcE = 7;
        };
        l.EGPesNYPszamitas = sima("EGPesNYPszamitas");
        l.TappenzSzamitas = sima("TappenzSzamitas");
        l.AdoalapSzamitas2022 = sima("AdoalapSzamitas2022");
        l.CafeteriaAlapSzamitas2022 = jelzos("CafeteriaAlapSzamitas2022");
        l.SZJAszamitas2023 = sima("SZJAszamitas2023");
        l.BruttobolVonandok = sima("BruttobolVonandok");
        l.CsaladiJarKedv = sima("CsaladiJarKedv");
        l.JogcimbolSzamol = jelzos("JogcimbolSzamol");
        l.NettohozAdandok = sima("NettohozAdandok");
        l.TartasiKotelezettseg = sima("TartasiKotelezettseg");
        l.NettobolVonandok = sima("NettobolVonandok");
        l.UtanaFizetendok2023 = sima("UtanaFizetendok2023");
        l.MunkafajlKiiras = sima("MunkafajlKiiras");
        return l;
    }
    bool volt(const std::string& nev) const {
        for (const std::string& n : naplo)
            if (n == nev) return true;
        return false;
    }
};

class SzamfejtesFutasTeszt : public AdatTeszt {
  protected:
    // A normal computation with sick-pay days, of a paying office.
    SzamfejtesAllapot allapot() {
        SzamfejtesAllapot a(dialogok);
        a.JV.ssz = 12;
        a.JV.jvssz = 2;
        a.JV.jelleg = 0;
        a.JV.tavdij = 100;
        a.JVM.JVMssz = 3;
        a.JVM.vegzIgeny = 1;
        // Four sick-pay days and a paying office let TappenzSzamitas run by default; tests take
        // away one condition at a time.
        a.HMI.szamlalo[hmiSzamlalo::tappenz] = 4;
        a.CONFIG.kifizetohely = 1;
        a.urlap.honap = 3;
        return a;
    }
    NemKerdezoDialogok dialogok;
    Felvevo f;
};

TEST_F(SzamfejtesFutasTeszt, StepsRunInTheirFixedOrderOverOneState) {
    // Without a family base above zero CsaladiJarKedv would be skipped and the log would be one
    // entry short.
    f.csaladiAlap = 1000;
    SzamfejtesAllapot a = allapot();
    SzamfejtesFuttatas(a, f.lepesek());
    // JogcimbolSzamol comes four times: with False after the family allowance, the additions to
    // net and the deductions from net, and with True only after UtanaFizetendok2023.
    const std::vector<std::string> vart = {
        "EvesMasolatokFrissitese", "BruttoJovedelemSzamitas(True)",
        "EGPesNYPszamitas",        "TappenzSzamitas",
        "AdoalapSzamitas2022",     "CafeteriaAlapSzamitas2022(True)",
        "SZJAszamitas2023",        "BruttobolVonandok",
        "CsaladiJarKedv",          "JogcimbolSzamol(False)",
        "NettohozAdandok",         "JogcimbolSzamol(False)",
        "TartasiKotelezettseg",    "NettobolVonandok",
        "JogcimbolSzamol(False)",  "UtanaFizetendok2023",
        "JogcimbolSzamol(True)",   "MunkafajlKiiras"};
    EXPECT_EQ(f.naplo, vart);
    EXPECT_TRUE(a.futas.lefutott);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(SzamfejtesFutasTeszt,
       ResultStartsFromZeroWithKindKeysAndPeriodAndTheCafeteriaFieldsCleared) {
    SzamfejtesAllapot a = allapot();
    // The kind of computation must survive the reset, while the old gross and sequence number must
    // not.
    a.BJ.modszer = 3;
    a.BJ.brutto = 555;
    a.BJ.hanyadik = 9;
    a.urlap.ervKezd = "2025.03.05";
    a.urlap.ervVege = "2025.03.20";
    SzamfejtesFuttatas(a, f.lepesek());
    EXPECT_EQ(a.BJ.modszer, 3);
    EXPECT_EQ(a.BJ.brutto, 0);
    EXPECT_EQ(a.BJ.hanyadik, 0);
    // The keys 12 and 2 were set only in JV, and 3 only in JVM, so finding them here shows the run
    // copied them into the result.
    EXPECT_EQ(a.BJ.ssz, 12);
    EXPECT_EQ(a.BJ.jvssz, 2);
    EXPECT_EQ(a.BJ.JVMssz, 3);
    EXPECT_EQ(a.BJ.ervkezd.get(), "2025.03.05");
    EXPECT_EQ(a.BJ.ervvege.get(), "2025.03.20");
    EXPECT_EQ(a.BJ.BerenKivAlap, 0);
    EXPECT_EQ(a.BJ.KIVAcE, 0);
}

TEST_F(SzamfejtesFutasTeszt, SickPayAndFamilyAllowanceRunOnlyWhenTheirConditionsHold) {
    struct Eset {
        const char* nev;
        bool normal;
        int kombo;
        double tappenz;
        int napok;
        bool kifizetohely;
        bool tappenzVart;
    };
    // The first two rows allow the step. The others each break one condition: wage table choice 1
    // or 7 in an individual computation, sick pay already 1200, no days, or no paying office.
    const Eset esetek[] = {
        {"normal", true, 0, 0, 4, true, true},
        {"own wage table, individual", false, 0, 0, 4, true, true},
        {"dividend", false, 1, 0, 4, true, false},
        {"below-KIVA dividend", false, 7, 0, 4, true, false},
        {"sick pay from the gross step", true, 0, 1200, 4, true, false},
        {"no sick-pay days", true, 0, 0, 0, true, false},
        {"not a paying office", true, 0, 0, 4, false, false},
    };
    for (const Eset& e : esetek) {
        // A fresh recorder for each row, because naplo only grows and an earlier row's entry would
        // satisfy volt().
        Felvevo r;
        r.bruttoTappenz = e.tappenz;
        SzamfejtesAllapot a = allapot();
        a.urlap.RBnormal = e.normal;
        a.urlap.RBegyedi = !e.normal;
        a.urlap.CBbertabla = e.kombo;
        a.HMI.szamlalo[hmiSzamlalo::tappenz] = e.napok;
        a.CONFIG.kifizetohely = e.kifizetohely;
        SzamfejtesFuttatas(a, r.lepesek());
        EXPECT_EQ(r.volt("TappenzSzamitas"), e.tappenzVart) << e.nev;
        // csaladiAlap stays 0 in each row, so the family allowance step must be left out whatever
        // the sick-pay outcome.
        EXPECT_FALSE(r.volt("CsaladiJarKedv")) << e.nev;
    }
}

TEST_F(SzamfejtesFutasTeszt, AbsenceFeePercentageOutsideFiftyToHundredFiftyWarnsAndTheRunGoesOn) {
    struct Eset {
        double tavdij;
        bool figyelmeztet;
    };
    // Both limits belong to the accepted range: 50 and 150 pass silently, a hundredth beyond
    // either one warns.
    for (const Eset& e :
         {Eset{49.99, true}, Eset{50, false}, Eset{150, false}, Eset{150.01, true}}) {
        ScriptedUi sui;
        if (e.figyelmeztet) sui.expectMessage(TAVDIJ_FIGYELMEZTETES);
        Felvevo r;
        SzamfejtesAllapot a = allapot();
        a.JV.tavdij = e.tavdij;
        SzamfejtesFuttatas(a, r.lepesek());
        EXPECT_TRUE(sui.done()) << e.tavdij << " " << sui.report();
        // A late step in the log shows that the warning did not stop the run.
        EXPECT_TRUE(r.volt("UtanaFizetendok2023")) << e.tavdij;
    }
}

TEST_F(SzamfejtesFutasTeszt, EntrepreneurWithoutTheQualificationSettingIsWarned) {
    ui->expectMessage("FIGYELEM! A vállalkozó esetében");
    SzamfejtesAllapot a = allapot();
    a.JV.jelleg = 7;  // sole trader
    a.JVM.vegzIgeny = 0;
    SzamfejtesFuttatas(a, f.lepesek());
    // One message is scripted for both runs, so only the first may warn.
    a.JV.jelleg = 0;  // an employee needs no such setting
    SzamfejtesFuttatas(a, f.lepesek());
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(SzamfejtesFutasTeszt, StatesMoveFromAndToTheSharedBuffers) {
    BJrek.ssz = 5;
    JVrek.ssz = 5;
    HMIrek.munkanap = 21;
    JRtype jr{};
    jr.ssz = 5;
    SzamfejtesAllapot a = SzamfejtesAllapot::globalisbol({jr, jr}, dialogok);
    EXPECT_EQ(a.sorok.size(), 2u);
    EXPECT_TRUE(a.sorok[1].jelolt);
    EXPECT_EQ(a.HMI.munkanap, 21);
    a.BJ.brutto = 1000;
    // Zeroing the global record first means the 1000 below can only come from globalisba(), and
    // that the state holds its own copy.
    BJrek.brutto = 0;
    a.globalisba();
    EXPECT_EQ(BJrek.brutto, 1000);
}

TEST_F(SzamfejtesFutasTeszt, MultiplierPromptThroughTheRegistry) {
    // Comma and point both count as the decimal sign; text that is no number gives 0.
    EXPECT_DOUBLE_EQ(SzorzoErtek("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(SzorzoErtek("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(SzorzoErtek("abc"), 0);
    std::string kapott;
    // The opener refers to the local variable kapott, so it must not outlive this test.
    urlapNyitoRegisztralas("TSzorzoForm", [&](const UrlapKeres& k) {
        kapott = keresMezo(k, "Szoveg") + "/" + keresMezo(k, "szorzo");
        UrlapValasz v;
        v.megnyilt = true;
        v.mezok["szorzo"] = "2,25";
        return v;
    });
    EXPECT_DOUBLE_EQ(regiszterSzamfejtesUi().Szorzo("1101 Alapbér", 1.5), 2.25);
    // The multiplier reaches the form with a decimal point, although the form's answer "2,25" uses
    // a comma.
    EXPECT_EQ(kapott, "1101 Alapbér/1.5");
    // A form that is not there counts as cancelled: 0.
    urlapNyitokTorlese();
    urlapPotNyito([](const UrlapKeres&) { return UrlapValasz{}; });
    EXPECT_DOUBLE_EQ(regiszterSzamfejtesUi().Szorzo("x", 3), 0);
}

}  // namespace
}  // namespace lbx::test
