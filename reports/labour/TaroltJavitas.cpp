// The repairs of the stored payroll files (see TaroltJavitas.h).
#include "reports/labour/TaroltJavitas.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "platform/CsikFutas.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {
namespace {

// Moves faulty records of the monthly payroll files into archive files of the same month, deciding
// record by record through atsorolas. One repair looks at a single month and picks records with a
// zero in their key; the other goes through the year and picks those whose employee, relationship
// or work data no longer exists. In the second the order matters: results are sorted out first,
// then detail rows and working time are judged by the results that remain.
std::string javitasFajl(const char* tove, int honap) {
    return haviFajl(adatEvKonyvtar(EvSzam), tove, honap);
}

// Only zero counts as missing, and the serial is not looked at, so a record with serial 0 can
// still have a full key.
bool javitasTeljesKulcs(Integer ssz, Integer jvssz, Integer JVMssz) {
    return ssz != 0 && jvssz != 0 && JVMssz != 0;
}

// (employee, relationship, work data, serial), packed into one number for the
// hash sets; a part that does not fit its bits makes the key of no record.
std::uint64_t javitasKulcs4(Integer ssz, Integer jvssz, Integer JVMssz, Integer hanyadik) {
    // Going through the unsigned 32-bit type prevents sign extension, and the mask keeps a part
    // from running into its neighbour's bits.
    auto resz = [](Integer v, int bitek) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)) &
               ((std::uint64_t{1} << bitek) - 1);
    };
    if (ssz < 0 || jvssz < 0 || JVMssz < 0 || hanyadik < 0 || ssz >= (1 << 24) ||
        jvssz >= (1 << 12) || JVMssz >= (1 << 12) || hanyadik >= (1 << 16))
        return ~std::uint64_t{0};
    // The parts take 24, 12, 12 and 16 bits, 64 together: employee 5, relationship 1, work data 2,
    // serial 3 give 0x0000050010020003.
    return resz(ssz, 24) << 40 | resz(jvssz, 12) << 28 | resz(JVMssz, 12) << 16 |
           resz(hanyadik, 16);
}
// Results, detail rows and working time all get their key here, which is what makes the sets built
// from one file usable for another.
template <class T>
std::uint64_t javitasKulcs(const T& r) {
    return javitasKulcs4(r.ssz, r.jvssz, r.JVMssz, r.hanyadik);
}

// Calls `fn` with every record of the file (created empty when missing),
// straight from its mapping.
template <class T, class Fn>
void javitasBejaras(const std::string& utvonal, Fn&& fn) {
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    nyitasProtokoll(f, IOHiba);
    // The view is taken before the file is closed and walked afterwards, so during the walk the
    // records are reached through the view alone and the file is no longer held open.
    const RecordView v = f.view();
    f.close();
    for (std::size_t i = 0; i < v.count(); ++i) fn(v.as<T>(i));
}

// The work data, relationships and employees of the read copies.
class JavitasTorzsek {
  public:
    // Builds the three sets once. Each file is handed to FileHelyire before its copy is read, so
    // the order of the two steps must stay.
    JavitasTorzsek() {
        const std::string adat = adatEvKonyvtar(EvSzam);
        const std::string masolat = masolatEvKonyvtar(EvSzam);
        for (const char* nev : {"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"})
            FileHelyire(pathJoin({adat, nev}), false);
        for (const DRtype& d :
             protokollRekordok<DRtype>(pathJoin({masolat, "DOLGADAT.DTA"}), IOHiba))
            dolgozok_.insert(d.ssz);
        // Relationship keys carry zeros in the two unused parts; the lookup in megvan has to pack
        // them the same way or it finds nothing.
        for (const JVtype& j :
             protokollRekordok<JVtype>(pathJoin({masolat, "JOGVISZ.DTA"}), IOHiba))
            jogviszonyok_.insert(javitasKulcs4(j.ssz, j.jvssz, 0, 0));
        for (const JVMtype& m :
             protokollRekordok<JVMtype>(pathJoin({masolat, "JOGVMUNK.DTA"}), IOHiba))
            munkaadatok_.insert(javitasKulcs4(m.ssz, m.jvssz, m.JVMssz, 0));
    }
    // Work data, relationship and employee of the record all exist.
    bool megvan(Integer ssz, Integer jvssz, Integer JVMssz) const {
        return munkaadatok_.count(javitasKulcs4(ssz, jvssz, JVMssz, 0)) &&
               jogviszonyok_.count(javitasKulcs4(ssz, jvssz, 0, 0)) && dolgozok_.count(ssz);
    }

