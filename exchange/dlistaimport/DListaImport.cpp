#include "exchange/dlistaimport/DListaImport.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/files/Atsorolas.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/people/Nevek.h"
#include "core/text/Bevitel.h"
#include "core/text/Szovegek.h"
#include "exchange/frame/XLSkeret.h"
#include "masterdata/employees/DolgozoSorszam.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx::dlistaimport {

namespace {

std::string evFajl(const std::string& ev, const char* nev) { return pathJoin({ev, nev}); }

// The company folder above a year folder.
std::string dlCegKonyvtar(const std::string& forras) {
    std::string s = normalizePath(Levag(forras));
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return folderOf(s);
}

std::string utvonalSzoveg(const std::string& s) {
    std::string n = normalizePath(Levag(s));
    while (n.size() > 1 && n.back() == '/') n.pop_back();
    return n;
}

bool sajatMappa(const std::string& eutv) {
    const std::string sajat = sajatEvKonyvtar();
    if (utvonalSzoveg(eutv) == utvonalSzoveg(sajat)) return true;
    std::error_code hiba;
    return folderExists(eutv) &&
           std::filesystem::equivalent(findPath(utvonalSzoveg(eutv)), findPath(sajat), hiba);
}

// Tax numbers compared as the list shows them: blanks around do not count.
bool azonosAdoazon(const std::string& a, const std::string& b) { return Levag(a) == Levag(b); }

// Already in the company: a stored employee with the tax number; an empty
// tax number also matches an empty company.
bool dlMarLetezik(const std::vector<DRtype>& sajat, const std::string& adoazon) {
    if (sajat.empty()) return Levag(adoazon).empty();
    return std::any_of(sajat.begin(), sajat.end(),
                       [&](const DRtype& r) { return azonosAdoazon(r.adoazon.get(), adoazon); });
}

template <class T>
std::vector<T> sajatRekordok(Szint szint, const char* nev) {
    IOEredmeny r{};
    return protokollRekordok<T>(szintUtvonal(szint, nev), r);
}

template <class T>
void dlHozzafuz(Szint szint, const char* nev, const std::vector<T>& recs) {
    hozzafuz(szintUtvonal(szint, nev), recs);
}

// The records of the source employee, renumbered to the new one.
template <class T>
std::vector<T> atszamozva(const std::vector<T>& forras, Integer forrasSsz, Integer ujSsz) {
    std::vector<T> ki;
    for (const T& r : forras)
        if (r.ssz == forrasSsz) {
            ki.push_back(r);
            ki.back().ssz = ujSsz;
        }
    return ki;
}

}  // namespace

std::string sajatEvKonyvtar() { return szintKonyvtar(Szint::Y); }

std::string forrasUtvonal(const std::string& eutv) {
    if (normalizePath(eutv).find("/" + EvSzam) != std::string::npos) return eutv;
    std::string s = Levag(eutv);
    while (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s + "/" + EvSzam;
}

std::string forrasTallozas(const std::string& eutv) { return forrasUtvonal(MappaTallozas(eutv)); }

std::string listaSorSzoveg(const DRtype& dr, Integer jvssz) {
    return BalraTolt(std::to_string(dr.ssz), 4) + " " + BalraTolt(std::to_string(jvssz), 3) + " " +
           BalLevagJobbraTolt(dr.adoazon.get(), 12) + " " +
           BalLevagJobbraTolt(DolgozoNeve(dr), 30) + " " +
           BalLevagJobbraTolt(dr.szulido.get(), 10) + " ";
}

DListaEredmeny ListaOlvasas(const std::string& forras) {
    DListaEredmeny e;
    const std::string dolgadat = findPath(evFajl(forras, "DOLGADAT.DTA"));
    if (!fileExists(dolgadat)) return e;
    e.vanForras = true;
    const std::vector<DRtype> dolgozok = csakOlvasottRekordok<DRtype>(dolgadat);
    const std::vector<JVtype> jogviszonyok =
        csakOlvasottRekordok<JVtype>(evFajl(forras, "JOGVISZ.DTA"));
    XLScsikFutas futas;
    for (std::size_t i = 0; i < dolgozok.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(dolgozok.size()));
        const DRtype& dr = dolgozok[i];
        auto jv = std::find_if(jogviszonyok.begin(), jogviszonyok.end(),
                               [&](const JVtype& j) { return j.ssz == dr.ssz; });
        if (jv == jogviszonyok.end()) continue;
        e.sorok.push_back({dr.ssz, jv->jvssz, listaSorSzoveg(dr, jv->jvssz)});
    }
    return e;
}

