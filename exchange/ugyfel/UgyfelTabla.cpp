// The customer income and working-time workbook (see UgyfelTabla.h).
#include "exchange/ugyfel/UgyfelTabla.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Szovegek.h"
#include "exchange/XLSexportErtekek.h"
#include "exchange/frame/XLSkeret.h"
#include "exchange/frame/XLStoltes.h"
#include "exchange/ugyfel/UgyfelCellak.h"
#include "platform/Paths.h"
#include "platform/Workbook.h"

namespace lbx {

namespace ugyfeltabla {

enum : int { A, B, C, D, E, F, G, H, I };

// From "Alapbér" on, the headings have to stand in the order of UgyfelPenz, since the sheets write
// money table p into column I + p. UP_SZJA is 2, so it goes to index 8 + 2 = 10, the heading
// "SZJA".
constexpr std::array<UgyfelOszlop, 16> OSZLOPOK = {{{"Nyilv. sz.", 12},
                                                    {"Dolgozó neve", 30},
                                                    {"Adóazonosító", 15},
                                                    {"Belépés", 12},
                                                    {"Kilépés", 12},
                                                    {"Munkahely neve", 30},
                                                    {"Kivett szab.", 10},
                                                    {"Betegszab", 10},
                                                    {"Alapbér", 12},
                                                    {"Egyéb járandóság", 12},
                                                    {"SZJA", 12},
                                                    {"TB járulék", 12},
                                                    {"Letiltás", 12},
                                                    {"Egyéb levonás", 12},
                                                    {"Nettó", 12},
                                                    {"Tényleges szocadó", 12}}};
constexpr int UT_UTOLSO = static_cast<int>(OSZLOPOK.size()) - 1;

// The key all the joins here use. A payroll result is found by all four numbers; where one of them
// plays no part in a match, both sides put 0 in its place.
struct Kulcs4 {
    Integer ssz, jvssz, JVMssz, hanyadik;
    bool operator==(const Kulcs4&) const = default;
};
// The casts to 32 bits keep a negative number from spreading its sign over the upper half of h.
// Multiplication binds tighter than ^, so each step mixes first and then takes in the next number.
// Equality is decided by operator==, so a collision costs only time.
struct Kulcs4Hash {
    std::size_t operator()(const Kulcs4& k) const {
        std::uint64_t h = XLSkulcs(k.ssz, k.jvssz);
        h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(k.JVMssz);
        h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(k.hanyadik);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};
template <class R>
Kulcs4 kulcs4(const R& r) {
    return {r.ssz, r.jvssz, r.JVMssz, r.hanyadik};
}

// A work record's key: employee, relationship and work-data number.
Kulcs4 munkaKulcs(Integer ssz, Integer jvssz, Integer JVMssz) { return {ssz, jvssz, JVMssz, 0}; }

// The month's base-wage rows of each result (their sum in file order).
struct Alapber {
    bool van = false;
    double osszeg = 0;
};

// T has to be the record type of the file named by tove; nothing here checks that the two belong
// together.
template <class T>
std::vector<T> haviMasolat(const char* tove, int m) {
    return protokollRekordok<T>(haviFajl(masolatEvKonyvtar(EvSzam), tove, m), IOHiba);
}

}  // namespace ugyfeltabla

// rfind with position 0 can match only at the start of the text, so this is a prefix test: "1185"
// counts through "118", while "1102" does not count.
bool UgyfelAlapberKod(const std::string& kod) {
    for (const char* e : {"1101", "1201", "1202", "118"})
        if (kod.rfind(e, 0) == 0) return true;
    return false;
}

// The record is zeroed first because the later steps add to it with +=, and the months other than
// e must stay 0 for the summing. Base and other earnings always share out brutto + kifizj: with
// 500000 + 20000, base-wage rows of 450000 and betegsz 30000, the base is 420000 and the rest
// 100000. Without base-wage rows betegsz is not subtracted either; the base is 0 and all 520000
// goes to the other earnings.
XLSXMtype UgyfelEredmeny(const BJtype& R, int e, bool vanAlapber, double alapberSorok) {
    XLSXMtype r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.ssz = R.ssz;
    r.jvssz = R.jvssz;
    r.mdssz = R.JVMssz;
    const double alapber = vanAlapber ? alapberSorok - R.betegsz : 0;
    r.penz[UP_ALAPBER][e] = alapber;
    r.penz[UP_EGYEB_JAR][e] = R.brutto + R.kifizj - alapber;
    r.penz[UP_SZJA][e] = R.szjam - R.szjakem + R.szjak - R.szjakek;
    r.penz[UP_TB][e] = R.TBjarUj - R.csalkedvjar_t;
    r.penz[UP_SZOCADO][e] = R.SzocAdo - R.SzocKedv + R.LevSzocho;
    r.penz[UP_EGYEB_LEVONAS][e] = R.nyugdd + R.egbiztd + R.MNYP + R.MEPJD + R.egyeble;
    // The bracket equals the SZJA, TB and other-deduction figures above plus LevSzocho. It takes
    // egyeble whole, so moving garnishments out of the other deductions later leaves the net pay
    // as it is.
    r.penz[UP_NETTO][e] = R.nettohoz + R.brutto + R.kifizj + R.EFOejsz + R.EFOdu + R.EFOtulm +
                          R.EFOvas + R.EFOfizun + R.EFOnapidij -
                          (R.TBjarUj + R.nyugdd + R.egbiztd - R.csalkedvjar_t + R.MNYP + R.szjam +
                           R.szjak - R.szjakem - R.szjakek + R.MEPJD + R.egyeble + R.LevSzocho);
    return r;
}

// Adds instead of setting, because one result may have several working-time records. Three
// counters together make up the leave days.
void UgyfelNapok(XLSXMtype& r, int e, const HMItype& h) {
    r.szabNap[e] += h.szamlalo[hmiSzamlalo::fizSzabadsag] + h.szamlalo[hmiSzamlalo::fnSzabadsag] +
                    h.szamlalo[hmiSzamlalo::apaSzab];
    r.betegNap[e] += h.szamlalo[hmiSzamlalo::betegszab];
}

// The sum of the two tables does not change: other deductions of 30000 and a garnishment of 12000
// become 18000 and 12000. It has to run once for each movement, after UgyfelEredmeny has set the
// other deductions.
void UgyfelLetiltas(XLSXMtype& r, int e, Double osszeg) {
    r.penz[UP_LETILTAS][e] += osszeg;
    r.penz[UP_EGYEB_LEVONAS][e] -= osszeg;
}

void UgyfelHozzaadas(XLSXMtype& r, int e, const XLSXMtype& uj) {
    r.szabNap[e] += uj.szabNap[e];
    r.betegNap[e] += uj.betegNap[e];
    // The 8 is the number of UgyfelPenz rows; another money table would need this bound and the
    // one in UgyfelTablaLapok raised.
    for (int p = 0; p < 8; ++p) r.penz[p][e] += uj.penz[p][e];
}

// Overwrites the year element with the sum of elements 0 to 11, so it may be repeated, but it has
// to follow the last month added. The generic lambda sums each day table in that table's own
// element type.
void UgyfelEvesOsszeg(XLSXMtype& r) {
    const auto osszeg = [](auto& t) {
        auto s = t[0];
        for (int j = 1; j < 12; ++j) s += t[j];
        t[XLS_EV] = s;
    };
    osszeg(r.szabNap);
    osszeg(r.betegNap);
    for (auto& sor : r.penz) {
        double s = 0;
        for (int j = 0; j < 12; ++j) s += sor[j];
        sor[XLS_EV] = s;
    }
}

// The weekly hours, FEOR code and workplace set here are what the groups are merged by afterwards,
// so this has to come before the merge. The first two appear in no column of the sheets.
void UgyfelLeiras(XLSXMtype& r, const DRtype& dr, const JVtype& jv, const JVMtype& jvm) {
    r.nev.set(DolgozoNeve(dr));
    r.adoszam.setRaw(dr.adoazon.raw());
    r.belep.setRaw(jv.belep.raw());
    r.kilep.setRaw(jv.kilep.raw());
    r.munkahely.setRaw(jvm.mhnev.raw());
    r.hetiOra = jvm.Hora;
    r.feor.setRaw(jvm.FEOR.raw());
}

std::vector<TKMtype> UgyfelMozgasok() {
    FileHelyire(szintUtvonal(Szint::C, "TARTKOTMOZG.DTA"), false);
    return protokollRekordok<TKMtype>(pathJoin({ProgramKonyvtar, CegKonyvtar, "TARTKOTMOZG.DTA"}),
                                      IOHiba);
}

// Indexes the month's base-wage rows, working times and garnishments by key, then goes through the
// payroll results once and looks up each one's share. A result with no match in an index still
// gives a record, with 0 in the figures concerned.
std::vector<XLSXMtype> UgyfelHaviRekordok(int m, const std::vector<TKMtype>& mozgasok) {
    using namespace ugyfeltabla;
    const int e = m - 1;
    const std::vector<BJtype> berj = XLShaviEredmenyek(m);
    const std::vector<JRtype> berd = haviMasolat<JRtype>("BERD", m);
    const std::vector<HMItype> hmid = haviMasolat<HMItype>("HMID", m);
    std::unordered_map<Kulcs4, Alapber, Kulcs4Hash> alapberek;
    for (const JRtype& jr : berd)
        if (UgyfelAlapberKod(jr.kod.raw())) {
            Alapber& a = alapberek[kulcs4(jr)];
            a.van = true;
            a.osszeg += jr.sz_ert;
        }
    // The pointers lead into hmid, which must stay unchanged while this map is in use.
    std::unordered_map<Kulcs4, std::vector<const HMItype*>, Kulcs4Hash> munkaidok;
    for (const HMItype& h : hmid) munkaidok[kulcs4(h)].push_back(&h);
    // The month's movements of the open year by employee, relationship and serial.
    const int ev = evSzamErtek();
    // A movement is matched without the work-data number, so the key holds 0 there, and the lookup
    // below does the same.
    std::unordered_map<Kulcs4, std::vector<Double>, Kulcs4Hash> letiltasok;
    for (const TKMtype& t : mozgasok)
        if (t.ev == ev && t.honap == m)
            letiltasok[{t.ssz, t.jvssz, 0, t.hanyadik}].push_back(t.osszeg);

    std::vector<XLSXMtype> ki;
    ki.reserve(berj.size());
    for (std::size_t i = 0; i < berj.size(); ++i) {
        // Each month fills a twelfth of the bar: with 200 results in March (e = 2), the 50th gives
        // 50 + 400 = 450 of 2400.
        csik(static_cast<std::int64_t>(i + 1) + static_cast<std::int64_t>(berj.size()) * e,
             static_cast<std::int64_t>(berj.size()) * 12);
        const BJtype& R = berj[i];
        const Kulcs4 k = kulcs4(R);
        auto ai = alapberek.find(k);
        ki.push_back(ai == alapberek.end() ? UgyfelEredmeny(R, e, false, 0)
                                           : UgyfelEredmeny(R, e, true, ai->second.osszeg));
        // This reference is valid only until the next push_back, so the days and garnishments are
        // added within the same turn of the loop.
        XLSXMtype& uj = ki.back();
        if (auto hi = munkaidok.find(k); hi != munkaidok.end())
            for (const HMItype* h : hi->second) UgyfelNapok(uj, e, *h);
        if (auto li = letiltasok.find({R.ssz, R.jvssz, 0, R.hanyadik}); li != letiltasok.end())
            for (Double osszeg : li->second) UgyfelLetiltas(uj, e, osszeg);
    }
    return ki;
}

// Builds an index for each of the three files, where try_emplace keeps the first record of a key
// and ignores later ones. A record lacking any of the three partners gets no descriptive fields at
// all, not even its name, but stays in the list with its figures.
void UgyfelLeirasok(std::vector<XLSXMtype>& munka) {
    using namespace ugyfeltabla;
    const std::vector<DRtype> dolgozok = protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
    const std::vector<JVtype> jogviszonyok = protokollRekordok<JVtype>(JOGVISZfile.path(), IOHiba);
    const std::vector<JVMtype> munkaadatok =
        protokollRekordok<JVMtype>(JOGVMUNKfile.path(), IOHiba);
    std::unordered_map<Integer, const DRtype*> dr;
    for (const DRtype& d : dolgozok) dr.try_emplace(d.ssz, &d);
    std::unordered_map<std::uint64_t, const JVtype*> jv;
    for (const JVtype& j : jogviszonyok) jv.try_emplace(XLSkulcs(j.ssz, j.jvssz), &j);
    std::unordered_map<Kulcs4, const JVMtype*, Kulcs4Hash> jvm;
    for (const JVMtype& j : munkaadatok) jvm.try_emplace(munkaKulcs(j.ssz, j.jvssz, j.JVMssz), &j);
    for (std::size_t i = 0; i < munka.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(munka.size()));
        XLSXMtype& r = munka[i];
        auto d = dr.find(r.ssz);
        auto j = jv.find(XLSkulcs(r.ssz, r.jvssz));
        auto w = jvm.find(munkaKulcs(r.ssz, r.jvssz, r.mdssz));
        if (d != dr.end() && j != jv.end() && w != jvm.end())
            UgyfelLeiras(r, *d->second, *j->second, *w->second);
    }
}

// Runs the months in order and collects each work-data group into one record. The serial is not
// part of the group key, so several results of a group within a month add up in the same element.
std::vector<XLSXMtype> UgyfelTablaGyujtes() {
    using namespace ugyfeltabla;
    const std::vector<TKMtype> mozgasok = UgyfelMozgasok();
    std::vector<XLSXMtype> munka;
    std::unordered_map<Kulcs4, std::size_t, Kulcs4Hash> hely;
    for (int m = 1; m <= 12; ++m)
        for (const XLSXMtype& uj : UgyfelHaviRekordok(m, mozgasok)) {
            // The map stores positions, not pointers, because munka moves its elements as it
            // grows. If 5/1/1 comes in January and 5/1/2 in March, they get places 0 and 1; in
            // April 5/1/1 finds place 0 again and only element 3 is added to it.
            auto [it, uja] = hely.try_emplace(munkaKulcs(uj.ssz, uj.jvssz, uj.mdssz), munka.size());
            if (uja)
                munka.push_back(uj);
            else
                UgyfelHozzaadas(munka[it->second], m - 1, uj);
        }
    for (std::size_t i = 0; i < munka.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(munka.size()));
        UgyfelEvesOsszeg(munka[i]);
    }
    UgyfelLeirasok(munka);
    return munka;
}

