// The yearly leave re-setting list (see SzabadsagAllitas.h).
#include "reports/labour/SzabadsagAllitas.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/files/Masolas.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/people/Nevek.h"
#include "core/people/Szabadsag.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"

namespace lbx {

namespace {

// Prints one line for each listed relationship, joining the relationships to employees and leave
// records by employee number, all three read into memory first. While the lines go out, the values
// to be stored gather in one entry per employee; the file itself is rewritten only after the last
// line, so printing never mixes with writing. The recalculation works through the shared records
// DRrek and SZABrek, which have to be loaded for the current employee before it is called.
std::string vonal() { return "    " + KarakterIsmetles(U'\x1b', 79); }

// Writes five lines below the heading from NyomtFejlec. The caller sets its line counter to 6
// after this call, so a line added or removed here has to be matched there, or the page breaks
// shift.
void szabFejlec(int oldal) {
    NyomtFejlec();
    NyomtatFile.writeln(NyKiemelBe + Kozepre("Éves alap- és kiegészítő szabadságok", 86) +
                        NyKiemelKi);
    NyomtatFile.writeln("    Dátum: " + MaiDatum + std::string(50, ' ') +
                        " Oldal: " + BalraTolt(std::to_string(oldal), 2));
    NyomtatFile.writeln(
        "    SSz. JV. Dolgozó neve                   Nyitó  Alap + kor  Kieg.   Gyermek");
    NyomtatFile.writeln(
        "                                             áth.  előző idei  szab.  előző idei");
    NyomtatFile.writeln(vonal());
}

std::string sz(Integer x, int w) { return BalraTolt(std::to_string(x), w); }

// What is written into an employee's leave record.
struct Iras {
    // Index of the record in CSALSZAB.DTA as it was read, used later as the seek position.
    std::int64_t pozicio;
    // Grows to the largest value among the employee's listed relationships.
    int alap;
    // Taken from the employee's first listed relationship and left alone by later ones.
    int gyermek;
};

// "I" or "N" in the usage-log line (its text holds 50 characters).
std::string igenNem(bool b) { return b ? "I" : "N"; }

// The numbered copy of CSALSZAB.DTA in AUTOMENT; false when it could not be
// made (also when the folder cannot be).
bool biztonsagiMasolat() {
    try {
        return AutomentMasolat("CSALSZAB", "DTA");
    } catch (const IOError&) {
        return false;
    }
}

}  // namespace

void SzabadsagAllitasLista(bool modositas, bool alapra, bool egyebnullazas) {
    // Clearing the other extra leave does not make a run a writing one: with only egyebnullazas
    // set, the list is printed and no record changes.
    const bool iras = modositas || alapra;
    RiportFutas futas;
    futas.fajl(JOGVISZfile);
    futas.fajl(CSALSZABfile);
    futas.fajl(DOLGADATfile);
    futas.fajl(JOGVMUNKfile);
    JOGVISZfile.assign(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
    CSALSZABfile.assign(szintUtvonal(Szint::Y, "CSALSZAB.DTA"));
    DOLGADATfile.assign(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
    JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"));
    JOGVISZnyitas();
    CSALSZABnyitas();
    DOLGADATnyitas();
    JOGVMUNKnyitas();
    if (iras && !biztonsagiMasolat()) {
        ui().message(SZABADSAG_MENTES_HIBA);
        return;
    }
    const std::vector<JVtype> jogviszonyok = JOGVISZfile.readAll<JVtype>();
    const std::vector<DRtype> dolgozok = DOLGADATfile.readAll<DRtype>();
    const std::vector<SZABtype> szabadsagok = CSALSZABfile.readAll<SZABtype>();
    std::unordered_map<Integer, std::size_t> dolgozo, szabadsag;
    // emplace keeps the first entry of a number, so a second record with the same employee number
    // is neither printed nor written. The stored index doubles as the record's position in the
    // file.
    for (std::size_t i = 0; i < dolgozok.size(); ++i) dolgozo.emplace(dolgozok[i].ssz, i);
    for (std::size_t i = 0; i < szabadsagok.size(); ++i) szabadsag.emplace(szabadsagok[i].ssz, i);

    // Dates are compared as text, which follows the calendar because year, month and day stand in
    // that order: in 2024 a leaving date of 2023.12.31 is before 2024.01.01 and drops the
    // relationship, while 2024.01.01 itself keeps it.
    const std::string evEleje = EvSzam + ".01.01";
    const double kapacitas = RiportFutas::lapKapacitas(Betumeret::Pica);
    std::map<Integer, Iras> irasok;  // by employee, in number order
    int sorok = 0, oldal = 1;
    for (std::size_t i = 0; i < jogviszonyok.size(); ++i) {
        const JVtype& jv = jogviszonyok[i];
        futas.csik(static_cast<std::int64_t>(i + 1),
                   static_cast<std::int64_t>(jogviszonyok.size()));
        // A zero counter means that no page is open, so the heading is printed only when another
        // relationship is still to be handled.
        if (sorok == 0) {
            szabFejlec(oldal);
            sorok = 6;
        }
        const std::string kilep = jv.kilep.get();
        // A blank leaving date is tested before the comparison, so that a relationship still
        // running is not taken for one that ended before the year.
        const bool kihagy = !jv.aktiv || jv.jelleg == 47 || jv.jelleg == 48 ||
                            (!uresDatum(kilep) && kilep < evEleje);
        if (!kihagy) {
            auto d = dolgozo.find(jv.ssz);
            // A missing employee is reported and the run goes on with the next relationship; an
            // employee without a leave record gets no line and no message.
            if (d == dolgozo.end()) {
                ui().message("Súlyos hiba! Nem találom a dolgozó alapadatait (" +
                             std::to_string(jv.ssz) + ")");
            } else if (auto s = szabadsag.find(jv.ssz); s != szabadsag.end()) {
                // The child leave call takes no argument, so both shared records must hold this
                // employee before the two calculations below.
                DRrek = dolgozok[d->second];
                SZABrek = szabadsagok[s->second];
                const int alap = AlapSzabadsag(jv.TVhataly);
                const int gyermek = GyermekPotszabadsag();
                // The star compares the stored base with this line's own value, not with the
                // employee's largest: if 25 is stored and two relationships give 22 and 25, the
                // first line is starred although 25 is what a writing run stores.
                const bool elter = SZABrek.alapszab != alap || SZABrek.GYkieg != gyermek;
                NyomtatFile.writeln("    " + sz(jv.ssz, 4) + " " + sz(jv.jvssz, 3) + " " +
                                    BalLevagJobbraTolt(DolgozoNeve(DRrek), 30) + " " +
                                    sz(SZABrek.nyito, 5) + "  " + sz(SZABrek.alapszab, 5) + " " +
                                    sz(alap, 4) + "  " + sz(SZABrek.kieg, 5) + "  " +
                                    sz(SZABrek.GYkieg, 5) + " " + sz(gyermek, 4) + " " +
                                    (elter ? "*" : " "));
                ++sorok;
                auto [it, uj] = irasok.try_emplace(
                    jv.ssz, Iras{static_cast<std::int64_t>(s->second), alap, gyermek});
                // With 22 from the first relationship and 25 from the second, the entry ends at
                // 25; in the reverse order it stays 25.
                if (!uj) it->second.alap = std::max(it->second.alap, alap);
            }
        }
        // Stands outside the test for skipped relationships, so the last page is closed even when
        // the final relationship prints nothing.
        if (sorok >= kapacitas || i + 1 == jogviszonyok.size()) {
            NyomtatFile.writeln(vonal());
            NyomtatFile.write(NyLapdobas);
            ++oldal;
            sorok = 0;
        }
    }

    if (iras) {
        for (const auto& [ssz, w] : irasok) {
            // The lock is taken anew for each record and covers both the reading and the writing;
            // leaving the loop body, also by continue, releases it.
            RecordFile::Lock zar(CSALSZABfile);
            SZABtype r;
            CSALSZABfile.seek(w.pozicio);
            // The record is read again instead of using the copy in memory, so fields that this
            // run does not set keep what the file holds now.
            CSALSZABfile.read(&r);
            if (r.ssz != ssz) continue;  // the file changed meanwhile: not this employee's
            if (modositas) {
                r.alapszab = w.alap;
                r.GYkieg = w.gyermek;
            }
            if (alapra) r.nyito = 0;
            if (egyebnullazas) r.kieg = 0;
            // Reading moved the position past the record, so it is set back before the write.
            CSALSZABfile.seek(w.pozicio);
            CSALSZABfile.write(&r);
        }
        HNiras("Éves szabadságok állítása: mód " + igenNem(modositas) + ", nyitó " +
               igenNem(alapra) + ", egyéb " + igenNem(egyebnullazas));
    }
    futas.vege();
}

}  // namespace lbx
