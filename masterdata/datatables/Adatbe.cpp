#include "masterdata/datatables/Adatbe.h"

#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Jogviszony.h"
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

// The value file without the relationship's rows, followed by `uj`: read and
// replaced under one lock, so the rows another workstation stored meanwhile
// for another relationship stay.
void ertekekCsere(const std::string& fnev, const std::vector<ADATBEtype>& uj) {
    ADATLAPfile.assign(evFajl(fnev + ".DTA"));
    ADATLAPnyitas();
    ZarasVegen zaras(ADATLAPfile);
    RecordFile::Lock zar(ADATLAPfile);
    std::vector<ADATBEtype> marad;
    for (const ADATBEtype& r : ADATLAPfile.readAll<ADATBEtype>())
        if (!sajat(r)) marad.push_back(r);
    for (ADATBEtype r : uj) {
        r.ssz = JVrek.ssz;
        r.jvssz = JVrek.jvssz;
        marad.push_back(r);
    }
    ADATLAPfile.replaceAll(marad);
}

}  // namespace

std::vector<ADATBEtype> ListaLetrehozas(const std::string& fnev) {
    const std::vector<TABLADEFtype> defs = definiciok(fnev);
    std::vector<ADATBEtype> sorok;
    for (ADATBEtype r : ertekek(fnev)) {
        if (!sajat(r)) continue;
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

void ADATBErogzites(const std::string& fnev, const std::vector<ADATBEtype>& sorok) {
    ertekekCsere(fnev, sorok);
}

bool ADATBEalapraAll(const std::string& fnev) {
    if (!ui().ask(AB_ALAPRA_KERDES)) return false;
    ertekekCsere(fnev, {});
    return true;
}

}  // namespace lbx
