/*
 * Brings the data files up to date after a program update. RendbenGombClick drives the work: the
 * company's pay-item list is merged with the central one, then central files are copied from the
 * program folder to the data folder, and last new posting lines are added to the company's file.
 * AutoFrisAllapot brings the user's choices in and carries the status text and the finished flag
 * back to the form. Company files are changed inside zaroltModositas callbacks, which edit the
 * records and return whether there is something to store.
 */
#include "maintenance/update/AdatFrissites.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <vector>

#include "core/files/KimenoFajl.h"
#include "core/files/Atsorolas.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/gates/Kapuk.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Berrekordok.h"
#include "core/sort/Kulcsok.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "maintenance/repair/JavitoSegedek.h"
#include "platform/CsikFutas.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/UpperCase.h"
#include "shell/open/Megnyitas.h"
#include "shell/startup/Programadatok.h"

namespace lbx {
namespace {

// afP gives the path of a file in the program folder, afD that of the same name in the data
// folder; the refresh copies from the first to the second.
std::string afP(const std::string& nev) { return pathJoin({ProgramKonyvtar, nev}); }
std::string afD(const std::string& nev) { return pathJoin({MunkaKonyvtar, nev}); }

// With one common folder, source and destination would be the same file, so the callers skip
// copying. Upper-casing makes paths that differ just in letter case count as equal.
bool egyKonyvtar() {
    return upperCase(findPath(ProgramKonyvtar)) == upperCase(findPath(MunkaKonyvtar));
}

// Reports a percentage rounded to the nearest whole: 1 of 3 gives (100 + 1) / 3 = 33, and 2 of 3
// gives (200 + 1) / 3 = 67. An empty list reports nothing, which also avoids dividing by zero.
void haladas(std::size_t i, std::size_t n) {
    if (n > 0) ui().progressStep(static_cast<int>((i * 100 + n / 2) / n));
}

// The pay items in code order, by the program's quicksort.
void kodSorrendbe(std::vector<JRtype>& recs) { quicksortRendezes(recs, JogcimKulcs); }

// The wage-table record takes the computation settings of its pay item.
void berTablaIgazitas(JRtype& b, const JRtype& r) {
    // A zero in the pay item means no value to hand on, so the wage table keeps its own. The same
    // holds below for a blank ajogc and a zero ajszaz; the other fields are overwritten
    // unconditionally.
    if (r.alapjc && r.erteke != 0) b.erteke = r.erteke;
    b.szkeres = r.szkeres;
    b.noveli = r.noveli;
    b.mibol = r.mibol;
    b.szamol = r.szamol;
    b.foglalk = r.foglalk;
    if (!Levag(r.ajogc.raw()).empty()) b.ajogc.setRaw(r.ajogc.raw().substr(0, 8));
    if (r.ajszaz != 0) b.ajszaz = r.ajszaz;
    b.sz_alap = r.sz_alap;
    b.egyseg = r.egyseg;
    b.hmin = r.hmin;
    b.hmax = r.hmax;
    b.emax = r.emax;
    b.betsbol = r.betsbol;
    b.tappbol = r.tappbol;
    b.Szocalap = r.Szocalap;
    b.Koralap = r.Koralap;
    b.NYJalap = r.NYJalap;
    b.EGBalap = r.EGBalap;
    b.SZJAalp = r.SZJAalp;
    b.jovtip = r.jovtip;
}

}  // namespace

// The fields run from year to second with leading zeros, so comparing two texts as strings
// compares the times: "2021.06.09 …" sorts before "2021.06.10 …". The empty text of a missing file
// sorts before both.
std::string FajlDatumSzoveg(const std::string& fajl) {
    struct stat st {};
    if (::stat(findPath(fajl).c_str(), &st) != 0) return {};
    std::tm t{};
    ::localtime_r(&st.st_mtime, &t);
    char s[80];
    std::snprintf(s, sizeof s, "%04d.%02d.%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return s;
}

void FileFrissites(const std::string& forras, const std::string& cel, bool kotelezo, bool& ok) {
    ok = false;
    const std::string f = findPath(forras);
    if (!fileExists(f)) return;
    // Set before the date check, so a destination that is already up to date counts as success.
    ok = true;
    const std::string c = findPath(cel);
    const bool vanCel = fileExists(c);
    // Equal times do not count as newer, so such a file is copied only when kotelezo is set.
    if (!kotelezo && vanCel && !(FajlDatumSzoveg(f) > FajlDatumSzoveg(c))) return;
    // Copied beside the file under this process's own side name and placed
    // whole, synced: another workstation's update never meets this copy.
    const std::string uj = kimenoOldalfajl(c);
    ok = FileMasolas(f, false, uj);
    if (ok) {
        try {
            kimenoOldalfajlElhelyezes(uj, c);
        } catch (const IOError&) {
            ok = false;
        }
    }
    if (!ok) {
        std::remove(uj.c_str());
        ui().message("Nem tudom másolni \"" + f + "\" fájlt a \"" + c + "\" helyre!");
    }
}

// The stamp is rewritten at each call, so the result is true once per version change and false on
// later calls with the same program. An unreadable stamp counts as a difference.
bool KozpontiVerzioJeloles() {
    const std::string fajl = afD("DVER" + EvSzam + ".DTA");
    std::string tarolt;
    const bool olvasva = VerzioBelyegOlvasas(fajl, tarolt);
    const std::string program = HelyiVerzio();
    VerzioBelyegIras(fajl, program);
    return !olvasva || tarolt != program;
}

// MaiDatum is cut to year and month, so "2021.06.15" becomes "2021.06" and matches.
bool UjListaIdoszak() {
    const std::string ho = MaiDatum.substr(0, 7);
    return EvSzam == "2021" && (ho == "2021.06" || ho == "2021.07");
}

// Merges the central list into the company's. If the company has A and B and the central list B
// and C, A stays, B is renewed when its central record has alapjc set, and C is appended.
void CegesAlaplistaEllenorzes(AutoFrisAllapot& a) {
    const std::string nev = "JOGC" + EvSzam + ".DTA";
    if (!egyKonyvtar()) {
        bool ok = false;
        FileFrissites(afP(nev), afD(nev), true, ok);
    }
    const std::vector<JRtype> kozponti = javito::beolvas<JRtype>(afD(nev));
    const std::string ceges = szintUtvonal(Szint::Y, nev);
    a.EfileNev = findPath(ceges);
    std::vector<JRtype> lista;
    CsikFutas csik(a.EfileNev, 100);
    zaroltModositas<JRtype>(ceges, [&](std::vector<JRtype>& recs) {
        // The old records are handed to the .MEN file before they are cleared. With the list
        // empty, eredeti is 0 and each central item is appended.
        if (a.CBujlista) {
            javito::csere(szintUtvonal(Szint::Y, "JOGC" + EvSzam + ".MEN"), recs);
            recs.clear();
        }
        // The company's items as they stood: what is appended below is
        // never compared again.
        const std::size_t eredeti = recs.size();
        for (std::size_t k = 0; k < kozponti.size(); ++k) {
            const JRtype& c = kozponti[k];
            bool megvan = false;
            for (std::size_t i = 0; i < eredeti; ++i) {
                if (recs[i].kod.raw() != c.kod.raw()) continue;
                megvan = true;
                if (!c.alapjc) continue;
                JRtype uj = c;
                // The three idegennev fields stay the company's own; everything else in the record
                // comes from the central item.
                uj.idegennev1 = recs[i].idegennev1;
                uj.idegennev2 = recs[i].idegennev2;
                uj.idegennev3 = recs[i].idegennev3;
                recs[i] = uj;
            }
            if (!megvan) recs.push_back(c);
            haladas(k + 1, kozponti.size());
        }
        kodSorrendbe(recs);
        // The merged list is kept outside the callback, because the wage tables below are adjusted
        // from it.
        lista = recs;
        return true;
    });
    csik.zaras();
    a.EfileNev = "Adatok rendezése";
    FileHelyire(findPath(ceges), false);
    if (a.CBjogcimFriss) {
        const std::string bertabla = szintUtvonal(Szint::Y, "BERTABLA.DTA");
        a.EfileNev = findPath(bertabla);
        CsikFutas tablaCsik(a.EfileNev, 100);
        zaroltModositas<JRtype>(bertabla, [&](std::vector<JRtype>& recs) {
            bool valtozott = false;
            for (std::size_t i = 0; i < recs.size(); ++i) {
                for (const JRtype& r : lista) {
                    if (r.kod.raw() != recs[i].kod.raw()) continue;
                    berTablaIgazitas(recs[i], r);
                    valtozott = true;
                    // The first item with the same code decides. A record without a match stays as
                    // it was.
                    break;
                }
                haladas(i + 1, recs.size());
            }
            return valtozott;
        });
    }
}

void AdatFileFrissites(AutoFrisAllapot& a) {
    // The order of the tests matters: a common folder is never stamped here, and the stamp is
    // written even when RBmindet alone would force the copying.
    if (!egyKonyvtar() && (KozpontiVerzioJeloles() || a.RBmindet)) {
        std::vector<std::string> fajlok{"ADATLAP" + EvSzam + ".DEF", "FEORTABL.DTA",
                                        "KONT" + EvSzam + ".DTA"};
        for (const std::string& n : fajlok) {
            a.EfileNev = afD(n);
            bool ok = false;
            FileFrissites(afP(n), afD(n), a.RBmindet, ok);
        }
        // The names run from BT01 to BT44 followed by the year, for example BT072021.DTA. A failed
        // file stops the loop only in the developer environment; elsewhere the next one is tried.
        for (int t = 1; t <= 44; ++t) {
            char n[24];
            std::snprintf(n, sizeof n, "BT%02d%s.DTA", t, EvSzam.c_str());
            a.EfileNev = afD(n);
            bool ok = false;
            FileFrissites(afP(n), afD(n), a.RBmindet, ok);
            if (!ok && FejlesztoiKornyezet()) {
                ui().message("Fájl frissítési hiba!\n" + afD(n));
                break;
            }
        }
    }
    a.EfileNev.clear();
    // Runs even when no central file was copied, since the company's own file may still lack
    // lines.
    UjKONTtetelek(a);
    a.EfileNev = "A frissítés befejeződött";
    a.befejezve = true;
}

void UjKONTtetelek(AutoFrisAllapot& a) {
    const std::string ceges = szintUtvonal(Szint::Y, "KONT" + EvSzam + ".DTA");
    a.EfileNev = findPath(ceges);
    const std::vector<KONTtype> kozponti = javito::beolvas<KONTtype>(afD("KONT" + EvSzam + ".DTA"));
    KONTfile.assign(ceges);
    KONTnyitas();  // an empty company file is filled from the central one
    KONTfile.close();
    CsikFutas csik(a.EfileNev, 100);
    zaroltModositas<KONTtype>(ceges, [&](std::vector<KONTtype>& recs) {
        // Only the lines present at the start are compared, so several central lines with the same
        // new code are all appended. Existing company lines are not altered.
        const std::size_t eredeti = recs.size();
        for (std::size_t k = 0; k < kozponti.size(); ++k) {
            const KONTtype& c = kozponti[k];
            haladas(k + 1, kozponti.size());
            if (Levag(c.Jogcim.raw()).empty()) continue;  // no code: never a posting line
            bool megvan = false;
            for (std::size_t i = 0; i < eredeti && !megvan; ++i)
                megvan = recs[i].Jogcim.raw() == c.Jogcim.raw();
            if (!megvan) recs.push_back(c);
        }
        return recs.size() != eredeti;
    });
}

// AdatFileFrissites comes last because it sets the closing text and befejezve. RendbenEngedve
// stays false until the form is closed, so the refresh is not started twice from one opening.
void RendbenGombClick(AutoFrisAllapot& a) {
    CegesAlaplistaEllenorzes(a);
    a.RendbenEngedve = false;
    AdatFileFrissites(a);
    a.MegseFelirat = "Bezárás";
}

// RendbenEngedve and VerzioKiiras are left alone: the form resets the first when it closes, and
// the opener supplies the second.
void AutoFrisAktivalas(AutoFrisAllapot& a) {
    a.EfileNev.clear();
    a.befejezve = false;
    a.RBmindet = false;
    a.CBjogcimFriss = false;
    a.CBujlista = UjListaIdoszak();
}

bool JogcimFrissJovahagyas() { return ui().ask("Valóban szeretné a bértáblák frissítését?"); }

bool UjlistaJovahagyas() {
    return UjListaIdoszak() ||
           ui().ask(
               "Ezzel az opcióval törölheti és újraépítheti a céges alap jogcímlistát. "
               "Ezt szeretné?");
}

}  // namespace lbx
