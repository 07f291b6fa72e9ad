#include "masterdata/datatables/Adatbe.h"

#include <algorithm>
#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Jogviszony.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"
#include "masterdata/accounts/SzamlaSegito.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

bool sajat(const ADATBEtype& r) { return r.ssz == JVrek.ssz && r.jvssz == JVrek.jvssz; }

std::vector<ADATBEtype> ertekek(const std::string& fnev) {
    ADATLAPfile.assign(evFajl(fnev + ".DTA"));
    ADATLAPnyitas();
    ZarasVegen zaras(ADATLAPfile);
    return ADATLAPfile.readAll<ADATBEtype>();
}

std::vector<TABLADEFtype> definiciok(const std::string& fnev) {
    ADATLAPDEFfile.assign(szintUtvonal(Szint::D, fnev + ".DEF"));
    ADATLAPDEFnyitas();
    ZarasVegen zaras(ADATLAPDEFfile);
    return ADATLAPDEFfile.readAll<TABLADEFtype>();
}

bool azonosSor(const ADATBEtype& a, const ADATBEtype& b) {
    return a.ssz == b.ssz && a.jvssz == b.jvssz && a.kod.raw() == b.kod.raw();
}

std::string sorSzoveg(const ADATBEtype& r) { return Levag(r.kod.get()) + " " + Levag(r.nev.get()); }

// The value file's rows `most` as the window's write-back leaves them: each
// row the window changed (`sorok`, built from the stored rows `tarolt`, one
// for one) over its stored row, found by its bytes; rows built from the
// definitions appended. A row changed or deleted meanwhile, or one of a code
// another workstation stored meanwhile, goes to `elutasitva` instead.
std::vector<ADATBEtype> ertekekVisszairasa(const std::vector<ADATBEtype>& most,
                                           const std::vector<ADATBEtype>& sorok,
                                           const std::vector<ADATBEtype>& tarolt,
                                           std::vector<ADATBEtype>& elutasitva) {
    std::vector<ADATBEtype> recs = most;
    std::vector<bool> hasznalt(recs.size(), false);
    std::vector<ADATBEtype> ujak;
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        ADATBEtype r = sorok[i];
        r.ssz = JVrek.ssz;
        r.jvssz = JVrek.jvssz;
        if (i >= tarolt.size()) {
            // Built from the definitions: a row of the same code stored
            // meanwhile by another workstation is not stored twice.
            const bool van = std::any_of(recs.begin(), recs.end(),
                                         [&](const ADATBEtype& x) { return azonosSor(x, r); });
            if (van)
                elutasitva.push_back(r);
            else
                ujak.push_back(r);
            continue;
        }
        const std::int64_t h =
            mutatottHelye(recs, tarolt[i], azonosBajtok<ADATBEtype>,
                          [&](std::size_t k) { return static_cast<bool>(hasznalt[k]); });
        if (h >= 0) hasznalt[static_cast<std::size_t>(h)] = true;
        if (azonosBajtok(r, tarolt[i])) continue;  // unchanged here
        if (h < 0) {
            elutasitva.push_back(r);  // changed or deleted meanwhile
            continue;
        }
        recs[static_cast<std::size_t>(h)] = r;
    }
    // The other relationships' rows in file order, then this one's, then
    // the new ones: the order a whole write-back gave.
    std::vector<ADATBEtype> uj;
    for (const ADATBEtype& r : recs)
        if (!sajat(r)) uj.push_back(r);
    for (const ADATBEtype& r : recs)
        if (sajat(r)) uj.push_back(r);
    uj.insert(uj.end(), ujak.begin(), ujak.end());
    return uj;
}

// The value file rewritten under its lock by `uj(recs)` from the rows read
// under that same lock, so the rows another workstation stored meanwhile
// stay.
template <class Fn>
void ertekekCsere(const std::string& fnev, Fn&& uj) {
    ADATLAPfile.assign(evFajl(fnev + ".DTA"));
    ADATLAPnyitas();
    ZarasVegen zaras(ADATLAPfile);
    RecordFile::Lock zar(ADATLAPfile);
    ADATLAPfile.replaceAll(uj(ADATLAPfile.readAll<ADATBEtype>()));
}

}  // namespace

std::vector<ADATBEtype> ListaLetrehozas(const std::string& fnev, std::vector<ADATBEtype>* tarolt) {
    const std::vector<TABLADEFtype> defs = definiciok(fnev);
    std::vector<ADATBEtype> sorok;
    if (tarolt) tarolt->clear();
    for (ADATBEtype r : ertekek(fnev)) {
        if (!sajat(r)) continue;
        if (tarolt) tarolt->push_back(r);
        for (const TABLADEFtype& d : defs)
            if (d.kod.get() == r.kod.get()) {
                std::memcpy(r.engedelyezve, d.engedelyezve, ADATLAP_OSZLOPOK);
                break;
            }
        sorok.push_back(r);
    }
    if (!sorok.empty()) return sorok;
    for (const TABLADEFtype& d : defs) {
        ADATBEtype r{};
        r.kod = d.kod;
        r.nev = d.nev;
        std::memcpy(r.engedelyezve, d.engedelyezve, ADATLAP_OSZLOPOK);
        sorok.push_back(r);
    }
    return sorok;
}

std::vector<std::string> ADATBElistaBetoltes(const std::vector<ADATBEtype>& sorok) {
    std::vector<std::string> vissza;
    for (std::size_t n = 0; n < sorok.size(); ++n) {
        const ADATBEtype& r = sorok[n];
        std::string s = JobbraTolt(r.kod.get(), 8) + " " + BalLevagJobbraTolt(r.nev.get(), 30);
        for (int i = 0; i < ADATLAP_OSZLOPOK; ++i)
            s += " " + (r.engedelyezve[i] ? OsszegFormaz(10, 0, r.ertek[i]) : std::string(10, ' '));
        vissza.push_back(s + "      [" + std::to_string(n) + "]");
    }
    return vissza;
}

void ADATBEsorIras(std::vector<ADATBEtype>& sorok, int pozicio,
                   const std::string (&ertek)[ADATLAP_OSZLOPOK]) {
    if (pozicio < 0 || pozicio >= static_cast<int>(sorok.size())) return;
    for (int i = 0; i < ADATLAP_OSZLOPOK; ++i) {
        double x = 0;
        try {
            x = SzamErtek(SzamBeolvas(ertek[i]));
        } catch (const std::exception&) {
            x = 0;
        }
        sorok[pozicio].ertek[i] = x;
    }
}

bool ADATBErogzites(const std::string& fnev, const std::vector<ADATBEtype>& sorok,
                    const std::vector<ADATBEtype>& tarolt) {
    std::vector<ADATBEtype> elutasitva;
    ertekekCsere(fnev, [&](const std::vector<ADATBEtype>& most) {
        return ertekekVisszairasa(most, sorok, tarolt, elutasitva);
    });
    if (elutasitva.empty()) return true;
    std::string uzenet = AB_ELTUNT_MENTES;
    for (const ADATBEtype& r : elutasitva) uzenet += "\n" + sorSzoveg(r);
    ui().message(uzenet);
    return false;
}

bool ADATBEalapraAll(const std::string& fnev) {
    if (!ui().ask(AB_ALAPRA_KERDES)) return false;
    ertekekCsere(fnev, [](const std::vector<ADATBEtype>& most) {
        std::vector<ADATBEtype> marad;
        for (const ADATBEtype& r : most)
            if (!sajat(r)) marad.push_back(r);
        return marad;
    });
    return true;
}

}  // namespace lbx
