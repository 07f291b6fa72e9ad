// A whole month of an employee with a health-fund membership: the work list
// built from the membership, the computation run over the real steps, the
// results stored, then the transfer table and the fund section of the
// transfer list of that month.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/JogcimAlap.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/worklist/Munkalista.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/support/RiportEv.h"
#include "transfers/list/MHVU.h"
#include "transfers/list/MitHovaUtaljak.h"
#include "transfers/table/TablaFeltoltes.h"
#include "transfers/table/UtalasTabla.h"

namespace lbx::test {
namespace {

JRtype tetel(const std::string& kod, Integer szamol, Integer egyseg, double erteke,
             bool noveli = false, bool foglalk = false) {
    JRtype r = jogcimRekord(kod, "Tétel " + kod, egyseg, erteke);
    r.ssz = 1;
    r.jvssz = 1;
    r.JVMssz = 1;
    r.szamol = szamol;
    r.noveli = noveli;
    r.foglalk = foglalk;
    return r;
}

// The company's list as the shipped one has the fund items (multiplier 1).
JRtype penztarTetel(const std::string& kod, Integer mibol, Integer szamol, Integer egyseg,
                    bool noveli) {
    JRtype r = jogcimRekord(kod, "Egészségpénztár " + kod, egyseg, 0);
    r.mibol = mibol;
    r.szamol = szamol;
    r.noveli = noveli;
    r.szorzo = 1;
    if (noveli) r.Szocalap = r.EGBalap = r.SZJAalp = 100;
    return r;
}

NYPtype tagsag(double djarsz, double mjarsz) {
    NYPtype t{};
    t.ssz = 1;
    t.kod.set("E001");
    t.nysz.set("EP-77");
    t.kezd.set("2025.01.01");
    t.vege.setRaw(URES_DATUM);
    t.djarsz = djarsz;
    t.mjarsz = mjarsz;
    return t;
}

class PenztarHonap : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        MaiDatum = "2025.04.10";
        ev.jogcimek.push_back(penztarTetel("3201", 0, 7, 1, true));
        ev.jogcimek.push_back(penztarTetel("3202", 0, 7, 1, false));
        ev.jogcimek.push_back(penztarTetel("3203", 1, 8, 0, false));
        iras();
        const std::string y = adatEvKonyvtar(EvSzam);
        JRtype alapber = tetel("1101", 0, 0, 700000, true);
        alapber.Szocalap = alapber.EGBalap = alapber.SZJAalp = 100;
        rekordokIrasa(
            pathJoin({y, "BERTABLA.DTA"}),
            std::vector<JRtype>{alapber, tetel("3151", 21, 1, 18.5), tetel("6101", 5, 1, 15),
                                tetel("2121", 4, 1, 13, false, true)});
        // The employer's 5 % and the employee's 2 %, one kind of payment a record.
        rekordokIrasa(pathJoin({y, "DOLGEGP.DTA"}),
                      std::vector<NYPtype>{tagsag(0, 5), tagsag(2, 0)});
    }

    // March of Kiss Anna computed and stored as result 1 of the month.
    SzamfejtesAllapot marcius() {
        SzamfejtesAllapot a(dialogok);
        a.tavolleti = &dij;
        a.JV = ev.jogviszonyok[0];
        a.JVM = ev.munkaadatok[0];
        a.JVM.NapiOra = 8;
        a.DR = ev.dolgozok[0];
        a.HMI = hmiHonap(1, 1, 1, 1, 3);
        a.urlap.honap = 3;
        a.urlap.ervKezd = "2025.03.01";
        a.urlap.ervVege = "2025.03.31";
        a.urlap.szocSzaz = 100;
        JRmunkaFeltolt(a);
        SzamfejtesFuttatas(a);
        a.BJ.hanyadik = 1;
        ev.berj[3] = {a.BJ};
        ev.berd[3].clear();
        for (const MunkaSor& s : a.sorok) {
            if (!s.jelolt) continue;
            JRtype r = s.jr;
            r.hanyadik = 1;
            ev.berd[3].push_back(r);
        }
        ev.hmid[3] = {a.HMI};
        iras();
        return a;
    }
    double sor(const SzamfejtesAllapot& a, const std::string& kod) const {
        for (const MunkaSor& s : a.sorok)
            if (Levag(s.jr.kod.get()) == kod) return s.jr.sz_ert;
        ADD_FAILURE() << "no row " << kod;
        return 0;
    }

    SzkriptSzamfejtesUi dialogok;
    RogzitettTavolletiDij dij;
};

// 700 000 of base wage. The employer's 5 % is 35 000 of income (3201), so the
// gross, the TB base and the tax base are 735 000; 66,5 % of it, 23 275, goes
// to the fund (3203) out of her net, with her own 2 % of the gross before the
// fund rows, 14 000 (3202). TB contribution 18,5 % of 735 000 = 135 975,
// income tax 15 % = 110 250, social contribution tax 13 % = 95 550. Net
// 735 000 - 135 975 - 110 250 - 14 000 - 23 275 = 451 500. The fund is paid
// 14 000 + 23 275 = 37 275.
TEST_F(PenztarHonap, TheFundPaymentsOfAPercentageMembership) {
    const SzamfejtesAllapot a = marcius();
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(sor(a, "3201"), 35000);
    EXPECT_EQ(sor(a, "3202"), 14000);
    EXPECT_EQ(sor(a, "3203"), 23275);
    EXPECT_EQ(a.BJ.brutto, 735000);
    EXPECT_EQ(a.BJ.TBalapUj, 735000);
    EXPECT_EQ(a.BJ.TBjarUj, 135975);
    EXPECT_EQ(a.BJ.szjam, 110250);
    EXPECT_EQ(a.BJ.SzocAdo, 95550);
    EXPECT_EQ(MaradekNetto(a.BJ), 451500);

    ASSERT_TRUE(TablaFeltoltes({.honap = 3}));
    std::vector<double> marc(UTAL_SOROK + 1, 0);
    for (const HTUtype& r : rekordokOlvasasa<HTUtype>(UTALfile.path()))
        marc[sorSzama(r)] = ertek(r, 3, HTU_HAVI);
    EXPECT_EQ(marc[4], 110250);
    EXPECT_EQ(marc[6], 135975);
    EXPECT_EQ(marc[8], 95550);

    MHVUertekek e;
    e.CBHonap = 3;
    e.EEFOszKezdo = "2025.03.01";
    e.EEFOszZaro = "2025.03.31";
    ui->expectMessage(std::string(UTAL_TABLA_HIANY_TOBB) + "\r" + UTAL_TABLA_HIANY_KEREM);
    ASSERT_TRUE(MHVU(e));
    EXPECT_TRUE(ui->done()) << ui->report();
    const std::string k = toUtf8(nyomtatas());
    const std::string tag = "Kiss Anna             EP-77                          ";
    EXPECT_NE(k.find(tag + "    14'000"), std::string::npos) << k;
    EXPECT_NE(k.find(tag + "    23'275"), std::string::npos) << k;
}

}  // namespace
}  // namespace lbx::test
