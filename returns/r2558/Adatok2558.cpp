// The reading and the shared tests of the 2558 sheet builders.
#include "returns/r2558/Adatok2558.h"

#include "core/collect/Gyujtesek.h"
#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/BJmuveletek.h"
#include "core/legal/Kodszovegek.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "returns/anyk/Masolatok.h"
#include "returns/r2558/Mezok2558.h"

namespace lbx {

namespace {

// A date counts as missing when Levag leaves nothing of it or uresDatum says so. jvIdoszak2558
// asks this before it looks at the exit date.
bool nincsDatum(const std::string& d) { return Levag(d).empty() || uresDatum(d); }

// Reads all records of a file the caller has just opened. The guard is declared before the read,
// so its destructor runs only once readAll has built the result.
template <class T>
std::vector<T> megnyitottRekordok(RecordFile& f) {
    ZarasVegen zaras(f);
    return f.readAll<T>();
}

}  // namespace

// Cuts the given period to the relationship by text comparison, which follows the calendar only
// while both sides have the fixed-width yyyymmdd form. With 20250101 to 20250131, an entry on
// 20250110 and an exit on 20250120 the result is 20250110 to 20250120.
std::pair<std::string, std::string> jvIdoszak2558(std::string kezd, std::string vege) {
    const std::string belep = datumErtek(JVrek.belep);
    if (belep > kezd) kezd = belep;
    // An unrecorded exit date must stay out of the comparison: a blank text sorts before any real
    // date and would replace vege.
    if (!nincsDatum(JVrek.kilep.raw())) {
        const std::string kilep = datumErtek(JVrek.kilep);
        if (vege > kilep) vege = kilep;
    }
    return {kezd, vege};
}

bool haviEredmeny2558(int honap, Integer ssz, Integer jvssz, BJtype& ossz) {
    // The reset runs on the global BJrek, whose earlier content is lost here; both builders
    // therefore assign the sum back to BJrek after the call.
    BJnullazas();
    ossz = BJrek;
    RecordFile f(sizeof(BJtype));
    f.assign(masolatEvUtvonal("BERJ" + ketJegy(honap) + ".DTA"));
    letezoNyitas(f);
    bool volt = false;
    for (const BJtype& b : megnyitottRekordok<BJtype>(f)) {
        if (b.ssz != ssz || b.jvssz != jvssz) continue;
        // The first match is copied whole, so that ossz also carries its keys, among them the
        // JVMssz by which eredmenyMunkaadata2558 searches.
        if (!volt)
            ossz = b;
        else
            BJosszeadas(ossz, b);
        volt = true;
    }
    return volt;
}

// ssz and jvssz name only the relationship; JVMssz picks the row within it, so all three must
// agree. The row is returned as a copy, because the vector read from the file ends with the call.
std::optional<JVMtype> eredmenyMunkaadata2558(const BJtype& bj) {
    JOGVMUNKnyitas();
    for (const JVMtype& m : megnyitottRekordok<JVMtype>(JOGVMUNKfile))
        if (m.ssz == bj.ssz && m.jvssz == bj.jvssz && m.JVMssz == bj.JVMssz) return m;
    return std::nullopt;
}

// Shows its own messages, so the callers merely leave the field out on nullopt and go on with the
// sheet.
std::optional<std::string> vegzettsegJel2558(const std::optional<JVMtype>& jvm) {
    if (!jvm) {
        ui().message(
            "Súlyos hiba! Nincs meg a rögzített számfejtéshez tartozó jogviszony kiegészítő "
            "adat! Kérejen segítséget a program forgalmazójától!");
        return std::nullopt;
    }
    switch (jvm->vegzIgeny) {
        case 0:
            ui().message(
                "Nem választotta ki az egyéni vállalkozó jogviszony lapján, hogy a tevékenysége "
                "milyen végzettséget igényel! Kérem, állítsa be!");
            return std::nullopt;
        case 1:
            return std::string(JEL_NEM);
        case 2:
            return std::string(JEL_IGEN);
        // A value other than 0, 1 or 2 gives no mark and no message.
        default:
            return std::nullopt;
    }
}

// The first record with this ssz decides, even when it does not claim the allowance; later ones
// are not looked at.
std::string anya4Jel2558(Integer ssz) {
    CSALSZABnyitas();
    for (const SZABtype& sz : megnyitottRekordok<SZABtype>(CSALSZABfile))
        if (sz.ssz == ssz) return sz.anya4kedv == 1 ? JEL_IGEN : JEL_NEM;
    return JEL_NEM;
}

std::pair<double, double> kod4404Osszeg2558(const std::string& utvonal, Integer ssz,
                                            Integer jvssz) {
    double a = 0, b = 0;
    // rfind with position 0 can match only at the start, so it is a prefix test: "44041" counts,
    // "14404" does not.
    for (const JRtype& r : protokollRekordok<JRtype>(utvonal, IOHiba))
        if (r.ssz == ssz && r.jvssz == jvssz && r.kod.raw().rfind("4404", 0) == 0) {
            a += r.sz_alap;
            b += r.sz_ert;
        }
    return {a, b};
}

// HMIDfile is borrowed for the twelve months, so each one is closed before FileHelyire gets its
// path.
std::vector<KIESOtype> kiesoFutamok2558(Integer ssz, Integer jvssz) {
    const std::string elozo = HMIDfile.path();
    for (int m = 1; m <= 12; ++m) {
        const std::string hmid = adatEvUtvonal("HMID" + ketJegy(m) + ".DTA");
        HMIDfile.assign(hmid);
        HMIDnyitas();
        HMIDfile.close();
        FileHelyire(hmid, false);
    }
    // Without this HMIDfile would stay assigned to the December file. The gathering below must
    // finish before KIESOMUNfile is read.
    HMIDfile.assign(elozo);
    KiesoIdoGyujtes(ssz, jvssz, true);
    KIESOMUNnyitas();
    return megnyitottRekordok<KIESOtype>(KIESOMUNfile);
}

// Only the start of the run is tested, so one that begins on the last day of a month and runs on
// belongs to that month alone. The comparison is on raw text, so tol and ig must be written as the
// stored dates are. Kinds 7, 11 and 33 pass; 8 to 10 and 32 do not.
bool kiesoFutamJo2558(const KIESOtype& k, const std::string& tol, const std::string& ig) {
    const std::string t = k.tol.raw();
    return t >= tol && t <= ig && k.kod != 32 && (k.kod == 7 || k.kod > 10);
}

// sor counts from 1 and is not checked here; the callers turn the page before it passes
// KIESO_SOROK_2558_DB.
void kiesoSor2558(MezoSorok& s, int sor, int lap, const KIESOtype& k) {
    const std::array<int, 3>& id = KIESO_SOROK_2558[static_cast<std::size_t>(sor - 1)];
    s.mezo(id[0], lap, NullaTolt(NapKodAbev(k.kod), 2));
    s.mezo(id[1], lap, datumErtek(k.tol));
    s.mezo(id[2], lap, datumErtek(k.ig));
}

bool egeszIdoszak2558(const Datum& kezd, const Datum& vege, const std::string& tol,
                      const std::string& ig) {
    return kezd.raw() <= tol && vege.raw() >= ig;
}

std::string honapElso2558(int m) { return EvSzam + "." + ketJegy(m) + ".01"; }
std::string honapUtolso2558(int m) {
    return EvSzam + "." + ketJegy(m) + "." + ketJegy(HonapNapjai(evSzamErtek(), m));
}

// tol counts from 1, so 4 and 3 take the characters 4 to 6. It must not be 0, as the unsigned
// subtraction would wrap round.
std::string fkodResz2558(std::size_t tol, std::size_t db) {
    return resz(JVrek.fkod.raw(), tol - 1, db);
}

void mlistaIras2558(const MezoSorok& s) {
    szovegFajlIras(pathJoin({ProgramKonyvtar, "MLISTA.TXT"}), s.bajtok());
}

}  // namespace lbx
