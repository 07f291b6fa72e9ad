// The run of the stored-data check: the list of relationships, the run over
// the ticked ones, the validity pass, the duplicate bank accounts and the
// verdict (see HibaEll.h).
#include <algorithm>
#include <string>
#include <vector>

#include "core/files/Atsorolas.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/files/Oldalfajlok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "maintenance/check/HibaEll.h"
#include "maintenance/check/HibaEllSegito.h"
#include "maintenance/repair/JavitoSegedek.h"
#include "platform/Codepage.h"
#include "platform/CsikFutas.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx::hibaell {

using namespace reszlet;

namespace {

// Runs the check over the ticked list lines and turns its counters into a verdict. ListaBetoltes
// ends each line with the position of its record in JOGVISZ.DTA, and EllenorzesGombClick takes
// that position back from the line to load JVrek and DRrek before calling Ellenorzes. One
// EllenorzesFutas then passes through the relationship check, the validity pass, the side-file
// pass and, with the repair box, the account pass, each adding to its counters. The verdict
// compares findings with repairs, so a pass that repairs something must raise both counters.
const char* const NEM_JAVITOTT =
    "A következőkben megjelenített hibákat találtam, de ezek nem lettek javítva! Javaslom, "
    "hogy futtassa újra az ellenőrzést, de az \"automatikus javítás\" bejelölésével!";

// The employee of the number into DRrek; a missing one is reported (when
// asked) and leaves DRrek reset.
void dolgozoBetoltes(const std::vector<DRtype>& dolgozok, Integer ssz, bool jelent) {
    // The first record with the number wins; DRrek is the shared record from which DolgozoNeve and
    // nevN take the name.
    for (const DRtype& d : dolgozok)
        if (d.ssz == ssz) {
            DRrek = d;
            return;
        }
    if (jelent)
        ui().message("Súlyos hiba! Nem találom a dolgozó alap adatait (SSz: " +
                     std::to_string(ssz) + ")! Hívja az ügyfélszolgálatot!");
    // Without the reset the previous employee would stay in DRrek and his name would be printed on
    // this relationship's lines.
    DRnullazas();
}

// All six fields must agree for two accounts to be the same. The account number and both dates are
// compared in their raw form, so an account with the same number but another start date is kept.
bool azonosSzamla(const DBtype& a, const DBtype& b) {
    return a.ssz == b.ssz && a.szla.raw() == b.szla.raw() && a.kezd.raw() == b.kezd.raw() &&
           a.vege.raw() == b.vege.raw() && a.fixft == b.fixft && a.szaz == b.szaz;
}

}  // namespace

// Each computation of the month is matched by ssz, jvssz and JVMssz to its work data, and the
// validity is compared by month only. It takes all computations, not just the ticked
// relationships. Findings raise f.hibak but never f.javitva, so a single one is enough to fail the
// verdict.
void ErvenyessegEllenorzes(EllenorzesFutas& f) {
    const std::string mm = ketJegy(f.honap);
    const std::string ho = EvSzam + "." + mm;
    const std::vector<JVMtype> jvm =
        protokollRekordok<JVMtype>(olvasoMasolat("JOGVMUNK.DTA"), IOHiba);
    const std::vector<BJtype> berj =
        protokollRekordok<BJtype>(olvasoMasolat("BERJ" + mm + ".DTA"), IOHiba);
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(olvasoMasolat("DOLGADAT.DTA"), IOHiba);
    CsikFutas csik("", 100);
    for (std::size_t i = 0; i < berj.size(); ++i) {
        const BJtype& bj = berj[i];
        javito::haladas(i + 1, berj.size());
        const JVMtype* w = nullptr;
        for (const JVMtype& m : jvm)
            if (m.ssz == bj.ssz && m.jvssz == bj.jvssz && m.JVMssz == bj.JVMssz) {
                w = &m;
                break;
            }
        // A missing employee is not reported here; DRrek is left reset, and the line for missing
        // work data prints the number beside the name for that reason.
        dolgozoBetoltes(dolgozok, bj.ssz, false);
        if (w == nullptr) {
            NyomtatFile.writeln(
                BEHUZAS + "(" + std::to_string(bj.ssz) + ")" + nevN(30) +
                " Nincs jogviszony kiegészítő adat: JV=" + std::to_string(bj.jvssz) +
                " M.idő adat: " + std::to_string(bj.JVMssz));
            ++f.hibak;
            continue;
        }
        // The first seven characters are year and month, so 2024.03.15 becomes 2024.03. Months
        // have two digits, so comparing the texts gives the order in time.
        const std::string kezd = resz(w->ErvKezd.get(), 0, 7);
        const std::string vege = resz(w->ErvVege.get(), 0, 7);
        // Validity from 2024.02.10 to 2024.05.31 covers 2024.03, since 2024.02 <= 2024.03 <=
        // 2024.05. An empty end date means no end and passes.
        if ((kezd <= ho && vege >= ho) || uresDatum(w->ErvVege.get())) continue;
        NyomtatFile.writeln(
            BEHUZAS + nevN(30) + " Hibás érv. dátum beállítás: JV=" + std::to_string(w->jvssz) +
            " M.idő adat: " + BalraTolt(std::to_string(w->JVMssz) + " " + w->ErvKezd.get(), 10) +
            "-" + BalraTolt(w->ErvVege.get(), 10));
        ++f.hibak;
    }
    // The shared file variable is left on the data file itself, not on the read copy used above.
    JOGVMUNKfile.assign(adatFajl("JOGVMUNK.DTA"));
}

