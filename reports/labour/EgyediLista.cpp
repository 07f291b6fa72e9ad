// The custom employee list and its older form (see Dolgozolista.h).
#include <cmath>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogcimek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/DolgozolistaKozos.h"

namespace lbx {

namespace {

// Prints the custom employee list into the print file, which must already be started. DElistaPRN
// walks the work-data records and DElistaPRNregi the relationships; both create an Egyedi, which
// loads the files the ticked blocks need and keeps the counters. For each record they print a
// heading if the page is new, apply the dialog's filters, print the main line with its blocks and
// test for the page end. These values index the ticked blocks and the legend texts, so their order
// must match DLertekek::blokkok() and EGYEDI_JELMAGYARAZAT.
enum EgyediBlokk {
    EB_NEV,
    EB_NYUGD,
    EB_CIMEK,
    EB_BANK,
    EB_MNYP,
    EB_BRUTTO,
    EB_SZUL,
    EB_STATUSZ,
    EB_EPENZT,
    EB_MUNKAHELY,
    EB_GYERMEK,
    EB_ISKVEGZ,
    EB_CSKMKP,
    EB_EMAIL
};

// The texts start with ")" because fejlec puts the opening bracket and the block number in front.
// The two empty entries belong to EB_MUNKAHELY and EB_GYERMEK, whose heading lines fejlec puts
// together itself.
const char* const EGYEDI_JELMAGYARAZAT[DL_BLOKKOK_SZAMA] = {
    ") Leánykori ( születési ) neve             Anyja leánykori neve",
    ") Nyugdíjas státusza                        Jogviszony és alkalmazás minősége kód",
    ") Lakcím                                   Állandó lakás",
    ") Bankszámla száma           DEV Utalás jellege                     Számlavezető bank",
    ") Kód  Nyugdíj pénztár neve                     Pénztári azonosító",
    ") Alapbér[Ft] Számf. módja ",
    ") Születési hely       Szül.ideje",
    ") Foglalkoztatás minősége                  Heti/napi óra      Foglalkoztatás jellege",
    ") Egészségbiztosítási pénztár kódja és megnevezése Nyilvántart.szám    Belépés",
    "",
    "",
    ") Iskolai végzettége",
    ") Csökkent munkaképesség adatai",
    ") E-mail cím"};

// Numbers are padded to two places, so blokkJel gives "( 3) " and "(12) " and the texts after them
// line up.
std::string ketHely(int n) { return BalraTolt(std::to_string(n), 2); }
std::string blokkJel(int n) { return "(" + ketHely(n) + ") "; }

// The index comes from a stored record, so a negative or too large one gives an empty text instead
// of reading outside the list.
template <class T>
std::string egyediElem(const T& elemek, Integer i) {
    return i >= 0 && static_cast<std::size_t>(i) < std::size(elemek) ? std::string(elemek[i])
                                                                     : std::string();
}

std::string egyediJellegNev(Integer jelleg) {
    return jelleg >= 0 && jelleg < JOGVISZONY_JELLEG_DB ? JOGVISZONY_JELLEGEK[jelleg].nev : "";
}

// The number of the kind item cut off: characters removed from the end until
// it ends in a blank.
std::string jellegSzamNelkul(std::string s) {
    while (!s.empty() && s.back() != ' ') s.pop_back();
    // The blank it stopped at is kept: "abc 12" becomes "abc ". A text without any blank ends up
    // empty.
    return s;
}

// The kind item up to and including its first ")".
std::string jellegZarojelig(const std::string& s) {
    // Without a ")" the whole text is returned.
    const auto p = s.find(')');
    return p == std::string::npos ? s : s.substr(0, p + 1);
}

const char* egyediBerMod(Integer bermod) {
    switch (bermod) {
        case 0:
            return "Havi díjas";
        case 1:
            return "Óradíjas";
        case 2:
            return "Teljesítmény";
        default:
            return "";
    }
}

// Cuts by characters, not bytes, so an accented letter is not split.
std::string egyediEleje(const std::string& s, int n) {
    return utf8Substr(s, 0, static_cast<std::size_t>(n));
}

// The state of one print run. The dialog values are held by reference and must outlive the object,
// while the ticks are a copy that the caller may have changed. sorok counts the lines of the
// current page, and 0 means its heading is still to come.
struct Egyedi {
    const DLertekek& e;
    std::array<bool, DL_BLOKKOK_SZAMA> blokk;
    DLadatok a;
    std::vector<SZABtype> csaladok;
    std::vector<DBtype> bankok;
    std::vector<NYPtype> nypk;
    std::vector<EGPtype> egpk;
    int futo = 1, oldal = 1, sorok = 0;
    // The capacity is asked for Elite because fejlec switches the page to that size.
    double kapacitas = RiportFutas::lapKapacitas(Betumeret::Elite);

