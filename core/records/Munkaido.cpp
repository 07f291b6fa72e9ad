/*
 * Buffers and helpers for the working-time records HMItype and HBtype, plus the buffer of
 * KIESOtype and the list of day type names. The resets work on any record, with short forms for
 * the global buffers. Searching and numbering read the whole file on each call, so they see saved
 * records, not the contents of the buffers.
 */
#include "core/records/Munkaido.h"

#include "core/files/Fajlok.h"
#include "core/records/RekordSegito.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

HMItype HMIrek{};
HBtype HBrek{};
KIESOtype KIESOrek{};

void HMInullazas(HMItype& r) {
    r.ssz = r.jvssz = r.JVMssz = r.hanyadik = r.munkanap = r.ures = 0;
    for (HMInap& c : r.nap) c.nap = c.kod = 0;
    for (Integer& n : r.szamlalo) n = 0;
}

void HBnullazas(HBtype& r) {
    r.ssz = r.jvssz = r.sorszam = 0;
    r.datum.setRaw(URES_DATUM);
    r.elszam = r.levonas = r.visszavonva = 0;
    r.vvdatum.setRaw(URES_DATUM);
    r.utalva = 0;
    r.megjegyz.setRaw("");
    r.ures1.setRaw("");
    r.levonasok = r.ures2 = r.ures3 = 0;
    r.teljes = 0;
}

void HMInullazas() { HMInullazas(HMIrek); }
void HBnullazas() { HBnullazas(HBrek); }

// JVMssz takes no part in the match, so records differing only in it count as the same.
bool HMIhezTartozik(const HMItype& h, Integer ssz, Integer jvssz, Integer hanyadik) {
    return h.ssz == ssz && h.jvssz == jvssz && h.hanyadik == hanyadik;
}

// Returns the zero-based position of the first match in the list read, or -1 if there is none.
// Position 0 is a valid hit, so test for a negative result.
std::int64_t HMIkeres(Integer ssz, Integer jvssz, Integer hanyadik) {
    std::vector<HMItype> recs = lbx::osszesRekord<HMItype>(HMIDfile, &HMIDnyitas);
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (HMIhezTartozik(recs[i], ssz, jvssz, hanyadik)) return static_cast<std::int64_t>(i);
    return -1;
}

int UjHBsorszam(const std::vector<HBtype>& hetiber, Integer ssz, Integer jvssz) {
    return lbx::kovetkezoSorszam(
        hetiber, [&](const HBtype& r) { return r.ssz == ssz && r.jvssz == jvssz; },
        &HBtype::sorszam);
}

int UjHBsorszam(Integer ssz, Integer jvssz) {
    return UjHBsorszam(lbx::osszesRekord<HBtype>(HETIBERfile, &HETIBERnyitas), ssz, jvssz);
}

// levonasok counts only when teljes is set. With elszam 100000, levonas 20000, utalva 30000 and
// levonasok 10000 the result is 50000, or 40000 with teljes. There is no lower limit, so the
// result can be negative.
Double HBkifizetendo(const HBtype& r) {
    Double k = r.elszam - r.levonas - r.utalva;
    if (r.teljes) k -= r.levonasok;
    return k;
}

// Position identifies the entry, for example 7 is "Táppénz" and 12 "Baleseti táppénz"; inserting
// or removing one shifts all that follow.
const std::array<const char*, 33> napTipusNevek = {
    "",
    "Ledolgozott",
    "Fizetett szabadság",
    "Fizetés nélküli szabadság",
    "Fizetett távollét",
    "FN távol. NEM KIESŐ IDŐ!!!",
    "Betegszabadság",
    "Táppénz",
    "Fizetett ünnep",
    "Munkaszüneti nap",
    "Nem állt jogviszonyban",
    "",
    "Baleseti táppénz",
    "Csecsemő gondozási díj",
    "Igazolatlan távollét",
    "Letartóztatás",
    "Szabadságvesztés",
    "Munkavégzés alól felmentve",
    "Sorkatonai (polgári) szolgálat",
    "Katonai szolgálatot teljesítő önkéntes tartalékos katona",
    "Fizetés nélküli szab. gyermekápolás, gondozás miatt",
    "GYED",
    "GYES",
    "GYET",
    "Ápolási díj",
    "Pénzbeli ellátás nélküli keresőképtelenség",
    "Ügyvéd/szoc.szöv.tag tevékenységét szünetelteti",
    "Állatorvos tevékenységét szünetelteti",
    "Tanulószerz. szüneteltetése",
    "Jogszerű sztrájk",
    "Gyermekek otthongondozási díja",
    "Örökbefogadói díj",
    "Apa kiegészítő szabadság (+5 nap 40%)",
};

namespace {
// Restores the state the buffers have at their definition; the date masks come only from
// HBnullazas.
const AlaphelyzetResz munkaidoAlaphelyzet(Reteg::core, "rekordpufferek", [] {
    HMIrek = {};
    HBrek = {};
    KIESOrek = {};
});
}  // namespace

}  // namespace lbx
