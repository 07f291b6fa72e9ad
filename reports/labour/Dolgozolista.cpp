// The employee list dialog's rules, its print run and the simple and
// detailed list (see Dolgozolista.h).
#include "reports/labour/Dolgozolista.h"

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/sort/Rendezesek.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/DolgozolistaKozos.h"

namespace lbx {

// The captions stand in the same order as the members in both blokkok() functions; a block added
// or moved in one place must be changed in all three.
const char* const DL_BLOKK_FELIRATOK[DL_BLOKKOK_SZAMA] = {"Születési név/Anyja neve",
                                                          "Nyugdíj státusz",
                                                          "Címek",
                                                          "Bankszámla",
                                                          "Nyugd.pénztár",
                                                          "Bruttó fizetés",
                                                          "Születési adatok",
                                                          "Státusz",
                                                          "Egészség pénzt.",
                                                          "Munkavégzés",
                                                          "Gyermekek",
                                                          "Iskolai végzettség",
                                                          "Csökkent munkaképesség adatai",
                                                          "E-mail cím"};

// The index is the value of CBmido: 0 filters nothing, and 1 to 3 are compared directly with the
// mido of the work data.
const char* const DL_MIDO_ELEMEK[4] = {"Mindegy", "Teljes munkaidős foglalkoztatás",
                                       "Részmunkaidős foglalkoztatás", "Eseti munkavégzés"};

// The pointers lead to this object's own members, so writing through them changes the dialog
// values; they are valid only while the object lives.
std::array<bool*, 14> DLertekek::blokkok() {
    return {&CBnev,     &CBnyugd,  &CBallLak,    &CBbank,    &CBmnyp,    &CBbrutto, &CBszul,
            &CBstatusz, &CBepenzt, &CBmunkahely, &CBgyermek, &CBiskvegz, &CBcskmkp, &CBemail};
}

std::array<bool, 14> DLertekek::blokkok() const {
    return {CBnev,     CBnyugd,  CBallLak,    CBbank,    CBmnyp,    CBbrutto, CBszul,
            CBstatusz, CBepenzt, CBmunkahely, CBgyermek, CBiskvegz, CBcskmkp, CBemail};
}

// The first item stands for no filter, so kind k is found at index k + 1 and DRlistaPRN subtracts
// 1 again: item 48 selects kind 47. The array has room for 64 kinds, and places beyond the table
// stay empty.
std::array<std::string, 65> DLjellegElemek() {
    std::array<std::string, 65> a;
    a[0] = "Mindenki";
    for (int k = 0; k < JOGVISZONY_JELLEG_DB; ++k) a[k + 1] = JOGVISZONY_JELLEGEK[k].nev;
    return a;
}

// The same shift by one applies here: item 1 selects EKHOs value 0 and item 2 selects value 1.
std::array<std::string, 3> DLjvFajtElemek() { return {"Mindenki", EKHOS_LISTA[0], EKHOS_LISTA[1]}; }

void DLFormActivate(DLertekek& e) {
    e.CBjelleg = 0;
    e.CBjvFajt = 0;
    e.CBmido = 0;
    e.CBcsakAktiv = false;
    e.CBkilepett = true;
    e.CBegysz = true;
    e.CBcsokkent = false;
    e.EKezd = "0000.00.00";
    DLEKezdChange(e);
    // The end is set last because DLEKezdChange has just overwritten it with the start. The
    // resulting pair is exactly what alapIdoszak takes as no restriction.
    e.EVege = "9999.99.99";
}

// A new start date replaces the end as well, so the interval becomes a single day until the end is
// entered again.
void DLEKezdChange(DLertekek& e) { e.EVege = e.EKezd; }

// The blocks can be chosen only for the custom list. The handler reads RBegyedi, so the radio
// buttons must be set before it is called, as DLmegnyitas does.
void DLRBreszletesClick(DLertekek& e) {
    e.blokkokEngedve = e.RBegyedi;
    e.CButolsoErv = false;
}

void DLMindetGombClick(DLertekek& e) {
    for (bool* b : e.blokkok()) *b = true;
}

void DLSemmitGombClick(DLertekek& e) {
    for (bool* b : e.blokkok()) *b = false;
}

void DLmegnyitas(DLertekek& e) {
    e.RBreszletes = true;
    e.RBegyszeru = e.RBegyedi = false;
    DLRBreszletesClick(e);
    e.CBkilepett = true;
    e.CBegysz = true;
    e.EIrsz.clear();
}

// --- shared pieces ------------------------------------------------------------

void DLadatok::betoltes(bool bertablaKell) {
    // The paths come from the global file objects, so whatever they are assigned to at this moment
    // is read. DLnyomtatas relies on this when it points JOGVMUNKfile to the copy.
    dolgozok = protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
    jogviszonyok = protokollRekordok<JVtype>(JOGVISZfile.path(), IOHiba);
    munkaadatok = protokollRekordok<JVMtype>(JOGVMUNKfile.path(), IOHiba);
    // Without the flag bertabla is left as it was, and dlAlapber finds no amount in a table that
    // was never loaded.
    if (bertablaKell)
        bertabla = protokollRekordok<JRtype>(szintUtvonal(Szint::Y, "BERTABLA.DTA"), IOHiba);
    elsoDolgozo.clear();
    // The maps store indexes into the vectors and are rebuilt at each load. With repeated keys
    // emplace keeps the first record.
    for (std::size_t i = 0; i < dolgozok.size(); ++i) elsoDolgozo.emplace(dolgozok[i].ssz, i);
    elsoJogviszony.clear();
    for (std::size_t i = 0; i < jogviszonyok.size(); ++i)
        elsoJogviszony.emplace(std::pair{jogviszonyok[i].ssz, jogviszonyok[i].jvssz}, i);
}

// The result points into the loaded vector and is null when there is no such pair; another
// betoltes makes earlier pointers invalid.
const JVtype* DLadatok::jogviszony(Integer ssz, Integer jvssz) const {
    auto it = elsoJogviszony.find({ssz, jvssz});
    return it == elsoJogviszony.end() ? nullptr : &jogviszonyok[it->second];
}

const DRtype* DLadatok::dolgozo(Integer ssz) const {
    auto it = elsoDolgozo.find(ssz);
    return it == elsoDolgozo.end() ? nullptr : &dolgozok[it->second];
}

// DRnullazas works on the global record, so that is saved, cleared, copied out and put back. The
// caller gets a blank record and the current employee stays in place.
DRtype uresDolgozo() {
    const DRtype mentett = DRrek;
    DRnullazas();
    const DRtype r = DRrek;
    DRrek = mentett;
    return r;
}

JVtype uresJogviszony() {
    const JVtype mentett = JVrek;
    JVnullazas();
    const JVtype r = JVrek;
    JVrek = mentett;
    return r;
}

bool nincsDatum(std::string_view d) { return d.empty() || uresDatum(d); }

bool alapIdoszak(const DLertekek& e) { return e.EKezd == "0000.00.00" && e.EVege == "9999.99.99"; }

// Only the optional interval line is counted here; the fixed lines are left to the caller, which
// adds them in its own sum.
void dlFejElej(const DLertekek& e, int oldal, int& sorok) {
    NyomtFejlec();
    NyomtatFile.writeln(NySzelesBe + "Dolgozó lista  " + NySzelesKi + "              Oldal:" +
                        BalraTolt(std::to_string(oldal), 2) + " Dátum: " + MaiDatum);
    NyomtatFile.writeln();
    if (!alapIdoszak(e)) {
        NyomtatFile.writeln(
            Kozepre("A kimutatás szűkítve " + e.EKezd + " - " + e.EVege + " időintervallumra", 80));
        ++sorok;
    }
    NyomtatFile.writeln();
}

// The rule is as wide as the line of dlFosor: nine fields with 96 characters and eight spaces
// between them make 104.
std::string dlVonal() { return KarakterIsmetles(27, 104); }

// Setting the count to 0 is what makes the list print a new header before its next relationship.
void dlLapVege(int& oldal, int& sorok) {
    NyomtatFile.write(dlVonal() + NyPica + NyLapdobas);
    ++oldal;
    sorok = 0;
}

std::string nevPar(std::string_view vez, std::string_view ker) {
    return Levag(vez) + " " + Levag(ker);
}

// The leaving date is a parameter of its own because the caller may have blanked it, so the line
// must not read it from jv.
std::string dlFosor(int futo, const DRtype& dr, const JVMtype& jvm, const JVtype& jv,
                    const std::string& kilep) {
    const std::string t = dr.torzs_sz.get();
    // The characters at positions 3 and 9 are left out, so "123-45678-9" becomes "123456789" and
    // fits its nine columns.
    const std::string torzs = resz(t, 0, 3) + resz(t, 4, 5) + resz(t, 10, 1);
    return BalraTolt(std::to_string(futo), 4) + " " + BalraTolt(std::to_string(dr.ssz), 4) + " " +
           BalLevagJobbraTolt(DolgozoNeve(dr), 36) + " " + BalLevagJobbraTolt(jvm.FEOR.get(), 4) +
           " " + BalraTolt(dr.adoazon.get(), 10) + " " + BalLevagJobbraTolt(dr.tajszam.get(), 9) +
           " " + BalLevagJobbraTolt(torzs, 9) + " " + BalraTolt(jv.belep.get(), 10) + " " +
           BalraTolt(kilep, 10);
}

// --- the simple and detailed list ---------------------------------------------

void DRlistaFej(const DLertekek& e, bool reszletes, bool allando, int& oldal, int& sorok) {
    // The detailed heading explains the five extra lines of an entry and adds five to the count.
    // The address heading belongs to the simple list only, so allando has no effect when reszletes
    // is set.
    dlFejElej(e, oldal, sorok);
    if (reszletes) NyomtatFile.write(NyKiemelBe);
    NyomtatFile.writeln(NyElite + DL_OSZLOPFEJ);
    sorok += 5;
    if (reszletes) {
        NyomtatFile.write(NyKiemelKi);
        for (const char* s : {" (a) Leánykori ( születési ) neve             Anyja leánykori neve",
                              " (b) Lakcím                                   Állandó lakás",
                              " (c) Igazolv.sz. Születési hely               Szül.ideje Heti óra "
                              "Bérsz.módja",
                              " (d) Munkakör/beosztás                        Irsz Foglalkoztatás "
                              "helye Alkalmazás minősége",
                              " (e) Bruttó jövedelem"})
            NyomtatFile.writeln(s);
        sorok += 5;
    } else if (allando) {
        NyomtatFile.writeln(NyKiemelKi + "          Állandó lakás");
        ++sorok;
    }
    NyomtatFile.writeln(dlVonal());
}

namespace {

const char* dlBerMod(Integer bermod) {
    switch (bermod) {
        case 0:
            return "havidíj";
        case 1:
            return "óradíj";
        case 2:
            return "telj.bér";
        default:
            return "";
    }
}

// The first item of this work record whose code begins with 1101, 1201 or 1401 gives the amount,
// in file order. Without one the result is 0, which the list prints as not given, just as it does
// a stored 0.
double dlAlapber(const DLadatok& a, const JVtype& jv, const JVMtype& jvm) {
    for (const JRtype& jr : a.bertabla) {
        if (jr.ssz != jv.ssz || jr.jvssz != jv.jvssz || jr.JVMssz != jvm.JVMssz) continue;
        const std::string kod = jr.kod.get();
        if (kod.starts_with("1101") || kod.starts_with("1201") || kod.starts_with("1401"))
            return jr.erteke;
    }
    return 0;
}

}  // namespace

void DRlistaPRN(const DLertekek& e, int mido, bool reszletes, bool allando, bool csokkent,
                bool csakAktiv, bool kilepettNelkul) {
    DLadatok a;
    a.betoltes(true);
    const std::string evVege = EvSzam + ".12.31";
    int futo = 1, oldal = 1, sorok = 0;
    const double kapacitas = RiportFutas::lapKapacitas(Betumeret::Elite);
    for (std::size_t i = 0; i < a.jogviszonyok.size(); ++i) {
        const JVtype& jv = a.jogviszonyok[i];
        DRtype dr;
        JVMtype jvm;
        if (const DRtype* p = a.dolgozo(jv.ssz)) {
            dr = *p;
            jvm = JVMdatumra(a.munkaadatok.data(), a.munkaadatok.size(), jv, evVege);
        } else {
            // A relationship without an employee record isn't dropped: blank data go through the
            // same filters, and it is printed if they let it pass.
            dr = uresDolgozo();
            JVMnullazas(jvm);
        }
        if (sorok == 0) DRlistaFej(e, reszletes, allando, oldal, sorok);
        std::string kilep = jv.kilep.get();
        // A leaving date after the end of the interval is treated as not yet left. With an end of
        // 2024.06.30, a leaving date of 2024.09.15 is printed as empty, and the person also stays
        // in a list without leavers.
        if (kilep > e.EVege) kilep = URES_DATUM;
        // Each condition describes a reason to leave the relationship out, and it is printed when
        // none holds. The two date tests keep those whose time overlaps the interval: joined by
        // its end, and not left before its start. With CBegysz off, kinds 47 and 48 are dropped.
        const bool jo = !(e.CBjelleg > 0 && jv.jelleg != e.CBjelleg - 1) &&
                        !(e.CBjvFajt > 0 && jv.EKHOs != e.CBjvFajt - 1) &&
                        !(mido > 0 && jvm.mido != mido) && !(jv.belep.get() > e.EVege) &&
                        !(!nincsDatum(kilep) && kilep < e.EKezd) &&
                        !(kilepettNelkul && !nincsDatum(kilep)) && !(csakAktiv && !jv.aktiv) &&
                        !(!e.CBegysz && (jv.jelleg == 47 || jv.jelleg == 48)) &&
                        !(!e.EIrsz.empty() && !jvm.mhirsz.get().starts_with(e.EIrsz)) &&
                        !(csokkent && dr.csokkszaz == 0);
        if (jo) {
            // TartozkodasiHely and AllandoLakcim are called without an argument, so the global
            // record must hold this employee, or the blank one, before they run.
            DRrek = dr;
            const std::string fo = dlFosor(futo, dr, jvm, jv, kilep);
            // The running number grows only for printed entries, so the list is numbered without
            // gaps whatever the filters drop.
            ++futo;
            ++sorok;
            if (reszletes) {
                NyomtatFile.writeln(NyKiemelBe + fo);
                NyomtatFile.write(NyKiemelKi);
                NyomtatFile.writeln(
                    " (a) " + BalLevagJobbraTolt(nevPar(dr.vez_nev3.get(), dr.ker_nev3.get()), 40) +
                    " " + BalLevagJobbraTolt(nevPar(dr.avez_nev.get(), dr.aker_nev.get()), 40));
                NyomtatFile.writeln(" (b) " + BalLevagJobbraTolt(TartozkodasiHely(), 40) + " " +
                                    BalLevagJobbraTolt(AllandoLakcim(), 40));
                NyomtatFile.writeln(" (c) " + BalraTolt(dr.tartalek38.get(), 11) + " " +
                                    JobbraTolt(dr.szulhely.get(), 20) + std::string(9, ' ') +
                                    BalraTolt(dr.szulido.get(), 10) + std::string(4, ' ') +
                                    FixpontosSzoveg(jvm.Hora, 5, 2) + " " + dlBerMod(jvm.bermod));
                NyomtatFile.writeln(" (d) " + BalraTolt(jvm.MKor.get(), 30) + std::string(11, ' ') +
                                    BalraTolt(jvm.mhirsz.get(), 4) + " " +
                                    BalLevagJobbraTolt(jvm.mhnev.get(), 20) + " ");
                const double alap = dlAlapber(a, jv, jvm);
                NyomtatFile.writeln(alap != 0 ? " (e) " + OsszegFormaz(13, 2, alap) + " Ft"
                                              : std::string(" (e) Nincs megadva"));
                sorok += 5;
            } else {
                NyomtatFile.writeln(fo);
                if (allando) {
                    NyomtatFile.writeln(std::string(10, ' ') +
                                        BalLevagJobbraTolt(AllandoLakcim(), 80));
                    ++sorok;
                }
            }
        }
        // The detailed list turns the page early, once fewer than four lines are left: with a
        // capacity of 80 it does so from 77, as 77 + 4 is more than 80. The last relationship
        // closes the page even when it was filtered out.
        if (sorok > kapacitas || (reszletes && sorok + 4 > kapacitas) ||
            i + 1 == a.jogviszonyok.size())
            dlLapVege(oldal, sorok);
    }
}

// --- the print run ------------------------------------------------------------

void DLnyomtatas(const DLertekek& e, const DLcsik& csik) {
    const std::string adat = pathJoin({adatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"});
    // The order matters: the sort takes no argument and works on JOGVMUNKfile, so the data file is
    // assigned first. FileHelyire comes after the sort so that it handles the sorted file, and
    // only then is the global file pointed to the copy that the list reads.
    JOGVMUNKfile.assign(adat);
    JOGVMUNKrendezes();
    FileHelyire(adat, true);
    JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
    try {
        NyomtatasKezdes();
        if (e.RBreszletes) {
            // The last argument is reversed: the dialog stores whether leavers are wanted, while
            // DRlistaPRN asks whether to leave them out.
            DRlistaPRN(e, e.CBmido, true, false, e.CBcsokkent, e.CBcsakAktiv, !e.CBkilepett);
        } else if (e.RBegyszeru) {
            // The question is asked only for the simple list, since the detailed one prints the
            // permanent address in its line (b) anyway.
            const bool allando = ui().ask("Állandó lakcímet nyomtassak?");
            DRlistaPRN(e, e.CBmido, false, allando, e.CBcsokkent, e.CBcsakAktiv, !e.CBkilepett);
        } else {
            DElistaPRN(e, csik);
        }
        NyomtatasVege();
    } catch (...) {
        // An error while closing is swallowed so that the exception that stopped the printing is
        // the one that reaches the caller.
        try {
            NyomtatFile.close();
        } catch (...) {
        }
        JOGVMUNKfile.assign(adat);
        throw;
    }
    // The global file must point to the data folder again after the run, on success here and on
    // failure in the handler above; otherwise later work through JOGVMUNKfile would go to the
    // copy.
    JOGVMUNKfile.assign(adat);
}

}  // namespace lbx
