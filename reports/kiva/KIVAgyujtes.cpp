// The KIVA collection (see KIVAgyujtes.h).
#include "reports/kiva/KIVAgyujtes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/kiva/KIVAminimum.h"
#include "reports/kiva/OlvasoMasolat.h"

namespace lbx {

namespace {

// Builds the KIVA rows of a period from the year's records and hands them to the table writer.
// KIVAforrasBeolvasas loads the source, and KIVAsorok makes a row for each work data record that
// touches the period. KIVAgyujtes then adds the monthly results, their items and the day counts to
// the matching rows. KIVAhonapVege must follow all results of a month, and KIVAidoszakVege all
// months, since each decides on finished totals. Month values sit at kivaElem(m), the period's at
// KIVA_IDOSZAK.
bool kvKezdete(const Szoveg<8>& kod, std::string_view elotag) {
    return kod.hossz >= elotag.size() &&
           std::memcmp(kod.karakterek, elotag.data(), elotag.size()) == 0;
}

bool kvUres(const Datum& d) { return d.hossz == 0 || uresDatum(d.raw()); }

// The first and last day and the "yyyy.mm" of every month of EvSzam, made
// once per year.
struct KvNaptar {
    std::string ev;
    // Indexed by the month number itself; element 0 stays empty.
    std::array<std::string, 13> eleje, vege, ho;
};
KvNaptar kvNaptarTar;
const AlaphelyzetResz kvNaptarAlaphelyzet(Reteg::reports, "kiva naptar", [] { kvNaptarTar = {}; });

const KvNaptar& kvNaptar() {
    // The second test catches a calendar not filled yet while EvSzam is still empty, when the
    // years alone would compare equal.
    if (kvNaptarTar.ev != EvSzam || kvNaptarTar.ho[1].empty()) {
        kvNaptarTar.ev = EvSzam;
        for (int m = 1; m <= 12; ++m) {
            kvNaptarTar.ho[m] = EvSzam + "." + ketJegy(m);
            kvNaptarTar.eleje[m] = kvNaptarTar.ho[m] + ".01";
            kvNaptarTar.vege[m] = kvNaptarTar.ho[m] + "." + ketJegy(HonapNapjai(evSzamErtek(), m));
        }
    }
    return kvNaptarTar;
}

const std::string& kvHonapEleje(int m) { return kvNaptar().eleje[m]; }
const std::string& kvHonapVege(int m) { return kvNaptar().vege[m]; }

// Start not after the month's last day, end not before its first day or open.
bool kvLefedi(const std::string& kezd, const std::string& vege, int elso, int utolso) {
    // The dates are compared as text, which follows the calendar because year, month and day stand
    // in that order at fixed width. With elso and utolso both 3, a span from 2024.03.15 with an
    // empty end covers the month.
    return kezd <= kvHonapVege(utolso) && (vege >= kvHonapEleje(elso) || uresDatum(vege));
}

// Packs three numbers into one key. The unsigned casts keep a negative number from spreading its
// sign over the upper bits. Numbers of 20 bits or more can overlap their neighbour, so equal keys
// alone do not prove equal fields.
std::uint64_t kvKulcs3(Integer ssz, Integer jvssz, Integer jvm) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 40) ^
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(jvssz)) << 20) ^
           static_cast<std::uint32_t>(jvm);
}

// Equality compares all four fields, so two records with the same hash are still told apart.
struct KvKulcs4 {
    Integer ssz, jvssz, jvm, hanyadik;
    bool operator==(const KvKulcs4&) const = default;
};
struct KvKulcs4Hash {
    std::size_t operator()(const KvKulcs4& k) const {
        return std::hash<std::uint64_t>()(kvKulcs3(k.ssz, k.jvssz, k.jvm) * 1000003u +
                                          static_cast<std::uint32_t>(k.hanyadik));
    }
};
// Works for any record with these four field names; here the results, their items and the day
// counts are matched through it.
template <class T>
KvKulcs4 kvKulcs4(const T& r) {
    return {r.ssz, r.jvssz, r.JVMssz, r.hanyadik};
}

