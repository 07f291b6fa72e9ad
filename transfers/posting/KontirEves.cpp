// The yearly posting list (see KontirEves.h).
#include "transfers/posting/KontirEves.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "transfers/posting/KontirFile.h"
#include "transfers/posting/KontirLista.h"

namespace lbx {

namespace {

std::string evesKulcs(const MUNKAtype& r) {
    std::string k = r.kod.raw();
    for (const std::string& s : {r.tar.raw(), r.kov.raw(), r.msz.raw(), r.kkhely.raw()}) {
        k += '\0';
        k += s;
    }
    return k;
}

void evesIras(const std::vector<EVESMUNKAtype>& r) {
    RecordFile f(sizeof(EVESMUNKAtype));
    ZarasVegen z(f);
    f.setWorkFile(true);
    f.assign(EVESMUNKAutvonal());
    f.replaceAll(r);
}

void evesLapVege(const std::string& margo, int& lap, int& c) {
    NyomtatFile.writeln(NyElite + margo + std::string(103, '-'));
    c = 0;
    ++lap;
    NyomtatFile.write(NyPica + NyLapdobas);
}

}  // namespace

void EvesHozzaadas(std::vector<EVESMUNKAtype>& eves, int honap,
                   const std::vector<MUNKAtype>& sorok) {
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < eves.size(); ++i) {
        MUNKAtype k{};
        k.kod = eves[i].kod;
        k.tar = eves[i].tar;
        k.kov = eves[i].kov;
        k.msz = eves[i].msz;
        k.kkhely = eves[i].kkhely;
        index.emplace(evesKulcs(k), i);
    }
    for (const MUNKAtype& r : sorok) {
        if (r.osszeg == 0 || r.kod.empty()) continue;
        auto [it, uj] = index.emplace(evesKulcs(r), eves.size());
        if (uj) {
            EVESMUNKAtype e;
            std::memset(static_cast<void*>(&e), 0, sizeof e);
            e.kod.setRaw(r.kod.raw());
            e.nev.setRaw(r.nev.raw());
            e.tar.setRaw(r.tar.raw());
            e.kov.setRaw(r.kov.raw());
            e.msz.setRaw(r.msz.raw());
            e.kkhely.setRaw(r.kkhely.raw());
            eves.push_back(e);
        }
        eves[it->second].havi[honap - 1] += r.osszeg;
    }
}

std::string EVESMUNKAutvonal() { return pathJoin({masolatEvKonyvtar(EvSzam), "evesmunka.dta"}); }

void KontirFejlec(int& lap, int& c, const std::string& margo, const std::string& irsz,
                  bool mszBontva) {
    // The title names the year only: the period entry chosen (the whole year
    // or none) is no month.
    KontirFejlecIras("Éves könyvelés feladás " + EvSzam + ". év", margo, irsz, mszBontva, lap, 45,
                     c);
}

void KontirFileEpitesEves(const KontirParameterek& p) {
    std::vector<EVESMUNKAtype> eves;
    evesIras(eves);
    RiportFutas* futas = RiportFutas::aktualis();
    for (int m = 1; m <= 12; ++m) {
        KontirParameterek h = p;
        h.honap = m;
        KontirFileEpites(h, false);
        if (futas) futas->csik(m, 12);
        EvesHozzaadas(eves, m, protokollRekordok<MUNKAtype>(MUNKAutvonal(), IOHiba));
    }
    for (EVESMUNKAtype& e : eves)
        for (Double x : e.havi) e.osszesen += x;
    evesIras(eves);

    const std::string margo = KontirMargo();
    const std::string irsz = Levag(p.irsz);
    const int kapacitas = KontirLapKapacitas();
    int lap = 1, c = 0;
    for (const EVESMUNKAtype& e : eves) {
        if (c == 0) KontirFejlec(lap, c, margo, irsz, p.mszBontva);
        std::string tar = e.tar.get(), kov = e.kov.get();
        if (tar.empty() && kov.empty()) tar = kov = "????????";
        std::string s = NyElite + margo;
        if (!tar.empty() && tar[0] == '?')
            s += JobbraTolt("Nincs beállítva!", 17);
        else
            s += JobbraTolt(tar, 8) + " " + JobbraTolt(kov, 8);
        s += " " + BalLevagJobbraTolt(e.kkhely.get(), 9) + " " +
             BalLevagJobbraTolt(e.kod.get(), 8) + " " + BalLevagJobbraTolt(e.msz.get(), 8) + " " +
             BalLevagJobbraTolt(e.nev.get(), 45) + " " + OsszegFormaz(11, 0, e.osszesen) + " ";
        if (p.haviBontas) {
            NyomtatFile.writeln(NyKiemelBe + s);
            NyomtatFile.write(NyKiemelKi);
        } else {
            NyomtatFile.writeln(s);
        }
        ++c;
        if (p.haviBontas) {
            std::string fej = margo + "  " + NySuritBe, ertek = margo + " " + NySuritBe;
            for (int i = 1; i <= 12; ++i) {
                fej += "    " + BalraTolt(std::to_string(i), 2) + ".hó  ";
                ertek += OsszegFormaz(10, 0, e.havi[i - 1]) + " ";
            }
            NyomtatFile.writeln(fej + NySuritKi);
            NyomtatFile.writeln(ertek + NySuritKi);
            c += 2;
            if (c > kapacitas) {
                evesLapVege(margo, lap, c);
                KontirFejlec(lap, c, margo, irsz, p.mszBontva);
            }
        } else if (c > kapacitas) {
            evesLapVege(margo, lap, c);
        }
    }
    if (c > 0) evesLapVege(margo, lap, c);
}

}  // namespace lbx
