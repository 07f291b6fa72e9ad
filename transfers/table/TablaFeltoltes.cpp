// The month build of the transfer table (see TablaFeltoltes.h): one pass
// over the results and one over the pay-item rows give every line's month
// amount; the lines then take their derived slots and are written together.
#include "transfers/table/TablaFeltoltes.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Atsorolas.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/collect/Munkaszam.h"
#include "reports/host/RiportFutas.h"
#include "transfers/common/OlvasoMasolatok.h"
#include "transfers/table/UtalasTabla.h"

namespace lbx {

namespace {

using Osszegek = std::array<double, UTAL_SOROK + 1>;  // by line number, 0 unused

// Works out one month's amount for each line of the transfer table and builds it into the table's
// rows. haviOsszegek adds up the result records and the pay-item records, scaled by work number
// and filtered by postal code, into an array indexed by line number; honapBeepites then hands each
// row its amount, and UtalasSorSzamitas recomputes the row. TablaFeltoltes does this on the stored
// file under a lock, TablaFeltoltesSorokba on rows the caller holds, and both leave the rows alone
// when the month is out of range or a relationship is missing. UtalasEredmenyOsszeg and
// UtalasTetelElojel answer for single records from the same rules as the build, so a changed rule
// reaches both.
std::uint64_t kulcs(Integer a, Integer b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
           static_cast<std::uint32_t>(b);
}

struct Kulcs3 {
    Integer ssz, jvssz, jvmssz;
    bool operator==(const Kulcs3&) const = default;
};
struct Kulcs3Hash {
    std::size_t operator()(const Kulcs3& k) const {
        // The product may wrap around, which is harmless for a hash; equality still compares all
        // three numbers.
        return std::hash<std::uint64_t>()(kulcs(k.ssz, k.jvssz) * 31 +
                                          static_cast<std::uint32_t>(k.jvmssz));
    }
};

bool kezdete(std::string_view s, std::string_view elotag) {
    return s.size() >= elotag.size() && s.compare(0, elotag.size(), elotag) == 0;
}

// Where each pay-item code goes: the line, the sign, for whom (sole traders,
// the others) and the employment-quality test (0 any, 1 q = 0, 2 q != 0).
struct Tetel {
    int sor;
    const char* elotag;
    int elojel;
    bool ev, mas;
    int q;
};
constexpr Tetel TETELEK[] = {
    {2, "2151", 1, false, true, 0},   {4, "6102", 1, false, true, 0},
    {4, "6103", 1, false, true, 0},   {4, "6104", 1, false, true, 0},
    {4, "6105", 1, false, true, 0},   {4, "6108", 1, false, true, 0},
    {5, "3152", 1, false, true, 0},   {6, "214", 1, true, false, 0},
    {6, "3151", 1, false, true, 0},   {6, "6305", -1, false, true, 0},
    {6, "214", 1, false, true, 0},    {8, "2122", 1, true, true, 0},
    {10, "2016", 1, true, true, 1},   {10, "2017", 1, true, true, 1},
    {10, "2018", 1, true, true, 1},   {10, "2019", 1, true, true, 1},
    {11, "2011", 1, true, true, 0},   {15, "4301", -1, true, false, 0},
    {15, "4302", -1, true, false, 0}, {16, "6103", 1, true, false, 0},
    {16, "6104", 1, true, false, 0},  {16, "6105", 1, true, false, 0},
    {16, "6108", 1, true, false, 0},  {18, "4104", 1, false, true, 0},
    {19, "2016", 1, true, true, 2},   {19, "2017", 1, true, true, 2},
    {19, "2018", 1, true, true, 2},   {19, "2019", 1, true, true, 2},
};

bool tetelIlleszkedik(const Tetel& t, std::string_view kod, bool ev, int q) {
    if (!(ev ? t.ev : t.mas) || !kezdete(kod, t.elotag)) return false;
    return !((t.q == 1 && q != 0) || (t.q == 2 && q == 0));
}

// The amounts of a result by line; `van` marks the lines it has an entry for.
struct EredmenyOsszegek {
    Osszegek o{};
    std::array<bool, UTAL_SOROK + 1> van{};
    // An entry is set, not added to, so a second call for the same line would replace the first.
    // The line number is not range-checked.
    void be(int sor, double x) {
        o[sor] = x;
        van[sor] = true;
    }
};

EredmenyOsszegek eredmenyOsszegek(const BJtype& b, bool ev) {
    EredmenyOsszegek e;
    e.be(3, b.BerenKivSZJA + b.EgyesMeghatSZJA);
    e.be(7, b.euszolgd);
    e.be(9, b.kozteher);
    if (ev) {
        e.be(12, b.TBjarUj - b.csalkedvjar_t);
        e.be(13, b.nyugdd - b.cskj_nyj);
        e.be(14, b.egbiztd - b.cskj_tegb - b.cskj_pegb + b.MEPJD);
        e.be(15, b.SzocAdo - b.SzocKedv);
        e.be(16, b.szjam - b.szjakem);
    } else {
        if (b.egbiztd + b.MEPJD != 0) e.be(1, b.egbiztd - b.cskj_tegb - b.cskj_pegb + b.MEPJD);
        e.be(2, b.nyugdd - b.cskj_nyj);
        e.be(4, b.szjam - b.szjakem);
        // With a nonzero COVSzocKedv the record's own SzocAdo and SzocKedv are left out, and only
        // the two separately kept parts count.
        if (b.COVSzocKedv == 0)
            e.be(8, b.SzocAdo - b.SzocKedv + b.BerenKivSzocho + b.EgyesMeghatSzocho);
        else
            e.be(8, b.BerenKivSzocho + b.EgyesMeghatSzocho);
    }
    return e;
}

// The sources of a month with their indexes. The large files are mapped in
// the data folder itself (no copy of them is made): a rewrite puts a new file
// under the name and leaves the mapped one whole.
class Forrasok {
  public:
    explicit Forrasok(const TablaFeltoltesErtekek& p)
        : berd(haviFajl(adatEvKonyvtar(EvSzam), "BERD", p.honap)),
          berj(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", p.honap)),
          jvmk(pathJoin({adatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"})),
          jvk(pathJoin({adatEvKonyvtar(EvSzam), "JOGVISZ.DTA"})),
          p_(p) {
        const std::string mm = ketJegy(p.honap);
        letrehozHaNincs(haviFajl(adatEvKonyvtar(EvSzam), "MSZH", p.honap));
        mszh = utalasMasolatRekordok<MHSZtype>("MSZH" + mm + ".DTA");
        // The indexes hold positions in the views, and try_emplace keeps the first record when a
        // key occurs twice.
        for (std::size_t i = 0; i < jvk.size(); ++i)
            jvIndex_.try_emplace(kulcs(jvk[i].ssz, jvk[i].jvssz), i);
        for (std::size_t i = 0; i < jvmk.size(); ++i)
            jvmIndex_.try_emplace(Kulcs3{jvmk[i].ssz, jvmk[i].jvssz, jvmk[i].JVMssz}, i);
        // Shares are collected only when a work number is asked for. If several records of a
        // relationship match it, the first one gives the share.
        if (!p.munkaszam.empty())
            for (const MHSZtype& m : mszh)
                if (MunkaszamEgyezik(m.kod.raw(), fromUtf8(p.munkaszam)))
                    arany_.try_emplace(kulcs(m.ssz, m.jvssz), m.Arany / 100);
        JVMnullazas(ures_);
    }

    // Null means that the relationship is missing, which the first two passes of haviOsszegek
    // treat as fatal.
    const JVtype* jogviszony(Integer ssz, Integer jvssz) const {
        auto it = jvIndex_.find(kulcs(ssz, jvssz));
        return it == jvIndex_.end() ? nullptr : &jvk[it->second];
    }
    const JVMtype& munkaadat(Integer ssz, Integer jvssz, Integer jvmssz) const {
        auto it = jvmIndex_.find(Kulcs3{ssz, jvssz, jvmssz});
        // A missing work data record yields the shared blank one, so callers need no null test and
        // the postal code filter is applied to the blank record.
        return it == jvmIndex_.end() ? ures_ : jvmk[it->second];
    }
    // Without a work number every record counts in full; with one, a relationship that has no
    // matching record counts as 0.
    double munkaszamResz(Integer ssz, Integer jvssz) const {
        if (p_.munkaszam.empty()) return 1;
        auto it = arany_.find(kulcs(ssz, jvssz));
        return it == arany_.end() ? 0 : it->second;
    }
    bool iranyitoszamJo(const JVMtype& m) const {
        // The filter is a prefix, so "11" accepts "1117".
        return p_.iranyitoszam.empty() || kezdete(m.mhirsz.raw(), fromUtf8(p_.iranyitoszam));
    }

    RekordNezet<JRtype> berd;
    RekordNezet<BJtype> berj;
    RekordNezet<JVMtype> jvmk;
    RekordNezet<JVtype> jvk;
    std::vector<MHSZtype> mszh;

  private:
    // Only a reference is kept, so the caller's values have to outlive this object.
    const TablaFeltoltesErtekek& p_;
    std::unordered_map<std::uint64_t, std::size_t> jvIndex_;
    std::unordered_map<Kulcs3, std::size_t, Kulcs3Hash> jvmIndex_;
    std::unordered_map<std::uint64_t, double> arany_;
    JVMtype ures_{};
};

// The bar over both passes, moved when its hundredth changes.
class Csik {
  public:
    explicit Csik(std::size_t n) : n_(n) {}
    void lep() {
        ++i_;
        // With 1000 records the bar moves at the 10th (1 against 0) but not at the 11th (1 against
        // 1); the last record always moves it. A total of 0 would divide by zero, but the callers
        // step only once per counted record.
        if (i_ == n_ || i_ * 100 / n_ != (i_ - 1) * 100 / n_)
            riportCsik(static_cast<std::int64_t>(i_), static_cast<std::int64_t>(n_));
    }

  private:
    std::size_t n_, i_ = 0;
};

void hianyzoJogviszony(const char* mihez, Integer ssz, Integer jvssz) {
    ui().message(std::string("Súlyos hiba! Havi utalás lista feltöltésekor nem találom a rögzített "
                             "havi ") +
                 mihez + " adathoz tartozó jogviszonyt (" + std::to_string(ssz) + "/" +
                 std::to_string(jvssz) + ")!");
}

// The four yearly steps of the "NFA tám." support on the 3121 rows of one
// result (its relationship of kind 55, its work data with the support).
class TamogatasCsokkentes {
  public:
    TamogatasCsokkentes(const Forrasok& f, int honap) : f_(f), honap_(honap) {
        ym_ = EvSzam + "." + ketJegy(honap);
        for (std::size_t i = 0; i < f.berd.size(); ++i) {
            const JRtype& r = f.berd[i];
            // The rows are grouped once here, so that osszeg need not search all pay items for
            // each result. Four numbers are folded into 64 bits, so different records can share a
            // key.
            if (kezdete(r.kod.raw(), "3121"))
                sorok_[kulcs(r.ssz, r.jvssz) ^ (static_cast<std::uint64_t>(r.JVMssz) << 20) ^
                       (static_cast<std::uint64_t>(r.hanyadik) << 40)]
                    .push_back(i);
        }
    }

    double osszeg(const BJtype& b, const JVtype& jv, const JVMtype& m) {
        double ossz = 0;
        auto it = sorok_.find(kulcs(b.ssz, b.jvssz) ^ (static_cast<std::uint64_t>(b.JVMssz) << 20) ^
                              (static_cast<std::uint64_t>(b.hanyadik) << 40));
        if (it == sorok_.end()) return 0;
        for (std::size_t i : it->second) {
            const JRtype& r = f_.berd[i];
            // Because keys can coincide, the four numbers are compared again before a row is
            // counted.
            if (r.ssz != b.ssz || r.jvssz != b.jvssz || r.JVMssz != b.JVMssz ||
                r.hanyadik != b.hanyadik)
                continue;
            const std::string kezd = m.TamKezd.raw();
            // Without a year the steps cannot be dated; the row is reported and adds nothing to
            // the sum.
            if (Levag(resz(kezd, 0, 4)).empty()) {
                ui().message("Hibás a támogatás kezdetének beállítása " + dolgozoNeve(b.ssz) +
                             " dolgozó esetében");
                continue;
            }
            ossz += sor(r.sz_ert, kezd, jv);
        }
        return ossz;
    }

  private:
    // Gives one row's share of the support, at rates 1, 0.75, 0.5, 0.25 and then 0, each lasting a
    // year from the start date. If the rate changes within the month, the amount is split by days:
    // for 100000 in a 30-day month with n = 10 and a change from 1 to 0.75, it is 33333 + 50000 =
    // 83333.
    double sor(double szErt, const std::string& kezd, const JVtype& jv) const {
        std::string d[5];
        const int ev = szamResz(kezd, 0, 4);
        // d[1] to d[4] are the dates on which the next rate begins; d[0] stays unused.
        for (int k = 1; k <= 4; ++k)
            d[k] = DatumNoveles(std::to_string(ev + k) + resz(kezd, 4, kezd.size()), 1);
        const std::string belep = jv.belep.raw(), kilep = jv.kilep.raw();
        // p1 and p2 bound the part of the month within the relationship: the entry date or the
        // first day, and the leaving date or the last day.
        const std::string p1 = evHonap(belep) >= ym_ ? belep : ym_ + ".01";
        const std::string p2 = !uresDatum(kilep) && evHonap(kilep) <= ym_
                                   ? kilep
                                   : ym_ + "." + ketJegy(HonapNapjai(evSzamErtek(), honap_));
        // Dates are compared as text, which gives calendar order only while year, month and day
        // have fixed widths and stand in this order.
        auto benne = [&](const std::string& x) { return x >= p1 && x <= p2; };
        double r1 = 0, r2 = 0;
        std::string valt;
        // A step without a change date in the period sets only r1; one with a change date also
        // sets r2 and the date in `valt`.
        if (p2 < d[1]) r1 = 1;
        if (benne(d[1])) r1 = 1, r2 = 0.75, valt = d[1];
        if (p1 >= d[1] && p2 < d[2]) r1 = 0.75;
        if (benne(d[2])) r1 = 0.75, r2 = 0.5, valt = d[2];
        if (p1 >= d[2] && p2 < d[3]) r1 = 0.5;
        if (benne(d[3])) r1 = 0.5, r2 = 0.25, valt = d[3];
        if (p1 >= d[3] && p2 < d[4]) r1 = 0.25;
        // r2 == 0 below means that the rate does not change in the month, so the final drop to
        // nothing needs a tiny nonzero rate to reach the split. On 100000 it adds at most 0.1,
        // which rounds to 0.
        if (benne(d[4])) r1 = 0.25, r2 = 0.000001, valt = d[4];
        if (p1 >= d[4]) r1 = 0;
        if (r2 == 0) return Kerekit(0, szErt * r1);
        const double n = NapokSzama(p1, valt) - 1;
        const double l = HonapHossza(honap_);
        // Each part is rounded to whole forints by itself, so the sum may differ by one from
        // rounding the total.
        return Kerekit(0, n / l * szErt * r1) + Kerekit(0, (l - n) / l * szErt * r2);
    }

    std::string dolgozoNeve(Integer ssz) {
        // The names are read only when the first message needs one. The flag, unlike a test for an
        // empty map, also prevents reading a file without workers again.
        if (!dolgozok_) {
            dolgozok_ = true;
            for (const DRtype& d : utalasMasolatRekordok<DRtype>("DOLGADAT.DTA"))
                nevek_.try_emplace(d.ssz, Levag(DolgozoNeve(d)));
        }
        auto it = nevek_.find(ssz);
        return it == nevek_.end() ? std::string() : it->second;
    }

    const Forrasok& f_;
    int honap_;
    std::string ym_;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> sorok_;
    bool dolgozok_ = false;
    std::unordered_map<Integer, std::string> nevek_;
};

// The month amounts of every line; false on a record without relationship.
bool haviOsszegek(const TablaFeltoltesErtekek& p, Osszegek& havi) {
    // Amounts are added to `havi`, so the caller passes it zeroed. After a false return it may
    // hold partial sums and must not be used.
    Forrasok f(p);
    Csik csik(f.berj.size() + f.berd.size());
    for (const BJtype& b : f.berj) {
        csik.lep();
        const JVtype* jv = f.jogviszony(b.ssz, b.jvssz);
        // This check comes before the postal code filter, so even a record the filter would drop
        // stops the build when its relationship is missing.
        if (!jv) {
            hianyzoJogviszony("összesítő", b.ssz, b.jvssz);
            return false;
        }
        const double s = f.munkaszamResz(b.ssz, b.jvssz);
        if (!f.iranyitoszamJo(f.munkaadat(b.ssz, b.jvssz, b.JVMssz))) continue;
        const EredmenyOsszegek e = eredmenyOsszegek(b, EgyeniVallalkozo(jv->jelleg));
        for (int n = 1; n <= UTAL_SOROK; ++n)
            if (e.van[n]) havi[n] += s * e.o[n];
        if (e.van[1] && havi[1] < 0 && FejlesztoiKornyezet())
            ui().message("HIBA egbizt összesítés: " + std::to_string(b.ssz) + " " +
                         std::to_string(b.jvssz));
    }
    for (const JRtype& r : f.berd) {
        csik.lep();
        const JVtype* jv = f.jogviszony(r.ssz, r.jvssz);
        if (!jv) {
            hianyzoJogviszony("részletező", r.ssz, r.jvssz);
            return false;
        }
        const double s = f.munkaszamResz(r.ssz, r.jvssz);
        if (!f.iranyitoszamJo(f.munkaadat(r.ssz, r.jvssz, r.JVMssz))) continue;
        // The share of a pay item is rounded to two decimals before it is added; the results above
        // are added unrounded.
        const double ertek = Kerekit(2, s * r.sz_ert);
        const bool ev = EgyeniVallalkozo(jv->jelleg);
        const int q = UtalasMinosegSzam(*jv);
        const std::string kod = r.kod.raw();
        for (const Tetel& t : TETELEK)
            if (tetelIlleszkedik(t, kod, ev, q)) havi[t.sor] += t.elojel * ertek;
    }
    TamogatasCsokkentes tamogatas(f, p.honap);
    double tam = 0;
    for (const BJtype& b : f.berj) {
        // The pointer needs no test here, because the first pass has already returned false if any
        // result lacked its relationship.
        const JVtype& jv = *f.jogviszony(b.ssz, b.jvssz);
        const JVMtype& m = f.munkaadat(b.ssz, b.jvssz, b.JVMssz);
        if (jv.jelleg == 55 && m.TamNFA && f.iranyitoszamJo(m)) tam += tamogatas.osszeg(b, jv, m);
    }
    havi[7] -= tam;
    return true;
}

// The default identity where it is missing or changed: a stored line keeps
// its place and its amounts, a missing one goes last.
void alapSorok(std::vector<HTUtype>& t) {
    for (int n = 1; n <= UTAL_SOROK; ++n) {
        const HTUtype a = alapSor(n);
        HTUtype* talalt = nullptr;
        // Rows are matched by code, and the first match is used. The search starts afresh for each
        // line, because push_back may move the rows and make an earlier pointer invalid.
        for (HTUtype& r : t)
            if (r.kod.raw() == a.kod.raw()) {
                talalt = &r;
                break;
            }
        if (!talalt) {
            t.push_back(a);
        } else if (talalt->adonem == 0 || talalt->nev.raw() != a.nev.raw() ||
                   talalt->bankszla.raw() != a.bankszla.raw()) {
            talalt->kod = a.kod;
            talalt->nev = a.nev;
            talalt->bankszla = a.bankszla;
            talalt->adonem = a.adonem;
        }
    }
}

}  // namespace

namespace {
void honapBeepites(const TablaFeltoltesErtekek& p, const Osszegek& havi, std::vector<HTUtype>& t) {
    // A table of the full size is taken as it stands unless `alapra` asks for the defaults; any
    // other size has its missing lines added.
    if (t.size() != UTAL_SOROK || p.alapra) alapSorok(t);
    // The row's line number indexes the array unchecked, so it has to lie within 0 to UTAL_SOROK.
    for (HTUtype& r : t) UtalasSorSzamitas(r, p.honap, havi[sorSzama(r)]);
}
}  // namespace

bool TablaFeltoltes(const TablaFeltoltesErtekek& p) {
    if (p.honap < 1 || p.honap > HTU_HONAPOK) return false;
    Osszegek havi{};
    // The sums are finished before the table is opened, so a failure leaves the file untouched and
    // the long pass runs without the lock.
    if (!haviOsszegek(p, havi)) return false;
    UTALnyitas();
    ZarasVegen zaro(UTALfile);
    // The lock spans both the reading and the replacing, so the rows written back are based on the
    // current ones. Declared after `zaro`, it is released first.
    RecordFile::Lock zar(UTALfile);
    std::vector<HTUtype> t = UTALfile.readAll<HTUtype>();
    honapBeepites(p, havi, t);
    UTALfile.replaceAll(t);
    return true;
}

bool TablaFeltoltesSorokba(const TablaFeltoltesErtekek& p, std::vector<HTUtype>& t) {
    if (p.honap < 1 || p.honap > HTU_HONAPOK) return false;
    Osszegek havi{};
    if (!haviOsszegek(p, havi)) return false;
    honapBeepites(p, havi, t);
    return true;
}

// Gives the result's own amount without work number share or postal code filter. An invalid line
// leaves `osszeg` unchanged; a valid line without an entry sets it to 0 and returns false.
bool UtalasEredmenyOsszeg(int n, const BJtype& b, bool ev, double& osszeg) {
    if (n < 1 || n > UTAL_SOROK) return false;
    const EredmenyOsszegek e = eredmenyOsszegek(b, ev);
    osszeg = e.o[n];
    return e.van[n];
}

int UtalasTetelElojel(int n, std::string_view kod, bool ev, int q) {
    for (const Tetel& t : TETELEK)
        if (t.sor == n && tetelIlleszkedik(t, kod, ev, q)) return t.elojel;
    return 0;
}

int UtalasMinosegSzam(const JVtype& jv) {
    std::string f = resz(jv.fkod.raw(), 0, 2);
    for (char& c : f)
        if (c < '0' || c > '9') c = ' ';
    return szamResz(f, 0, f.size());
}

void UtalasSorSzamitas(HTUtype& r, int honap, double havi) {
    const int n = sorSzama(r);
    // The month's amount is replaced, not increased, so building the same month again does not
    // double it.
    ertek(r, honap, HTU_HAVI) = havi;
    double g = 0, s = 0;
    // All months are recomputed, because one changed month shifts the cumulative amounts of those
    // after it.
    for (int m = 1; m <= HTU_HONAPOK; ++m) {
        const double h = ertek(r, m, HTU_HAVI);
        g = m == 1 ? h : g + h;
        ertek(r, m, HTU_GONGYOLITETT) = g;
        if (n == 9) {
            ertek(r, m, HTU_KEREKITETT) = h / 1000;
            ertek(r, m, HTU_UTALANDO) = h / 1000;
            ertek(r, m, HTU_KEREKITES) = 0;
        } else {
            // Rounding the cumulative amount and subtracting what earlier months took keeps
            // rounding errors from piling up. With 1400 in each of two months, 1.401 gives 1, then
            // 2.801 gives 3 - 1 = 2; the second month alone rounds to 1, so its difference is 1.
            const double u = parosKerekites(g / 1000 + 0.001) - s;
            s += u;
            const double k = parosKerekites(h / 1000 + 0.001);
            ertek(r, m, HTU_UTALANDO) = u;
            ertek(r, m, HTU_KEREKITETT) = k;
            ertek(r, m, HTU_KEREKITES) = u - k;
        }
    }
    // Only the built month gets a new transferred amount; the other months keep what they have
    // stored.
    ertek(r, honap, HTU_UTALT) = esedekes(r, honap) + ertek(r, honap, HTU_REVIZIO);
    // The ratio is renewed for every month, since the loop above may have changed the amounts of
    // the other months too.
    for (int m = 1; m <= HTU_HONAPOK; ++m)
        ertek(r, m, HTU_ARANY) = arany(
            ertek(r, m, HTU_UTALT), esedekes(r, m) + ertek(r, m, HTU_REVIZIO), ARANY_NULLA_EPITO);
}

}  // namespace lbx