// The days a 1254/1401 item's result covers in month m.
int kvTetelNapok(const BJtype& bj, const KIVAtype& r, int m) {
    const std::string tol = bj.ervkezd.raw();
    std::string ig = bj.ervvege.raw();
    const std::string jvmVege = r.ErvVege.raw();
    // The result's end is cut back to the end of the row's validity: a result of 2024.03.01 to
    // 2024.03.31 on a row ending 2024.03.15 counts 15 days.
    if (!uresDatum(jvmVege) && jvmVege < ig) ig = jvmVege;
    if (tol == kvHonapEleje(m) && ig == kvHonapVege(m)) return HonapNapjai(evSzamErtek(), m);
    const std::string evVege = EvSzam + ".12.31";
    const std::string veg = std::min(ig, evVege);
    // Both days of the year: the count of the calendar, the same as stepping.
    if (tol <= veg && DatumEllenorzes(tol) && DatumEllenorzes(veg) && !uresDatum(tol) &&
        tol.compare(0, 4, EvSzam) == 0 && veg.compare(0, 4, EvSzam) == 0)
        return NapokSzama(tol, veg);
    // Dates that fail the checks above, or a start in another year, are stepped day by day. Both
    // end days count, nothing after 31 December does, and a start later than the end gives 0.
    int n = 0;
    for (std::string d = tol; d <= ig && d <= evVege; d = DatumNoveles(d, 1)) ++n;
    return n;
}

}  // namespace

// Narrows the months to the part of EvSzam between the configured start and end. A start of
// 2024.04.01 turns months 1 to 12 of 2024 into 4 to 12. An empty date, or one too short to hold a
// month, sets no limit.
KIVAidoszak KIVAidoszakSzukites(const CONFIGtype& config, int kezd, int vege) {
    KIVAidoszak p{kezd, vege};
    const std::string k = config.kivakezd.raw(), v = config.kivavege.raw();
    if (!uresDatum(k) && k.size() >= 7) {
        const std::string ev = k.substr(0, 4);
        // Month 13 lies past any end month, so the period comes out empty; the 0 set for an end in
        // an earlier year does the same from the other side.
        if (ev > EvSzam) p.kezd = 13;
        if (ev == EvSzam) p.kezd = std::max(p.kezd, szamResz(k, 5, 2));
    }
    if (!uresDatum(v) && v.size() >= 7) {
        const std::string ev = v.substr(0, 4);
        if (ev < EvSzam) p.vege = 0;
        if (ev == EvSzam) p.vege = std::min(p.vege, szamResz(v, 5, 2));
    }
    return p;
}