std::string listaFelirat(const DListaEredmeny& e) {
    if (!e.vanForras) return NINCS_FORRAS;
    return std::to_string(e.sorok.size()) + " dolgozó";
}

int RogzitesFuttatas(const DListaImportErtekek& p) {
    if (sajatMappa(p.Eutv)) {
        ui().message(OSSZEFUZES_ONMAGAVAL);
        return 0;
    }
    if (!ui().ask(OSSZEFUZES_KERDES)) return 0;
    return Atemel(p);
}

DListaForras forrasBeolvasas(const std::string& forras) {
    DListaForras f;
    f.dolgozok = csakOlvasottRekordok<DRtype>(evFajl(forras, "DOLGADAT.DTA"));
    f.jogviszonyok = csakOlvasottRekordok<JVtype>(evFajl(forras, "JOGVISZ.DTA"));
    f.munkaadatok = csakOlvasottRekordok<JVMtype>(evFajl(forras, "JOGVMUNK.DTA"));
    f.bertabla = csakOlvasottRekordok<JRtype>(evFajl(forras, "BERTABLA.DTA"));
    f.bertilto = csakOlvasottRekordok<JRtype>(evFajl(forras, "BERTILTO.DTA"));
    f.bankok = csakOlvasottRekordok<DBtype>(evFajl(forras, "DOLGBANK.DTA"));
    f.csaladok = csakOlvasottRekordok<SZABtype>(evFajl(forras, "CSALSZAB.DTA"));
    f.nyugdijpenztarak = csakOlvasottRekordok<NYPtype>(evFajl(forras, "DOLGNYP.DTA"));
    f.egeszsegpenztarak = csakOlvasottRekordok<NYPtype>(evFajl(forras, "DOLGEGP.DTA"));
    f.kotelezettsegek =
        csakOlvasottRekordok<TKtype>(pathJoin({dlCegKonyvtar(forras), "TARTASIKOT.DTA"}));
    return f;
}

int Atemel(const DListaImportErtekek& p) {
    const DListaForras f = forrasBeolvasas(p.Eutv);
    std::vector<DRtype> sajat = sajatRekordok<DRtype>(Szint::Y, "DOLGADAT.DTA");
    int felvett = 0;
    for (const DListaSor& sor : p.sorok) {
        auto dr = std::find_if(f.dolgozok.begin(), f.dolgozok.end(),
                               [&](const DRtype& r) { return r.ssz == sor.ssz; });
        if (dr == f.dolgozok.end()) continue;
        const std::string adoazon = dr->adoazon.get();
        if (dlMarLetezik(sajat, adoazon)) {
            ui().message("Már létezik ez az adóazonosító a listában (" + adoazon + ")!");
            continue;
        }
        DRrek = *dr;
        DRrek.ssz = sorszamKiosztas(ujSorszamJelolt(adoazon).jelolt);
        HNiras("Új dolgozó felvitele: (" + std::to_string(DRrek.ssz) + ")");
        dlHozzafuz(Szint::Y, "DOLGADAT.DTA", std::vector<DRtype>{DRrek});
        sajat.push_back(DRrek);
        ++felvett;

        auto jv = std::find_if(f.jogviszonyok.begin(), f.jogviszonyok.end(), [&](const JVtype& j) {
            return j.ssz == sor.ssz && j.jvssz == sor.jvssz;
        });
        if (jv != f.jogviszonyok.end()) EgyetAtvesz(p, f, *jv, sor.ssz, sor.jvssz, DRrek.ssz);
    }
    return felvett;
}

