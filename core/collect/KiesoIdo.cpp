// Absence periods: the runs of equal day kinds of an employee's working-time
// months, written into the work file KIESOMUN.DTA or handed to the caller.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/collect/Gyujtesek.h"
#include "core/files/Fajlok.h"
#include "core/files/Figyeles.h"
#include "core/files/TaroltRekordok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/records/Jogviszony.h"
#include "platform/Paths.h"

namespace lbx {

namespace {

// Where a collector reads and what it keeps.
struct Forras {
    std::string mappa;   // the year folder of the HMID files
    std::string ev;      // the year written into the dates
    bool hianyzoKihagy;  // a missing month is skipped (else an error)
    bool egybe;          // relationship 0 means the gathered relationships
};

// The relationship numbers listed in the program folder's egybeJV.dta.
std::vector<Integer> egybeJogviszonyok() {
    lbx::RecordFile f(sizeof(JVtype));
    f.assign(lbx::pathJoin({ProgramKonyvtar, CegKonyvtar, "egybeJV.dta"}));
    lbx::nyitasProtokoll(f, IOHiba);
    lbx::ZarasVegen zaras(f);
    std::vector<Integer> jvk;
    for (const JVtype& r : f.readAll<JVtype>()) jvk.push_back(r.jvssz);
    return jvk;
}

// The month's working-time records; nullopt for a month that is skipped.
std::optional<std::vector<HMItype>> honapRekordjai(const Forras& fo, int honap) {
    std::string utvonal = lbx::haviFajl(fo.mappa, "HMID", honap);
    lbx::RecordFile f(sizeof(HMItype));
    f.assign(utvonal);
    IOHiba = f.tryOpen();
    if (IOHiba != lbx::IOEredmeny::Rendben) {
        if (fo.hianyzoKihagy) return std::nullopt;
        throw lbx::IOError(IOHiba, utvonal);
    }
    lbx::ZarasVegen zaras(f);
    return f.readAll<HMItype>();
}

// The employee's working-time records of the month (with others' where the
// whole file is read); nullopt for a month that is skipped. A month file of
// the copies that is there is read through the employee index of the stored
// files, which reads it whole once and follows its changes, so a run over
// every employee does not read every month file for each.
std::optional<std::vector<HMItype>> dolgozoHonapja(const Forras& fo, int honap, Integer ssz) {
    if (!fo.hianyzoKihagy) {
        const std::string utvonal = lbx::haviFajl(fo.mappa, "HMID", honap);
        if (figyeles::meret(utvonal) >= 0) {
            std::vector<HMItype> recs = dolgozoRekordjai<HMItype>(utvonal, ssz, IOHiba);
            IOHiba = lbx::IOEredmeny::Rendben;
            return recs;
        }
    }
    return honapRekordjai(fo, honap);
}

// The run rule over one month's matching records; finished runs are appended
// to `ki`. KIESOrek holds the open run.
void honapFutasai(const std::vector<const HMItype*>& rekordok, const std::string& evHo,
                  std::string& utolsoNap, std::vector<KIESOtype>& ki) {
    KIESOrek.tol.setRaw(URES_DATUM);
    KIESOrek.ig.setRaw(URES_DATUM);
    KIESOrek.kod = 0;
    for (const HMItype* h : rekordok) {
        for (const HMInap& cella : h->nap) {
            std::string datum = evHo + lbx::ketJegy(cella.nap);
            bool nyitott = !lbx::uresDatum(KIESOrek.tol.raw());
            if (cella.kod != KIESOrek.kod && !(cella.kod == 0 && !nyitott)) {
                if (nyitott) {
                    KIESOrek.ig.setRaw(utolsoNap);
                    ki.push_back(KIESOrek);
                }
                KIESOrek.tol.setRaw(datum);
                KIESOrek.kod = cella.kod;
            }
            if (cella.kod != 0) utolsoNap = datum;
        }
        KIESOrek.ig.setRaw(utolsoNap);
    }
}

std::vector<KIESOtype> futasai(const Forras& fo, Integer ssz, Integer jvssz) {
    std::vector<Integer> egybe;
    if (fo.egybe && jvssz == 0) egybe = egybeJogviszonyok();
    auto jogviszonyJo = [&](Integer r) {
        if (jvssz != 0) return r == jvssz;
        if (!fo.egybe) return true;
        return std::find(egybe.begin(), egybe.end(), r) != egybe.end();
    };
    std::vector<KIESOtype> futasok;
    std::string utolsoNap = URES_DATUM;
    for (int m = 1; m <= 12; ++m) {
        std::optional<std::vector<HMItype>> recs = dolgozoHonapja(fo, m, ssz);
        if (!recs) continue;
        std::vector<const HMItype*> egyezo;
        for (const HMItype& h : *recs)
            if (h.ssz == ssz && h.hanyadik != 0 && jogviszonyJo(h.jvssz)) egyezo.push_back(&h);
        honapFutasai(egyezo, fo.ev + "." + lbx::ketJegy(m) + ".", utolsoNap, futasok);
    }
    return futasok;
}

void gyujtes(const Forras& fo, Integer ssz, Integer jvssz, bool urites) {
    KIESOMUNnyitas();
    lbx::ZarasVegen zaras(KIESOMUNfile);
    if (urites) {
        KIESOMUNfile.seek(0);
        KIESOMUNfile.truncate();
    }
    const std::vector<KIESOtype> futasok = futasai(fo, ssz, jvssz);
    if (!futasok.empty()) KIESOMUNfile.appendAll(futasok.data(), futasok.size());
}

Forras masolatForras(bool egybe) { return {lbx::masolatEvKonyvtar(EvSzam), EvSzam, false, egybe}; }

}  // namespace

void KiesoIdoGyujtes(Integer ssz, Integer jvssz, bool friss) {
    gyujtes(masolatForras(false), ssz, jvssz, friss);
}

std::vector<KIESOtype> KiesoIdoszakok(Integer ssz, Integer jvssz) {
    return futasai(masolatForras(false), ssz, jvssz);
}

void KiesoIdoGyujtesEgybe(Integer ssz, Integer jvssz) {
    std::string elozo = std::to_string(lbx::evSzamErtek() - 1);
    gyujtes({lbx::adatEvKonyvtar(elozo), elozo, true, true}, ssz, jvssz, true);
}

void KiesoIdoGyujtesEgybeHozzafuz(Integer ssz, Integer jvssz, bool friss) {
    gyujtes(masolatForras(true), ssz, jvssz, friss);
}

}  // namespace lbx