// Makes the rows with their identity and monthly status but no amounts yet. They follow the order
// of the workers, then of their employments and work data records; a worker lacking either of the
// latter gets no row.
std::vector<KIVAtype> KIVAsorok(const KIVAforras& f, int kezd, int vege) {
    std::unordered_map<Integer, std::vector<const JVtype*>> jvIndex;
    for (const JVtype& jv : f.jogviszonyok) jvIndex[jv.ssz].push_back(&jv);
    std::unordered_map<std::uint64_t, std::vector<const JVMtype*>> jvmIndex;
    // The third part is left at 0, so all work data records of one employment share a bucket.
    for (const JVMtype& m : f.munkaadatok) jvmIndex[kvKulcs3(m.ssz, m.jvssz, 0)].push_back(&m);

    // The texts are converted once here and only copied for each row and month.
    std::vector<Szoveg<20>> statuszok(JOGVISZONY_JELLEG_DB);
    for (int j = 0; j < JOGVISZONY_JELLEG_DB; ++j) statuszok[j].set(JOGVISZONY_JELLEGEK[j].nev);
    std::array<Szoveg<20>, 3> munkaidok{};
    for (int k = 1; k <= 2; ++k) munkaidok[k].set(midoLista[k]);
    std::vector<KIVAtype> sorok;
    for (std::size_t d = 0; d < f.dolgozok.size(); ++d) {
        const DRtype& dr = f.dolgozok[d];
        const std::size_t n = f.dolgozok.size();
        // The bar is called only when the whole percent moves, and for the last worker. Of 250
        // workers the third is the first to report: 300 / 250 is 1, while 200 / 250 is 0.
        if (d + 1 == n || (d + 1) * 100 / n != d * 100 / n)
            riportCsik(static_cast<std::int64_t>(d + 1), static_cast<std::int64_t>(n));
        auto jvk = jvIndex.find(dr.ssz);
        if (jvk == jvIndex.end()) continue;
        for (const JVtype* jv : jvk->second) {
            if (jv->jelleg == 47 || jv->jelleg == 48 || jv->jelleg == 50 || jv->jelleg == 51)
                continue;
            auto jvms = jvmIndex.find(kvKulcs3(jv->ssz, jv->jvssz, 0));
            if (jvms == jvmIndex.end()) continue;
            const std::string kilep = jv->kilep.hossz == 0 ? URES_DATUM : jv->kilep.raw();
            for (const JVMtype* m : jvms->second) {
                // A work data record without its own dates takes over those of the employment.
                const std::string ervKezd = kvUres(m->ErvKezd) ? jv->belep.raw() : m->ErvKezd.raw();
                const std::string ervVege = kvUres(m->ErvVege) ? kilep : m->ErvVege.raw();
                if (!kvLefedi(ervKezd, ervVege, kezd, vege)) continue;
                KIVAtype r;
                KIVAnullazas(r);
                r.ssz = m->ssz;
                r.jvssz = m->jvssz;
                r.JVMssz = m->JVMssz;
                r.nev.set(DolgozoNeve(dr));
                r.adoazon = dr.adoazon;
                r.jelleg = jv->jelleg;
                r.nyugdijas = SajatJoguNyugdijas(jv->nemkedvnyugd, jv->fkod.get()) ? 1 : 0;
                r.vegzIgeny = m->vegzIgeny;
                r.ErvKezd.setRaw(ervKezd);
                r.ErvVege.setRaw(ervVege);
                // All twelve months are filled, not just those of the period. A month outside the
                // validity keeps what KIVAnullazas left, and KIVAidoszakVege looks at the empty
                // status later.
                for (int h = 1; h <= 12; ++h) {
                    if (!kvLefedi(ervKezd, ervVege, h, h)) continue;
                    const int e = kivaElem(h);
                    r.covid[e] = COVIDkedvezmenyJar(jv->COVIDkedvVege, jv->COVIDkedvKezd) ? 1 : 0;
                    r.kivaJelzo[e] = KIVAtablaJelzo() ? 1 : 0;
                    if (jv->jelleg >= 0 && jv->jelleg < JOGVISZONY_JELLEG_DB)
                        r.statusz[e] = statuszok[jv->jelleg];
                    if (m->mido == 1 || m->mido == 2) r.munkaido[e] = munkaidok[m->mido];
                    r.hora[e] = m->Hora;
                }
                sorok.push_back(r);
            }
        }
    }
    return sorok;
}

// Adds to the month, since several results can belong to one row. A row marked nyugdijas takes
// only the cafeteria and the discount.
void KIVAeredmeny(KIVAtype& r, int m, const BJtype& bj) {
    const int e = kivaElem(m);
    if (!r.nyugdijas) {
        r.brutto[e] += bj.brutto;
        r.KIVAalap[e] += bj.KIVAa;
        r.nemalap[e] += bj.SzocAlap;
    }
    r.cafeteria[e] += bj.KIVAcB + bj.KIVAcE;
    // The first nonzero kind is kept, while the discount amounts of all results are summed.
    if (r.kedvFajta[e] == 0) r.kedvFajta[e] = bj.KIVAkk;
    r.kedvOsszeg[e] += bj.KIVAk;
}

bool KIVAjogcimekreKell(const KIVAtype& r, int m) { return !r.nyugdijas && !r.covid[kivaElem(m)]; }