void OldalfajlEllenorzes(EllenorzesFutas& f) {
    std::vector<std::string> mappak;
    for (Szint szint : {Szint::Y, Szint::C, Szint::D, Szint::P}) {
        const std::string mappa = findPath(szintKonyvtar(szint));
        // Two levels can resolve to the same folder; without this test its side files would be
        // listed twice.
        if (std::find(mappak.begin(), mappak.end(), mappa) != mappak.end()) continue;
        mappak.push_back(mappa);
        for (const MaradtOldalfajl& m : maradtOldalfajlok(mappa)) {
            // The reason names what is known of the owner: nothing when the name carries no
            // machine, the process number when that process still runs, otherwise the machine.
            const std::string miert = m.gep.empty() ? "a régi névből nem tudható, melyik gépé"
                                      : m.el
                                          ? "a(z) " + std::to_string(m.pid) + ". folyamat még fut"
                                          : "a(z) " + m.gep + " gép folyamatáé";
            NyomtatFile.writeln(BEHUZAS + "Félbemaradt fájllétrehozás maradéka: " + m.utvonal +
                                " (" + miert + "), nem töröltem");
            // Counted as a remark and not as a finding: the verdict is unaffected, but the list is
            // still previewed after a passing run.
            ++f.megjegyzesek;
        }
    }
}

void BankEllenorzes(EllenorzesFutas& f) {
    const std::string ment = adatFajl("BANKMENT.BAK");
    letrehozHaNincs(ment);
    // The accounts are kept in BANKMENT.BAK before DOLGBANK.DTA is replaced,
    // in one step, by the accounts without their repetitions.
    zaroltModositas<DBtype>(adatFajl("DOLGBANK.DTA"), [&](std::vector<DBtype>& recs) {
        // The backup is appended from the records handed to this change, before any is dropped, so
        // it holds the repetitions too.
        hozzafuz(ment, recs);
        std::vector<DBtype> marad;
        for (const DBtype& r : recs) {
            bool volt = false;
            // The first of equal accounts stays and the file order is kept: A, B, A, A becomes A,
            // B and adds two to both counters.
            for (const DBtype& m : marad)
                if (azonosSzamla(m, r)) {
                    volt = true;
                    break;
                }
            if (!volt) {
                marad.push_back(r);
                continue;
            }
            ++f.hibak;
            ++f.javitva;
        }
        // Equal sizes mean that nothing was repeated; recs stays as read and false is returned.
        if (marad.size() == recs.size()) return false;
        recs = std::move(marad);
        return true;
    });
}

// A working date of 2024.03.15 gives 3 - 1 = 2; in January the result 0 is raised to 1, so the
// proposal never goes back to the previous year.
int AktivalasiHonap(int cbhonap) {
    if (cbhonap >= 1) return cbhonap;
    const int ho = szamResz(MaiDatum, 5, 2) - 1;
    return ho < 1 ? 1 : ho;
}

