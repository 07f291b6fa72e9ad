// The stored payroll results browser's list (see BJlista.h).
#include "reports/labour/BJlista.h"

#include <filesystem>
#include <unordered_map>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

std::string bjSzam(long long n, int w) { return BalraTolt(std::to_string(n), w); }
std::string bjOsszeg(double x) { return OsszegFormaz(14, 0, x); }

// The number of a filter box, read as the browsers read it (a text that is
// no number is 0).
long long bjSzuroSzam(const std::string& doboz) {
    long long v = 0;
    return EgeszSzam(SzamBeolvas(doboz), v) ? v : 0;
}

// A record counts as normal when efjell is 0 and as simplified from 1 upwards. BJlistaSor splits
// its two layouts on the same zero test, so the filter and the layout have to change together.
bool bjFajtaMegfelel(BJfajta f, const BJtype& b) {
    switch (f) {
        case BJfajta::Mind:
            return true;
        case BJfajta::Normal:
            return b.efjell == 0;
        case BJfajta::Egyszerusitett:
            return b.efjell >= 1;
    }
    return true;
}

// The month file's read copy, refreshed; none when the data folder has no such file.
bool bjMasolatbol(const std::string& nev, std::vector<BJtype>& recs) {
    // The copy is refreshed before it is read, because the records come from the copy and not from
    // the data folder. On false, recs keeps what the caller had in it.
    const std::string adat = pathJoin({adatEvKonyvtar(EvSzam), nev});
    if (!fileExists(findPath(adat))) return false;
    FileHelyire(adat, false);
    recs = protokollRekordok<BJtype>(pathJoin({masolatEvKonyvtar(EvSzam), nev}), IOHiba);
    return true;
}

}  // namespace

std::string BJlistaSor(const BJtype& b, const std::string& nev, std::int64_t rekord) {
    // The month column is cut from the period start: characters 5 and 6 of "2024.03.01" give "03".
    const std::string eleje = bjSzam(b.ssz, 4) + " " + bjSzam(b.jvssz, 2) + " " +
                              bjSzam(b.JVMssz, 3) + " " + resz(b.ervkezd.get(), 5, 2) + " ";
    const std::string vege = BalLevagJobbraTolt(b.rogzido.get(), 10) + " " + bjSzam(b.rogzito, 4) +
                             " " + JobbraTolt(b.PRver.get(), 10) + "    [" +
                             std::to_string(rekord) + "]";
    if (b.efjell == 0)
        return eleje + BalLevagJobbraTolt(nev, 30) + " " + bjSzam(b.hanyadik, 2) + " " +
               bjOsszeg(b.brutto) + " " + bjOsszeg(b.ledolgoz) + " " +
               bjOsszeg(b.szjam + b.szjak - b.szjakem - b.szjakek) + " " + vege;
    const std::string idoszak = resz(b.efkezd.get() + " - " + b.efvege.get(), 0, 7);
    // The name gets 26 characters here instead of 30, and the four of " EFO" make up the
    // difference, so the columns after it start where they do in the normal layout.
    return eleje + BalLevagJobbraTolt(nev, 26) + " EFO " + bjSzam(b.hanyadik, 2) + " " +
           bjOsszeg(b.kifizj + b.EFOejsz + b.EFOdu + b.EFOtulm + b.EFOvas + b.EFOfizun) + " " +
           BalLevagJobbraTolt(idoszak, 14) + " " + bjOsszeg(b.kozteher) + " " + vege;
}

