#include "payroll/net/CsaladiKedvezmeny.h"

#include <string>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/legal/EvesOsszegek.h"
#include "core/records/Dolgozo.h"
#include "masterdata/relations/Szabadsag.h"

namespace lbx {

namespace {

// What row i of a family of n counted dependants is due by the law of month
// `honap` of year `ev`: 0 for a row the sheet gives nothing.
double torvenyszerintiOsszeg(const SZABtype& r, int i, int n, int ev, int honap) {
    if (csaladLapJavaslat(r, i, n) == 0) return 0;
    return CsaladiKedvezmenyAlap(ev, honap, n) +
           (r.eltart[i - 1] == 4 ? CsaladiKedvezmenyTobblet(ev, honap) : 0);
}

bool csaladDatumUres(const Datum& d) { return uresDatum(d.get()); }

}  // namespace

double CsaladiKedvezmenyHaviOsszeg(const SZABtype& r, int i, int honap) {
    const double tarolt = r.mert[i - 1];
    const int ev = evSzamErtek();
    const int n = csaladLapLetszam(r);
    const double javasolt = csaladLapJavaslat(r, i, n);
    if (javasolt == 0 || tarolt != javasolt) return tarolt;
    return torvenyszerintiOsszeg(r, i, n, ev, honap);
}

double CsaladiKedvezmenyHonapban(const SZABtype& r, int honap) {
    const std::string kulcs = EvSzam + "." + ketJegy(honap);
    double ossz = 0;
    for (int i = 1; i <= 10; ++i) {
        if (!EltartottSzamit(r, i)) continue;
        const Datum& kezd = r.kezd[i - 1];
        const Datum& vege = r.vege[i - 1];
        if (!csaladDatumUres(kezd) && evHonap(kezd.get()) > kulcs) continue;
        if (!csaladDatumUres(vege) && evHonap(vege.get()) < kulcs) continue;
        ossz += CsaladiKedvezmenyHaviOsszeg(r, i, honap);
    }
    return ossz;
}

}  // namespace lbx
