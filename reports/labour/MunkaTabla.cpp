// The labour table (see MunkaTabla.h).
#include "reports/labour/MunkaTabla.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/legal/Jogcimek.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/JarulekAlap.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/MunkaidoTablaKozos.h"
#include "reports/labour/MunkaugyiHonapok.h"

namespace lbx::munkatabla {

namespace {

// The rule's width without the margin, equal to a full table row from mtSor: an 18-character label
// and 13 cells, each a space and 9 characters, so 18 + 13 * 10 = 148.
constexpr int MT_SZABALY = 148;

// The multiplication between the fields makes their order count, so keys 1/2/3 and 3/2/1 are mixed
// differently. The casts to 32 bits keep a negative number from filling the upper half of the
// hash, and the last shift folds high bits into the low ones.
struct mtKulcsHash {
    std::size_t operator()(const RJVTMUNKAtype& k) const {
        std::uint64_t h = static_cast<std::uint32_t>(k.ssz);
        h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(k.jvssz);
        h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(k.JVMssz);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};
// Must compare the same three fields as mtKulcsHash, since keys that are equal here have to hash
// alike. RJVTMUNKAtype has no comparison of its own.
struct mtKulcsEgyenlo {
    bool operator()(const RJVTMUNKAtype& a, const RJVTMUNKAtype& b) const {
        return a.ssz == b.ssz && a.jvssz == b.jvssz && a.JVMssz == b.JVMssz;
    }
};
template <class V>
using mtKulcsTabla = std::unordered_map<RJVTMUNKAtype, V, mtKulcsHash, mtKulcsEgyenlo>;

// Takes the key from a record that carries the three numbers, whether a result, a working-time, a
// pay-item or a work data record. The braces fill RJVTMUNKAtype by position, so the order here has
// to follow the struct.
template <class R>
RJVTMUNKAtype mtKulcs(const R& r) {
    return {r.ssz, r.jvssz, r.JVMssz};
}

// Adds one day to a day row. A day without hours of its own counts with the daily hours of the
// work data: with NapiOra 8, an ora of 0 adds 8 and an ora of 6 adds 6. The work data must
// therefore be in the record before any day is added.
void mtNapHozzaadas(JVTMUNKAtype& r, int sor, int c, double ora) {
    r.nap[sor][c][0] += 1;
    r.nap[sor][c][1] += ora != 0 ? ora : r.NapiOra;
}

template <class T>
void mtMunkafajlIras(const std::string& ut, const std::vector<T>& rekordok) {
    // The record size comes from the element type, so the struct's packed layout is the file's
    // layout.
    RecordFile f(sizeof(T));
    f.setWorkFile(true);
    f.assign(ut);
    // Declared after f, so it is destroyed first, while the file object still exists.
    ZarasVegen z(f);
    f.replaceAll(rekordok);
}

// A code that is negative or beyond the list gives an empty text, so an unexpected value in a
// record prints as a blank field instead of reading outside the list.
std::string mtLista(const char* const* lista, std::size_t n, Integer i) {
    return i >= 0 && static_cast<std::size_t>(i) < n ? lista[i] : "";
}

std::string mtSzabaly(const std::string& margo) { return margo + std::string(MT_SZABALY, '\x1b'); }

// Width 0 adds no padding, because days and hours are first joined with a slash and only the
// joined text is padded to the cell.
std::string mtEgesz(double x) { return FixpontosSzoveg(x, 0, 0); }

// The label cut or padded to 18, then the 13 cells.
template <class F>
std::string mtSor(const std::string& cim, F&& cella) {
    // The cut is made on UTF-8 characters, as the accented letters of the labels take more than
    // one byte.
    std::string s = JobbraTolt(utf8Substr(cim, 0, 18), 18);
    for (int c = 0; c < MT_OSZLOPOK; ++c) s += " " + cella(c);
    return s;
}

// Describes one printable row: its label, which table of the record it reads, the row index in
// that table, and whether it appears even when its total is zero.
struct mtNyomtSor {
    const char* cim;
    bool nap;  // a day row (else an amount row)
    int sor;
    // When false, the row is left out if its total column is zero.
    bool mindig;
};
// The order here is the printing order. The amount rows MT_TAVOLDIJ and MT_TAPPENZ are collected
// into the record but have no entry, so they stay off the list. The entries for MT_BRUTTO and
// MT_LEDOLGOZOTT are unconditional, which gives each record at least two table rows.
constexpr mtNyomtSor MT_NYOMTATOTT[] = {
    {"A) Bruttó jövedelem", false, MT_BRUTTO, true},
    {"A) Betegszab.díjazás", false, MT_BETEGSZ, false},
    {"A) Fiz.szab.díjazása", false, MT_FIZSZAB, false},
    {"A) Nyugd.bizt.alap", false, MT_NYUGDALAP, false},
    {"A) Jutalom, prémium", false, MT_JUTALOM, false},
    {"A) Szoc.költségek", false, MT_SZOCKTSG, false},
    {"B) Ledolgozott idő", true, MT_LEDOLGOZOTT, true},
    {"B) Betegszabadság", true, MT_BETEGSZABADSAG, false},
    {"B) Fiz.szabadság", true, MT_FIZSZABADSAG, false},
    {"B) Bizt.ban tölt.", true, MT_BIZTOSITAS, false},
    {"B) Fiz.távollét", true, MT_FIZTAVOLLET, false},
    {"B) Fiz.nélk.szab.", true, MT_FIZNELKULI, false},
    {"B) FN távollét ", true, MT_FNTAVOLLET, false},
    {"B) Táppénz", true, MT_TAPPENZNAP, false},
    {"B) Fiz.ünnep", true, MT_FIZUNNEP, false},
    {"B) Kieső idő", true, MT_KIESO, false},
};

// The printed rows of a record, in order.
std::vector<std::string> mtTablaSorok(const JVTMUNKAtype& r) {
    std::vector<std::string> sorok;
    // Index 12, the total column. The tests below read it, so munkaTablaOsszesen must have run on
    // the record; otherwise the optional rows would drop out.
    const int o = MT_OSZLOPOK - 1;
    for (const mtNyomtSor& s : MT_NYOMTATOTT) {
        if (s.nap) {
            // The days decide, not the hours.
            if (!s.mindig && r.nap[s.sor][o][0] == 0) continue;
            sorok.push_back(mtSor(s.cim, [&](int c) {
                return BalraTolt(mtEgesz(r.nap[s.sor][c][0]) + "/" + mtEgesz(r.nap[s.sor][c][1]),
                                 9);
            }));
        } else {
            if (!s.mindig && r.osszeg[s.sor][o] == 0) continue;
            sorok.push_back(
                mtSor(s.cim, [&](int c) { return OsszegFormaz(9, 0, r.osszeg[s.sor][c]); }));
        }
    }
    // Overtime lies in an array of its own, outside the two row tables, so it is handled after the
    // loop; it too is printed only with a non-zero total.
    if (r.tulora[o] != 0)
        sorok.push_back(
            mtSor("B) Túlórák", [&](int c) { return BalraTolt(mtEgesz(r.tulora[c]), 9); }));
    return sorok;
}

std::string mtOrak(const JVTMUNKAtype& r) {
    return FixpontosSzoveg(r.Hora, 5, 1) + " " + FixpontosSzoveg(r.NapiOra, 5, 2);
}

// The record's two heading lines.
std::string mtElsoSor(const JVTMUNKAtype& r) {
    std::string s = BalraTolt(std::to_string(r.ssz), 4) + " " +
                    BalLevagJobbraTolt(r.nev.get(), 28) + " " +
                    BalraTolt(std::to_string(r.jvssz), 4) + " ";
    // For simplified employment the dates of the relationship and of the work data are replaced by
    // spaces; the work data number is still printed.
    if (r.jelleg != MT_EFO_JELLEG) {
        for (const auto* d : {&r.belep, &r.kilep, &r.JVkezd, &r.JVvege})
            s += BalraTolt(d->get(), 10) + " ";
        s += BalraTolt(std::to_string(r.JVMssz), 3) + " " + BalraTolt(r.ErvKezd.get(), 10) + " " +
             BalraTolt(r.ErvVege.get(), 10);
    } else {
        s += std::string(43, ' ') + BalraTolt(std::to_string(r.JVMssz), 3) + " " +
             std::string(21, ' ');
    }
    return s + " " + BalraTolt(r.FEOR.get(), 8) + " " + BalLevagJobbraTolt(r.MKor.get(), 30);
}

std::string mtMasodikSor(const JVTMUNKAtype& r) {
    // jelleg is used as an index into the list, so it is checked against both ends first.
    const std::string jelleg =
        r.jelleg >= 0 && r.jelleg < JOGVISZONY_JELLEG_DB ? JOGVISZONY_JELLEGEK[r.jelleg].nev : "";
    const std::string fmod = mtLista(fmodLista.data(), fmodLista.size(), r.fmod);
    // The two layouts have equal width. The 65 characters of the other branch cover 34 + 1 + 30
    // here, and its 61 cover 40 + 1 + 20, so the hours land in the same place.
    if (r.jelleg != MT_EFO_JELLEG)
        return BalLevagJobbraTolt(jelleg, 34) + " " +
               BalLevagJobbraTolt(mtLista(EKHOS_LISTA, 2, r.EKHOs), 30) + " " +
               BalLevagJobbraTolt(fmod, 8) + " " +
               BalLevagJobbraTolt(mtLista(midoLista.data(), midoLista.size(), r.mido), 40) + " " +
               BalLevagJobbraTolt(mtLista(bermodLista.data(), bermodLista.size(), r.bermod), 20) +
               " " + mtOrak(r);
    return BalLevagJobbraTolt(jelleg, 65) + " " + BalLevagJobbraTolt(fmod, 8) + " " +
           BalLevagJobbraTolt(mtLista(vegzIgenyLista.data(), vegzIgenyLista.size(), r.vegzIgeny),
                              61) +
           " " + mtOrak(r);
}

}  // namespace

// The folder is worked out from EvSzam at each call, so collecting and printing must happen with
// the same year open.
std::string rjvtmunkaUtvonal() { return pathJoin({masolatEvKonyvtar(EvSzam), "rjvtmunka.dta"}); }
std::string jvtmunkaUtvonal() { return pathJoin({masolatEvKonyvtar(EvSzam), "jvtmunka.dta"}); }

// For ssz 12, jvssz 1 and JVMssz 3 the key is 000120000100003. The padding makes text order agree
// with numeric order for numbers of up to five digits.
std::string MunkaTablaKulcs(const RJVTMUNKAtype& k) {
    return NullaTolt(std::to_string(k.ssz), 5) + NullaTolt(std::to_string(k.jvssz), 5) +
           NullaTolt(std::to_string(k.JVMssz), 5);
}

void MunkaTablaRendezes(std::vector<RJVTMUNKAtype>& kulcsok) {
    quicksortRendezes(kulcsok, [](const RJVTMUNKAtype& k) { return MunkaTablaKulcs(k); });
}

JVTMUNKAtype munkaTablaRekord(const RJVTMUNKAtype& k) {
    // The empty braces zero the tables, which the later steps rely on because they only add to
    // them.
    JVTMUNKAtype r{};
    r.ssz = k.ssz;
    r.jvssz = k.jvssz;
    r.JVMssz = k.JVMssz;
    return r;
}

void munkaTablaDolgozo(JVTMUNKAtype& r, const DRtype& dr) {
    r.nev.set(DolgozoNeve(dr));
    r.allamp.setRaw(dr.allamp.raw());
    r.kulfoldi = dr.kulfoldi;
    r.kulf_all.setRaw(dr.kulf_all.raw());
}

// Has to come before munkaTablaEredmeny, which chooses its branch by the jelleg copied here.
void munkaTablaJogviszony(JVTMUNKAtype& r, const JVtype& jv) {
    r.belep = jv.belep;
    r.kilep = jv.kilep;
    r.JVkezd = jv.JVkezd;
    r.JVvege = jv.JVvege;
    r.jelleg = jv.jelleg;
    r.EKHOs = jv.EKHOs;
}

// Besides the printed fields this supplies NapiOra, the fallback for days without hours, and
// bermod, which decides whether paid holidays are counted. Both are needed before results and
// working time are added.
void munkaTablaMunkaadat(JVTMUNKAtype& r, const JVMtype& jvm) {
    r.FEOR = jvm.FEOR;
    r.ErvKezd = jvm.ErvKezd;
    r.ErvVege = jvm.ErvVege;
    r.MKor.set(Levag(jvm.MKor.get()));
    r.vegzIgeny = jvm.vegzIgeny;
    r.fmod = jvm.fmod;
    r.mido = jvm.mido;
    r.NapiOra = jvm.NapiOra;
    r.Hora = jvm.Hora;
    r.bermod = jvm.bermod;
}

// Adds one payroll result to its month. Several results of the same key and month add up, since
// nothing here overwrites.
void munkaTablaEredmeny(JVTMUNKAtype& r, const BJtype& bj, int honap) {
    // Months 1 to 12 become columns 0 to 11; column 12 is left to munkaTablaOsszesen.
    const int c = honap - 1;
    if (r.jelleg != MT_EFO_JELLEG) {
        r.osszeg[MT_BRUTTO][c] += bj.brutto;
        r.osszeg[MT_TAVOLDIJ][c] += bj.tavoldij;
        r.osszeg[MT_BETEGSZ][c] += bj.betegsz;
        r.osszeg[MT_TAPPENZ][c] += bj.tappenz;
        r.osszeg[MT_NYUGDALAP][c] += nyugdijAlap(bj);
        return;
    }
    // Simplified employment takes its gross from kifizj and fills no other amount row here.
    r.osszeg[MT_BRUTTO][c] += bj.kifizj;
    // Both end days count, hence the + 1: from day 5 to day 7 is 3 days, and at 8 hours a day that
    // adds 24 hours.
    const double napok = szamResz(bj.efvege.raw(), 0, 2) - szamResz(bj.efkezd.raw(), 0, 2) + 1;
    // The hours on the result come first, then the daily hours of the work data.
    const double napiOra = bj.EFOora != 0 ? bj.EFOora : r.NapiOra;
    r.nap[MT_LEDOLGOZOTT][c][0] += napok;
    r.nap[MT_LEDOLGOZOTT][c][1] += napok * napiOra;
}

// Walks the 42 day slots of the record. A day with a non-zero code is added to either
// MT_BIZTOSITAS or MT_KIESO and, for codes with a row of their own, to that row too. With NapiOra
// 8, a code 6 day without hours adds 1 day and 8 hours to both MT_BIZTOSITAS and
// MT_BETEGSZABADSAG.
void munkaTablaMunkaido(JVTMUNKAtype& r, const HMItype& h, int honap) {
    const int c = honap - 1;
    for (int k = 0; k < 42; ++k) {
        const Integer kod = h.nap[k].kod;
        const double ora = h.ora[k].ora;
        // Codes 3, 7, 10 and those from 12 up go to the lost-time row; the other non-zero codes go
        // to the insured row.
        const bool kieso = kod == 3 || kod == 7 || kod == 10 || kod >= 12;
        if (kod != 0 && !kieso)
            mtNapHozzaadas(r, MT_BIZTOSITAS, c, ora);
        else if (kod != 0)
            mtNapHozzaadas(r, MT_KIESO, c, ora);
        switch (kod) {
            case 1:
                mtNapHozzaadas(r, MT_LEDOLGOZOTT, c, ora);
                break;
            case 2:
                mtNapHozzaadas(r, MT_FIZSZABADSAG, c, ora);
                // Adds the month's MT_TAVOLDIJ amount once per leave day: with 20000 there, three
                // such days give 60000. The month's results must already be in the record, or this
                // would add zero.
                r.osszeg[MT_FIZSZAB][c] += r.osszeg[MT_TAVOLDIJ][c];
                break;
            case 3:
                mtNapHozzaadas(r, MT_FIZNELKULI, c, ora);
                break;
            case 4:
                mtNapHozzaadas(r, MT_FIZTAVOLLET, c, ora);
                break;
            case 5:
                mtNapHozzaadas(r, MT_FNTAVOLLET, c, ora);
                break;
            case 6:
                mtNapHozzaadas(r, MT_BETEGSZABADSAG, c, ora);
                break;
            case 7:
                mtNapHozzaadas(r, MT_TAPPENZNAP, c, ora);
                break;
            case 8:
                // With bermod 0, monthly salary, the holiday gets no row of its own, though it has
                // already been counted in MT_BIZTOSITAS above.
                if (r.bermod != 0) mtNapHozzaadas(r, MT_FIZUNNEP, c, ora);
                break;
            // The remaining codes have no row of their own and appear only in the insured or
            // lost-time row.
            default:
                break;
        }
    }
}

// The three tests are independent, so an item whose code satisfies more than one is added to each
// matching row. Overtime sums the quantity szorzo, the other two the value sz_ert.
void munkaTablaTetel(JVTMUNKAtype& r, const JRtype& jr, int honap) {
    const int c = honap - 1;
    const std::string kod = jr.kod.get();
    if (MunkaTablaJogcim1191(kod)) r.tulora[c] += jr.szorzo;
    if (MunkaTablaJogcim9999(kod)) r.osszeg[MT_SZOCKTSG][c] += jr.sz_ert;
    if (MunkaTablaJogcim1143(kod)) r.osszeg[MT_JUTALOM][c] += jr.sz_ert;
}

void munkaTablaOsszesen(JVTMUNKAtype& r) {
    const int o = MT_OSZLOPOK - 1;
    // Sums the twelve months into the total cell, clearing it first so that a repeated call does
    // not double it. lepes is the distance between neighbouring months: 1 in the plain rows, 2 in
    // nap, where days and hours alternate, so the total of the days sits at offset 24 from the
    // row's start.
    auto osszeg = [o](double* sor, int lepes) {
        sor[o * lepes] = 0;
        for (int c = 0; c < o; ++c) sor[o * lepes] += sor[c * lepes];
    };
    for (int s = 0; s < MT_SOROK; ++s) {
        // MT_TAVOLDIJ is multiplied by days in munkaTablaMunkaido rather than being an amount to
        // sum, so its total stays zero.
        if (s != MT_TAVOLDIJ) osszeg(r.osszeg[s], 1);
        osszeg(&r.nap[s][0][0], 2);
        osszeg(&r.nap[s][0][1], 2);
    }
    osszeg(r.tulora, 1);
}

void munkaTablaMasolatok() {
    const std::string y = adatEvKonyvtar(EvSzam);
    for (const char* nev : {"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"})
        FileHelyire(pathJoin({y, nev}), false);
    munkaugyiHonapokElokeszitese(1, 12, {"BERJ", "BERD", "HMID"});
}

// Loads the master records into lookup maps, then goes through the twelve months, adding results,
// working time and pay items to one record per key. At the end the keys that had a result are
// sorted, their records totalled, and both work files written in that order.
void TablaGyujtes(const std::function<void(int)>& csik) {
    // Must come first, as everything below reads from the copy folder.
    munkaTablaMasolatok();
    const std::string p = masolatEvKonyvtar(EvSzam);
    // The maps below hold pointers into these three vectors, so the vectors must stay unchanged
    // until the collection ends.
    const auto drk = protokollRekordok<DRtype>(pathJoin({p, "DOLGADAT.DTA"}), IOHiba);
    const auto jvk = protokollRekordok<JVtype>(pathJoin({p, "JOGVISZ.DTA"}), IOHiba);
    const auto jvmk = protokollRekordok<JVMtype>(pathJoin({p, "JOGVMUNK.DTA"}), IOHiba);
    // The last master record of a key supplies the fields, as a walk storing
    // every match would leave them.
    std::unordered_map<Integer, const DRtype*> dolgozo;
    for (const DRtype& d : drk) dolgozo[d.ssz] = &d;
    std::unordered_map<std::uint64_t, const JVtype*> jogviszony;
    for (const JVtype& j : jvk) jogviszony[tablaKulcs(j.ssz, j.jvssz)] = &j;
    mtKulcsTabla<const JVMtype*> munkaadat;
    for (const JVMtype& m : jvmk) munkaadat[mtKulcs(m)] = &m;

    // Every key met in a month file gathers its tables; only the keys of the
    // results are written.
    std::vector<JVTMUNKAtype> rekordok;
    // Holds positions rather than pointers, because rekordok moves its elements when it grows.
    mtKulcsTabla<std::size_t> hely;
    // Finds the record of a key or creates it with its descriptive fields. A missing master record
    // leaves its fields zero or empty. The reference returned is valid only until the next call
    // that adds a record.
    auto rekord = [&](const RJVTMUNKAtype& k) -> JVTMUNKAtype& {
        auto [it, uj] = hely.try_emplace(k, rekordok.size());
        if (uj) {
            JVTMUNKAtype r = munkaTablaRekord(k);
            if (auto d = dolgozo.find(k.ssz); d != dolgozo.end()) munkaTablaDolgozo(r, *d->second);
            if (auto j = jogviszony.find(tablaKulcs(k.ssz, k.jvssz)); j != jogviszony.end())
                munkaTablaJogviszony(r, *j->second);
            if (auto m = munkaadat.find(k); m != munkaadat.end())
                munkaTablaMunkaadat(r, *m->second);
            rekordok.push_back(r);
        }
        return rekordok[it->second];
    };
    std::vector<RJVTMUNKAtype> kulcsok;
    std::unordered_set<RJVTMUNKAtype, mtKulcsHash, mtKulcsEgyenlo> gyujtott;
    // Within a month the results come before the working time, because leave pay is worked out
    // from the MT_TAVOLDIJ amount they bring.
    for (int m = 1; m <= 12; ++m) {
        for (const BJtype& b : haviMasolat<BJtype>("BERJ", m)) {
            if (b.ssz < 1) continue;
            // insert reports true only at the first meeting, so a key with results in several
            // months is listed once.
            if (gyujtott.insert(mtKulcs(b)).second) kulcsok.push_back(mtKulcs(b));
            munkaTablaEredmeny(rekord(mtKulcs(b)), b, m);
        }
        for (const HMItype& h : haviMasolat<HMItype>("HMID", m)) {
            if (h.ssz < 1) continue;
            JVTMUNKAtype& r = rekord(mtKulcs(h));
            // Simplified employment already got its worked days from the results; adding the
            // working time as well would count them twice.
            if (r.jelleg != MT_EFO_JELLEG) munkaTablaMunkaido(r, h, m);
        }
        for (const JRtype& j : haviMasolat<JRtype>("BERD", m))
            if (j.ssz >= 1) munkaTablaTetel(rekord(mtKulcs(j)), j, m);
        if (csik) csik(static_cast<int>(std::lround(100.0 * m / 12)));
    }
    MunkaTablaRendezes(kulcsok);
    std::vector<JVTMUNKAtype> ki;
    ki.reserve(kulcsok.size());
    for (const RJVTMUNKAtype& k : kulcsok) {
        // at cannot fail here: each listed key went through rekord when its result was added.
        // Copying in key order keeps the two files parallel, record by record.
        ki.push_back(rekordok[hely.at(k)]);
        munkaTablaOsszesen(ki.back());
    }
    mtMunkafajlIras(rjvtmunkaUtvonal(), kulcsok);
    mtMunkafajlIras(jvtmunkaUtvonal(), ki);
    // Puts the bar back to the start after the 100 reached in month 12.
    if (csik) csik(0);
}

void MunkaTablaFejlec(int& /*oldal*/, int& sorok, const std::string& margo) {
    NyomtFejlec();
    NyomtatFile.writeln(NyPica);
    NyomtatFile.writeln();
    NyomtatFile.writeln(NyElite + margo + NyKiemelBe +
                        "SSz. Dolgozó neve                 Jogv Belépés    Kilépés    Érvényes "
                        "kezdet-vége  JVM Érvényes kezdete-vége FEOR-kód Munkakör" +
                        NyKiemelKi);
    NyomtatFile.writeln(margo +
                        "Foglalkoztatás jellege             Jogviszony fajta               "
                        "Fogl.mód Munkaidő / EFO-nál szakképzettség        Bérelszámolás módja  "
                        "H.óra N.óra");
    // The label before it takes 20 characters and the first month 8, so Január ends at position
    // 28, where the first cell of a table row ends too (18 + 1 + 9).
    const char* honapok =
        "  Január   Február   Március   Április     Május    Június    Július Augusztus "
        "Szeptember  Október  November  December  Összesen";
    NyomtatFile.writeln(margo + "A) Kifizetés jogcíme" + honapok);
    NyomtatFile.writeln(margo + "B) Munkaidő nap/óra " + honapok);
    NyomtatFile.writeln(mtSzabaly(margo));
    // Matches the seven writeln calls above; a line added to the header has to be added here, or
    // pages would run too long.
    sorok += 7;
}

// Closes the page with a rule and a form feed and resets the line counter. With tovabb the next
// header is printed at once and leaves sorok at 7; without it sorok stays 0, which tells
// NormalFekvo that no page is open.
void MunkaTablaLapdobas(int& oldal, int& sorok, const std::string& margo, bool tovabb) {
    NyomtatFile.writeln(mtSzabaly(margo));
    NyomtatFile.write(NyPica);
    NyomtatFile.write(NyLapdobas);
    ++oldal;
    sorok = 0;
    if (tovabb) MunkaTablaFejlec(oldal, sorok, margo);
}

void NormalFekvo() {
    RiportFutas futas(true);
    const std::vector<JVTMUNKAtype> rekordok =
        protokollRekordok<JVTMUNKAtype>(jvtmunkaUtvonal(), IOHiba);
    int oldal = 1;
    int sorok = 0;
    const std::string margo(3, ' ');
    for (std::size_t i = 0; i < rekordok.size(); ++i) {
        const JVTMUNKAtype& r = rekordok[i];
        const bool kovetkezik = i + 1 < rekordok.size();
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(rekordok.size()));
        // True for the first record only, since later page ends with more to print bring their own
        // header.
        if (sorok == 0) MunkaTablaFejlec(oldal, sorok, margo);
        const std::vector<std::string> tabla = mtTablaSorok(r);
        NyomtatFile.writeln(margo + NyKiemelBe + mtElsoSor(r) + NyKiemelKi);
        NyomtatFile.writeln(margo + mtMasodikSor(r));
        sorok += 2;
        // The counter may go from 49 to 51 here, as two lines were added. The next header is
        // requested unconditionally because table rows always follow the heading lines.
        if (sorok > MT_LAPSOR) MunkaTablaLapdobas(oldal, sorok, margo, true);
        for (std::size_t s = 0; s < tabla.size(); ++s) {
            NyomtatFile.writeln(margo + tabla[s]);
            ++sorok;
            // The page ends once its 51st line is written. A new header follows only if this
            // record has more rows or another record comes, so the list does not finish on an
            // empty page.
            if (sorok > MT_LAPSOR)
                MunkaTablaLapdobas(oldal, sorok, margo, kovetkezik || s + 1 < tabla.size());
        }
        // A page the last row has just ended is not ended again.
        if (sorok > MT_LAPSOR || (!kovetkezik && sorok > 0))
            MunkaTablaLapdobas(oldal, sorok, margo, kovetkezik);
    }
    futas.vege();
}

// The work files are rebuilt on each run, so the list is printed from fresh data. A list type
// other than 0 builds the files and prints nothing.
void MunkaTablaFuttatas(const MunkaTablaErtekek& e, const std::function<void(int)>& csik) {
    TablaGyujtes(csik);
    if (e.CBlistafajta == 0) NormalFekvo();
}

}  // namespace lbx::munkatabla
