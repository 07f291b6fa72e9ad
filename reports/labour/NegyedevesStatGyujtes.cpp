// The collection of the headcount and earnings statistics (see
// NegyedevesStat.h).
#include <cstring>
#include <string>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "reports/collect/Masolat.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/HaviStatKozos.h"
#include "reports/labour/MunkaidoTablaKozos.h"
#include "reports/labour/NegyedevesStat.h"

namespace lbx {

namespace {

using K = MunkaugyiKategoria;

// A relationship's money of one month.
struct NsPenz {
    // The fields b, c and d belong to columns 1, 2 and 3 of a table row. Column 0 is the headcount
    // and is filled separately, after the month loop.
    double b = 0, c = 0, d = 0;
};

// Leaves sor[0] alone, because the headcount comes from the day sums and not from money.
void nsPenzHozza(std::array<double, 4>& sor, const NsPenz& p) {
    sor[1] += p.b;
    sor[2] += p.c;
    sor[3] += p.d;
}

// Rounds to two decimals by scaling with 100: 100 person-days over 31 calendar days give 3.2258,
// then 323, then 3.23. With zero days the sum is returned unchanged, which avoids a division by
// zero.
double nsAtlag(double osszeg, int napok) {
    return napok != 0 ? parosKerekites(osszeg / napok * 100) / 100 : osszeg;
}

// Pass 1: the pay-item rows of month m the relationships keep.
std::vector<JRtype> nsMegtartottSorok(const EvesStatErtekek& e, NegyedevesForras& f,
                                      RiportFutas& futas) {
    std::vector<JRtype> munka;
    const std::int64_t n = f.tetelSzama();
    JVMtype ures;
    // A blank record stands in for work data that is not found, so such a row still goes through
    // the tests below instead of being dropped at once.
    std::memset(static_cast<void*>(&ures), 0, sizeof ures);
    JVMnullazas(ures);
    for (std::int64_t i = 0; i < n; ++i) {
        const JRtype& r = f.tetel(i);
        futas.csik(i + 1, n);
        const JVtype* jv = f.jogviszonya(r.ssz, r.jvssz);
        // Without the relationship there is no jelleg to judge the row by, so the row is reported
        // and skipped. Missing work data is treated more mildly below.
        if (!jv) {
            ui().message("Súlyos hiba! Nem találom " + std::to_string(r.ssz) + " ssz. dolgozó / " +
                         std::to_string(r.jvssz) + " jogviszonyát!");
            continue;
        }
        const Integer jelleg = jv->jelleg;
        const JVMtype* jvm = f.munkaadata(r.ssz, r.jvssz, r.JVMssz);
        if (!jvm) {
            ui().message("HIBA! Nem tudom betolteni a jogviszony kiegészítő adatot!");
            jvm = &ures;
        }
        const HMItype* h = f.munkaideje(letszamKulcs(r));
        // A row with no monthly working-time record is kept here. It drops out just when the
        // record exists, does not count towards the headcount and CBkiesoTilt is off. The day
        // counting in negyedevesStatGyujtes is stricter and skips a result that has no such
        // record.
        if (h && !e.CBkiesoTilt && !LetszambaSzamit(*h)) continue;
        if (munkaugyiKihagyott(jelleg, jvm->mido, true)) continue;
        // The postal code must match in full, and it is taken from the work data the pay item
        // itself refers to. The second pass tests the year-end work data instead, so a
        // relationship that changed workplace can pass one test and fail the other.
        if (!e.EIrsz.empty() && jvm->mhirsz.get() != e.EIrsz) continue;
        munka.push_back(r);
    }
    return munka;
}

// The prefix adjustments of a kept row.
void nsSorHatasa(const JRtype& r, bool egyedi, NsPenz& p, double& tulora) {
    // No prefix tested below is the beginning of another, so a row triggers at most one of these
    // branches.
    const std::string kod = r.kod.get();
    if (kodKezdet(kod, "85")) p.c += r.sz_ert;
    // Overtime is gathered in hours, so szorzo is added here and not the amount sz_ert.
    if (kodKezdet(kod, "1191")) tulora += r.szorzo;
    // Moves the amount between columns: a row of 5000 lowers b by 5000 and raises c by 5000,
    // leaving their sum as it was.
    if (kodKezdet(kod, "122")) {
        p.b -= r.sz_ert;
        p.c += r.sz_ert;
    }
    if (kodKezdet(kod, "1258")) p.b -= r.sz_ert;
    // For an individual result the caller has already put the whole gross into d, so adding these
    // rows as well would count them twice.
    if (!egyedi && (kodKezdet(kod, "1153") || kodKezdet(kod, "1154"))) p.d += r.sz_ert;
    if (kodKezdet(kod, "1156")) p.b -= r.sz_ert;
}

// The person-day sums of one period (before the averaging).
struct NsNapok {
    // Indexed like the rows of the result table. The sums run over the whole period and are
    // divided by its calendar days at the end.
    std::array<double, NS_SOROK> napok{};
};

}  // namespace

// Loads the tables that do not change from month to month. The maps hold positions in the vectors,
// so the vectors must not be reordered or shortened afterwards. With duplicate keys try_emplace
// keeps the first record.
NegyedevesAdatok::NegyedevesAdatok() {
    dolgozok_ = masolatRekordok<DRtype>("DOLGADAT.DTA");
    jogviszonyok_ = masolatRekordok<JVtype>("JOGVISZ.DTA");
    munkaadatok_ = masolatRekordok<JVMtype>("JOGVMUNK.DTA");
    for (std::size_t i = 0; i < dolgozok_.size(); ++i) dolgozo_.try_emplace(dolgozok_[i].ssz, i);
    for (std::size_t i = 0; i < jogviszonyok_.size(); ++i)
        jogviszony_.try_emplace({jogviszonyok_[i].ssz, jogviszonyok_[i].jvssz, 0, 0}, i);
    for (std::size_t i = 0; i < munkaadatok_.size(); ++i) {
        const JVMtype& m = munkaadatok_[i];
        munkaadat_.try_emplace({m.ssz, m.jvssz, m.JVMssz, 0}, i);
        // A person's work data is copied into one contiguous vector because JVMdatumra takes a
        // pointer and a length.
        dolgozoMunkaadatai_[m.ssz].push_back(m);
    }
}

const DRtype* NegyedevesAdatok::dolgozoja(Integer ssz) {
    auto it = dolgozo_.find(ssz);
    return it == dolgozo_.end() ? nullptr : &dolgozok_[it->second];
}

// The reference date is the last day of the year whichever period is being reported, so a
// first-quarter run also classifies people by their work data at year end.
JVMtype NegyedevesAdatok::evVegiMunkaadat(const JVtype& jv) {
    const std::string vege = EvSzam + ".12.31";
    auto it = dolgozoMunkaadatai_.find(jv.ssz);
    if (it == dolgozoMunkaadatai_.end()) return JVMdatumra(nullptr, 0, jv, vege);
    return JVMdatumra(it->second.data(), it->second.size(), jv, vege);
}

// Replaces the tables of the previous month, so pointers obtained from munkaideje and references
// from tetel must not be kept across this call. The two maps are cleared because their positions
// refer to the old vectors.
void NegyedevesAdatok::honap(int m) {
    tetelek_ = haviMasolat<JRtype>("BERD", m);
    eredmenyek_ = haviMasolat<BJtype>("BERJ", m);
    munkaidok_ = haviMasolat<HMItype>("HMID", m);
    munkaido_.clear();
    eredmeny_.clear();
    for (std::size_t i = 0; i < munkaidok_.size(); ++i)
        munkaido_.try_emplace(letszamKulcs(munkaidok_[i]), i);
    // A relationship may have several results in a month, so their positions are collected in file
    // order instead of keeping just the first.
    for (std::size_t i = 0; i < eredmenyek_.size(); ++i)
        eredmeny_[{eredmenyek_[i].ssz, eredmenyek_[i].jvssz, 0, 0}].push_back(i);
}

const JVtype* NegyedevesAdatok::jogviszonya(Integer ssz, Integer jvssz) {
    auto it = jogviszony_.find({ssz, jvssz, 0, 0});
    return it == jogviszony_.end() ? nullptr : &jogviszonyok_[it->second];
}

const JVMtype* NegyedevesAdatok::munkaadata(Integer ssz, Integer jvssz, Integer JVMssz) {
    auto it = munkaadat_.find({ssz, jvssz, JVMssz, 0});
    return it == munkaadat_.end() ? nullptr : &munkaadatok_[it->second];
}

const HMItype* NegyedevesAdatok::munkaideje(const LetszamKulcs& k) {
    auto it = munkaido_.find(k);
    return it == munkaido_.end() ? nullptr : &munkaidok_[it->second];
}

// Clears ki first, so the caller can reuse one buffer, and a relationship without results leaves
// it empty.
void NegyedevesAdatok::eredmenyei(Integer ssz, Integer jvssz, std::vector<BJtype>& ki) {
    ki.clear();
    if (auto it = eredmeny_.find({ssz, jvssz, 0, 0}); it != eredmeny_.end())
        for (std::size_t i : it->second) ki.push_back(eredmenyek_[i]);
}

// Period codes: 0 is the whole year, 1-4 are quarters and 5-16 are single months. Code 3 gives
// months 7 to 9, and code 16 gives month 12. For other codes the result is false and the two
// outputs stay untouched.
bool negyedevesHonapok(int idoszak, int& elso, int& utolso) {
    if (idoszak == 0) {
        elso = 1;
        utolso = 12;
    } else if (idoszak >= 1 && idoszak <= 4) {
        elso = idoszak * 3 - 2;
        utolso = idoszak * 3;
    } else if (idoszak >= 5 && idoszak <= 16) {
        elso = utolso = idoszak - 4;
    } else {
        return false;
    }
    return true;
}

// Does no range check of its own: whatever is not 0-4 is taken as a month code, so the period
// should have passed negyedevesHonapok first.
std::string negyedevesCimke(int idoszak) {
    if (idoszak == 0) return "egész év";
    if (idoszak >= 1 && idoszak <= 4) return EVES_STAT_IDOSZAKOK[idoszak];
    return HonapNev(idoszak - 4);
}

void negyedevesHonapElokeszites(int m) {
    const std::string y = adatEvKonyvtar(EvSzam);
    // MSZHfile must be assigned before MSZHnyitas opens it, and it is closed again before
    // FileHelyire is called for the same path.
    MSZHfile.assign(haviFajl(y, "MSZH", m));
    MSZHnyitas();
    MSZHfile.close();
    for (const char* tove : {"BERD", "MSZH", "BERJ", "HMID"})
        FileHelyire(haviFajl(y, tove, m), false);
}

// Works month by month in two passes: the first selects pay items, the second walks the
// relationships and adds their money, days and hours. Averages, totals and the conversion to
// thousands follow once the last month is in, and their order matters.
NegyedevesStatEredmeny negyedevesStatGyujtes(int elso, int utolso, const EvesStatErtekek& e,
                                             NegyedevesForras& f, RiportFutas& futas) {
    NegyedevesStatEredmeny r;
    auto& t = r.tabla;
    NsNapok nn;
    std::vector<BJtype> eredmenyek;
    const std::vector<JVtype>& jogviszonyok = f.jogviszonyok();
    for (int m = elso; m <= utolso; ++m) {
        f.honap(m);
        const std::vector<JRtype> munka = nsMegtartottSorok(e, f, futas);
        std::unordered_map<LetszamKulcs, std::vector<std::size_t>, LetszamKulcsHash> sorai;
        // Groups the kept rows by key, so the second pass finds the items of a result without
        // scanning the month again.
        for (std::size_t i = 0; i < munka.size(); ++i) sorai[letszamKulcs(munka[i])].push_back(i);
        futas.csik(0, 1);

        const auto n = static_cast<std::int64_t>(jogviszonyok.size());
        for (std::int64_t i = 0; i < n; ++i) {
            const JVtype& jv = jogviszonyok[static_cast<std::size_t>(i)];
            futas.csik(i + 1, n);
            const JVMtype jvm = f.evVegiMunkaadat(jv);
            if (!e.EIrsz.empty() && jvm.mhirsz.get() != e.EIrsz) continue;
            if (munkaugyiKihagyott(jv.jelleg, jvm.mido, false)) continue;
            const DRtype* dr = f.dolgozoja(jv.ssz);
            // A relationship whose person is not found counts neither as a woman nor as a
            // foreigner, but it still goes into its category.
            const bool no = dr && dr->neme == 2;
            const bool kulfoldi = dr && !magyarAllampolgar(*dr, false);
            const K k = munkaugyiKategoria(jvm.mido, jvm.fmod, jvm.Hora, jv.jelleg);
            const int ki = static_cast<int>(k);
            const int oraCsoport = munkaugyiOraCsoport(jvm.mido, jvm.Hora, k);
            // Women are shown separately just for the two full-time categories; -1 means there is
            // no such row.
            const int noSor = k == K::TeljesFizikai    ? NS_NOK_FIZIKAI
                              : k == K::TeljesSzellemi ? NS_NOK_SZELLEMI
                                                       : -1;

            NsPenz p;
            f.eredmenyei(jv.ssz, jv.jvssz, eredmenyek);
            for (const BJtype& bj : eredmenyek) {
                const bool egyedi = bj.modszer != 0;
                p.b += bj.brutto;
                // An individual result goes into both b and d with its full gross, and it adds no
                // days or hours because of the check further down.
                if (egyedi) p.d += bj.brutto;
                if (auto s = sorai.find(letszamKulcs(bj)); s != sorai.end())
                    for (std::size_t j : s->second) nsSorHatasa(munka[j], egyedi, p, r.tulora);
                if (egyedi) continue;
                const HMItype* h = f.munkaideje(letszamKulcs(bj));
                if (!h || !(e.CBkiesoTilt || LetszambaSzamit(*h))) continue;
                for (int c = 0; c < 42; ++c) {
                    const HMInap& cella = h->nap[c];
                    // Unfilled cells have day number 0. Of the filled ones, codes below 10 and
                    // code 32 count as person-days.
                    if (cella.nap == 0 || !(cella.kod < 10 || cella.kod == 32)) continue;
                    if (k != K::Nincs) nn.napok[ki] += 1;
                    if (noSor >= 0 && no) nn.napok[noSor] += 1;
                    // Hours are stricter than days: a cell with code 2 adds a person-day but no
                    // hours.
                    if (cella.kod == 1 && oraCsoport >= 0) r.orak[oraCsoport] += h->ora[c].ora;
                    if (kulfoldi) nn.napok[NS_KULFOLDI] += 1;
                }
            }
            // The foreign and women rows repeat money that is also booked in a category, so they
            // must stay out of the grand total.
            if (kulfoldi) nsPenzHozza(t[NS_KULFOLDI], p);
            if (k != K::Nincs) nsPenzHozza(t[ki], p);
            if (noSor >= 0 && no) nsPenzHozza(t[noSor], p);
        }
        // Added once per month, outside the relationship loop. January to March of a common year
        // gives 31 + 28 + 31 = 90.
        r.naptariNapok += HonapNapjai(evSzamErtek(), m);
    }
    HMInullazas();
    HaviAlapNaptarBetoltes(utolso);

    // One person with 31 counted days in a 90-day quarter gives 31 / 90, that is 0.34 after
    // rounding.
    for (int s : {0, 1, 2, 3, 4, 5, 6, int(NS_NOK_FIZIKAI), int(NS_NOK_SZELLEMI), int(NS_KULFOLDI)})
        t[s][0] = nsAtlag(nn.napok[s], r.naptariNapok);
    for (int o = 0; o < 4; ++o) {
        double s = 0;
        for (int k = 0; k < MUNKAUGYI_KATEGORIAK; ++k) s += t[k][o];
        t[NS_OSSZESEN][o] = s;
    }
    // Comes after the NS_OSSZESEN row is summed from unrounded money. Rows are rounded one by one,
    // so 1400 and 1400 become 1 and 1 although 2800 would become 3. Column 0 is skipped because it
    // holds headcount, not money.
    if (e.CBezerFt)
        for (int s = 0; s < NS_TECHNIKAI; ++s)
            for (int o = 1; o < 4; ++o) t[s][o] = parosKerekites(t[s][o] / 1000);
    // A control sum over the rows before it, taken after the conversion to thousands. Those rows
    // overlap, so the result is not a number of people.
    for (int o = 0; o < 4; ++o) {
        double s = 0;
        for (int k = 0; k < NS_TECHNIKAI; ++k) s += t[k][o];
        t[NS_TECHNIKAI][o] = s;
    }
    return r;
}

}  // namespace lbx
