// The denomination lists (see Cimletjegyzek.h).
#include "payslips/payout/Cimletjegyzek.h"

#include <cstdio>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"

namespace lbx {

namespace {

using kifizetes::Darabok;

// A whole number right-aligned in n positions, no group separators.
std::string cjEgesz(double x, int n) {
    // Kerekit decides how a half is rounded, so "%.0f" is handed a value that is already whole and
    // merely prints it.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", Kerekit(0, x));
    return BalraTolt(buf, n);
}

// Fourteen counts of three positions and a blank make 56 characters. With 28 before them and 21
// for the two amounts, a line has the 105 characters of the dashed rule.
std::string cjDarabok(const Darabok& d) {
    std::string s;
    for (long long c : d) s += BalraTolt(std::to_string(c), 3) + " ";
    return s;
}

// One list's running state.
struct CimletLista {
    double legnagyobb = 20000;
    Darabok osszDarab{};
    double nettoOssz = 0, kifizOssz = 0;
    // Lines used on the open page, the header included; 0 means that no page is open and the next
    // record has to print a header.
    int sorok = 0;
    long long sorszam = 1;
    std::string cim, datum, masodik;

    void fejlec() { CimletFejlec(sorok, cim, datum, masodik); }

    // A line for a cash amount above 0: rounded, broken down, counted.
    void sor(const DRtype& dr, double kp, double netto) {
        // Whoever has nothing to get in cash takes no serial number and stays out of both totals,
        // so the net total covers the listed people and not the whole payroll.
        if (Kerekit(2, kp) <= 0) return;
        nettoOssz += netto;
        // The result can be 0: a cash amount of 2 forints still gets its line, with a payout of 0
        // and no coins.
        const double kifiz = kifizetes::OtForintraKerekites(kp);
        kifizOssz += kifiz;
        const Darabok d = kifizetes::CimletBontas(kifiz, legnagyobb);
        for (std::size_t k = 0; k < d.size(); ++k) osszDarab[k] += d[k];
        NyomtatFile.writeln(BalraTolt(std::to_string(sorszam), 4) + " " +
                            BalLevagJobbraTolt(DolgozoNeve(dr), 22) + " " + cjDarabok(d) +
                            cjEgesz(netto, 10) + " " + cjEgesz(kifiz, 10));
        ++sorok;
        ++sorszam;
        if (sorok >= NYCONFrek.maxsor) lapVege();
    }

    // The totals are not reset here, so each page shows the sum from the first page on: after
    // pages of 100000 and 50000 the second one says 150000.
    void lapVege() {
        NyomtatFile.writeln(std::string(105, '-'));
        NyomtatFile.writeln("Összesen                    " + cjDarabok(osszDarab) +
                            cjEgesz(nettoOssz, 10) + " " + cjEgesz(kifizOssz, 10));
        NyomtatFile.writeln(
            "  Figyelem! A \"járandóság\" a nettó bért mutatja, míg a \"kifizetés\" a pénztárból "
            "fizetendő összeget!");
        NyomtatFile.write(NyLapdobas + NyPica);
        sorok = 0;
    }

    void zaras() {
        // The header is printed before the first record, so a list without any lines still ends as
        // one page with zero totals.
        if (sorok != 0) lapVege();
        NyomtatasVege();
        NyomtMegmutatas();
    }
};

}  // namespace

void CimletFejlec(int& sorok, const std::string& cim, const std::string& datum,
                  const std::string& masodikCim) {
    NyomtFejlec();
    NyomtatFile.writeln(NyKiemelBe + Kozepre(cim, 80) + NyKiemelKi);
    NyomtatFile.writeln(Kozepre("Dátum : " + datum, 80));
    sorok = 6;
    if (!masodikCim.empty()) NyomtatFile.writeln(NyKiemelBe + Kozepre(masodikCim, 80) + NyKiemelKi);
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(
        "SSz. Dolgozó neve           20e 10e  5e  2e  1e 500 200 100  50  20  10   5   2   1 "
        "Járandóság  Kifizetés");
    NyomtatFile.writeln(std::string(105, '-'));
}

void Cimletjegyzek(const kifizetes::BJertekek& p) {
    if (HonapNullaTiltas(p.CBHonap)) return;
    CimletLista l;
    l.legnagyobb = kifizetes::LegnagyobbCimlet();
    NyomtatasKezdes();
    l.cim = "Címletjegyzék " + EvSzam + ". év " + kifizetes::honapNev(p.CBHonap) + " hónapra";
    l.datum = p.ENyomtDatum;
    l.masodik = kifizetes::masodikCim(p.CBfmod, p.EMHirsz);
    l.fejlec();
    kifizetes::haviTetelek(p, [&](std::size_t, std::size_t, const kifizetes::HaviTetel* t) {
        // lapVege leaves the count at 0 without starting a page; the header follows when another
        // record comes, even one the filters left out.
        if (l.sorok == 0) l.fejlec();
        if (!t) return;
        // With A 300000, B 90000, EKHOdolg 10000 and T 150000 the net is 200000 and the cash part
        // 50000. EKHOdolg is subtracted here because B does not contain it.
        const double netto = t->o.A - (t->bj.EKHOdolg + t->o.B);
        l.sor(t->dr, netto - t->o.T, netto);
    });
    l.zaras();
}

void HetiCimletjegyzek(const kifizetes::HetiKifizetesNap& p) {
    CimletLista l;
    l.legnagyobb = kifizetes::LegnagyobbCimlet();
    NyomtatasKezdes();
    l.cim = "Címletjegyzék";
    l.datum = p.mikor;
    l.masodik = kifizetes::masodikCim(0, p.irszam);
    l.fejlec();
    kifizetes::hetiTetelek(p, [&](std::size_t, std::size_t, const kifizetes::HetiTetel* t) {
        if (l.sorok == 0) l.fejlec();
        if (!t) return;
        // Both deductions come off the net; what was already transferred (utalva) lowers the cash
        // amount alone.
        const double netto = t->hb.elszam - t->hb.levonasok - t->hb.levonas;
        l.sor(t->dr, netto - t->hb.utalva, netto);
    });
    l.zaras();
}

}  // namespace lbx
