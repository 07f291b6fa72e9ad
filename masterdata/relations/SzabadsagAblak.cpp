// The leave-and-family window's opening and the member sheet's copy.
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/people/Szabadsag.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "masterdata/relations/Szabadsag.h"

namespace lbx {

bool SZABmegnyitas() {
    JVnullazas();
    JOGVISZnyitas();
    const std::vector<JVtype> jv = JOGVISZfile.readAll<JVtype>();
    JOGVISZfile.close();
    for (const JVtype& r : jv)
        if (r.ssz == DRrek.ssz && r.aktiv) JVrek = r;
    JOGVMUNKnyitas();
    JVMbetoltesDatumra(EvSzam + ".12.31");
    JOGVMUNKfile.close();
    CSALSZABnyitas();
    const std::vector<SZABtype> szab = CSALSZABfile.readAll<SZABtype>();
    CSALSZABfile.close();
    for (const SZABtype& r : szab)
        if (r.ssz == DRrek.ssz) {
            SZABrek = r;
            return true;
        }
    SZABnullazas();
    SZABrek.alapszab = AlapSzabadsag(JVrek.TVhataly);
    return false;
}

int SZABtagMasolas(SZABtype& r, int melyik) {
    const int m = melyik - 1;
    int db = 0;
    for (int i = 0; i < 10; ++i) {
        if (i == m || r.eltart[i] == 0) continue;
        r.tarsado[i] = r.tarsado[m];
        r.TarsNeve[i] = r.TarsNeve[m];
        r.SzHely[i] = r.SzHely[m];
        r.anyjaNeve[i] = r.anyjaNeve[m];
        r.kulfoldi[i] = r.kulfoldi[m];
        r.Orszag[i] = r.Orszag[m];
        r.Irszam[i] = r.Irszam[m];
        r.Varos[i] = r.Varos[m];
        r.utcanev[i] = r.utcanev[m];
        r.Kozjel[i] = r.Kozjel[m];
        for (auto& resz : r.Hazszam) resz[i] = resz[m];
        ++db;
    }
    return db;
}

}  // namespace lbx