  private:
    std::unordered_set<Integer> dolgozok_;
    // Two separate sets, because a relationship key and a work data key are packed alike and could
    // otherwise be mistaken for each other.
    std::unordered_set<std::uint64_t> jogviszonyok_, munkaadatok_;
};

// One month of the clean-up.
void javitasHonap(int honap, const JavitasTorzsek& t, HianyzoJVtorlesEredmeny& e) {
    const std::string berj = javitasFajl("BERJ", honap), berd = javitasFajl("BERD", honap),
                      hmid = javitasFajl("HMID", honap);
    // A month without files then passes as an empty one, with nothing to move.
    letrehozHaNincs(berj);
    letrehozHaNincs(berd);
    letrehozHaNincs(hmid);

    // Keys named by at least one detail row with a positive employee number; only results with
    // such a key can be removed for missing master data.
    std::unordered_set<std::uint64_t> sorKulcsok;
    javitasBejaras<JRtype>(berd, [&](const JRtype& r) {
        if (r.ssz > 0) sorKulcsok.insert(javitasKulcs(r));
    });

    // A result of a key its rows name goes when it fails while no result of
    // that key has passed yet (in file order); one no row names stays.
    int osszesito = 0;
    std::unordered_set<std::uint64_t> atment;
    atsorolas<BJtype>(berj, javitasFajl("TBRJ", honap), [&](const BJtype& b) {
        // Archived without being counted: osszesito covers only results that fail the lookup.
        if (b.ssz <= 0) return Sors::Archiv;
        const std::uint64_t k = javitasKulcs(b);
        // A result whose work data is gone but which has no detail rows therefore stays in the
        // file and is not counted.
        if (!sorKulcsok.count(k) || atment.count(k)) return Sors::Marad;
        if (t.megvan(b.ssz, b.jvssz, b.JVMssz)) {
            atment.insert(k);
            return Sors::Marad;
        }
        ++osszesito;
        return Sors::Archiv;
    });

    // What remains of the results, read again: a result written meanwhile counts.
    std::unordered_set<std::uint64_t> maradt, maradtAtment;
    javitasBejaras<BJtype>(berj, [&](const BJtype& b) {
        maradt.insert(javitasKulcs(b));
        if (b.ssz > 0 && t.megvan(b.ssz, b.jvssz, b.JVMssz)) maradtAtment.insert(javitasKulcs(b));
    });

    int reszletezo = 0;
    atsorolas<JRtype>(berd, javitasFajl("TBRD", honap), [&](const JRtype& r) {
        if (r.ssz <= 0) return Sors::Archiv;
        // Rows need a remaining result with existing master data. If a result was archived for a
        // missing relationship and had two rows, both follow it and reszletezo grows by 2; a row
        // that never had a result goes too.
        if (maradtAtment.count(javitasKulcs(r))) return Sors::Marad;
        ++reszletezo;
        return Sors::Archiv;
    });

    // Working time stays with a remaining result of its key, and so does that
    // of a month not computed yet (serial 0) whose relationship still exists.
    const std::size_t munkaido =
        atsorolas<HMItype>(hmid, javitasFajl("THMI", honap), [&](const HMItype& h) {
            if (h.ssz > 0 && maradt.count(javitasKulcs(h))) return Sors::Marad;
            // Without this, working time already entered for a month still to be computed would be
            // archived, as no result carries its key yet.
            if (h.ssz > 0 && h.hanyadik == 0 && t.megvan(h.ssz, h.jvssz, h.JVMssz))
                return Sors::Marad;
            return Sors::Archiv;
        });

    e.osszesito += osszesito;
    e.reszletezo += reszletezo;
    // This is the number atsorolas returns, so unlike the other two counters it includes records
    // with no positive employee number.
    e.munkaido += static_cast<int>(munkaido);
}

}  // namespace

