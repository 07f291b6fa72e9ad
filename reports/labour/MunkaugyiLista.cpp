// The detailed labour list (see MunkaugyiLista.h).
#include "reports/labour/MunkaugyiLista.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/MunkaidoTablaKozos.h"
#include "reports/labour/MunkaugyiHonapok.h"

namespace lbx::munkaugyi {

namespace {

// Prints the year's relationships category by category, with figures summed over a run of months.
// ReszletezoNyomt refreshes the read copies first, reszletezoOsszegek then gathers the month files
// into a map by relationship, and reszletezoNyomtatas calls Lista for each category in turn with
// the same masters and figures. Page number, line counter and grand total pass by reference from
// one category to the next, so a category may start in the middle of a page. A line counter of 0
// means that a page header is due.
constexpr int MU_SZABALY = 141;
const std::string MU_MARGO(4, ' ');

constexpr const char* MU_CIMEK[MU_KATEGORIAK] = {
    "Teljes munkaidős, fizikai foglalkozású",
    "Teljes munkaidős, szellemi foglalkozású",
    "Részmunkaidős, 60 óránál több, fizikai foglalkozású",
    "Részmunkaidős, 60 óránál több, szellemi foglalkozású",
    "Részmunkaidős, 60 óránál kevesebb",
    "Állományba nem tartozó",
    "Egyéb foglalkoztatott",
};

// These kinds belong to category 7 whatever their hours. None of them may also appear in
// muAllomanyonKivul, or a relationship could meet rules 6 and 7 together and be counted twice.
bool muKizart(Integer j) {
    return j == 6 || j == 1 || j == 7 || j == 22 || j == 23 || j == 24 || j == 52 || j == 53;
}
bool muAllomanyonKivul(Integer j) { return j == 47 || j == 48 || j == 28; }

// An empty prefix matches every text, which is how a blank postal code or cost centre filter lets
// everything through.
bool muKezdodik(const std::string& s, const std::string& elotag) {
    return s.compare(0, elotag.size(), elotag) == 0;
}

std::string muHonap(int i) { return i >= 0 && i <= 12 ? HONAP_VALASZTO[i] : ""; }

// `kozte` fills the citizenship column between hours and overtime: 9 characters in a
// relationship's line, 9 blanks in a totals line, so the overtime figures stay under each other.
std::string muSzamok(const ReszletezoOsszegek& o, const std::string& kozte) {
    return OsszegFormaz(12, 0, o.E) + " " + OsszegFormaz(12, 0, o.O) + " " +
           OsszegFormaz(12, 0, o.B) + " " + OsszegFormaz(10, 2, o.H) + kozte +
           OsszegFormaz(7, 1, o.T);
}

void muHozzaad(ReszletezoOsszegek& a, const ReszletezoOsszegek& b) {
    a.E += b.E;
    a.O += b.O;
    a.B += b.B;
    a.H += b.H;
    a.T += b.T;
}

// A field equal to URES_DATUM counts as no cost centre: it prints blank and fails any cost centre
// filter that is not empty.
std::string muKoltseghely(const JVMtype& m) {
    const std::string k = m.ktsghely.get();
    return k == URES_DATUM ? std::string() : k;
}

}  // namespace

MunkaugyiErtekek MunkaugyiAlapertekek() {
    MunkaugyiErtekek e;
    const int ho = szamResz(MaiDatum, 5, 2);
    // A date without a month of 1-12 falls back to 1 as January does, so the dialog does not open
    // on the 0 prompt.
    e.CBkezdHo = ho > 1 && ho <= 12 ? ho - 1 : 1;
    e.CBvegeHo = e.CBkezdHo;
    e.EDatum = MaiDatum;
    return e;
}

// Apart from kinds 16 and 19, a relationship meets exactly one of the rules 1-7, so the category
// totals can be added up without counting anyone twice. Kind 28 with part-time work and Hora 10
// meets rule 6; with Hora 20 it meets 3 or 4, by fmod.
bool KategoriaSzabaly(int c, Integer jelleg, const JVMtype& jvm) {
    if (jelleg == 16 || jelleg == 19) return false;
    const bool teljes = jvm.mido == 1;
    const bool szellemi = jvm.fmod == 1;
    // Exactly 15 still counts as few hours. The value matters only for part-time work, since rules
    // 1, 2 and 7 do not look at it.
    const bool keves = jvm.Hora <= 15;
    const bool kizart = muKizart(jelleg);
    switch (c) {
        case 1:
            return teljes && !szellemi && !kizart;
        case 2:
            return teljes && szellemi && !kizart;
        case 3:
            return !teljes && !keves && !szellemi && !kizart;
        case 4:
            return !teljes && !keves && szellemi && !kizart;
        // The kinds outside the staff are counted under category 6 alone, so the
        // grand total holds them once.
        case 5:
            return !teljes && keves && !kizart && !muAllomanyonKivul(jelleg);
        case 6:
            return !teljes && keves && muAllomanyonKivul(jelleg);
        case 7:
            return kizart;
        default:
            return false;
    }
}

// A gross of 300000 with betegsz 20000 and tappenz 10000 adds 270000 to E, and the same 270000 to
// B when modszer is not 0.
void reszletezoEredmeny(ReszletezoOsszegek& o, const BJtype& b) {
    const double kereset = b.brutto - b.betegsz - b.tappenz;
    o.E += kereset;
    if (b.modszer != 0) o.B += kereset;
}

// The code beginnings tested exclude each other, so a row takes at most one branch.
void reszletezoTetel(ReszletezoOsszegek& o, const BJtype& b, const JRtype& jr) {
    const std::string kod = jr.kod.get();
    if (muKezdodik(kod, "85")) o.O += jr.sz_ert;
    if (muKezdodik(kod, "1153") || muKezdodik(kod, "1154")) {
        o.E -= jr.sz_ert;
        // With any other modszer reszletezoEredmeny has already put the result's whole pay into B,
        // so the row is not added there again.
        if (b.modszer == 0) o.B += jr.sz_ert;
    }
    if (muKezdodik(kod, "1156")) o.E -= jr.sz_ert;
    // Overtime grows by the row's szorzo; the amount only decides whether the row counts.
    if (muKezdodik(kod, "1191") && jr.sz_ert != 0) o.T += jr.szorzo;
}

void reszletezoOrak(ReszletezoOsszegek& o, const HMItype& h) {
    for (int k = 0; k < 42; ++k)
        if (h.nap[k].nap != 0 && h.nap[k].kod < 10) o.H += h.ora[k].ora;
}

// Must run before reszletezoOsszegek and munkaugyiTorzs, which read the copies refreshed here.
void reszletezoMasolatok(const MunkaugyiErtekek& e) {
    munkaugyiHonapokElokeszitese(e.CBkezdHo, e.CBvegeHo, {"BERJ", "BERD", "HMID"});
    const std::string y = adatEvKonyvtar(EvSzam);
    for (const char* nev : {"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"})
        FileHelyire(pathJoin({y, nev}), true);
}

ReszletezoForras reszletezoOsszegek(const MunkaugyiErtekek& e) {
    // The returned function shares ownership of this map, so the figures outlive this call and
    // every copy of the function sees the same ones.
    auto osszegek = std::make_shared<std::unordered_map<std::uint64_t, ReszletezoOsszegek>>();
    for (int m = e.CBkezdHo; m <= e.CBvegeHo; ++m) {
        const std::vector<HMItype> hmik = haviMasolat<HMItype>("HMID", m);
        const std::vector<BJtype> bjk = haviMasolat<BJtype>("BERJ", m);
        const std::vector<JRtype> jrk = haviMasolat<JRtype>("BERD", m);
        // By employee, relationship and serial, in file order.
        auto kulcs = [](Integer ssz, Integer jvssz, Integer hanyadik) {
            // The separators keep keys apart: 1, 23, 1 gives "1/23/1" and 12, 3, 1 gives "12/3/1".
            return std::to_string(ssz) + "/" + std::to_string(jvssz) + "/" +
                   std::to_string(hanyadik);
        };
        // Both indexes hold pointers into this month's vectors, so they are rebuilt for each month
        // and those vectors must not change meanwhile.
        std::unordered_map<std::string, std::vector<const BJtype*>> eredmeny;
        for (const BJtype& b : bjk) eredmeny[kulcs(b.ssz, b.jvssz, b.hanyadik)].push_back(&b);
        std::unordered_map<std::string, std::vector<const JRtype*>> tetel;
        for (const JRtype& j : jrk) tetel[kulcs(j.ssz, j.jvssz, j.hanyadik)].push_back(&j);
        for (const HMItype& h : hmik) {
            const std::string k = kulcs(h.ssz, h.jvssz, h.hanyadik);
            auto be = eredmeny.find(k);
            // A working-time record without a payroll result adds nothing, not even its hours.
            if (be == eredmeny.end()) continue;
            auto te = tetel.find(k);
            // This key leaves out the serial, so all serials and months of a relationship add up
            // in one entry.
            ReszletezoOsszegek& o = (*osszegek)[tablaKulcs(h.ssz, h.jvssz)];
            for (const BJtype* b : be->second) {
                reszletezoEredmeny(o, *b);
                if (te != tetel.end())
                    for (const JRtype* j : te->second) reszletezoTetel(o, *b, *j);
                reszletezoOrak(o, h);
            }
        }
    }
    return [osszegek](const JVtype& jv) {
        auto it = osszegek->find(tablaKulcs(jv.ssz, jv.jvssz));
        // A relationship without figures gets zeros, so it can still have its line in the list.
        return it == osszegek->end() ? ReszletezoOsszegek{} : it->second;
    };
}

void MunkaugyiFejlec(const MunkaugyiErtekek& e, int oldal, int& sorok, int kategoria) {
    if (sorok == 0) {
        NyomtFejlec();
        NyomtatFile.writeln(NyElite + MU_MARGO + NyPica + "Dátum: " + e.EDatum + NyKiemelBe +
                            Kozepre(" Részletes munkaügyi jelentés " + EvSzam + ". " +
                                        muHonap(e.CBkezdHo) + " - " + muHonap(e.CBvegeHo),
                                    86) +
                            NyKiemelKi + " Oldal: " + BalraTolt(std::to_string(oldal), 2));
        if (!e.EIRSZ.empty())
            NyomtatFile.writeln(NyElite + MU_MARGO + NyPica +
                                Kozepre("Szűkítve " + e.EIRSZ + " irányítószámra", 120));
        // The column header and the list lines stay in elite from here until Lista returns to pica
        // before the form feed.
        NyomtatFile.writeln(NyElite);
        NyomtatFile.writeln(MU_MARGO +
                            "SSz. JV Dolgozó neve                         Ktsg.hely  FEOR     "
                            "Össz.kereset Egyéb jöved. Jut.,prémium Ledolg.óra Államp.  Túlóra "
                            "Belépés");
        NyomtatFile.writeln(MU_MARGO + std::string(MU_SZABALY, '\x1b'));
        sorok += 6;
    }
    // `kategoria` indexes the titles unchecked and must be 1-7.
    NyomtatFile.writeln(MU_MARGO + NyKiemelBe + MU_CIMEK[kategoria - 1] + NyKiemelKi);
    sorok += 4;
}

MunkaugyiTorzs munkaugyiTorzs() {
    const std::string p = masolatEvKonyvtar(EvSzam);
    MunkaugyiTorzs t;
    t.jogviszonyok = protokollRekordok<JVtype>(pathJoin({p, "JOGVISZ.DTA"}), IOHiba);
    t.dolgozok = protokollRekordok<DRtype>(pathJoin({p, "DOLGADAT.DTA"}), IOHiba);
    // The first record of a number wins. The pointers lead into t.dolgozok, so that vector must
    // not grow afterwards, and a copied MunkaugyiTorzs would still point into the original.
    for (const DRtype& d : t.dolgozok) t.dolgozo.try_emplace(d.ssz, &d);
    for (const JVMtype& m : protokollRekordok<JVMtype>(pathJoin({p, "JOGVMUNK.DTA"}), IOHiba))
        t.munkaadatok[m.ssz].push_back(m);
    return t;
}

void Lista(const MunkaugyiErtekek& e, int& oldal, int& sorok, ReszletezoOsszegek& osszes,
           int utolso, int kategoria, const MunkaugyiTorzs& t, const ReszletezoForras& forras) {
    RiportFutas* futas = RiportFutas::aktualis();
    const std::vector<JVtype>& jogviszonyok = t.jogviszonyok;
    // Stands in for an employee without work data, so `sajat` can be a reference in both cases.
    const std::vector<JVMtype> nincs;
    const std::string irsz = Levag(e.EIRSZ), ktsg = Levag(e.EKtsgHely);
    // Day 31 is used for every month, so closing month 6 gives a date ending in ".06.31".
    const std::string datum = EvSzam + "." + ketJegy(e.CBvegeHo) + ".31";
    const double lapsor = RiportFutas::lapKapacitas(Betumeret::Pica);
    ReszletezoOsszegek kat;
    MunkaugyiFejlec(e, oldal, sorok, kategoria);
    for (std::size_t i = 0; i < jogviszonyok.size(); ++i) {
        const JVtype& jv = jogviszonyok[i];
        JVrek = jv;
        if (futas) futas->csik(static_cast<std::int64_t>(i + 1), jogviszonyok.size());
        auto mt = t.munkaadatok.find(jv.ssz);
        const std::vector<JVMtype>& sajat = mt == t.munkaadatok.end() ? nincs : mt->second;
        const JVMtype jvm = JVMdatumra(sajat.data(), sajat.size(), jv, datum);
        const std::string koltseghely = muKoltseghely(jvm);
        // After a page break the header waits for the next relationship, so the break that ends
        // the list leaves no page holding only a header.
        if (sorok == 0) MunkaugyiFejlec(e, oldal, sorok, kategoria);
        auto dr = t.dolgozo.find(jv.ssz);
        // A relationship whose employee has no record gets no line and is missing from the totals
        // too.
        if (KategoriaSzabaly(kategoria, jv.jelleg, jvm) && muKezdodik(jvm.mhirsz.get(), irsz) &&
            muKezdodik(koltseghely, ktsg) && dr != t.dolgozo.end()) {
            // DolgozoNeve() takes no employee and the citizenship is read from DRrek, so the
            // global has to be set before the line is built.
            DRrek = *dr->second;
            const ReszletezoOsszegek o = forras(jv);
            NyomtatFile.writeln(
                MU_MARGO + BalraTolt(std::to_string(jv.ssz), 4) + " " +
                BalraTolt(std::to_string(jv.jvssz), 2) + " " +
                BalLevagJobbraTolt(DolgozoNeve(), 36) + " " + BalraTolt(koltseghely, 10) + " " +
                BalraTolt(jvm.FEOR.get(), 8) + " " +
                muSzamok(o, " " + BalraTolt(utf8Substr(DRrek.allamp.get(), 0, 2), 7) + " ") + " " +
                jv.belep.get());
            ++sorok;
            muHozzaad(kat, o);
        }
        const bool vege = i + 1 == jogviszonyok.size();
        // `kat` is not cleared at a page break: a full page ends with the category's running total
        // so far, and the last one is its whole total.
        if (sorok > lapsor || vege) {
            NyomtatFile.writeln(MU_MARGO + std::string(MU_SZABALY, '\x1b'));
            NyomtatFile.writeln(MU_MARGO + JobbraTolt("Összesen: ", 65) +
                                muSzamok(kat, std::string(9, ' ')));
            sorok += 2;
            if (vege) {
                // Added only at the category's end, because the totals printed at earlier page
                // ends are already part of `kat`.
                muHozzaad(osszes, kat);
                if (kategoria == utolso)
                    NyomtatFile.writeln(MU_MARGO +
                                        JobbraTolt("Időszaki adatok mindösszesen: ", 65) +
                                        muSzamok(osszes, std::string(9, ' ')));
            }
            // The two totals lines are counted by now: with room for 60 lines, a category ending
            // at 59 reaches 61 and breaks the page. Otherwise the next category goes on below on
            // the same page.
            if (sorok > lapsor || (vege && kategoria == utolso)) {
                NyomtatFile.write(NyPica);
                NyomtatFile.write(NyLapdobas);
                sorok = 0;
                ++oldal;
            }
        }
    }
}

void reszletezoNyomtatas(const MunkaugyiErtekek& e, const ReszletezoForras& forras,
                         const std::function<void(int)>& csik) {
    RiportFutas futas(true);
    const MunkaugyiTorzs t = munkaugyiTorzs();
    int oldal = 1;
    int sorok = 0;
    ReszletezoOsszegek osszes;
    for (int c = 1; c <= MU_KATEGORIAK; ++c) {
        Lista(e, oldal, sorok, osszes, MU_KATEGORIAK, c, t, forras);
        // The callback may be empty. It gets the position after each category and 0 once the run
        // is closed.
        if (csik) csik(futas.csikAllas());
    }
    futas.vege();
    if (csik) csik(0);
}

void ReszletezoNyomt(const MunkaugyiErtekek& e, const std::function<void(int)>& csik) {
    // A refused month stops everything before any copy is refreshed, and a refused opening month
    // leaves the closing one unchecked.
    if (HonapNullaTiltas(e.CBkezdHo) || HonapNullaTiltas(e.CBvegeHo)) return;
    reszletezoMasolatok(e);
    // The figures are complete before the print run starts, since the argument is evaluated before
    // the call.
    reszletezoNyomtatas(e, reszletezoOsszegek(e), csik);
}

}  // namespace lbx::munkaugyi