// Corrects the month's amounts by one item, chosen by the beginning of its code. The conditions
// are independent of each other, so one item can pass through several of them: a 1803 item always
// raises nemalap, and further down may also lower KIVAalap.
void KIVAjogcim(KIVAtype& r, int m, const BJtype& bj, const JRtype& jr, const KIVAbeallitas& b) {
    const int e = kivaElem(m);
    const Szoveg<8>& k = jr.kod;
    const double x = jr.sz_ert;
    const bool k1258 = kvKezdete(k, "1258") || kvKezdete(k, "1259");
    const bool k1701 = kvKezdete(k, "1701") || kvKezdete(k, "1702") || kvKezdete(k, "1704") ||
                       kvKezdete(k, "1706");
    if (k1258 || kvKezdete(k, "1803") || k1701) {
        r.nemalap[e] += x;
        // A 1258 item of 10000 with Szocalap 100 adds 10000 to nemalap and takes 10000 off both
        // brutto and KIVAalap. With another Szocalap only nemalap changes.
        if ((k1258 && jr.Szocalap == 100) || (jr.mibol == 0 && k1701)) {
            r.brutto[e] -= x;
            r.KIVAalap[e] -= x;
        }
    }
    // Moves the amount from brutto to nemalap and leaves KIVAalap as it is.
    if (kvKezdete(k, "114")) {
        r.nemalap[e] += x;
        r.brutto[e] -= x;
    }
    if (kvKezdete(k, "1181") || (kvKezdete(k, "1182") && jr.Szocalap == 0)) {
        // The tankiva setting decides whether the amount raises the base or the part outside it.
        if (b.tankiva == 0)
            r.KIVAalap[e] += x;
        else
            r.nemalap[e] += x;
    }
    if (kvKezdete(k, "1803") && jr.mibol == 0 && jr.Szocalap == 100) r.KIVAalap[e] -= x;
    if (b.kombi && kvKezdete(k, "3201")) r.brutto[e] -= x;
    if (kvKezdete(k, "1254") || kvKezdete(k, "1401")) {
        r.tetel[e] += x;
        // One result spanning the whole month is enough to set the flag, which selects the monthly
        // limit in KIVAhonapVege.
        if (bj.ervkezd.raw() == kvHonapEleje(m) && bj.ervvege.raw() == kvHonapVege(m))
            r.egeszHo[e] = 1;
        r.tetelNap[e] += kvTetelNapok(bj, r, m);
        // A cost given as an amount takes precedence; otherwise type 1 counts a tenth, 5000 for an
        // item of 50000.
        if (jr.ktsg_ft != 0)
            r.tetelKtsg[e] += jr.ktsg_ft;
        else if (jr.ktsgtip == 1)
            r.tetelKtsg[e] += Kerekit(2, 0.1 * x);
    }
    if (kvKezdete(k, "214")) r.KIVAalap[e] += jr.sz_alap;
}

// The calendar days are set, the kieso days added: two results with 31 calendar days each and 5
// and 3 kieso days leave 31 and 8.
void KIVAmunkaido(KIVAtype& r, int m, const HMItype& h) {
    const int e = kivaElem(m);
    r.napok[e] = h.szamlalo[hmiSzamlalo::naptari];
    r.kieso[e] += h.szamlalo[hmiSzamlalo::kieso];
}

// Takes the net of the 1254 and 1401 items out of the base when it stays below the limit. With a
// minimum wage of 300000 the limit is 90000 for a whole month, else 3000 a day. A net of 40000
// over 20 days is 2000 a day, so 40000 moves to nemalap. A month without such items moves 0.
void KIVAhonapVege(KIVAtype& r, int m) {
    const int e = kivaElem(m);
    // Without counted days the divisor becomes 30, which keeps the daily comparison below from
    // dividing by zero.
    if (r.tetelNap[e] == 0) r.tetelNap[e] = 30;
    const double netto = r.tetel[e] - r.tetelKtsg[e];
    const double minimum = Minimalber(m);
    if ((r.egeszHo[e] && netto < Kerekit(0, minimum * 0.3)) ||
        (!r.egeszHo[e] && netto / r.tetelNap[e] < Kerekit(0, minimum * 0.3 / 30))) {
        r.KIVAalap[e] -= netto;
        r.nemalap[e] += netto;
    }
}