void UgyfelTablaLapok(Workbook& wb, const std::vector<XLSXMtype>& rekordok) {
    using namespace ugyfeltabla;
    // Sheet k shows element k - 1, so the thirteenth shows element 12, the year total.
    for (int k = 1; k <= 13; ++k) {
        // The first month uses the sheet the workbook already has.
        if (k > 1) wb.addSheet();
        wb.setSheetName(k < 13 ? Levag(EkezetTelenites(HonapNev(k))) : std::string("Összesen"));
        ugyfelFejlec(wb, OSZLOPOK);
        csik(k, 13);
        const int e = k - 1;
        for (std::size_t i = 0; i < rekordok.size(); ++i) {
            const XLSXMtype& r = rekordok[i];
            const int sor = static_cast<int>(i) + 1;
            wb.setNumber(sor, A, r.ssz);
            ugyfelSzoveg(wb, sor, B, r.nev.get());
            // The leading apostrophe is the spreadsheet mark for text, so the digits are not taken
            // as a number.
            wb.setTyped(sor, C, "'" + r.adoszam.get());
            ugyfelSzoveg(wb, sor, D, r.belep.get());
            if (r.kilep.raw() != URES_DATUM) ugyfelSzoveg(wb, sor, E, r.kilep.get());
            ugyfelSzoveg(wb, sor, F, r.munkahely.get());
            wb.setNumber(sor, G, r.szabNap[e]);
            wb.setNumber(sor, H, r.betegNap[e]);
            for (int p = 0; p < 8; ++p) wb.setNumber(sor, I + p, r.penz[p][e]);
        }
        if (k == 13)
            wb.setHorizontalAlignment(0, 0, static_cast<int>(rekordok.size()), UT_UTOLSO,
                                      Workbook::HAlign::Left);
    }
}

// The first lambda prepares the records and the second writes them, sharing rekordok by reference.
bool UgyfelTablaXLSX(const XLSexportErtekek& p) {
    std::vector<XLSXMtype> rekordok;
    return XLSexportFuttatas(
        p,
        [&] {
            // Merging and sorting work on the file, not on a list in memory, so the records have
            // to be written before them and read back after them.
            XLSmunkaIras(XLSXMUNKA, UgyfelTablaGyujtes());
            XLSXmunkaOsszevonas();
            XLSXmunkaRendezes();
            rekordok = XLSmunkaOlvasas<XLSXMtype>(XLSXMUNKA);
            return true;
        },
        [&](Workbook& wb) { UgyfelTablaLapok(wb, rekordok); });
}

}  // namespace lbx
