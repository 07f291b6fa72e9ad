// The check of the maintenance-obligation movements (mit 3): movements of the
// open year whose relationship or stored payroll is gone (and undated ones
// without their relationship) leave TARTKOTMOZG.DTA, their amounts go back to
// the remaining amount of their obligation, and the removed movements are
// printed.
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/print/Nyconf.h"
#include "core/records/Dolgozo.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Szovegek.h"
#include "maintenance/repair/JavitoSegedek.h"
#include "maintenance/repair/Vegyes.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx::vegyes {

using namespace javito;

namespace {

const std::string TARTKOT_VONAL = KarakterIsmetles(U'\x1b', 95);

void TartKotEllFejlec(int& sorok) {
    NyomtFejlec();
    NyomtatFile.writeln();
    NyomtatFile.writeln("Hibás tartási kötelezettség adatbázis rendezése");
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln("SSz. JV. HH  Év  Hó Határozatszám          Érték [Ft] Dolgozó neve");
    NyomtatFile.writeln(TARTKOT_VONAL);
    sorok += 5;
}

void TartKotEllLablec(int& sorok) {
    NyomtatFile.writeln(TARTKOT_VONAL);
    NyomtatFile.write(NyPica + NyLapdobas);
    sorok = 0;
}

std::string tartKotSor(const TKMtype& t, const std::vector<DRtype>& dolgozok) {
    std::string nev;  // an employee without a record prints with an empty name
    for (const DRtype& d : dolgozok)
        if (d.ssz == t.ssz) {
            nev = DolgozoNeve(d);
            break;
        }
    return BalraTolt(std::to_string(t.ssz), 4) + " " + BalraTolt(std::to_string(t.jvssz), 3) + " " +
           BalraTolt(std::to_string(t.hanyadik), 2) + " " + BalraTolt(std::to_string(t.ev), 4) +
           " " + BalraTolt(std::to_string(t.honap), 2) + " " + BalraTolt(t.hatsz.get(), 20) + " " +
           OsszegFormaz(12, 0, t.osszeg) + " " + BalLevagJobbraTolt(nev, 30);
}

}  // namespace

void TartKotEll() {
    const int ev = evSzamErtek();
    const std::vector<JVtype> jv = beolvas<JVtype>(evFajl("JOGVISZ.DTA"));
    const std::vector<TKMtype> mozgasok = beolvas<TKMtype>(cegFajl("TARTKOTMOZG.DTA"));
    if (jv.empty()) {
        ui().message(
            "Az idei jogviszony fájl üres, ezért a tartási kötelezettségeken nem változtattam.");
        return;
    }
    std::vector<TKMtype> marad, megy;
    for (std::size_t i = 0; i < mozgasok.size(); ++i) {
        const TKMtype& t = mozgasok[i];
        haladas(i + 1, mozgasok.size());
        const bool sajatEv = t.ev == ev || t.ev == 0;
        bool all = !sajatEv || vanIlyen(jv, [&](const JVtype& j) { return jvKulcs(j, t); });
        if (all && t.ev == ev) {
            // The month's payroll file must be there: without it nothing is touched.
            const std::string berjNev = evFajl(haviNev("BERJ", t.honap));
            if (!fileExists(findPath(berjNev))) throw IOError(IOEredmeny::NincsFajl, berjNev);
            all = vanIlyen(beolvasHaVan<BJtype>(berjNev), [&](const BJtype& bj) {
                return jvKulcs(bj, t) && bj.hanyadik == t.hanyadik;
            });
        }
        (all ? marad : megy).push_back(t);
    }

    std::vector<TKtype> kotelezettsegek = beolvas<TKtype>(cegFajl("TARTASIKOT.DTA"));
    bool jovairva = false;
    for (const TKMtype& t : megy)
        for (TKtype& k : kotelezettsegek)
            if (k.hatsz.raw() == t.hatsz.raw() && k.ssz == t.ssz) {
                if (k.ossz != 0) {
                    k.hatra += t.osszeg;
                    jovairva = true;
                }
                break;
            }
    if (!megy.empty()) {
        const std::string belyeg = datumIdoBelyeg();
        if (!melleMasolat(cegFajl("TARTKOTMOZG.DTA"), belyeg) ||
            !melleMasolat(cegFajl("TARTASIKOT.DTA"), belyeg))
            return;
        csere(cegFajl("TARTKOTMOZG.DTA"), marad);
        if (jovairva) csere(cegFajl("TARTASIKOT.DTA"), kotelezettsegek);
    }

    NyomtatasKezdes();
    const std::vector<DRtype> dolgozok = beolvas<DRtype>(evFajl("DOLGADAT.DTA"));
    const double lapHossz = NYCONFrek.elite == 0 ? NYCONFrek.maxsor
                                                 : static_cast<double>(NYCONFrek.maxsor) *
                                                       NYCONFrek.pica / NYCONFrek.elite;
    int sorok = 0;
    for (std::size_t i = 0; i < megy.size(); ++i) {
        if (sorok == 0) TartKotEllFejlec(sorok);
        NyomtatFile.writeln(tartKotSor(megy[i], dolgozok));
        ++sorok;
        if (sorok > lapHossz || i + 1 == megy.size()) TartKotEllLablec(sorok);
    }
    ui().progressStep(0);
    NyomtatasVege();
    NyomtMegmutatas();
}

}  // namespace lbx::vegyes