// Applies the minimum base and the discount cap month by month, then sums the adjusted months into
// the period column.
void KIVAidoszakVege(KIVAtype& r, int kezd, int vege) {
    const std::string kezdHo = evHonap(r.ErvKezd.raw()), vegeDatum = r.ErvVege.raw();
    for (int m = kezd; m <= vege; ++m) {
        const int e = kivaElem(m);
        const std::string& ho = kvNaptar().ho[m];
        if (r.jelleg == 1 && kezdHo <= ho && (uresDatum(vegeDatum) || evHonap(vegeDatum) >= ho)) {
            const double W = r.vegzIgeny == 1 ? Minimalber(m) : GarantaltBerminimum(m);
            // With the covid mark the lower bound is 0, so only a negative base is lifted.
            const double also = r.covid[e] ? 0 : KIVAminimumAlap(W, r.napok[e], r.kieso[e]);
            if (r.KIVAalap[e] < also) r.KIVAalap[e] = also;
        }
        // The cap must follow the raising of the base. If 50000 was raised to 80000, a discount of
        // 70000 stays whole; against the earlier base it would be cut to 50000.
        if (r.kedvOsszeg[e] > r.KIVAalap[e]) r.kedvOsszeg[e] = r.KIVAalap[e];
    }
    const int o = KIVA_IDOSZAK;
    r.brutto[o] = r.cafeteria[o] = r.nemalap[o] = r.tetel[o] = r.tetelKtsg[o] = 0;
    r.KIVAalap[o] = r.kedvOsszeg[o] = 0;
    r.napok[o] = r.kieso[o] = 0;
    for (int m = kezd; m <= vege; ++m) {
        const int e = kivaElem(m);
        // A month with neither status nor base is left out of the sums, and so cannot blank the
        // texts taken over below.
        if (r.statusz[e].hossz == 0 && r.KIVAalap[e] == 0) continue;
        r.brutto[o] += r.brutto[e];
        r.cafeteria[o] += r.cafeteria[e];
        r.nemalap[o] += r.nemalap[e];
        r.tetel[o] += r.tetel[e];
        r.tetelKtsg[o] += r.tetelKtsg[e];
        r.KIVAalap[o] += r.KIVAalap[e];
        r.kedvOsszeg[o] += r.kedvOsszeg[e];
        r.napok[o] += r.napok[e];
        r.kieso[o] += r.kieso[e];
        // These fields are overwritten rather than summed, so the period shows the last month
        // counted.
        r.statusz[o] = r.statusz[e];
        r.munkaido[o] = r.munkaido[e];
        r.hora[o] = r.hora[e];
        r.kedvFajta[o] = r.kedvFajta[e];
    }
}