void EgyetAtvesz(const DListaImportErtekek& p, const DListaForras& f, JVtype jv, Integer forrasSsz,
                 Integer forrasJvssz, Integer ujSsz) {
    if (p.CBjogvisz) {
        jv.ssz = ujSsz;
        jv.jvssz = 1;
        for (const JVtype& r : sajatRekordok<JVtype>(Szint::Y, "JOGVISZ.DTA"))
            if (r.ssz == ujSsz && r.jvssz >= jv.jvssz) jv.jvssz = r.jvssz + 1;
        jv.aktiv = 1;
        jv.fkod.set(UJ_JV_FKOD);
        if (!uresDatumSzoveg(jv.JVkezd.get())) jv.JVkezd.set(p.EDatum);
        if (!uresDatumSzoveg(jv.belep.get())) jv.belep.set(p.EDatum);
        jv.kilep.set(URES_DATUM);
        dlHozzafuz(Szint::Y, "JOGVISZ.DTA", std::vector<JVtype>{jv});
    }

    if (p.CBbertabla) {
        std::vector<JVMtype> munkaadatok;
        std::vector<JRtype> bertabla;
        for (const JVMtype& m : f.munkaadatok) {
            if (m.ssz != forrasSsz || m.jvssz != forrasJvssz) continue;
            const std::string vege = m.ErvVege.get();
            if (!uresDatumSzoveg(vege) && vege < p.EDatum) continue;
            JVMtype uj = m;
            uj.ssz = ujSsz;
            uj.jvssz = jv.jvssz;
            if (!uresDatumSzoveg(uj.ErvKezd.get())) uj.ErvKezd.set(p.EDatum);
            munkaadatok.push_back(uj);
            for (const JRtype& r : f.bertabla)
                if (r.ssz == forrasSsz && r.jvssz == forrasJvssz && r.JVMssz == m.JVMssz) {
                    bertabla.push_back(r);
                    bertabla.back().ssz = ujSsz;
                    bertabla.back().jvssz = jv.jvssz;
                }
        }
        // The relationship's blocked items once, however many work data it has.
        std::vector<JRtype> tiltott;
        if (!munkaadatok.empty())
            for (const JRtype& r : f.bertilto)
                if (r.ssz == forrasSsz && r.jvssz == forrasJvssz) {
                    tiltott.push_back(r);
                    tiltott.back().ssz = ujSsz;
                    tiltott.back().jvssz = jv.jvssz;
                }
        dlHozzafuz(Szint::Y, "JOGVMUNK.DTA", munkaadatok);
        dlHozzafuz(Szint::Y, "BERTABLA.DTA", bertabla);
        dlHozzafuz(Szint::Y, "BERTILTO.DTA", tiltott);
    }

    dlHozzafuz(Szint::Y, "DOLGBANK.DTA", atszamozva(f.bankok, forrasSsz, ujSsz));
    for (const SZABtype& sz : atszamozva(f.csaladok, forrasSsz, ujSsz)) {
        SZABrek = sz;
        CSALSZABfile.assign(szintUtvonal(Szint::Y, "CSALSZAB.DTA"));
        szabTarolas();
    }
    dlHozzafuz(Szint::C, "TARTASIKOT.DTA", atszamozva(f.kotelezettsegek, forrasSsz, ujSsz));
    dlHozzafuz(Szint::Y, "DOLGNYP.DTA", atszamozva(f.nyugdijpenztarak, forrasSsz, ujSsz));
    dlHozzafuz(Szint::Y, "DOLGEGP.DTA", atszamozva(f.egeszsegpenztarak, forrasSsz, ujSsz));
}

}  // namespace lbx::dlistaimport
