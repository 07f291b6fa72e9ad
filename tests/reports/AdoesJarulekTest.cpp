// The contribution and tax table: the whole page of a month, the first line,
// the support of the National Employment Fund, the work-number share, the
// result without its relationship and the KIVA lines of a KIVA company.
#include <gtest/gtest.h>

#include <string>

#include "core/files/Globalis.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "reports/host/RiportFutas.h"
#include "reports/tax/AdoesJarulek.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Each test fills ev, has tabla() print the table for a period and searches the text for lines
// built by ket() and ertek(), so a wrong figure, title or column makes the search fail.
class AJTteszt : public RiportTeszt {
  protected:
    // CONFIGrek is not part of ev, and the KIVA test changes it, so each test starts from a
    // cleared record. The two dates are set last, so that the clearing cannot overwrite them.
    void SetUp() override {
        RiportTeszt::SetUp();
        CONFIGnullazas();
        CONFIGrek.kivakezd.setRaw(URES_DATUM);
        CONFIGrek.kivavege.setRaw(URES_DATUM);
    }
    // Only the months and the work number are replaced; the other settings stay as
    // AJTalapertekek() gives them. An empty msz asks for the whole amounts.
    static AJTertekek idoszak(int kezd, int vege, const std::string& msz = "") {
        AJTertekek p = AJTalapertekek();
        p.CBkezd = kezd;
        p.CBvege = vege;
        p.EMSZ = msz;
        return p;
    }
    // ev must be complete before this call, because iras() runs ahead of the table. The text is
    // returned in UTF-8 so that the accented literals of the tests can match.
    std::string tabla(const AJTertekek& p) {
        iras();
        AdoesJarulekTabla(p);
        return toUtf8(nyomtatas());
    }
    // The amount starts after 8 + 64 + 1 + 12 + 1 = 86 characters.
    static std::string ket(const std::string& cim, double alap, double ert) {
        return std::string(8, ' ') + JobbraTolt(cim, 64) + " " + OsszegFormaz(12, 0, alap) + " " +
               OsszegFormaz(12, 0, ert);
    }
    // The 14 spaces replace the base and its two separators (1 + 12 + 1), which keeps the amount
    // in the same column as in ket().
    static std::string ertek(const std::string& cim, double ert) {
        return std::string(8, ' ') + JobbraTolt(cim, 64) + std::string(14, ' ') +
               OsszegFormaz(12, 0, ert);
    }
    // A March result of employee 1 with social tax, income tax and rows.
    void marcius() {
        BJtype& b = ev.eredmeny(3, 1, 400000);
        b.SzocAlap = 400000;
        b.SzocAdo = 52000;
        b.adoalap = 400000;
        b.szjam = 60000;
        b.BerenKivAlap = 10000;
        b.BerenKivSZJA = 1500;
        ev.sor(3, 1, "2111", 40000).sz_alap = 400000;
        ev.sor(3, 1, "44051", 5000).sz_alap = 40000;
        ev.sor(3, 1, "3151", 74000).sz_alap = 400000;
        // No result field carries this base of 1 000, which is why the EKHO line ends in HIBA!.
        ev.sor(3, 1, "2016", 100).sz_alap = 1000;
        BJtype& c = ev.eredmeny(3, 3, 100000);  // kind 7: another relationship
        c.adoalap = 100000;
        c.szjam = 15000;
    }
};

TEST_F(AJTteszt, PageOfMarch) {
    marcius();
    const std::string k = tabla(idoszak(3, 3));
    EXPECT_TRUE(goldenEgyezik(fromUtf8(k), "ajt_marcius.txt"));
    // The line break right after the amount shows that this line carries no HIBA! mark.
    EXPECT_NE(k.find(ket("Szociális hozzájárulási adó (13%)", 400000, 52000) + "\r\n"),
              std::string::npos);
    EXPECT_NE(k.find(ket("Munkaviszonyból származó SZJA", 400000, 60000)), std::string::npos);
    EXPECT_NE(k.find(ket("Egyéb jogviszonyból származó", 100000, 15000)), std::string::npos);
    // EKHO bases differ: 0 against 1 000.
    EXPECT_NE(k.find(ket("EKHO munkáltató által fizetett", 0, 0) + " HIBA!"), std::string::npos);
    EXPECT_EQ(elonezetek(), 1);
}

// The support is only part of the contribution when its start lies two years back: at 1 000 a day,
// 19 250 equals 15 days at 75% plus 16 days at 50% (11 250 + 8 000). The contribution line itself
// keeps the full 31 000.
TEST_F(AJTteszt, SupportOfTheEmploymentFund) {
    ev.jogviszonyok[0].jelleg = 55;
    ev.munkaadatok[0].TamNFA = 1;
    ev.munkaadatok[0].TamKezd.setRaw("2023.03.15");
    ev.eredmeny(3, 1, 100000);
    ev.sor(3, 1, "3121", 31000);
    const std::string k = tabla(idoszak(3, 3));
    EXPECT_NE(k.find(ertek("- igénybe vett NFA támogatás", 19250)), std::string::npos);
    EXPECT_NE(k.find(ertek("Egészségügyi szolgáltatási járulék", 31000)), std::string::npos);
}