int AdatEllenorzes(int honap, bool javit) {
    const std::string berj = javitasFajl("BERJ", honap), tbrj = javitasFajl("TBRJ", honap);
    letrehozHaNincs(berj);
    letrehozHaNincs(tbrj);
    // A generic lambda, so that results and detail rows are judged by the very same rule.
    auto hibas = [](const auto& r) { return !javitasTeljesKulcs(r.ssz, r.jvssz, r.JVMssz); };
    // The counting run leaves the records where they are; at most it has created the two empty
    // files above.
    if (!javit) {
        int db = 0;
        for (const BJtype& b : protokollRekordok<BJtype>(berj, IOHiba)) db += hibas(b);
        return db;
    }
    const std::size_t db = atsorolas<BJtype>(
        berj, tbrj, [&](const BJtype& b) { return hibas(b) ? Sors::Archiv : Sors::Marad; });
    // The detail rows are tested on their own keys, not through their results, and their number is
    // not part of the returned count.
    atsorolas<JRtype>(javitasFajl("BERD", honap), javitasFajl("TBRD", honap),
                      [&](const JRtype& r) { return hibas(r) ? Sors::Archiv : Sors::Marad; });
    return static_cast<int>(db);
}

std::string AdatEllenorzesUzenet(int hibas, bool javit) {
    if (!javit) return "Találtam " + std::to_string(hibas) + " hibás tételt.";
    if (hibas == 0) return "Nem találtam hibát.";
    return "Töröltem " + std::to_string(hibas) +
           " hibás tételt, a hozzá tartozó részletezőkkel együtt. Ellenőrizze a rendszerben "
           "lévő adatokat. A program forgalmazója nem vállal felelősséget az adatbázis "
           "hibájából adódó közvetlen vagy közvetett kárért. Szükség esetén kérjen segítséget "
           "az Ügyfélszolgálattól.";
}

void AdatEllenorzesKerdesekkel(int honap) {
    const bool javit = ui().ask("Javíthatom automatikusan az adatbázist?");
    // The backup is offered only after a yes to the repair, and its form is opened before any
    // record is moved.
    if (javit && ui().ask("Készítsünk előtte egy biztonsági mentést?")) UrlapMegnyitas("TMForm");
    // The check runs while the message text is being built, so the repair is done by the time the
    // user reads it.
    ui().message(AdatEllenorzesUzenet(AdatEllenorzes(honap, javit), javit));
}

// The master data is read once and serves all twelve months. The step function may be null;
// otherwise it is called after each finished month.
HianyzoJVtorlesEredmeny HianyzoJVtorlesFuttatas(void (*lepes)(int honap)) {
    const JavitasTorzsek t;
    HianyzoJVtorlesEredmeny e;
    for (int m = 1; m <= 12; ++m) {
        javitasHonap(m, t, e);
        if (lepes) lepes(m);
    }
    return e;
}

std::string HianyzoJVtorlesUzenet(const HianyzoJVtorlesEredmeny& e) {
    return "Végeztünk. Törölve " + std::to_string(e.munkaido) + " munkaidő rekord, " +
           std::to_string(e.osszesito) + " összesítő rekord és " + std::to_string(e.reszletezo) +
           " részletező rekord";
}

// An empty result means the password was refused and nothing ran, which differs from a run that
// found nothing and returns zeros.
std::optional<HianyzoJVtorlesEredmeny> HianyzoJVtorles() {
    if (!EngedelykodKeres()) {
        ui().message(
            "Ehhez a programfunkcióhoz csak biztonsági jelszóval férhet hozzá. Hívja az "
            "Ügyfélszolgálatot!");
        return std::nullopt;
    }
    HianyzoJVtorlesEredmeny e;
    {
        // The inner block ends the progress display before the closing message appears.
        CsikFutas csik("Folyamatban", 100);
        // The lambda captures nothing, as it must to convert to the plain function pointer.
        // Dividing by 12.0 keeps the fraction: month 1 gives 8, month 5 gives 42 and month 12
        // gives 100, where whole-number division would stay at 0 until December.
        e = HianyzoJVtorlesFuttatas(
            [](int m) { ui().progressStep(static_cast<int>(std::lround(m / 12.0 * 100))); });
    }
    ui().message(HianyzoJVtorlesUzenet(e));
    return e;
}

}  // namespace lbx