    // Reads only the files that a ticked block needs; the other vectors stay empty and the lookups
    // in them find nothing. A new block that uses one of these files must be added to its
    // condition here.
    Egyedi(const DLertekek& ertekek, std::array<bool, DL_BLOKKOK_SZAMA> b) : e(ertekek), blokk(b) {
        a.betoltes(blokk[EB_BRUTTO]);
        // The family record holds both the children and the e-mail address, so either block needs
        // it.
        if (blokk[EB_GYERMEK] || blokk[EB_EMAIL])
            csaladok = protokollRekordok<SZABtype>(CSALSZABfile.path(), IOHiba);
        if (blokk[EB_BANK]) bankok = protokollRekordok<DBtype>(DOLGBANKfile.path(), IOHiba);
        if (blokk[EB_MNYP]) nypk = protokollRekordok<NYPtype>(DOLGNYPfile.path(), IOHiba);
        if (blokk[EB_EPENZT]) egpk = protokollRekordok<EGPtype>(DOLGEGPfile.path(), IOHiba);
    }

    // jv belongs to the record that opens the page. It decides between "TEÁOR" and "FEOR" in the
    // workplace title for the whole page, even if later records are of another kind.
    void fejlec(const JVtype& jv) {
        dlFejElej(e, oldal, sorok);
        NyomtatFile.writeln(NyKiemelBe + NyElite + DL_OSZLOPFEJ + NyKiemelKi);
        sorok += 7;
        // Only ticked blocks are numbered, without gaps: with just EB_NEV and EB_BANK ticked they
        // become 1 and 2. rekord counts in the same way, so the two loops must stay in step.
        int n = 1;
        for (int b = 0; b < DL_BLOKKOK_SZAMA; ++b) {
            if (!blokk[b]) continue;
            std::string s;
            if (b == EB_MUNKAHELY) {
                s = "(" + ketHely(n) + ") " + (EgyeniVallalkozo(jv.jelleg) ? "TEÁOR " : "FEOR  ") +
                    " Munkakör/beosztás                        Irsz Foglalkoztatás helye "
                    "Jogviszony kód";
            } else if (b == EB_GYERMEK) {
                // One child column is 48 characters wide and is printed twice, matching the
                // padding in gyermekek.
                const std::string f = JobbraTolt(
                    "(" + ketHely(n) + ") Gyermek neve         Szül.dátum Adóazonosító", 48);
                s = f + f;
            } else {
                s = "(" + ketHely(n) + EGYEDI_JELMAGYARAZAT[b];
            }
            NyomtatFile.writeln(s);
            ++sorok;
            ++n;
        }
        NyomtatFile.writeln(dlVonal());
    }

    // Gives the first family record of the employee, or nullptr if there is none or the file was
    // not loaded; callers must test for it. The pointer leads into csaladok.
    const SZABtype* csalad(Integer ssz) const {
        for (const SZABtype& s : csaladok)
            if (s.ssz == ssz) return &s;
        return nullptr;
    }

    // Writes one line and counts it, so s must not contain a line break or the page count would be
    // off.
    void sor(const std::string& s) {
        NyomtatFile.writeln(s);
        ++sorok;
    }

    // Serves both the pension and the health funds. It prints one line for every record of the
    // employee, each with the same block number, and nothing if there is none.
    void penztarak(const std::vector<NYPtype>& recs, Integer ssz, int n) {
        for (const NYPtype& r : recs) {
            if (r.ssz != ssz) continue;
            sor(blokkJel(n) + JobbraTolt(r.kod.get(), 4) + " " +
                JobbraTolt(egyediEleje(r.nev.get(), 40), 40) + " " + r.nysz.get() + " " +
                BalraTolt(r.kezd.get(), 10) + " " + BalraTolt(r.vege.get(), 10));
        }
    }

