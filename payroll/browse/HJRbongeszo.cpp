// The stored pay-item browser (see HJRbongeszo.h).
#include "payroll/browse/HJRbongeszo.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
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

// The rows of the read copy of the month's file, which must exist.
std::vector<JRtype> haviSorok(int honap) {
    FileHelyire(haviFajl(adatEvKonyvtar(EvSzam), "BERD", honap), false);
    RecordFile f(sizeof(JRtype));
    f.assign(haviFajl(masolatEvKonyvtar(EvSzam), "BERD", honap));
    letezoNyitas(f);
    ZarasVegen zaras(f);
    return f.readAll<JRtype>();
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
    std::vector<JRtype> sorok;
    if (honap > 0) {
        sorok = haviSorok(honap);
    } else {
        for (int m = 1; m <= 12; ++m) {
            std::vector<JRtype> h = haviSorok(m);
            sorok.insert(sorok.end(), h.begin(), h.end());
        }
        RecordFile ossz(sizeof(JRtype));
        ossz.assign(szintUtvonal(Szint::P, "jrossz.dta"));
        ZarasVegen zaras(ossz);
        ossz.replaceAll(sorok);
    }
    std::vector<std::string> lista;
    for (std::size_t i = 0; i < sorok.size(); ++i)
        if (SorAtmegy(sorok[i], sz))
            lista.push_back(ListaSor(sorok[i], static_cast<std::int64_t>(i)));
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
