// The stored pay-item browser (see HJRbongeszo.h).
#include "payroll/browse/HJRbongeszo.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/records/EredmenyKulcsok.h"
#include "core/text/Szovegek.h"
#include "payroll/browse/HMItar.h"
#include "platform/Paths.h"

namespace lbx::hjr {
namespace {

std::string hjrSzam(int n, int w) { return BalraTolt(std::to_string(n), w); }

// A box read as a whole number; a text that is none reads as 0.
int hjrDoboz(std::string_view doboz) {
    long long v = 0;
    return EgeszSzam(SzamBeolvas(doboz), v) ? static_cast<int>(v) : 0;
}

// The rows of the read copy of the month's file, which must exist, each with
// whether a result of the month carries it (the rows of a storing that did
// not finish are not shown).
struct HaviSorok {
    std::vector<JRtype> sorok;
    std::vector<bool> eredmenyes;
};

HaviSorok haviSorok(int honap) {
    FileHelyire(haviFajl(adatEvKonyvtar(EvSzam), "BERD", honap), false);
    FileHelyire(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", honap), false);
    HaviSorok h;
    {
        RecordFile f(sizeof(JRtype));
        f.assign(haviFajl(masolatEvKonyvtar(EvSzam), "BERD", honap));
        letezoNyitas(f);
        ZarasVegen zaras(f);
        h.sorok = f.readAll<JRtype>();
    }
    const EredmenyKulcsok kulcsok(
        protokollRekordok<BJtype>(haviFajl(masolatEvKonyvtar(EvSzam), "BERJ", honap), IOHiba));
    h.eredmenyes.reserve(h.sorok.size());
    for (const JRtype& r : h.sorok) h.eredmenyes.push_back(kulcsok.hordozza(r));
    return h;
}

}  // namespace

std::string HonapFelirat(int honap) {
    return honap == 0 ? std::string("Egész év") : hmitar::HonapFelirat(honap);
}

int AktivalasHonap() { return szamResz(MaiDatum, 5, 2); }

std::string ListaSor(const JRtype& r, std::int64_t rekord) {
    const std::string egyseg = r.egyseg >= 0 && r.egyseg < static_cast<Integer>(egysegLista.size())
                                   ? egysegLista[r.egyseg]
                                   : "";
    return hjrSzam(r.ssz, 4) + " " + hjrSzam(r.jvssz, 2) + " " + hjrSzam(r.JVMssz, 3) + " " +
           hjrSzam(r.hanyadik, 2) + " " + BalLevagJobbraTolt(r.kod.get(), 8) + " " +
           (r.jovtip == 0 ? "I" : "N") + " " + BalLevagJobbraTolt(r.nev.get(), 30) + " " +
           (r.foglalk ? "M" : "D") + " " + OsszegFormaz(12, 0, r.sz_alap) + " " +
           OsszegFormaz(9, 2, r.erteke) + " " + JobbraTolt(egyseg, 2) + " " +
           OsszegFormaz(7, 2, r.szorzo) + " " + OsszegFormaz(9, 0, r.sz_ert) + " " +
           OsszegFormaz(9, 0, r.anya4a) + " " + OsszegFormaz(9, 0, r.SZJA25) + "    [" +
           std::to_string(rekord) + "]";
}

bool SorAtmegy(const JRtype& r, const Szurok& sz) {
    if (!sz.dolgozo.empty() && hjrDoboz(sz.dolgozo) != r.ssz) return false;
    if (!sz.jogviszony.empty() && hjrDoboz(sz.jogviszony) != r.jvssz) return false;
    return sz.jogcim.empty() || r.kod.get().starts_with(sz.jogcim);
}

std::vector<std::string> ListaBetoltes(int honap, const Szurok& sz) {
    HaviSorok h;
    if (honap > 0) {
        h = haviSorok(honap);
    } else {
        for (int m = 1; m <= 12; ++m) {
            HaviSorok e = haviSorok(m);
            h.sorok.insert(h.sorok.end(), e.sorok.begin(), e.sorok.end());
            h.eredmenyes.insert(h.eredmenyes.end(), e.eredmenyes.begin(), e.eredmenyes.end());
        }
        RecordFile ossz(sizeof(JRtype));
        ossz.assign(szintUtvonal(Szint::P, "jrossz.dta"));
        ZarasVegen zaras(ossz);
        ossz.replaceAll(h.sorok);
    }
    std::vector<std::string> lista;
    for (std::size_t i = 0; i < h.sorok.size(); ++i)
        if (h.eredmenyes[i] && SorAtmegy(h.sorok[i], sz))
            lista.push_back(ListaSor(h.sorok[i], static_cast<std::int64_t>(i)));
    return lista;
}

std::string TetelSzoveg(int kijelolt, int darab) {
    return std::to_string(kijelolt < 0 ? 0 : kijelolt + 1) + "/" + std::to_string(darab);
}

bool SorBetoltes(int honap, std::string_view sor) {
    if (honap <= 0) return false;
    const int rekord = ListaAzonosito(sor);
    if (rekord < 0) return false;
    RecordFile f(sizeof(JRtype));
    f.assign(haviFajl(masolatEvKonyvtar(EvSzam), "BERD", honap));
    letezoNyitas(f);
    ZarasVegen zaras(f);
    if (rekord >= f.count()) return false;
    f.seek(rekord);
    f.read(&JRrek);
    return true;
}

}  // namespace lbx::hjr