TEST_F(AJTteszt, ShareOfTheWorkNumber) {
    struct Eset {
        const char* msz;
        double arany;
    };
    // The figure of a work number is a percentage: "A" with 60 gives 0.6, so the social tax line
    // shows 60 000 and 7 800. "A1" has no record and gives zeros.
    const Eset esetek[] = {{"", 1}, {"A", 0.6}, {"A1", 0}, {"B", 0.4}};
    for (const Eset& e : esetek) {
        ev = RiportEv::minta();
        ev.jogviszonyok[0].jelleg = 55;
        ev.munkaadatok[0].TamNFA = 1;
        ev.munkaadatok[0].TamKezd.setRaw("2025.01.01");
        BJtype& b = ev.eredmeny(3, 1, 100000);
        b.SzocAlap = 100000;
        b.SzocAdo = 13000;
        b.adoalap = 100000;
        b.szjam = 15000;
        ev.sor(3, 1, "2111", 10000).sz_alap = 100000;
        ev.sor(3, 1, "3121", 10000);
        // "A12" comes first to prove that numbers are compared whole: matching by prefix would
        // give "A1" a share instead of 0.
        ev.mszh[3] = {mszhRekord(1, 1, "A12", 100), mszhRekord(1, 1, "A", 60),
                      mszhRekord(1, 1, "B", 40)};
        const std::string k = tabla(idoszak(3, 3, e.msz));
        const double f = e.arany;
        EXPECT_NE(k.find(ket("Szociális hozzájárulási adó (13%)", 100000 * f, 13000 * f)),
                  std::string::npos)
            << e.msz;
        // Kind 55 is no employment: its income tax is on the other line.
        EXPECT_NE(k.find(ket("Egyéb jogviszonyból származó", 100000 * f, 15000 * f)),
                  std::string::npos)
            << e.msz;
        EXPECT_NE(k.find(ket("Egyéni nyugdíjbiztosítási járulék (10%)", 100000 * f, 10000 * f)),
                  std::string::npos)
            << e.msz;
        EXPECT_NE(k.find(ertek("Egészségügyi szolgáltatási járulék", 10000 * f)), std::string::npos)
            << e.msz;
        EXPECT_NE(k.find(ertek("- igénybe vett NFA támogatás", 10000 * f)), std::string::npos)
            << e.msz;
    }
}

TEST_F(AJTteszt, ResultWithoutRelationship) {
    struct Eset {
        int vege;
        bool megjegyzes;
    };
    // The faulty result is in March, yet the message is expected for January to February too; only
    // the note on the list depends on the period. The base is 100 000 up to February and 100 000 +
    // 70 000 up to March, without the 50 000.
    for (const Eset& e : {Eset{2, false}, Eset{3, true}}) {
        ev = RiportEv::minta();
        ev.eredmeny(2, 1, 100000).SzocAlap = 100000;
        ev.eredmeny(3, 7, 50000).SzocAlap = 50000;  // nobody's relationship
        ev.eredmeny(3, 1, 70000).SzocAlap = 70000;  // still counted after it
        ui->expectMessage("Súlyos hiba! Nem találom \"7\" kódú dolgozó, \"1\" jogviszonyát!");
        const std::string k = tabla(idoszak(1, e.vege));
        EXPECT_TRUE(ui->done()) << ui->report();
        EXPECT_NE(
            k.find(ket("Szociális hozzájárulási adó (13%)", e.vege == 2 ? 100000 : 170000, 0)),
            std::string::npos)
            << e.vege;
        EXPECT_EQ(k.find(HIANYOS_LISTA_SZOVEG) != std::string::npos, e.megjegyzes) << e.vege;
    }
}

TEST_F(AJTteszt, KivaLinesOfAKivaCompany) {
    struct Eset {
        Integer adomod;
        const char* vege;
        double alap;
    };
    // The base counts only with adomod 1 and a KIVA period still open in March 2025; an end on
    // 2024.12.31 gives 0.
    const Eset esetek[] = {{1, URES_DATUM, 250000}, {1, "2024.12.31", 0}, {0, URES_DATUM, 0}};
    for (const Eset& e : esetek) {
        ev = RiportEv::minta();
        CONFIGrek.adomod = e.adomod;
        CONFIGrek.kivavege.setRaw(e.vege);
        BJtype& b = ev.eredmeny(3, 1, 250000);
        b.KIVAa = 250000;
        b.KIVAcB = 10000;
        b.KIVAk = 20000;
        const std::string k = tabla(idoszak(3, 3));
        // A KIVA month prints 250 000 + 10 000 - 20 000 = 240 000. The other cases need a plain 0,
        // as the formula would leave -10 000.
        const std::string kiva = std::string(8, ' ') + JobbraTolt("Tényleges KIVA alap", 64) + " " +
                                 OsszegFormaz(12, 0, e.alap ? e.alap + 10000 - 20000 : 0);
        EXPECT_NE(k.find(kiva), std::string::npos) << e.adomod << " " << e.vege;
    }
}

TEST_F(AJTteszt, DefaultsFollowTheWorkingDate) {
    MaiDatum = "2025.06.10";
    EXPECT_EQ(AJTalapertekek().CBkezd, 5);
    EXPECT_EQ(AJTalapertekek().CBvege, 5);
    // In June the default is the month before; January has none within the year, so it stays at 1.
    MaiDatum = "2025.01.20";
    EXPECT_EQ(AJTalapertekek().CBkezd, 1);
    EXPECT_TRUE(AJTalapertekek().CBegyediis);
}

}  // namespace
}  // namespace lbx::test