std::vector<std::string> ListaBetoltes(int honap) {
    std::vector<std::string> sorok;
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(olvasoMasolat("DOLGADAT.DTA"), IOHiba);
    const std::string jvmMasolat = olvasoMasolat("JOGVMUNK.DTA");
    const std::vector<JVtype> jogviszonyok =
        protokollRekordok<JVtype>(adatFajl("JOGVISZ.DTA"), IOHiba);
    // The work data is looked up in the read copy through the shared file variable, which must be
    // put back on the data file afterwards.
    JOGVMUNKfile.assign(jvmMasolat);
    JOGVMUNKnyitas();
    {
        ZarasVegen zaras(JOGVMUNKfile);
        // Day 31 is used for every month, also for shorter ones; as text, 2024.02.31 sorts after
        // every real day of February.
        const std::string datum = EvSzam + "." + ketJegy(honap) + ".31";
        for (std::size_t i = 0; i < jogviszonyok.size(); ++i) {
            JVrek = jogviszonyok[i];
            dolgozoBetoltes(dolgozok, JVrek.ssz, true);
            JVMbetoltesDatumra(datum);
            // The number in brackets is the record position from 0. EllenorzesGombClick depends on
            // it, so it must stay in the line if the layout changes.
            sorok.push_back(BalraTolt(std::to_string(JVrek.ssz), 5) + " " +
                            BalLevagJobbraTolt(DolgozoNeve(), 25) + " " +
                            JobbraTolt(utf8Substr(JVMrek.MKor.get(), 0, 20), 20) + " " +
                            JobbraTolt(JVMrek.mhirsz.get(), 4) + " " +
                            BalLevagJobbraTolt(JVMrek.mhnev.get(), 40) + "   [" +
                            std::to_string(i) + "]");
        }
    }
    JOGVMUNKfile.assign(adatFajl("JOGVMUNK.DTA"));
    return sorok;
}

FutasEredmeny EllenorzesGombClick(const FutasParameterek& p) {
    EllenorzesFutas f;
    f.honap = p.honap;
    f.automatikus = p.automatikus;
    olvasoMasolat("JOGVISZ.DTA");
    olvasoMasolat("JOGVMUNK.DTA");
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(olvasoMasolat("DOLGADAT.DTA"), IOHiba);
    const std::vector<JVtype> jogviszonyok =
        protokollRekordok<JVtype>(adatFajl("JOGVISZ.DTA"), IOHiba);

    NyomtatasKezdes();
    // Whatever fails during the run, the print job is closed before the error goes on to the
    // caller.
    try {
        HibaListaFejlec(f);
        for (std::size_t i = 0; i < p.sorok.size(); ++i) {
            javito::haladas(i, p.sorok.size());
            // A line without an entry in jelolt counts as not ticked.
            if (i >= p.jelolt.size() || !p.jelolt[i]) continue;
            const int rek = ListaAzonosito(p.sorok[i]);
            // A line whose position cannot be an index of the records just read is skipped.
            if (rek < 0 || rek >= static_cast<int>(jogviszonyok.size())) continue;
            JVrek = jogviszonyok[static_cast<std::size_t>(rek)];
            dolgozoBetoltes(dolgozok, JVrek.ssz, true);
            Ellenorzes(f);
        }
        ErvenyessegEllenorzes(f);
        OldalfajlEllenorzes(f);
        // sor is 0 when the last page has already been ended; a second footer would print the
        // totals again.
        if (f.sor != 0) HibaListaLablec(f);
    } catch (...) {
        NyomtatasVege();
        throw;
    }
    NyomtatasVege();
    // Runs after the printing has ended and writes no lines, so its repairs show in the verdict
    // and the returned counts but not in the printed totals.
    if (p.automatikus) BankEllenorzes(f);

    FutasEredmeny e;
    e.hibak = f.hibak;
    e.javitva = f.javitva;
    // Three findings with three repairs pass, three with two do not. Some repairs are made without
    // the repair box, so a plain run can also get here with findings.
    if (f.hibak == f.javitva) {
        if (f.hibak > 0) {
            ui().message("A hibák javítása megtörtént!");
            NyomtMegmutatas();
        } else {
            ui().message("Adatok rendben.");
            if (f.megjegyzesek > 0) NyomtMegmutatas();
        }
        // A caller that asked for one month gets its verdict only from that month.
        e.ok = p.elorebeallitott < 1 || p.elorebeallitott == p.honap;
        // The form closes on every passing run, even when ok stays False because another month was
        // preset.
        e.bezar = true;
    } else {
        ui().message(NEM_JAVITOTT);
        NyomtMegmutatas();
    }
    return e;
}

}  // namespace lbx::hibaell