BJlistaEredmeny BJlistaBetoltes(bool toroltlista, int honap, const BJlistaSzurok& szurok) {
    BJlistaEredmeny e;
    // An out-of-range month returns an empty result, with no lines and an empty file path.
    if (honap < 1 || honap > BJLISTA_EGESZ_EV) return e;
    const std::string tove = toroltlista ? "TBRJ" : "BERJ";
    std::vector<BJtype> recs;
    if (honap == BJLISTA_EGESZ_EV) {
        e.fajl =
            pathJoin({masolatEvKonyvtar(EvSzam), toroltlista ? "BERJ13TOR.DTA" : "BERJ13.DTA"});
        // Months without a file are skipped, so the year list holds only those present, in month
        // order.
        for (int m = 1; m <= 12; ++m) {
            std::vector<BJtype> havi;
            if (!bjMasolatbol(tove + ketJegy(m) + ".DTA", havi)) continue;
            for (BJtype& b : havi) {
                // The merged records no longer show which month file they came from, so the month
                // is stamped into the period start; a record from month 2 gets "<year>.02.01" and
                // is listed with "02".
                b.ervkezd.set(EvSzam + "." + ketJegy(m) + ".01");
                recs.push_back(b);
            }
        }
        std::filesystem::create_directories(folderOf(e.fajl));
        RecordFile ev(sizeof(BJtype));
        ev.assign(e.fajl);
        ZarasVegen zaras(ev);
        // The unfiltered records are written, so that index i in recs is also the record number in
        // the year file.
        ev.replaceAll(recs);
    } else {
        const std::string nev = tove + ketJegy(honap) + ".DTA";
        e.fajl = pathJoin({masolatEvKonyvtar(EvSzam), nev});
        // The path is already set, so a month without a file comes back with its path and no
        // lines.
        if (!bjMasolatbol(nev, recs)) return e;
    }

    const std::string dolgadat = pathJoin({adatEvKonyvtar(EvSzam), "DOLGADAT.DTA"});
    FileHelyire(dolgadat, false);
    std::unordered_map<Integer, std::string> nevek;
    for (const DRtype& d :
         protokollRekordok<DRtype>(pathJoin({masolatEvKonyvtar(EvSzam), "DOLGADAT.DTA"}), IOHiba))
        nevek.emplace(d.ssz, DolgozoNeve(d));

    const long long ssz = bjSzuroSzam(szurok.ESSZ), jv = bjSzuroSzam(szurok.EJV);
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const BJtype& b = recs[i];
        if (!bjFajtaMegfelel(szurok.fajta, b)) continue;
        // Whether the filter applies depends on the text, not on its value: an empty box lets
        // everyone through, while "0" or a text that is no number matches only records numbered 0.
        if (!szurok.ESSZ.empty() && ssz != b.ssz) continue;
        if (!szurok.EJV.empty() && jv != b.jvssz) continue;
        auto it = nevek.find(b.ssz);
        if (it == nevek.end()) {
            // The message comes once for each result that passed the filters, so an employee
            // missing with three such results is reported three times.
            ui().message("Hiba! Nem találom a(z) " + std::to_string(b.ssz) + " kódú dolgozót!");
            continue;
        }
        // The number is the position before filtering; if records 0 to 4 are filtered out, the
        // first line still ends in [5], and BJlistaRekord can read that record from e.fajl.
        e.sorok.push_back(BJlistaSor(b, it->second, static_cast<std::int64_t>(i)));
    }
    return e;
}

bool BJlistaRekord(const std::string& fajl, std::int64_t rekord) {
    RecordFile f(sizeof(BJtype));
    f.assign(fajl);
    if (rekord < 0 || f.tryOpen() != IOEredmeny::Rendben) return false;
    ZarasVegen zaras(f);
    // Valid numbers run from 0 to count - 1. Every false return comes before the read, so this
    // function has not read into BJrek by then.
    if (rekord >= f.count()) return false;
    f.seek(rekord);
    f.read(&BJrek);
    return true;
}

// The index counts from 0: 4 of 20 lines gives "5/20", and an index of -1 gives "0/20".
std::string BJtetelSzoveg(int kijelolt, int darab) {
    return std::to_string(kijelolt + 1) + "/" + std::to_string(darab);
}

}  // namespace lbx
