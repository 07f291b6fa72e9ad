/*
 * Makes records filled with the program's own defaults and writes them as whole data files. A
 * record maker runs the reset function of its type first and sets the keys afterwards, so the
 * reset cannot wipe them. CegEv collects such records by file and by month, and its iras(y) passes
 * each list to rekordokIrasa, which replaces the content of the target file.
 */
#include "tests/support/CegFixture.h"

#include <stdexcept>

#include "core/collect/Gyujtesek.h"
#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Katalogus.h"
#include "core/records/RekordSegito.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

namespace {

// The reset of a global buffer applied to a fresh record; the buffer keeps
// what it held.
template <class T>
T alapRekord(T& buffer, void (*nullazas)()) {
    // The reset takes no argument and works on the global buffer, so the buffer is lent to it:
    // saved, emptied, reset, copied out and put back. Emptying it first keeps old values out of
    // fields that the reset does not set.
    T mentett = buffer;
    buffer = T{};
    nullazas();
    T r = buffer;
    buffer = mentett;
    return r;
}

}  // namespace

DRtype dolgozoRekord(Integer ssz, Integer iskVegz) {
    DRtype r = alapRekord(DRrek, &DRnullazas);
    r.ssz = ssz;
    r.isk_vegz = iskVegz;
    return r;
}

JVtype jogviszonyRekord(Integer ssz, Integer jvssz, Integer jelleg, const std::string& belep,
                        const std::string& kilep) {
    JVtype r = alapRekord(JVrek, &JVnullazas);
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.jelleg = jelleg;
    r.belep.setRaw(belep);
    r.kilep.setRaw(kilep);
    return r;
}

JVMtype munkaadatRekord(Integer ssz, Integer jvssz, Integer JVMssz, const std::string& kezd,
                        const std::string& vege) {
    JVMtype r = ujRekord<JVMtype>(&JVMnullazas);
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.JVMssz = JVMssz;
    r.ErvKezd.setRaw(kezd);
    r.ErvVege.setRaw(vege);
    // Set after the reset, so these two values stand in each record made here, whatever the
    // defaults are.
    r.vegzIgeny = 1;
    r.NapiOra = 8;
    return r;
}

SZABtype csaladRekord(Integer ssz) {
    SZABtype r = alapRekord(SZABrek, &SZABnullazas);
    r.ssz = ssz;
    return r;
}

BJtype berjRekord(Integer ssz, Integer jvssz, Integer JVMssz, Integer hanyadik) {
    BJtype r = ujRekord<BJtype>(&BJnullazas);
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.JVMssz = JVMssz;
    r.hanyadik = hanyadik;
    return r;
}

JRtype berdSor(Integer ssz, Integer jvssz, Integer JVMssz, Integer hanyadik, const std::string& kod,
               Double ertek) {
    JRtype r = ujRekord<JRtype>(&JRnullazas);
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.JVMssz = JVMssz;
    r.hanyadik = hanyadik;
    // Pads the code with blanks to eight characters: a code of three gets five. The size test
    // matters because the subtraction is unsigned and would wrap to a huge length for a code
    // longer than eight, which is passed on as it is.
    r.kod.set(kod + std::string(kod.size() < 8 ? 8 - kod.size() : 0, ' '));
    r.sz_ert = ertek;
    return r;
}

HMItype hmiHonap(Integer ssz, Integer jvssz, Integer JVMssz, Integer hanyadik, int honap) {
    HMItype r{};
    // The calendar is filled in before the keys, and the days are counted last, when the month is
    // complete.
    HaviAlapNaptar(honap, r);
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.JVMssz = JVMssz;
    r.hanyadik = hanyadik;
    HMInapokSzamlalasa(r);
    return r;
}

void napKod(HMItype& h, int tol, int ig, Integer kod) {
    // Compares the day number held in each entry, not its index, and includes both ends: 6 to 10
    // changes five days, and a tol above ig changes none. The counters follow from the kinds, so
    // they have to be counted again.
    for (HMInap& c : h.nap)
        if (c.nap >= tol && c.nap <= ig) c.kod = kod;
    HMInapokSzamlalasa(h);
}

// recs must point to n records of meret bytes each, laid out one after the other. Missing folders
// are made first.
void rekordokIrasa(const std::string& utvonal, const void* recs, std::size_t n, std::size_t meret) {
    makeFolders(folderOf(utvonal));
    RecordFile f(meret);
    f.assign(utvonal);
    f.replaceAll(recs, n);
    f.close();
}

void szabvanyosFajlnevek() {
    for (const KatalogusElem& e : katalogus())
        e.fajl->assign(szintUtvonal(e.szint, katalogusNev(e)));
}

void CegEv::iras(const std::string& y) const {
    makeFolders(y);
    // These five files are written even when their list is empty. A month file is written only if
    // the month has an entry in the map; for other months nothing is written and an existing file
    // stays.
    rekordokIrasa(pathJoin({y, "DOLGADAT.DTA"}), dolgozok);
    rekordokIrasa(pathJoin({y, "CSALSZAB.DTA"}), csaladok);
    rekordokIrasa(pathJoin({y, "JOGVISZ.DTA"}), jogviszonyok);
    rekordokIrasa(pathJoin({y, "JOGVMUNK.DTA"}), munkaadatok);
    rekordokIrasa(pathJoin({y, "AEVNYITO.DTA"}), nyitok);
    for (const auto& [m, recs] : berj) rekordokIrasa(haviFajl(y, "BERJ", m), recs);
    for (const auto& [m, recs] : berd) rekordokIrasa(haviFajl(y, "BERD", m), recs);
    for (const auto& [m, recs] : hmid) rekordokIrasa(haviFajl(y, "HMID", m), recs);
}

void CegEv::mindenHonap() {
    for (int m = 1; m <= 12; ++m) {
        // operator[] adds an empty list where the month is missing and leaves existing records
        // alone. After this iras writes all 36 month files.
        berj[m];
        berd[m];
        hmid[m];
    }
}

void CegEv::iras() const { iras(szintKonyvtar(Szint::Y)); }
// The year folder of the copy follows the global EvSzam at the time of the call.
void CegEv::masolatIras() const { iras(masolatEvKonyvtar(EvSzam)); }

}  // namespace lbx::test