    // Takes the first pay table row that matches the employee, relationship and work-data numbers
    // and is accepted by AlapberJogcim. Without one the result is 0, and the block prints that 0.
    // The table is loaded only when EB_BRUTTO is ticked.
    double alapber(const JVtype& jv, const JVMtype& jvm) const {
        for (const JRtype& jr : a.bertabla)
            if (jr.ssz == jv.ssz && jr.jvssz == jv.jvssz && jr.JVMssz == jvm.JVMssz &&
                AlapberJogcim(jr))
                return jr.erteke;
        return 0;
    }

    // The main line and the ticked blocks of a selected record.
    void rekord(const DRtype& dr, const JVtype& jv, const JVMtype& jvm, const std::string& kilep) {
        // The address functions used under EB_CIMEK take no employee, so the shared DRrek has to
        // hold this one before the blocks are printed.
        DRrek = dr;
        int n = 1;
        sor(NyKiemelBe + dlFosor(futo, dr, jvm, jv, kilep) + NyKiemelKi);
        // Only printed records raise the running number, so those filtered out leave no gap in it.
        ++futo;
        const std::string jnev = egyediJellegNev(jv.jelleg);
        for (int b = 0; b < DL_BLOKKOK_SZAMA; ++b) {
            if (!blokk[b]) continue;
            switch (b) {
                case EB_NEV:
                    sor(blokkJel(n) +
                        BalLevagJobbraTolt(nevPar(dr.vez_nev3.get(), dr.ker_nev3.get()), 40) + " " +
                        BalLevagJobbraTolt(nevPar(dr.avez_nev.get(), dr.aker_nev.get()), 40));
                    break;
                case EB_NYUGD: {
                    const std::string s =
                        blokkJel(n) +
                        BalLevagJobbraTolt(Levag(egyediElem(NY_FAJTA_LISTA, dr.ny_fajta)), 41) +
                        " " + BalLevagJobbraTolt(Levag(jellegZarojelig(jnev)), 36) + " " +
                        jv.fkod.get();
                    // The bold codes go around the finished text, after the padding, so they do
                    // not count towards the column widths.
                    sor(dr.ny_fajta != 0 ? NyKiemelBe + s + NyKiemelKi : s);
                    break;
                }
                case EB_CIMEK:
                    sor(blokkJel(n) + BalLevagJobbraTolt(TartozkodasiHely(), 40) + " " +
                        BalLevagJobbraTolt(AllandoLakcim(), 40));
                    break;
                case EB_BANK:
                    // One line per bank record of the employee; an employee without any gets no
                    // line for this block.
                    for (const DBtype& d : bankok) {
                        if (d.ssz != dr.ssz) continue;
                        // A fixed amount goes before a percentage: the percentage is printed only
                        // when fixft is 0. Both texts have the same length, so the bank name
                        // starts in the same column.
                        const std::string utalas =
                            d.fixft != 0
                                ? "Fix összegű utalás: " + OsszegFormaz(10, 0, d.fixft) + " Ft"
                                : "Százalékos utalás : " + OsszegFormaz(10, 0, d.szaz) + " % ";
                        sor(blokkJel(n) + d.szla.get() + " " + d.dev.get() + " " + utalas + " " +
                            egyediEleje(d.bnev.get(), 20));
                    }
                    break;
                case EB_MNYP:
                    penztarak(nypk, dr.ssz, n);
                    break;
                case EB_BRUTTO:
                    sor(blokkJel(n) + OsszegFormaz(11, 0, alapber(jv, jvm)) + " " +
                        JobbraTolt(egyediBerMod(jvm.bermod), 12));
                    break;
                case EB_SZUL:
                    sor(blokkJel(n) + dr.szulhely.get() + " " + dr.szulido.get());
                    break;
                case EB_STATUSZ:
                    sor(blokkJel(n) + JobbraTolt(jellegSzamNelkul(jnev), 40) + " " +
                        BalraTolt(TizedesSzoveg(jvm.Hora), 2) + " / " +
                        BalraTolt(TizedesSzoveg(jvm.NapiOra), 2) + " óra      " + " " +
                        egyediElem(midoLista, jvm.mido));
                    break;
                case EB_EPENZT:
                    penztarak(egpk, dr.ssz, n);
                    break;
                case EB_MUNKAHELY:
                    sor(blokkJel(n) + JobbraTolt(jvm.FEOR.get(), 8) + " " +
                        BalraTolt(jvm.MKor.get(), 30) + std::string(11, ' ') +
                        BalraTolt(jvm.mhirsz.get(), 4) + " " +
                        BalraTolt(egyediEleje(jvm.mhnev.get(), 20), 20) + " " + jv.fkod.get());
                    break;
                case EB_GYERMEK:
                    gyermekek(dr.ssz, n);
                    break;
                case EB_ISKVEGZ:
                    // 0 means not set and is printed in bold as such, so the first item of
                    // ISK_VEGZ_LISTA is never shown here.
                    sor(dr.isk_vegz == 0 ? blokkJel(n) + NyKiemelBe + "Nincs beállítva" + NyKiemelKi
                                         : blokkJel(n) + egyediElem(ISK_VEGZ_LISTA, dr.isk_vegz));
                    break;
                case EB_CSKMKP:
                    // Without a percentage only the bracketed number is printed, so the block
                    // still takes its line.
                    sor(dr.csokkszaz != 0
                            ? "(" + ketHely(n) +
                                  ") Csökkent munkaképesség : " + OsszegFormaz(6, 2, dr.csokkszaz) +
                                  "%   Következő felülvizsgálat : " + dr.orvFelulv.get()
                            : "(" + ketHely(n) + ")");
                    break;
                case EB_EMAIL: {
                    // An employee without a family record gets the block number with nothing after
                    // it.
                    const SZABtype* c = csalad(dr.ssz);
                    sor(blokkJel(n) + (c ? c->Emailcim.get() : std::string()));
                    break;
                }
            }
            // Raised for each ticked block, even one that printed no line, so the numbers keep
            // matching the legend in the heading.
            ++n;
        }
        // n is now the ticked blocks plus one for the main line: 3 blocks give 4. lapTeszt uses it
        // as the expected size of the next record, counting each block as one line.
        blokkSzam = n;
    }

