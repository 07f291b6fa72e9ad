// The rule catalogue of the stored-data check: every stored computation of
// the relationship in JVrek, with its pay-item rows, work data and working
// time, examined for the month of the run (see HibaEll.h).
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/EvesOsszegek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "maintenance/check/HibaEll.h"
#include "maintenance/check/HibaEllSegito.h"
#include "masterdata/payitems/JRfajlok.h"

namespace lbx::hibaell {

using namespace reszlet;

namespace {

// Examines each stored computation of one relationship and corrects what can be recalculated.
// elokeszites loads the month's files into the run state once; Ellenorzes then sends each
// computation to rendesSzamfejtes or, when efjell is set, to egyszerusitett. Both work on a copy
// of the record and store it through szamfejtesIras, which keeps the file and f.berj in step.
// Every finding goes through talalat, which feeds the totals and the page count that LapEllenorzes
// tests. JVrek and DRrek must be loaded beforehand, since the lines and the matching read them.
std::string honapNev(const char* tove, int honap) { return tove + ketJegy(honap) + ".DTA"; }

bool kezdodik(const std::string& kod, const char* eleje) { return kod.rfind(eleje, 0) == 0; }

bool kezdodikBarmelyikkel(const std::string& kod, std::initializer_list<const char*> elejek) {
    for (const char* e : elejek)
        if (kezdodik(kod, e)) return true;
    return false;
}

void elokeszites(EllenorzesFutas& f) {
    // The files are read for the first relationship only; later ones work on the records in
    // memory, including the changes already written.
    if (f.elokeszitve) return;
    f.kodtabla.clear();
    for (const JRtype& r : jogcimFajlOlvasas(kozpontiJogcimFajl()))
        f.kodtabla.push_back({r.kod.get(), r.nev.get()});
    f.berd = protokollRekordok<JRtype>(olvasoMasolat(honapNev("BERD", f.honap)), IOHiba);
    f.berdSorai.clear();
    for (std::size_t i = 0; i < f.berd.size(); ++i) {
        const JRtype& r = f.berd[i];
        // Rows are grouped by the four keys of their computation, so sorai finds them without
        // going through the whole file; the indexes point into f.berd, which must not be
        // reordered.
        f.berdSorai[{r.ssz, r.jvssz, r.JVMssz, r.hanyadik}].push_back(i);
    }
    f.jvm = protokollRekordok<JVMtype>(olvasoMasolat("JOGVMUNK.DTA"), IOHiba);
    // BERJ and HMID come from the data files and not from read copies, because their positions
    // here are used to rewrite the records in place.
    f.berj = protokollRekordok<BJtype>(adatFajl(honapNev("BERJ", f.honap)), IOHiba);
    f.hmid = protokollRekordok<HMItype>(adatFajl(honapNev("HMID", f.honap)), IOHiba);
    f.elokeszitve = true;
}

void sorIras(const std::string& sor) { NyomtatFile.writeln(sor); }

// One finding: one more on the counters and on the page.
void talalat(EllenorzesFutas& f, bool javitott) {
    ++f.hibak;
    ++f.sor;
    if (javitott) ++f.javitva;
}

// The pointer refers into f.jvm and is valid as long as that list is unchanged; null means that no
// work data has the three keys.
const JVMtype* munkaadat(const EllenorzesFutas& f, const BJtype& bj) {
    for (const JVMtype& w : f.jvm)
        if (w.ssz == bj.ssz && w.jvssz == bj.jvssz && w.JVMssz == bj.JVMssz) return &w;
    return nullptr;
}

void sulyosHiba(EllenorzesFutas& f, const BJtype& bj) {
    sorIras(BEHUZAS + nevN(27) + "(" + BalraTolt(std::to_string(bj.jvssz), 3) + "/" +
            BalraTolt(std::to_string(bj.JVMssz), 3) +
            ") nem találom a (BJrek) jogviszony kiegészítő adatot! SÚLYOS HIBA!");
    talalat(f, false);
}

// The computation with its changes written in place (the copies of the run
// taken first).
void szamfejtesIras(EllenorzesFutas& f, std::size_t i, const BJtype& bj) {
    // The order matters: the safety copies come before the first change, the write needs the old
    // record in f.berj[i] to recognise its place in the file, and only then is the memory brought
    // up to date.
    masolatokElotte(f);
    helyenIras(adatFajl(honapNev("BERJ", f.honap)), i, f.berj[i], bj);
    f.berj[i] = bj;
}

// An empty list that lives as long as the program, so sorai can return a reference also for a
// computation without rows.
const std::vector<std::size_t> NINCS_SORA;

const std::vector<std::size_t>& sorai(const EllenorzesFutas& f, const BJtype& bj) {
    auto it = f.berdSorai.find({bj.ssz, bj.jvssz, bj.JVMssz, bj.hanyadik});
    return it == f.berdSorai.end() ? NINCS_SORA : it->second;
}

// A code is known when it begins with a central code stripped of its blanks: a central 1221 also
// covers a stored 12215.
bool ismertKod(const EllenorzesFutas& f, const std::string& kod) {
    for (const KodTetel& t : f.kodtabla)
        if (kezdodik(kod, Levag(t.kod).c_str())) return true;
    return false;
}

// Step 6: allowance rows that do not match the computation.
void kedvezmenySorok(EllenorzesFutas& f, const BJtype& bj, const JVMtype& jvm) {
    for (std::size_t idx : sorai(f, bj)) {
        const JRtype& r = f.berd[idx];
        const std::string kod = r.kod.get();
        // Only rows of codes beginning with 44 matter, and one whose base and value are both 0
        // grants nothing.
        if (!kezdodik(kod, "44") || (r.sz_alap == 0 && r.sz_ert == 0)) continue;
        long long szam = 0;
        EgeszSzam(SzamBeolvas(kod), szam);
        // The row is in order when its code, read as a number, is the allowance code of the
        // computation, unless the computation holds an allowance amount with a base of 0.
        if (szam == bj.SzocKedvKod && !(bj.SzocAlapKedv == 0 && bj.SzocKedv != 0)) continue;
        sorIras(BEHUZAS + nevN(30) + " " + munkakorN(jvm, 30) + " " + Levag(kod) +
                " jogcím hibás számfejtés. Számfejtse újra!");
        talalat(f, false);
    }
}

void sorHiba(EllenorzesFutas& f, const JRtype& r, const char* szoveg) {
    sorIras(BEHUZAS + BalLevagJobbraTolt("Jogcím: " + r.kod.get(), 16) + " " +
            BalLevagJobbraTolt(r.nev.get(), 30) + szoveg + nevN(20));
    talalat(f, false);
}

// Step 8: the rows summed into the collected record; rows of a code that
// cannot be used are reported.
void gyujtes(EllenorzesFutas& f, const BJtype& bj) {
    BJtype& g = f.gyujtott;
    g = BJtype{};
    BJnullazas(g);
    for (std::size_t idx : sorai(f, bj)) {
        const JRtype& r = f.berd[idx];
        const std::string kod = r.kod.get();
        const double v = r.sz_ert;
        // The branches exclude each other, so a row's value goes into one group at most; the
        // longer prefixes 85041 and 85042 keep the two kinds of benefit apart.
        if (kezdodikBarmelyikkel(kod, {"8503", "85041", "85051"})) {
            g.BerenKivAlap += v;
            // Tax is rounded row by row and then summed. Two rows of 103 give 15 + 15 = 30, while
            // 15 % of 206 would round to 31, so rounding the sum instead would produce false
            // differences.
            g.BerenKivSZJA += Kerekit(0, v * 15 / 100);
            g.BerenKivSzocho += Kerekit(0, v * 13 / 100);
        } else if (kezdodikBarmelyikkel(kod, {"8501", "8598", "8599", "8509", "85042", "85052"})) {
            // The base is 1.18 times the value: 1000 gives a base of 1180, income tax of 177 and a
            // contribution of 153 (from 153.4). The taxes are taken from the unrounded base.
            g.EgyesMeghatAlap += Kerekit(0, 1.18 * v);
            g.EgyesMeghatSZJA += Kerekit(0, 1.18 * v * 15 / 100);
            g.EgyesMeghatSzocho += Kerekit(0, 1.18 * v * 13 / 100);
        } else if (kezdodik(kod, "2111")) {
            g.nyugdd += v;
        } else if (kezdodikBarmelyikkel(kod, {"3111", "3112"})) {
            g.egbiztd += v;
        } else if (kezdodik(kod, "3113")) {
            g.MEPJD += v;
        } else if (kezdodik(kod, "3121")) {
            g.euszolgd += v;
        }
        // These three tests stand outside the chain above, so a row already summed can still be
        // reported, and more than once.
        if (kezdodik(kod, "122") && r.mibol != 0)
            sorHiba(f, r, " (nem bruttóhoz adandóra van állítva) Dolgozó: ");
        // Filling to eight characters makes this a match of the whole code; a longer code that
        // merely begins with 1156 is not caught.
        if (JobbraTolt(kod, 8) == "1156    ") sorHiba(f, r, " (nem használható!) Dolgozó: ");
        // Codes beginning with 6200 or 630 are accepted without being looked up in the central
        // list.
        if (!kezdodik(kod, "6200") && !kezdodik(kod, "630") && !ismertKod(f, kod))
            sorHiba(f, r, " (nem létező jogcím) Dolgozó: ");
    }
}

// Step 9: the stored totals against the collected ones; the computation
// takes the collected values (stored only by step 10).
void osszegek(EllenorzesFutas& f, BJtype& bj, const JVMtype& jvm, bool javithato) {
    BJtype& g = f.gyujtott;
    // In a KIVA month the collected contributions are cleared, so any contribution stored in these
    // two blocks shows as a difference.
    if (KIVAhonap(f.honap)) {
        g.BerenKivSzocho = 0;
        g.EgyesMeghatSzocho = 0;
    }
    // The label tells whether the second amount is going to be stored or is only shown for
    // comparison.
    const std::string cimke = javithato ? "Javítva  " : "Gyűjtött ";
    const std::string eleje = BEHUZAS + nevN(30) + " " + munkakorN(jvm, 25);
    const std::string ures(60, ' ');
    auto sor = [&](const std::string& kezd, const char* szoveg, double tarolt, double gyujtott) {
        sorIras(kezd + szoveg + osszeg(tarolt) + " " + cimke + ": " + osszeg(gyujtott));
    };

    // A fringe-benefit block: the base (its stored value includes the KIVA
    // part), the income tax and the social contribution tax, shown and
    // taken over together when any of them differs.
    struct Sorcimkek {
        const char *alap, *szja, *szocho;
    };
    auto kedvezmenyBlokk = [&](const Sorcimkek& c, double& alap, double kiva, double& szja,
                               double& szocho, double gAlap, double gSzja, double gSzocho) {
        const double tarolt = alap + kiva;
        // The amounts are compared exactly. One differing value prints all three lines, yet the
        // block counts as one finding.
        if (tarolt == gAlap && szja == gSzja && szocho == gSzocho) return;
        sor(eleje, c.alap, tarolt, gAlap);
        sor(ures, c.szja, szja, gSzja);
        sor(ures, c.szocho, szocho, gSzocho);
        // The KIVA part is taken off again because it has its own field. With 8000 stored and a
        // KIVA part of 2000 the comparison uses 10000; if 12000 was collected, the base becomes
        // 10000, and the two parts add up to 12000.
        alap = gAlap - kiva;
        szja = gSzja;
        szocho = gSzocho;
        talalat(f, javithato);
    };
    kedvezmenyBlokk({" Béren kív. : ", " BK. SZJA   : ", " BK. szocadó: "}, bj.BerenKivAlap,
                    bj.KIVAcB, bj.BerenKivSZJA, bj.BerenKivSzocho, g.BerenKivAlap, g.BerenKivSZJA,
                    g.BerenKivSzocho);
    kedvezmenyBlokk({" Egyes megh.: ", " EMH. SZJA  : ", " EMH. szocadó:"}, bj.EgyesMeghatAlap,
                    bj.KIVAcE, bj.EgyesMeghatSZJA, bj.EgyesMeghatSzocho, g.EgyesMeghatAlap,
                    g.EgyesMeghatSZJA, g.EgyesMeghatSzocho);
    auto jarulek = [&](const char* szoveg, double tarolt, double gyujtott) {
        if (tarolt == gyujtott) return false;
        sor(eleje, szoveg, tarolt, gyujtott);
        talalat(f, javithato);
        return true;
    };
    // The values go into the working copy in any case; without javithato the caller does not write
    // it, and the difference is only reported.
    if (jarulek(" NYBJ 10%   : ", bj.nyugdd, g.nyugdd)) bj.nyugdd = g.nyugdd;
    if (jarulek(" EGB(D)7%   : ", bj.egbiztd, g.egbiztd)) bj.egbiztd = g.egbiztd;
    if (jarulek(" MEPJ 1,5%  : ", bj.MEPJD, g.MEPJD)) bj.MEPJD = g.MEPJD;
    if (jarulek(" EÜSZOLG.   : ", bj.euszolgd, g.euszolgd)) bj.euszolgd = g.euszolgd;
}

// Step 11: the computation's working-time record; a missing one is bound
// from the relationship's first free record.
void munkaido(EllenorzesFutas& f, const BJtype& bj, const JVMtype& jvm, bool nyitott) {
    // A record already bound to this computation ends the step without a line.
    for (const HMItype& h : f.hmid)
        if (h.ssz == bj.ssz && h.jvssz == JVrek.jvssz && h.hanyadik == bj.hanyadik) return;
    const std::string eleje = BEHUZAS + nevN(30) + " " + munkakorN(jvm, 30);
    // For a closed computation no record is bound; the missing one is only reported. The repair
    // box is not consulted here.
    if (nyitott)
        for (std::size_t i = 0; i < f.hmid.size(); ++i) {
            HMItype h = f.hmid[i];
            // A record is free when its hanyadik is 0; the first such record of the same
            // relationship is taken.
            if (h.ssz != bj.ssz || h.jvssz != JVrek.jvssz || h.hanyadik != 0) continue;
            h.hanyadik = bj.hanyadik;
            masolatokElotte(f);
            helyenIras(adatFajl(honapNev("HMID", f.honap)), i, f.hmid[i], h);
            // The record in memory must show the binding too, or the next computation of the
            // relationship would take the same record as free.
            f.hmid[i] = h;
            sorIras(eleje + " Havi munkaidő adat tárolás javítva");
            talalat(f, true);
            return;
        }
    sorIras(eleje + " Havi munkaidő adat hiányzik!");
    talalat(f, false);
}

// Steps 4 to 11: an ordinary computation.
void rendesSzamfejtes(EllenorzesFutas& f, std::size_t i) {
    BJtype bj = f.berj[i];
    const bool nyitott = !BJlezart(bj);
    JVMtype jvm{};
    // When work data is missing the finding is written and the examination goes on with this reset
    // record in its place.
    JVMnullazas(jvm);
    if (const JVMtype* w = munkaadat(f, bj))
        jvm = *w;
    else
        sulyosHiba(f, bj);

    // Four stored amounts are brought to whole numbers before anything is compared. This is done
    // for every open computation, with or without the repair box, and is not counted as a finding.
    if (nyitott) {
        bool valtozott = false;
        auto egesz = [&valtozott](double v) {
            const double k = Kerekit(0, v);
            if (k != v) valtozott = true;
            return k;
        };
        bj.SzocAdo = egesz(bj.SzocAdo);
        bj.SzocKedv = egesz(bj.SzocKedv);
        bj.COVSzocKedv = egesz(bj.COVSzocKedv);
        bj.COVSzocKedvAlap = egesz(bj.COVSzocKedvAlap);
        if (valtozott) szamfejtesIras(f, i, bj);
    }

    kedvezmenySorok(f, bj, jvm);
    LapEllenorzes(f);
    gyujtes(f, bj);
    // Differences in the totals are stored only when the repair box is on and the computation is
    // open.
    const bool javithato = f.automatikus && nyitott;
    osszegek(f, bj, jvm, javithato);
    // f.berj[i] already holds the rounding written above, so this comparison sees only what
    // osszegek changed, and all the new totals go out in one write.
    if (javithato && std::memcmp(&bj, &f.berj[i], sizeof bj) != 0) szamfejtesIras(f, i, bj);
    LapEllenorzes(f);

    // Working time is expected only for computations with modszer 0.
    if (bj.modszer == 0) {
        munkaido(f, bj, jvm, nyitott);
        LapEllenorzes(f);
    }
}

// Steps 12 to 14: a simplified-employment computation.
void egyszerusitett(EllenorzesFutas& f, std::size_t i) {
    BJtype bj = f.berj[i];
    const JVMtype* jvm = munkaadat(f, bj);
    if (jvm == nullptr) {
        sulyosHiba(f, bj);
        LapEllenorzes(f);
        return;
    }
    const std::string mm = ketJegy(f.honap);
    const std::string kezd = bj.efkezd.get();
    const std::string vege = bj.efvege.get();
    const std::string idoszak = "EFO " + mm + "." + kezd + " - " + mm + "." + vege;
    const std::string eleje = BEHUZAS + nevN(30) + " ";
    // Without this setting the charge is not examined; the finding is reported and the computation
    // left as it is.
    if (jvm->vegzIgeny <= 0) {
        sorIras(eleje + vagTolt(idoszak + " ", 30) + " Nincs végz.igény beállítva!");
        talalat(f, false);
        LapEllenorzes(f);
        return;
    }
    // Both the first and the last day count: from 03 to 05 is 5 - 3 + 1 = 3 days.
    const int napok = szamResz(vege, 0, 2) - szamResz(kezd, 0, 2) + 1;
    // The shared BJrek is set to this computation before the daily charge is asked for.
    BJrek = bj;
    // The expected charge is the daily one times the days: 1500 a day over 3 days is 4500, and any
    // other stored amount is a finding.
    const double vart = EFOnapiKozteher(bj.efjell, f.honap) * napok;
    if (bj.kozteher != vart) {
        const std::string sor =
            eleje + vagTolt(idoszak + " (" + std::to_string(napok) + " nap)", 30);
        // A closed computation is only reported; an open one is corrected even when the repair box
        // is off.
        if (BJlezart(bj)) {
            sorIras(sor + " Közteher mértéke hibás (" + TizedesSzoveg(vart) + " Ft)");
            talalat(f, false);
        } else {
            sorIras(sor + " Közteher mértéke javítva (" + TizedesSzoveg(vart) + " Ft)");
            talalat(f, true);
            bj.kozteher = vart;
            szamfejtesIras(f, i, bj);
        }
    }
    LapEllenorzes(f);
}

}  // namespace

void Ellenorzes(EllenorzesFutas& f) {
    // For jelleg 47 to 51 the employment code is not compared with the entry date.
    if (JVrek.jelleg < 47 || JVrek.jelleg > 51) {
        const std::string fkod = JVrek.fkod.get();
        const std::string belep = JVrek.belep.get();
        // Entry on 2024.03.15 gives 240315, which must equal the six characters of the employment
        // code from position 7; in the line these six are highlighted.
        const std::string yymmdd = resz(belep, 2, 2) + resz(belep, 5, 2) + resz(belep, 8, 2);
        if (resz(fkod, 7, 6) != yymmdd) {
            // After a page was just ended the entry opens the next page.
            if (f.sor == 0) HibaListaFejlec(f);
            sorIras(BEHUZAS + nevN(30) + " Belépés: " + vagTolt(belep, 10) +
                    " Fogl.kód: " + resz(fkod, 0, 7) + NyKiemelBe + resz(fkod, 7, 6) + NyKiemelKi +
                    resz(fkod, 13, 4) + " (DÁTUM HIBA?)");
            talalat(f, false);
        }
    }
    elokeszites(f);
    for (std::size_t i = 0; i < f.berj.size(); ++i) {
        // Tested before each record, so a page ended by the previous computation gets its
        // successor's header before any further entry.
        if (f.sor == 0) HibaListaFejlec(f);
        const BJtype& bj = f.berj[i];
        if (bj.ssz != JVrek.ssz || bj.jvssz != JVrek.jvssz) continue;
        // efjell 0 marks an ordinary computation; any other value takes the simplified-employment
        // rules.
        if (bj.efjell == 0)
            rendesSzamfejtes(f, i);
        else
            egyszerusitett(f, i);
    }
}

}  // namespace lbx::hibaell
