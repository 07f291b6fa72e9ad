#include "masterdata/obligations/TKMnyomtatas.h"

#include <vector>

#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/print/Nyconf.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "masterdata/obligations/KotSegedek.h"
#include "masterdata/obligations/TKMtortenet.h"

namespace lbx {

namespace {

const std::string MARGO = "  ";

std::string ft(double x) { return OsszegFormaz(16, 0, x); }

class Lapok {
  public:
    Lapok(const TKtype& tk, int lapHossz) : tk_(tk), lapHossz_(lapHossz) {}

    void sor(const std::string& s) {
        if (sorok_ == 0) fejlec();
        NyomtatFile.writeln(s);
        if (++sorok_ > lapHossz_) lablec();
    }
    void vege() {
        if (sorok_ > 0) lablec();
    }
    double levont = 0, nemCsokkento = 0;

  private:
    void fejlec() {
        NyomtFejlec();
        NyomtatFile.writeln(MARGO + "Dátum: " + MaiDatum + Kozepre(TKM_NYOMTATAS_CIM, 52) +
                            " Oldal: " + BalraTolt(std::to_string(lap_), 3));
        NyomtatFile.writeln();
        NyomtatFile.writeln(MARGO + "Dolgozó neve:  " + NyKiemelBe +
                            BalLevagJobbraTolt(DolgozoNeve(), 40) + NyKiemelKi +
                            "  Adóazonosító: " + NyKiemelBe + DRrek.adoazon.get() + NyKiemelKi);
        NyomtatFile.writeln(MARGO + "Határozat:     " + NyKiemelBe + vagTolt(tk_.hatsz.get(), 20) +
                            NyKiemelKi + " Kedv.neve: " + NyKiemelBe +
                            vagTolt(tk_.kedvn.get(), 34) + NyKiemelKi);
        NyomtatFile.writeln();
        NyomtatFile.writeln(MARGO +
                            "JV.  Év  Hó HH      Összeg [Ft] Tart.csökken[Ft] Tart. nem csökk.    "
                            "Egyenleg [Ft]");
        NyomtatFile.writeln(MARGO + KarakterIsmetles(U'\x1b', 82));
        NyomtatFile.writeln(MARGO + JobbraTolt("Eredeti tartozás", 66) + ft(tk_.ossz));
        sorok_ = 9;
    }
    void lablec() {
        NyomtatFile.writeln(MARGO + KarakterIsmetles(U'\x1b', 82));
        const double csokkento = levont - nemCsokkento;
        NyomtatFile.writeln(MARGO + "Összesen:      " + ft(levont) + " " + ft(csokkento) + " " +
                            ft(nemCsokkento) + " " + ft(tk_.ossz - csokkento));
        NyomtatFile.write(NyLapdobas);
        ++lap_;
        sorok_ = 0;
    }

    const TKtype& tk_;
    int lapHossz_;
    int lap_ = 1;
    int sorok_ = 0;
};

// The not-reducing part of a movement: the computed values of the applied
// splits of the same computation that do not reduce the debt.
double nemCsokkentoResz(const std::vector<TKBtype>& alkalmazott, const TKMtype& m) {
    double s = 0;
    for (const TKBtype& b : alkalmazott)
        if (b.nemcs && b.ssz == m.ssz && b.hatsz.raw() == m.hatsz.raw() && b.jvssz == m.jvssz &&
            b.ev == m.ev && b.honap == m.honap && b.hanyadik == m.hanyadik)
            s += b.levont;
    return s;
}

}  // namespace

void TKMnyomtatasIras(const TKtype& tk, const std::string& alsoDatum, int lapHossz) {
    std::vector<TKBtype> alkalmazott = masolatRekordok<TKBtype>("TKBA" + EvSzam + ".DTA");
    TKMreszek r = TKMreszekBeolvasas(tk, alsoDatum);
    Lapok lapok(tk, lapHossz);
    auto regi = [&](const std::vector<TKMmozgas>& mozgasok) {
        for (const TKMmozgas& m : mozgasok) {
            const int honap = m.regi ? TKMregiHonap(m.r.honap) : m.r.honap;
            lapok.levont += m.r.osszeg;
            lapok.sor(MARGO + std::to_string(m.r.ev) + "." + NullaTolt(std::to_string(honap), 2) +
                      " " + OsszegFormaz(15, 2, m.r.osszeg) + std::string(m.regi ? 7 : 1, ' '));
        }
    };
    regi(r.ev2011);
    regi(r.ev2012);
    regi(r.ev2013);
    for (const auto& [ev, mozgasok] : r.aktualis) {
        for (const TKMtype& m : mozgasok) {
            if (!(m.osszeg > 0)) continue;
            const double nemcs = nemCsokkentoResz(alkalmazott, m);
            lapok.nemCsokkento += nemcs;
            lapok.levont += m.osszeg;
            const double egyenleg = tk.ossz - (lapok.levont - lapok.nemCsokkento);
            lapok.sor(MARGO + BalraTolt(std::to_string(m.jvssz), 3) + " " +
                      BalraTolt(std::to_string(m.ev), 4) + "." +
                      BalraTolt(std::to_string(m.honap), 2) + " " +
                      BalraTolt(std::to_string(m.hanyadik), 2) + " " + ft(m.osszeg) + " " +
                      ft(m.osszeg - nemcs) + " " + ft(nemcs) + " " + ft(egyenleg));
        }
    }
    lapok.vege();
}

void TKMnyomtatas(const TKtype& tk, const std::string& alsoDatum) {
    NyomtatasKezdes();
    try {
        TKMnyomtatasIras(tk, alsoDatum, NYCONFrek.maxsor);
    } catch (...) {
        NyomtatasVege();
        throw;
    }
    NyomtatasVege();
    NyomtMegmutatas();
}

}  // namespace lbx