    // Two children to a line; the line count grows by one per child.
    void gyermekek(Integer ssz, int n) {
        const SZABtype* c = csalad(ssz);
        if (!c) return;
        // The ten child places are taken in pairs, one pair per printed line.
        for (int par = 0; par < 10; par += 2) {
            std::string s;
            int db = 0;
            for (int k = par; k < par + 2; ++k) {
                const std::string nev = Levag(c->GYnv[k].get());
                if (nev.empty()) continue;
                // The second number is the child's place in the record, not a running count: if
                // place 2 is empty, the next child is still shown as 3.
                std::string g = " (" + std::to_string(n) + "." + std::to_string(k + 1) + ") " +
                                BalLevagJobbraTolt(nev, 18) + " " + c->GYns[k].get() + " " +
                                c->GYadoazon[k].get();
                // Only the left child is padded, to the 48 characters of the heading column. If
                // the left place is empty, the right child is printed at the start of the line.
                if (k == par) g = JobbraTolt(g, 48);
                s += g;
                ++db;
            }
            if (db == 0) continue;
            NyomtatFile.writeln(s);
            sorok += db;
        }
    }

    int blokkSzam = 0;  // n of the last printed record

    // Ends the page when another record of the last printed size would not fit: with a capacity of
    // 60, 56 lines used and a size of 5, 61 is too many. The last record always ends the page.
    void lapTeszt(bool utolso) {
        if (sorok + blokkSzam > kapacitas || utolso) dlLapVege(oldal, sorok);
    }
};

}  // namespace

// The list follows the work-data file, so an employee with three work-data records can appear
// three times. If that file is empty, nothing is printed.
void DElistaPRN(const DLertekek& e, const DLcsik& csik) {
    Egyedi l(e, e.blokkok());
    const auto& jvmk = l.a.munkaadatok;
    for (std::size_t i = 0; i < jvmk.size(); ++i) {
        if (csik)
            csik(static_cast<int>(parosKerekites(100.0 * static_cast<double>(i + 1) /
                                                 static_cast<double>(jvmk.size()))));
        // A copy, because the branch for a missing employee resets it and the loaded data must
        // stay as read.
        JVMtype jvm = jvmk[i];
        DRtype dr;
        JVtype jv;
        if (const DRtype* p = l.a.dolgozo(jvm.ssz)) {
            dr = *p;
            // a work-data record without its relationship prints with the
            // reset relationship, not with the one read before it
            const JVtype* r = l.a.jogviszony(jvm.ssz, jvm.jvssz);
            jv = r ? *r : uresJogviszony();
        } else {
            // Without an employee all three records are reset, so no data from the previous pass
            // can appear. The empty record still goes through the filters below.
            dr = uresDolgozo();
            jv = uresJogviszony();
            JVMnullazas(jvm);
        }
        // Comes before the filter, so the heading may be based on a record that is not printed
        // itself.
        if (l.sorok == 0) l.fejlec(jv);
        std::string kilep = jv.kilep.get();
        std::string jvVege = jv.JVvege.get();
        // Someone who leaves after the period still counts as employed in it: with an end of
        // "2024.06.30", a leaving date of "2024.09.15" is blanked for both the filter and the
        // printed line. Dates are year-first text, so comparing them as strings follows the
        // calendar.
        if (kilep > e.EVege) kilep = URES_DATUM;
        if (jvVege > e.EVege) jvVege = URES_DATUM;
        // A blank date means no end and must not count as earlier than the start, hence the
        // separate test.
        const auto korabbi = [&](const std::string& d) { return !nincsDatum(d) && d < e.EKezd; };
        // Each negated group is one filter, and a record must pass them all. A filter left at its
        // default does not restrict: 0 for CBmido or an empty postal code lets everything through.
        // The postal code is compared with that of the workplace, not of the employee's home.
        const bool jo =
            !(jv.belep.get() > e.EVege) && !korabbi(kilep) &&
            !(!e.CBkilepett && !nincsDatum(kilep)) && !(e.CBmido > 0 && jvm.mido != e.CBmido) &&
            !(!e.EIrsz.empty() && Levag(e.EIrsz) != jvm.mhirsz.get()) &&
            !(!e.CBegysz && (jv.jelleg == 47 || jv.jelleg == 48)) &&
            // "Csak aktív jogviszony" holds for every kind, as in the simple list
            !(e.CBcsakAktiv && !jv.aktiv) && !(e.CBcsokkent && dr.csokkszaz == 0) &&
            !(e.CButolsoErv && (korabbi(kilep) || korabbi(jvVege) || korabbi(jvm.ErvVege.get()) ||
                                jvm.ErvKezd.get() > e.EVege));
        // Passes the adjusted leaving date rather than jv.kilep, so the line agrees with the
        // filter.
        if (jo) l.rekord(dr, jv, jvm, kilep);
        // Called for skipped records as well, because the last one may be filtered out and the
        // page must still be closed.
        l.lapTeszt(i + 1 == jvmk.size());
    }
    if (csik) csik(0);
}

// Prints at most one entry per relationship, with a single work-data record chosen for the last
// day of the year, where DElistaPRN goes through all of them.
void DElistaPRNregi(const DLertekek& e) {
    std::array<bool, DL_BLOKKOK_SZAMA> b = e.blokkok();
    // These blocks are switched off in the local copy before Egyedi is built, so they are missing
    // from heading, numbering and loading alike, while the dialog's values stay as they were.
    b[EB_NYUGD] = b[EB_EPENZT] = b[EB_EMAIL] = false;
    Egyedi l(e, b);
    const std::string evVege = EvSzam + ".12.31";
    const auto& jvk = l.a.jogviszonyok;
    for (std::size_t i = 0; i < jvk.size(); ++i) {
        const JVtype& jv = jvk[i];
        DRtype dr;
        JVMtype jvm;
        if (const DRtype* p = l.a.dolgozo(jv.ssz)) {
            dr = *p;
            jvm = JVMdatumra(l.a.munkaadatok.data(), l.a.munkaadatok.size(), jv, evVege);
        } else {
            // Only the employee and the work data are reset here; the relationship being walked is
            // kept and printed as read.
            dr = uresDolgozo();
            JVMnullazas(jvm);
        }
        if (l.sorok == 0) l.fejlec(jv);
        std::string kilep = jv.kilep.get();
        if (kilep > e.EVege) kilep = URES_DATUM;
        // A shorter set of filters than in DElistaPRN: CBmido, CBcsakAktiv and CButolsoErv have no
        // effect here.
        const bool jo = !(jv.belep.get() > e.EVege) && !(!nincsDatum(kilep) && kilep < e.EKezd) &&
                        !(!e.CBkilepett && !nincsDatum(kilep)) &&
                        !(!e.EIrsz.empty() && Levag(e.EIrsz) != jvm.mhirsz.get()) &&
                        !(!e.CBegysz && (jv.jelleg == 47 || jv.jelleg == 48)) &&
                        !(e.CBcsokkent && dr.csokkszaz == 0);
        if (jo) l.rekord(dr, jv, jvm, kilep);
        l.lapTeszt(i + 1 == jvk.size());
    }
}

}  // namespace lbx
