// The leave card: the head (identification, children, entitlement box) and
// the list of the paid and unpaid leave periods of the year (see Kartonok.h).
#include <cmath>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/people/Szabadsag.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "masterdata/relations/Szabadsag.h"
#include "reports/cards/Kartonok.h"
#include "reports/cards/Keret.h"

namespace lbx {

namespace {

using namespace keret;

// The entitlement box above the year line, as the preview draws it.
const char* const DOBOZ[] = {
    "┌────┬──────────────────────────────────────────┬────────────────────┬────────────────────────"
    "────┐",
    "│ Év │     A fizetett szabadságnapok száma      │     Megjegyzés     │A fizetés nélküli "
    "szabadság-│",
    "│    │                                          │                    │       napok száma      "
    "    │",
    "├────┼───────────────────────────────────┬──────┼────────────────────┼──────────────┬─────────"
    "────┤",
    "│    │       Jogcím szerint              │ Össz.│                    │Jogcím szerint│         "
    "    │",
    "├────┼─────┬────┬────┬────┬────┬────┬────┤      ├────────────────────┼────┬────┬────┤         "
    "    │",
    "│    │Átho-│Alap│Kieg│    │    │    │Tan.│      │                    │    │    │    │         "
    "    │",
    "│    │ zat │    │szab│    │    │    │    │      │                    │    │    │    │         "
    "    │",
    "├────┼─────┼────┼────┼────┼────┼────┼────┤──────├────────────────────┼────┼────┼────┤         "
    "    │"};

// One horizontal piece as a named string, because Csere holds its replacement by reference.
const std::string VIZSZ = vonal(1);

// The box's drawing with the print file's line-drawing characters.
std::string keretKarakterekkel(const std::string& rajz) {
    struct Csere {
        const char* jel;
        const std::string& karakter;
    };
    const Csere cserek[] = {{"┌", BAL_FELSO}, {"┬", FELSO_T}, {"┐", JOBB_FELSO}, {"├", BAL_T},
                            {"┼", KERESZT},   {"┤", JOBB_T},  {"└", BAL_ALSO},   {"┴", ALSO_T},
                            {"┘", JOBB_ALSO}, {"│", FUGG},    {"─", VIZSZ}};
    std::string s;
    for (std::size_t i = 0; i < rajz.size();) {
        bool csere = false;
        // No sign is the beginning of another, so the order of the table does not matter and the
        // first match may end the search.
        for (const Csere& c : cserek) {
            const std::string jel = c.jel;
            if (rajz.compare(i, jel.size(), jel) == 0) {
                s += c.karakter;
                i += jel.size();
                csere = true;
                break;
            }
        }
        // A byte that starts no box sign is copied as it is. The bytes of an accented letter pass
        // through one after the other, so the letter stays whole.
        if (!csere) s += rajz[i++];
    }
    return s;
}

// The column widths of the box's lower part.
const int OSZLOPOK[] = {4, 5, 4, 4, 4, 4, 4, 4, 6, 20, 4, 4, 4, 13};

// The yearly figures that the head and the year row share. D is the number of days of the year
// covered by the relationship and keeps 365 when neither date cuts into the year; B20 is the
// 20-day base for those days, Y the rounded result of EvesSzabadsag and N the count of children
// with a name.
struct Jogosultsag {
    int D = 365;
    Double B20 = 20;
    Double Y = 0;
    int N = 0;
};

// Works out the entitlement from JVrek. If D comes out as 184, for instance, B20 becomes 184 / 365
// * 20 = 10.08, rounded to 10.
Jogosultsag jogosultsag() {
    Jogosultsag j;
    // This call comes first because it reloads SZABrek, from which the children are counted below
    // and the rest of the head is printed.
    j.Y = parosKerekites(EvesSzabadsag(JVrek.TVhataly));
    const std::string evEleje = EvSzam + ".01.01", evVege = EvSzam + ".12.31";
    const std::string belep = JVrek.belep.get(), kilep = JVrek.kilep.get();
    const bool vanKilep = !uresDatum(kilep);
    // The dates are compared as text, which works because year, month and day stand in this order
    // at fixed width. An empty leaving date must be excluded first, or it could pass for an early
    // one.
    if (belep > evEleje || (vanKilep && kilep < evVege)) {
        j.D = IdoszakNapjai(belep > evEleje ? belep : evEleje,
                            vanKilep && kilep < evVege ? kilep : evVege);
        j.B20 = Kerekit(0, j.D / 365.0 * 20);
    }
    // Filled name slots are counted wherever they stand, so a gap between two children does no
    // harm.
    for (const auto& nev : SZABrek.GYnv)
        if (!nev.empty()) ++j.N;
    return j;
}

std::string ket(Double x, int w) { return FixpontosSzoveg(x, w, 0); }

// Prints the year row, six blank rows and the bottom edge of the box. However the correction is
// split below, alap + kieg stays Y + egyeb + apas, so with the opening days the row adds up to
// ossz.
void evSor(const Jogosultsag& j) {
    const Double egyeb = SZABrek.kieg, apas = SZABrek.ApasKieg;
    Double alap = j.B20, kieg = j.Y - j.B20 + egyeb + apas;
    // The setting matters only for a negative correction. With Y = 25, B20 = 20, egyeb = -5 and
    // apas = 0 the base and extra columns show 20 and 0 by default, 15 and 5 under setting 1, and
    // 16 and 4 under setting 2.
    if (egyeb < 0) {
        const long beallitas = std::lround(CONFIGrek.szabkorrkiir);
        if (beallitas == 1) {
            alap = j.B20 + egyeb + apas;
            kieg = j.Y - j.B20;
        } else if (beallitas == 2) {
            // The base bears its proportional part of the correction, here -5 * 20 / 25 = -4, and
            // the extra leave takes the remainder. The test for zero avoids a division by zero.
            const Double r = j.Y == 0 ? 0 : Kerekit(0, egyeb * j.B20 / j.Y);
            alap = j.B20 + r;
            kieg = j.Y - j.B20 + egyeb + apas - r;
        }
    }
    const Double ossz = egyeb + j.Y + apas + SZABrek.nyito;
    // The pieces between the vertical lines must keep the widths of OSZLOPOK, or the row slips out
    // of line with the drawing above and the blank rows below.
    std::string s = FUGG + EvSzam + FUGG + BalraTolt(std::to_string(SZABrek.nyito), 4) + " " +
                    FUGG + " " + ket(alap, 2) + " " + FUGG + " " + ket(kieg, 2) + " " + FUGG + " " +
                    " 0 ";
    for (int i = 0; i < 3; ++i) s += FUGG + "  0 ";
    s += FUGG + " " + ket(ossz, 3) + "  " + FUGG + std::string(20, ' ') + FUGG;
    for (int i = 0; i < 3; ++i) s += "  0 " + FUGG;
    NyomtatFile.writeln(s + std::string(13, ' ') + FUGG);

    // Both rows are built from OSZLOPOK. The widths add up to 84, and the 15 frame characters make
    // the 99 cells of the drawn box.
    std::string ures = FUGG, also = BAL_ALSO;
    for (std::size_t i = 0; i < std::size(OSZLOPOK); ++i) {
        const bool utolso = i + 1 == std::size(OSZLOPOK);
        ures += std::string(OSZLOPOK[i], ' ') + FUGG;
        also += vonal(OSZLOPOK[i]) + (utolso ? JOBB_ALSO : ALSO_T);
    }
    for (int i = 0; i < 6; ++i) NyomtatFile.writeln(ures);
    NyomtatFile.writeln(also);
}

// i is a slot of the name and birth date arrays; SzabKartonFejlec passes 0 to 9. An empty slot
// still prints its labels.
std::string gyermek(int i) {
    return "Neve:  " + BalraTolt(SZABrek.GYnv[i].get(), 20) + " Szül. " +
           BalraTolt(SZABrek.GYns[i].get(), 10);
}

}  // namespace

void SzabKartonFejlec() {
    // The entitlement has to be worked out before the printing starts, since the lines below use
    // the SZABrek that it reloads.
    const Jogosultsag j = jogosultsag();
    NyomtFejlec();
    NyomtatFile.writeln(NySzelesBe + "SZABADSÁGNYILVÁNTARTÁS" + NySzelesKi);
    NyomtatFile.writeln();
    NyomtatFile.writeln();
    NyomtatFile.writeln("A munkavállaló neve      : " + DolgozoNeve());
    NyomtatFile.writeln("Azonosító száma          : " + std::to_string(DRrek.ssz));
    NyomtatFile.writeln("Munkahelye (irányítószám): " + JVMrek.mhnev.get() + " (" +
                        BalraTolt(JVMrek.mhirsz.get(), 4) + ")");
    NyomtatFile.writeln("Beosztása  (FEOR)        : " + JVMrek.MKor.get() + " (" +
                        BalraTolt(JVMrek.FEOR.get(), 4) + ")");
    NyomtatFile.writeln("Munkaviszonyának kezdete : " + JVrek.belep.get() +
                        " belépés ideje: " + JVrek.belep.get());
    const std::string okt = Levag(DRrek.okt_azon.get());
    // The line is left out when there is no identifier, which moves the rest of the card up by one
    // line.
    if (!okt.empty()) NyomtatFile.writeln("Oktatási azonosító       : " + okt);
    NyomtatFile.writeln();
    // Ten days are added when ApasKieg is exactly 5 and kieg at least 5. They are not reduced for
    // a part year, while GYkieg is: 4 days with D = 184 give 4 * 184 / 365 = 2.02.
    const int t10 = SZABrek.ApasKieg == 5 && SZABrek.kieg >= 5 ? 10 : 0;
    NyomtatFile.writeln("Eltartott gyermekek      : " + std::to_string(j.N) +
                        "  Gyermekekre tekintettel kieg.szabadság: " +
                        OsszegFormaz(2, 0, SZABrek.GYkieg * j.D / 365.0 + t10));
    // This pitch stays in force after the head; SzabKartonNyomt returns to NyPica at the end of
    // the card.
    NyomtatFile.writeln(NyElite);
    // Ten child slots, two to a line, are printed whether filled or not, so the number of children
    // does not shift the box.
    for (int i = 0; i < 10; i += 2) {
        NyomtatFile.writeln(gyermek(i) + "         " + gyermek(i + 1));
        NyomtatFile.writeln();
    }
    if (SZABrek.megvaltott != 0)
        NyomtatFile.writeln("Szabadságmegváltásként kifizetett napok száma: " +
                            std::to_string(SZABrek.megvaltott) + " nap");
    if (SZABrek.kivettszab != 0)
        NyomtatFile.writeln("Korábban kivett szabadság napok száma: " +
                            std::to_string(SZABrek.kivettszab) + " nap");
    if (SZABrek.megvaltott != 0 || SZABrek.kivettszab != 0) NyomtatFile.writeln();
    for (const char* rajz : DOBOZ) NyomtatFile.writeln(keretKarakterekkel(rajz));
    evSor(j);
}

void SzabKartonNyomt() {
    // Also reloads SZABrek through the entitlement.
    SzabKartonFejlec();
    const int ev = evSzamErtek();
    NyomtatFile.writeln();
    // The line pieces and the four years add up to 104 cells, the width of the rules below.
    NyomtatFile.writeln(vonal(8) + " " + "  " + EvSzam + "  " + " " + vonal(17) + " " + "  " +
                        std::to_string(ev + 1) + "  " + " " + vonal(15) + " " + "  " +
                        std::to_string(ev + 2) + "  " + " " + vonal(16) + " " + "  " +
                        std::to_string(ev + 3) + "  " + " " + vonal(8));
    // The first block is 26 characters wide and the others 25 plus a vertical line, which gives 26
    // + 3 * 26 = 104.
    const char* const fej[3][2] = {{"  tól-ig    Fizetett Fiz. ", " tól-ig    Fizetett Fiz. "},
                                   {"                 T   nélk ", "                T   nélk "},
                                   {"            nap nap  nap  ", "           nap nap  nap  "}};
    for (const auto& f : fej) {
        std::string s = f[0];
        for (int i = 0; i < 3; ++i) s += FUGG + f[1];
        NyomtatFile.writeln(s);
    }
    NyomtatFile.writeln(vonal(104));

    std::vector<KIESOtype> idoszakok;
    {
        // Closes the file at the end of this block, once the periods are in memory.
        ZarasVegen zaras(KIESOMUNfile);
        KIESOMUNnyitas();
        idoszakok = KIESOMUNfile.readAll<KIESOtype>();
    }
    int sorok = 0, fizetett = 0, fizetetlen = 0;
    for (const KIESOtype& k : idoszakok) {
        // Periods with other codes are neither listed nor summed. Code 3 goes to the unpaid
        // column, codes 2 and 32 to the paid one.
        if (k.kod != 2 && k.kod != 32 && k.kod != 3) continue;
        const std::string tol = k.tol.get(), ig = k.ig.get();
        const int napok = IdoszakNapjai(tol, ig);
        const int fiz = k.kod == 3 ? 0 : napok, fn = k.kod == 3 ? napok : 0;
        fizetett += fiz;
        fizetetlen += fn;
        NyomtatFile.writeln(resz(tol, 5, 5) + "-" + resz(ig, 5, 5) + " " +
                            BalraTolt(std::to_string(fiz), 3) + " " + BalraTolt("0", 3) + " " +
                            BalraTolt(std::to_string(fn), 4));
        ++sorok;
    }
    // Fills the list up to twelve rows so that the footer keeps its place; a longer list pushes it
    // down.
    for (; sorok < 12; ++sorok) NyomtatFile.writeln();
    NyomtatFile.writeln(vonal(104));
    std::string ossz = "Összesen:   " + BalraTolt(std::to_string(fizetett), 3) + " " +
                       BalraTolt("0", 3) + " " + BalraTolt(std::to_string(fizetetlen), 4);
    // The blocks of the three later years get zero totals, as their rows stay blank.
    for (int i = 0; i < 3; ++i) ossz += std::string(14, ' ') + "  0" + " " + "  0" + " " + "   0";
    NyomtatFile.writeln(ossz);
    NyomtatFile.write(NyPica + NyLapdobas);
}

}  // namespace lbx