// Fills the rows month by month. The indexes hold pointers into f and positions in sorok, so
// neither may be changed in size while they are in use.
std::vector<KIVAtype> KIVAgyujtes(const KIVAforras& f, int kezd, int vege) {
    std::vector<KIVAtype> sorok = KIVAsorok(f, kezd, vege);
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> sorIndex;
    for (std::size_t i = 0; i < sorok.size(); ++i)
        sorIndex[kvKulcs3(sorok[i].ssz, sorok[i].jvssz, sorok[i].JVMssz)].push_back(i);
    // The month also indexes the source arrays, hence the clamp to 1 to 12.
    for (int m = std::max(kezd, 1); m <= std::min(vege, 12); ++m) {
        std::unordered_map<KvKulcs4, std::vector<const JRtype*>, KvKulcs4Hash> jrIndex;
        for (const JRtype& jr : f.berd[m]) jrIndex[kvKulcs4(jr)].push_back(&jr);
        std::unordered_map<KvKulcs4, const HMItype*, KvKulcs4Hash> hmiIndex;
        // Of several day count records with the same key the first is kept.
        for (const HMItype& h : f.hmid[m]) hmiIndex.try_emplace(kvKulcs4(h), &h);
        for (const BJtype& bj : f.berj[m]) {
            auto it = sorIndex.find(kvKulcs3(bj.ssz, bj.jvssz, bj.JVMssz));
            if (it == sorIndex.end()) continue;
            for (std::size_t i : it->second) {
                KIVAtype& r = sorok[i];
                // Packed keys can coincide for different numbers, so the fields themselves are
                // compared before anything is added.
                if (r.ssz != bj.ssz || r.jvssz != bj.jvssz || r.JVMssz != bj.JVMssz) continue;
                KIVAeredmeny(r, m, bj);
                if (KIVAjogcimekreKell(r, m)) {
                    auto jr = jrIndex.find(kvKulcs4(bj));
                    if (jr != jrIndex.end())
                        for (const JRtype* j : jr->second) KIVAjogcim(r, m, bj, *j, f.beallitas);
                }
                if (r.jelleg == 1) {
                    auto h = hmiIndex.find(kvKulcs4(bj));
                    if (h != hmiIndex.end()) KIVAmunkaido(r, m, *h->second);
                }
            }
        }
        // Runs after the month's last result, because the limit is tested against the month's
        // whole net and day count.
        for (KIVAtype& r : sorok) KIVAhonapVege(r, m);
    }
    for (KIVAtype& r : sorok) KIVAidoszakVege(r, kezd, vege);
    return sorok;
}

namespace {

template <class T>
std::vector<T> kvMasolat(const std::string& adat, const std::string& masolat) {
    // The copy is dealt with first, as the records are then read from it and not from the data
    // folder.
    olvasoMasolat(adat, sizeof(T));
    return protokollRekordok<T>(masolat, IOHiba);
}

}  // namespace

// Reads the whole year whatever the period; element 0 of the month arrays is not filled.
KIVAforras KIVAforrasBeolvasas() {
    const std::string y = adatEvKonyvtar(EvSzam), py = masolatEvKonyvtar(EvSzam);
    KIVAforras f;
    for (int m = 1; m <= 12; ++m) {
        f.berd[m] = kvMasolat<JRtype>(haviFajl(y, "BERD", m), haviFajl(py, "BERD", m));
        f.berj[m] = kvMasolat<BJtype>(haviFajl(y, "BERJ", m), haviFajl(py, "BERJ", m));
        f.hmid[m] = kvMasolat<HMItype>(haviFajl(y, "HMID", m), haviFajl(py, "HMID", m));
    }
    f.dolgozok = kvMasolat<DRtype>(pathJoin({y, "DOLGADAT.DTA"}), pathJoin({py, "DOLGADAT.DTA"}));
    f.jogviszonyok = kvMasolat<JVtype>(pathJoin({y, "JOGVISZ.DTA"}), pathJoin({py, "JOGVISZ.DTA"}));
    f.munkaadatok =
        kvMasolat<JVMtype>(pathJoin({y, "JOGVMUNK.DTA"}), pathJoin({py, "JOGVMUNK.DTA"}));
    // The two settings travel with the source, so the item rules take them from there and not from
    // CONFIGrek.
    f.beallitas.tankiva = CONFIGrek.tankiva;
    f.beallitas.kombi = CONFIGrek.kombi != 0;
    return f;
}

// An empty period yields no rows, but the source is still read and the table still written, with
// an empty list.
void KIVAfeltoltesUj(int kezd, int vege) {
    KIVAidoszak p = KIVAidoszakSzukites(CONFIGrek, kezd, vege);
    p.kezd = std::max(p.kezd, 1);  // "Válasszon!" as first month: from January
    const KIVAforras f = KIVAforrasBeolvasas();
    const std::vector<KIVAtype> sorok =
        p.kezd <= p.vege ? KIVAgyujtes(f, p.kezd, p.vege) : std::vector<KIVAtype>{};
    KIVAtablaIras(sorok);
    // Position 0 of 1 puts the bar back to its start.
    riportCsik(0, 1);
}

}  // namespace lbx
