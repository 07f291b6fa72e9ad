// The check form's routines on records whose owner is gone: the archiving of
// mit 2, the removal of damaged relationships and work data (mit 11) and the
// restore of missing work data (mit 6).
#include <algorithm>
#include <string>
#include <vector>

#include "core/files/HaviFajlok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Munkaadat.h"
#include "maintenance/repair/JavitoSegedek.h"
#include "maintenance/repair/Vegyes.h"
#include "maintenance/repair/Visszahozas.h"
#include "platform/Ui.h"

namespace lbx::vegyes {

using namespace javito;

namespace {

// Compares with the relationships the plan keeps, so JVfileTisztitas must have filled them; before
// that no record would have an owner.
bool vanJogviszonya(const ArchivTerv& terv, const auto& r) {
    return vanIlyen(terv.jogviszonyok, [&](const JVtype& jv) { return jvKulcs(jv, r); });
}

// A closed computation stays with its rows and working time, owner or not.
bool lezartEredmenye(const ArchivTerv::Honap& h, const auto& r) {
    // Searches the month's kept computations, which BJfileTisztitas has to sort out first.
    return vanIlyen(h.berj, [&](const BJtype& bj) { return BJlezart(bj) && negyKulcs(bj, r); });
}

// The month's rows or working-time records split by their owner.
template <class T>
void haviSzetvalogatas(const ArchivTerv& terv, const ArchivTerv::Honap& h,
                       const std::vector<T>& mind, std::vector<T>& marad, std::vector<T>& ki) {
    // The condition picks the target list, so each record goes into exactly one of the two, in the
    // order of the file.
    for (const T& r : mind)
        (vanJogviszonya(terv, r) || lezartEredmenye(h, r) ? marad : ki).push_back(r);
}

}  // namespace

// First step of the plan: a relationship is kept when its `ssz` occurs among the employees. The
// employees and the kept relationships stay in the plan, as the later steps and the archiving
// compare with them.
void JVfileTisztitas(ArchivTerv& terv, int csikpoz) {
    terv.dolgozok = beolvas<DRtype>(evFajl("DOLGADAT.DTA"));
    const std::vector<DRtype>& dolgozok = terv.dolgozok;
    const std::vector<JVtype> mind = beolvas<JVtype>(evFajl("JOGVISZ.DTA"));
    for (std::size_t i = 0; i < mind.size(); ++i) {
        const JVtype& jv = mind[i];
        const bool van = vanIlyen(dolgozok, [&](const DRtype& d) { return d.ssz == jv.ssz; });
        (van ? terv.jogviszonyok : terv.toroltJogviszonyok).push_back(jv);
        haladas(i + 1, mind.size(), csikpoz);
    }
}

// A closed computation is kept even when its relationship is gone; an open one needs a kept
// relationship. Has to run after JVfileTisztitas and before the steps for BERD and HMID, which
// look up closed computations in `h.berj`.
void BJfileTisztitas(ArchivTerv& terv, int csikpoz) {
    for (int m = 1; m <= 12; ++m) {
        // Months count from 1, the array from 0: December is honapok[11].
        ArchivTerv::Honap& h = terv.honapok[m - 1];
        for (const BJtype& bj : beolvas<BJtype>(evFajl(haviNev("BERJ", m))))
            (BJlezart(bj) || vanJogviszonya(terv, bj) ? h.berj : h.tberj).push_back(bj);
        haladas(m, 12, csikpoz);
    }
}

// Run before BJfileTisztitas, this would find no closed computation and put the rows of one
// without an owner among those to be archived.
void JRfileTisztitas(ArchivTerv& terv, int csikpoz) {
    for (int m = 1; m <= 12; ++m) {
        ArchivTerv::Honap& h = terv.honapok[m - 1];
        haviSzetvalogatas(terv, h, beolvas<JRtype>(evFajl(haviNev("BERD", m))), h.berd, h.tberd);
        haladas(m, 12, csikpoz);
    }
}

// The same split for the working-time records, with the same dependence on the two earlier steps.
void HMIfileTisztitas(ArchivTerv& terv, int csikpoz) {
    for (int m = 1; m <= 12; ++m) {
        ArchivTerv::Honap& h = terv.honapok[m - 1];
        haviSzetvalogatas(terv, h, beolvas<HMItype>(evFajl(haviNev("HMID", m))), h.hmid, h.thmi);
        haladas(m, 12, csikpoz);
    }
}

// Works in three stages: a plan made by reading only, backup copies of the files that will lose
// records, then the moves into the archive files. The four planning calls must keep their order,
// since each builds on the lists before it.
void HatteradatokTorlese() {
    ArchivTerv terv;
    JVfileTisztitas(terv, 0);
    BJfileTisztitas(terv, 100);
    JRfileTisztitas(terv, 200);
    HMIfileTisztitas(terv, 300);

    // Only files with something to archive are listed. If, say, just March has ownerless BERJ
    // records, the list holds the March BERJ file alone.
    std::vector<std::string> masolandok;
    if (!terv.toroltJogviszonyok.empty()) masolandok.push_back("JOGVISZ.DTA");
    for (int m = 1; m <= 12; ++m) {
        const ArchivTerv::Honap& h = terv.honapok[m - 1];
        if (!h.tberj.empty()) masolandok.push_back(haviNev("BERJ", m));
        if (!h.tberd.empty()) masolandok.push_back(haviNev("BERD", m));
        if (!h.thmi.empty()) masolandok.push_back(haviNev("HMID", m));
    }
    // No record has been moved yet, so stopping here leaves the data files as they were.
    if (!biztonsagiMasolatok(masolandok)) return;

    // Each file is sorted out once more under its lock, so that what another
    // workstation wrote meanwhile is kept.
    letrehozHaNincs(evFajl("TJOGVISZ.DTA"));
    if (!terv.toroltJogviszonyok.empty())
        atsorolas<JVtype>(evFajl("JOGVISZ.DTA"), evFajl("TJOGVISZ.DTA"), [&](const JVtype& jv) {
            return vanIlyen(terv.dolgozok, [&](const DRtype& d) { return d.ssz == jv.ssz; })
                       ? Sors::Marad
                       : Sors::Archiv;
        });
    for (int m = 1; m <= 12; ++m) {
        const ArchivTerv::Honap& h = terv.honapok[m - 1];
        // One rule serves both the BERD and the HMID records. It must agree with
        // haviSzetvalogatas, or the move would differ from the plan that chose the files to back
        // up.
        auto sorsa = [&](const auto& r) {
            return vanJogviszonya(terv, r) || lezartEredmenye(h, r) ? Sors::Marad : Sors::Archiv;
        };
        // The month's three archive files are created even when nothing is moved into them.
        for (const char* archiv : {"TBRJ", "TBRD", "THMI"})
            letrehozHaNincs(evFajl(haviNev(archiv, m)));
        if (!h.tberj.empty())
            atsorolas<BJtype>(
                evFajl(haviNev("BERJ", m)), evFajl(haviNev("TBRJ", m)), [&](const BJtype& bj) {
                    // The same rule as in BJfileTisztitas: closed, or with a kept relationship.
                    return BJlezart(bj) || vanJogviszonya(terv, bj) ? Sors::Marad : Sors::Archiv;
                });
        if (!h.tberd.empty())
            atsorolas<JRtype>(evFajl(haviNev("BERD", m)), evFajl(haviNev("TBRD", m)), sorsa);
        if (!h.thmi.empty())
            atsorolas<HMItype>(evFajl(haviNev("HMID", m)), evFajl(haviNev("THMI", m)), sorsa);
    }
    ui().message("Az adatok archiválása megtörtént.");
}

// Removes relationships without an employee and work data without a relationship. Unlike the
// archiving, it has three outcomes: a record with an owner stays, an ownerless one with a positive
// `ssz` goes to the file of deleted records, and one with `ssz` 0 or less is dropped without a
// trace there.
void FeleslegesJVesJVMtorles() {
    const std::vector<DRtype> dolgozok = beolvas<DRtype>(evFajl("DOLGADAT.DTA"));
    const std::vector<JVtype> jvMind = beolvas<JVtype>(evFajl("JOGVISZ.DTA"));
    const std::vector<JVMtype> jvmMind = beolvas<JVMtype>(evFajl("JOGVMUNK.DTA"));
    std::vector<JVtype> jvMarad, jvKi;
    std::vector<JVMtype> jvmMarad, jvmKi;
    for (const JVtype& jv : jvMind) {
        if (vanIlyen(dolgozok, [&](const DRtype& d) { return d.ssz == jv.ssz; }))
            jvMarad.push_back(jv);
        else if (jv.ssz > 0)
            jvKi.push_back(jv);
    }
    for (const JVMtype& jvm : jvmMind) {
        // Compared with the kept relationships, not all those read, so the work data of a
        // relationship being removed goes with it.
        if (vanIlyen(jvMarad, [&](const JVtype& jv) { return jvKulcs(jv, jvm); }))
            jvmMarad.push_back(jvm);
        else if (jvm.ssz > 0)
            jvmKi.push_back(jvm);
    }
    // The kept records are counted against all those read, so that dropped ones also count as a
    // change. With 10 read, 9 kept and one of `ssz` 0, nothing is to be archived, yet 9 differs
    // from 10 and the file is rewritten.
    const bool jvValtozik = jvMarad.size() != jvMind.size();
    const bool jvmValtozik = jvmMarad.size() != jvmMind.size();
    std::vector<std::string> masolandok;
    if (jvValtozik) masolandok.push_back("JOGVISZ.DTA");
    if (jvmValtozik) masolandok.push_back("JOGVMUNK.DTA");
    // Both files are still unchanged here, so a failed backup ends the routine without loss.
    if (!biztonsagiMasolatok(masolandok)) return;
    letrehozHaNincs(evFajl("TORLJOGV.DTA"));
    letrehozHaNincs(evFajl("TORLJOGVMUNK.DTA"));
    const std::size_t jvDb =
        !jvValtozik
            ? 0
            : atsorolas<JVtype>(
                  evFajl("JOGVISZ.DTA"), evFajl("TORLJOGV.DTA"), [&](const JVtype& jv) {
                      if (vanIlyen(dolgozok, [&](const DRtype& d) { return d.ssz == jv.ssz; }))
                          return Sors::Marad;
                      return jv.ssz > 0 ? Sors::Archiv : Sors::Eldob;
                  });
    // Read again after the rewriting, so that the work data is judged by the relationships now in
    // the file.
    const std::vector<JVtype> jvMost = beolvas<JVtype>(evFajl("JOGVISZ.DTA"));
    const std::size_t jvmDb =
        !jvmValtozik
            ? 0
            : atsorolas<JVMtype>(
                  evFajl("JOGVMUNK.DTA"), evFajl("TORLJOGVMUNK.DTA"), [&](const JVMtype& jvm) {
                      if (vanIlyen(jvMost, [&](const JVtype& jv) { return jvKulcs(jv, jvm); }))
                          return Sors::Marad;
                      // Work data without a positive `ssz` is not worth restoring from the deleted
                      // ones and is only left out.
                      return jvm.ssz > 0 ? Sors::Archiv : Sors::Eldob;
                  });
    ui().message("Töröltem " + std::to_string(jvDb) + " jogviszony rekordot és " +
                 std::to_string(jvmDb) + " hibás jogviszony kiegészítő adat rekordot");
}

namespace {

// Stands in for work data found nowhere: cleared, then given the three key fields of the
// computation. The validity runs from the lowest to the highest date text, so it covers every real
// date.
JVMtype jvmCsonk(const BJtype& bj) {
    JVMtype r{};
    JVMnullazas(r);
    r.ssz = bj.ssz;
    r.jvssz = bj.jvssz;
    r.JVMssz = bj.JVMssz;
    r.ErvKezd.set("0000.00.00");
    r.ErvVege.set("9999.99.99");
    return r;
}

}  // namespace

// Brings back work data that the year's computations refer to but JOGVMUNK.DTA lacks: the deleted
// record when there is one, otherwise a stub holding just the key and an unlimited validity.
void ToroltJVMrekHelyreall() {
    std::vector<BJtype> eredmenyek;
    for (int m = 1; m <= 12; ++m) {
        const std::vector<BJtype> berj = beolvas<BJtype>(evFajl(haviNev("BERJ", m)));
        for (std::size_t i = 0; i < berj.size(); ++i) haladas(i + 1, berj.size());
        eredmenyek.insert(eredmenyek.end(), berj.begin(), berj.end());
    }
    // Looked at again under the lock of JOGVMUNK.DTA, as every restore: of
    // two workstations running this at once the second finds what the first
    // one added. The deleted record stays among the deleted ones.
    const auto t = visszaallitas<JVMtype>(
        "JOGVMUNK.DTA", "TORLJOGVMUNK.DTA",
        [&](const std::vector<JVMtype>& fo, const std::vector<JVMtype>& torolt) {
            VisszaTerv<JVMtype> terv;
            for (const BJtype& bj : eredmenyek) {
                auto sajat = [&](const JVMtype& r) { return jvmKulcs(r, bj); };
                // The second test prevents duplicates: computations of January and February with
                // the same key find the record missing twice, but only the first adds it.
                if (vanIlyen(fo, sajat) || vanIlyen(terv.vissza, sajat)) continue;
                auto d = std::find_if(torolt.begin(), torolt.end(), sajat);
                // With several deleted records of the same key, the first in the file is used.
                terv.vissza.push_back(d != torolt.end() ? *d : jvmCsonk(bj));
            }
            return terv;
        });
    // No result at all ends the routine without a message of its own; an empty plan, handled next,
    // means that nothing was missing.
    if (!t) return;
    if (t->vissza.empty()) {
        ui().message("Nem volt szükség visszaállításra.");
        return;
    }
    ui().message("Felvittem " + std::to_string(t->vissza.size()) + " db tételt.");
}

}  // namespace lbx::vegyes
