// "Foglalkoztatási tábla" (see MunkaidoTablak.h). Each month's working-time,
// payroll-result and pay-item copies are read once; every working-time
// record is filtered and counted with its own work data, record by record
// in month and file order.
#include <unordered_map>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/HaviFajlok.h"
#include "core/legal/Jogviszonyok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/MunkaidoTablaKozos.h"
#include "reports/labour/MunkaidoTablak.h"

namespace lbx {

namespace {

// The day rows: working days, worked, paid leave, paid holiday, rest day,
// sick leave, sick pay, lost days; the amounts: paid leave, paid holiday,
// sick leave, sick pay.
constexpr int FOGL_NAPSOROK = 8;
// The worked row is singled out because hourly-paid work data takes its hours from the pay items,
// not from days times daily hours.
constexpr int FOGL_LEDOLG = 1;
constexpr int OSSZEGEK = 4;

// Running figures of one relationship over all the months asked for. The printing loop also uses
// one of these, osszes, as the grand total, where only the arrays are filled.
struct FoglAllas {
    double nap[FOGL_NAPSOROK] = {};
    double ora[FOGL_NAPSOROK] = {};
    double osszeg[OSSZEGEK] = {};
    Potlekok potlek = {};
    // Ten blanks keep the column width when no record passes the filter.
    std::string bermod = std::string(10, ' ');
    bool olvasott = false;  // a working-time record of the relationship was read
    JVMtype utolso{};       // the work data of the last one read
};

const std::vector<std::string> FOGL_OSZLOPFEJ = {
    "Dolgozó adatai            Foglalk.  Munkanap  Ledolg. Fiz.szab Fiz.ünn. Munkasz. Betegsz.  "
    "Táppénz Kieső",
    "SSz./JV Név               módja     nap  óra nap  óra nap  óra nap  óra nap  óra nap  óra nap "
    " óra napok",
    "                          Délutános Éjszakás Túlmunka (ebből:)   normál hétvége  ünnepnap    "
    "egyéb",
    std::string(104, '-')};

// Adds one record's counters to the day rows, in the row order given above. Paid leave takes two
// counters, fizSzabadsag and apaSzab.
void foglNapok(const HMItype& h, FoglAllas& a) {
    namespace sz = hmiSzamlalo;
    a.nap[0] += h.munkanap;
    a.nap[1] += h.szamlalo[sz::ledolgozott];
    a.nap[2] += h.szamlalo[sz::fizSzabadsag] + h.szamlalo[sz::apaSzab];
    a.nap[3] += h.szamlalo[sz::fizUnnep];
    a.nap[4] += h.szamlalo[sz::munkaszunet];
    a.nap[5] += h.szamlalo[sz::betegszab];
    a.nap[6] += h.szamlalo[sz::tappenz];
    a.nap[7] += h.szamlalo[sz::kieso];
}

// Hours of the day rows as days x daily hours; the worked row too unless
// the work data is hourly-paid (or `ledolgozottIs` is false).
void orakSzamitasa(FoglAllas& a, const JVMtype& jvm, bool ledolgozottIs) {
    // Assigns instead of adding, because nap already holds the running total. 10 days at 8 hours
    // give 80; after 5 more days the next call gives 15 x 8 = 120, not 200. The daily hours of the
    // latest call therefore apply to all days gathered so far.
    for (int r = 0; r < FOGL_NAPSOROK; ++r)
        if (r != FOGL_LEDOLG || ledolgozottIs) a.ora[r] = parosKerekites(a.nap[r] * jvm.NapiOra);
}

std::string o8(double x) { return FixpontosSzoveg(x, 8, 0); }

void foglOsszesites(const FoglAllas& o) {
    tablaOsszesites(o.ora, o.potlek);
    const std::string ures(8, ' ');
    // The blank cells stand under working days, worked and rest days, which carry no amount. The
    // 36-character label and two blank cells with their separators make 54 characters, the indent
    // used for the amounts of each relationship.
    NyomtatFile.writeln("     Bruttó összesen                " + ures + " " + ures + " " +
                        o8(o.osszeg[0]) + " " + o8(o.osszeg[1]) + " " + ures + " " +
                        o8(o.osszeg[2]) + " " + o8(o.osszeg[3]));
}

// The basic settings of the company year (CONFIG.DTA, made with its default
// record when missing) into CONFIGrek.
void configBetoltes() {
    CONFIGfile.assign(szintUtvonal(Szint::Y, "CONFIG.DTA"));
    CONFIGnyitas();
    ZarasVegen zaras(CONFIGfile);
    // With no record in the file CONFIGrek keeps what it held before.
    if (CONFIGfile.count() > 0) CONFIGfile.read(&CONFIGrek);
}

}  // namespace

// Works in two passes: the months fill one FoglAllas per relationship, then the relationships are
// printed in the order of t.jogviszonyok. Nothing is printed per relationship until every month is
// read.
void FoglalkoztatoTabla(int honaptol, int honapig, const FTertekek& szuro) {
    if (HonapNullaTiltas(honaptol) || HonapNullaTiltas(honapig)) return;
    RiportFutas futas;
    const MunkaidoTorzs t = tablaElokeszites(futas, honaptol, honapig);
    // Has to come before the month loop, where BontottBerezes takes CONFIGrek.
    configBetoltes();
    const std::size_t n = t.jogviszonyok.size();

    // Maps a relationship key to positions in t.jogviszonyok. It holds a list, so entries sharing
    // a key each gather the full figures.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> kulcsok;
    for (std::size_t i = 0; i < n; ++i)
        kulcsok[tablaKulcs(t.jogviszonyok[i].ssz, t.jogviszonyok[i].jvssz)].push_back(i);
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> munkaadatai;
    for (std::size_t i = 0; i < t.munkaadatok.size(); ++i)
        munkaadatai[tablaKulcs(t.munkaadatok[i].ssz, t.munkaadatok[i].jvssz)].push_back(i);
    // Stands in for work data that can't be found. The lambda below returns references, so this
    // record and t must outlive every use of them.
    JVMtype ures;
    JVMnullazas(ures);
    // Picks the work data a record names by JVMssz among those of its relationship; the first
    // match wins.
    auto munkaadat = [&](const HMItype& h) -> const JVMtype& {
        auto it = munkaadatai.find(tablaKulcs(h.ssz, h.jvssz));
        if (it != munkaadatai.end())
            for (std::size_t i : it->second)
                if (t.munkaadatok[i].JVMssz == h.JVMssz) return t.munkaadatok[i];
        return ures;
    };

    std::vector<FoglAllas> allas(n);
    for (int m = honaptol; m <= honapig; ++m) {
        const HaviMunkaido h = haviRekordok<HMItype>("HMID", m);
        const HaviRekordok<BJtype> eredmenyek = haviRekordok<BJtype>("BERJ", m);
        const HaviTetelek tetelek = haviTetelek(m, eredmenyek.rekordok);
        // Finds the payroll result with the same work data and the same hanyadik. The pointer
        // leads into this month's eredmenyek and dies with the loop turn; null means there is no
        // result.
        auto eredmeny = [&](const HMItype& hmi) -> const BJtype* {
            auto it = eredmenyek.jogviszony.find(tablaKulcs(hmi.ssz, hmi.jvssz));
            if (it != eredmenyek.jogviszony.end())
                for (std::size_t i : it->second) {
                    const BJtype& bj = eredmenyek.rekordok[i];
                    if (bj.JVMssz == hmi.JVMssz && bj.hanyadik == hmi.hanyadik) return &bj;
                }
            return nullptr;
        };

        // The map's order is arbitrary, which does no harm: each relationship writes only to its
        // own allas entry, and its records are still taken in the stored order.
        for (const auto& [kulcs, jvk] : kulcsok) {
            auto it = h.jogviszony.find(kulcs);
            if (it == h.jogviszony.end()) continue;
            for (std::size_t i : jvk) {
                const JVtype& jv = t.jogviszonyok[i];
                FoglAllas& a = allas[i];
                // Pay items are looked up by relationship key, not by record, so they may be added
                // only once a month, at the first record that passes the filter.
                bool tetelekMegvannak = false;
                for (std::size_t r : it->second) {
                    const HMItype& hmi = h.rekordok[r];
                    const JVMtype& jvm = munkaadat(hmi);
                    // Noted before the filter, so utolso can be work data that the filter then
                    // rejects.
                    a.olvasott = true;
                    a.utolso = jvm;
                    if (!tablaSzures(jvm, jv.jelleg, szuro)) continue;
                    a.bermod = bermodSzoveg(jvm.bermod);
                    // Without a payroll result the amounts stay as they are, but the days below
                    // are still counted.
                    if (const BJtype* bj = eredmeny(hmi)) {
                        namespace sz = hmiSzamlalo;
                        // Each record's product is rounded before it is added, so the sum is built
                        // from rounded parts; ApaSzab is added as stored.
                        a.osszeg[0] +=
                            Kerekit(2, bj->tavoldij * hmi.szamlalo[sz::fizSzabadsag]) + bj->ApaSzab;
                        if (BontottBerezes(jvm, CONFIGrek, jv.jelleg))
                            a.osszeg[1] += Kerekit(2, bj->tavoldij * hmi.szamlalo[sz::fizUnnep]);
                        a.osszeg[2] += Kerekit(2, bj->betegsz);
                        a.osszeg[3] += Kerekit(2, bj->tappenz);
                    }
                    foglNapok(hmi, a);
                    const bool orabe = jvm.bermod == 1;
                    // Must follow foglNapok, as it multiplies the day totals that call has just
                    // raised.
                    orakSzamitasa(a, jvm, !orabe);
                    if (!tetelekMegvannak) {
                        tetelekMegvannak = true;
                        // For hourly pay the worked-hours cell is passed along, since
                        // orakSzamitasa has left it out; otherwise null is passed.
                        tetelekHozzaadasa(tetelek, kulcs, a.potlek,
                                          orabe ? &a.ora[FOGL_LEDOLG] : nullptr);
                    }
                }
            }
        }
    }

    FoglAllas osszes;
    int sorok = 0, oldal = 1;
    for (std::size_t i = 0; i < n; ++i) {
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(n));
        // Zero lines means that the page has no heading yet; counting then starts from 9.
        if (sorok == 0) {
            tablaFejlec("   Foglalkoztatási tábla   ", oldal, honaptol, honapig, szuro,
                        FOGL_OSZLOPFEJ);
            sorok = 9;
        }
        const JVtype& jv = t.jogviszonyok[i];
        FoglAllas& a = allas[i];
        if (a.olvasott) {
            JVMrek = a.utolso;
            // Recalculates the hours with the daily hours of the last record read, leaving the
            // worked row as gathered. It has to precede both the printing and the totals, so that
            // they agree.
            if (a.utolso.bermod != 1) orakSzamitasa(a, a.utolso, false);
        }
        sorok += tablaSorok(jv, t.nev(jv.ssz), a.bermod, a.nap, a.ora, a.potlek);
        // The ten blanks are the empty rest-day column: a separator, eight characters and a
        // separator.
        NyomtatFile.writeln(JobbraTolt("        Az erre eső bruttó: ", 54) + o8(a.osszeg[0]) + " " +
                            o8(a.osszeg[1]) + std::string(10, ' ') + o8(a.osszeg[2]) + " " +
                            o8(a.osszeg[3]));
        ++sorok;
        for (int r = 0; r < FOGL_NAPSOROK; ++r) {
            osszes.nap[r] += a.nap[r];
            osszes.ora[r] += a.ora[r];
        }
        for (int r = 0; r < POTLEK_SOROK; ++r) osszes.potlek[r] += a.potlek[r];
        for (int r = 0; r < OSSZEGEK; ++r) osszes.osszeg[r] += a.osszeg[r];

        // Called after this relationship has been added to osszes, so a total printed from here
        // includes the line just written.
        tablaLapVege(i, n, sorok, oldal, [&] { foglOsszesites(osszes); });
    }
    futas.vege();
}

}  // namespace lbx
