// The shared pieces of the payout documents (see Kifizetes.h).
#include "payslips/payout/Kifizetes.h"

#include <cmath>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogviszonyok.h"
#include "core/print/Nyconf.h"
#include "core/records/Kotelezettseg.h"
#include "core/relations/Ervenyesseg.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/SzamValasz.h"
#include "core/text/Szovegek.h"
#include "payroll/weekly/HetiFajlok.h"
#include "platform/CsikFutas.h"
#include "platform/Ui.h"

namespace lbx::kifizetes {

namespace {

// Gives the first match in file order as a pointer into the caller's vector, or null; both walks
// then treat the record as left out.
const JVtype* kifizJogviszony(const std::vector<JVtype>& jvk, Integer ssz, Integer jvssz) {
    for (const JVtype& j : jvk)
        if (j.ssz == ssz && j.jvssz == jvssz) return &j;
    return nullptr;
}

// The employee record, or the reset one (number 0, no name).
DRtype kifizDolgozo(const std::vector<DRtype>& drk, Integer ssz) {
    // The copy returned on a miss comes from the shared DRrek, which is reset on the way.
    if (const DRtype* d = heti::sszSzerint(drk, ssz)) return *d;
    DRnullazas();
    return DRrek;
}

// Tests JVMrek, so the work data must be loaded before the call. The match is by prefix: "11"
// accepts "1117", and an empty prefix accepts everything.
bool kifizIrszamEgyezik(const std::string& irszam) {
    return irszam.empty() || JVMrek.mhirsz.get().rfind(irszam, 0) == 0;
}

// The first of three records shows 33 percent and the last one 100; the test for 0 keeps the
// division from failing.
void kifizHaladas(std::size_t i, std::size_t n) {
    ui().progressStep(n == 0 ? 100 : static_cast<int>((i + 1) * 100 / n));
}

// T of the result: the employee's accounts valid on `nap`, unless transfers
// are barred; a percentage account takes its share of what the fixed
// amounts of the accounts before it left.
double kifizUtalas(const std::vector<DBtype>& dbk, const JVtype& jv, const Osszegek& o,
                   const std::string& nap) {
    if (jv.banktilt) return 0;
    double T = 0, F = 0;
    for (const DBtype& db : dbk) {
        if (db.ssz != jv.ssz) continue;
        // BankszamlaErvenyes is given just the date, so the account has to be in the shared buffer
        // before it is asked.
        DBrek = db;
        if (!BankszamlaErvenyes(nap, true)) continue;
        if (db.szaz != 0) {
            // The order of the accounts matters. With A - B = 200000, a fixed 50000 followed by 50
            // percent gives 50000 + 75000 = 125000; the other way round it gives 100000 + 50000 =
            // 150000. Percentage shares are not added to F, so two accounts of 50 percent take
            // equal halves of the same rest.
            T += Kerekit(0, (o.A - (o.B + F)) * db.szaz / 100);
        } else {
            T += db.fixft;
            F += db.fixft;
        }
    }
    return T;
}

}  // namespace

std::string honapNev(int honap) { return honap >= 0 && honap <= 12 ? HONAP_VALASZTO[honap] : ""; }

std::string masodikCim(int fmod, const std::string& irszam) {
    std::string m = fmod == 1 ? "Fizikai dolgozók " : fmod == 2 ? "Szellemi dolgozók " : "";
    if (!irszam.empty()) {
        if (!m.empty()) m += " ***  ";
        m += "Legyűjtés \"" + irszam + "\" irányítószámra";
    }
    return m;
}

Osszegek alapOsszegek(const BJtype& bj) {
    Osszegek o;
    o.A = bj.nettohoz + bj.brutto + bj.kifizj + bj.EFOejsz + bj.EFOdu + bj.EFOtulm + bj.EFOvas +
          bj.EFOfizun;
    // The items with a minus sign reduce what is withheld. EKHOdolg is not part of B, so a caller
    // that needs the net must subtract it as well.
    o.B = bj.TBjarUj + bj.nyugdd + bj.egbiztd + bj.MNYP - bj.csalkedvjar_t + bj.szjam + bj.szjak -
          bj.szjakem - bj.szjakek + bj.MEPJD + bj.egyeble + bj.LevSzocho;
    return o;
}

void haviTetelek(const BJertekek& p,
                 const std::function<void(std::size_t, std::size_t, const HaviTetel*)>& rekord) {
    const int ho = p.CBHonap;
    const std::string mm = ketJegy(ho);
    const std::vector<BJtype> bjk =
        protokollRekordok<BJtype>(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", ho), IOHiba);
    const std::vector<JVtype> jvk =
        protokollRekordok<JVtype>(heti::evAdatUtvonal("JOGVISZ.DTA"), IOHiba);
    const std::vector<DRtype> drk =
        protokollRekordok<DRtype>(heti::evAdatUtvonal("DOLGADAT.DTA"), IOHiba);
    const std::vector<DBtype> dbk =
        protokollRekordok<DBtype>(heti::evAdatUtvonal("DOLGBANK.DTA"), IOHiba);
    heti::JVMmasolatra jvm;
    // A month outside 1-12 gets day 00, and HonapNapjai is not asked about it.
    const std::string honapVege =
        EvSzam + "." + mm + "." + ketJegy(ho >= 1 && ho <= 12 ? HonapNapjai(evSzamErtek(), ho) : 0);
    const std::string honapig = EvSzam + "." + mm;
    CsikFutas csik("", 100);
    for (std::size_t i = 0; i < bjk.size(); ++i) {
        kifizHaladas(i, bjk.size());
        const BJtype& bj = bjk[i];
        const HaviTetel* valasztott = nullptr;
        HaviTetel t;
        // The filters run in a lambda called on the spot, so a return skips the record but still
        // reaches the call of `rekord` below, which gets nullptr.
        [&] {
            if (p.CBber == 1 && bj.modszer != 0) return;
            if (p.CBber == 2 && bj.modszer == 0) return;
            if (!p.CBegyszFogl && bj.efjell != 0) return;
            const JVtype* jv = kifizJogviszony(jvk, bj.ssz, bj.jvssz);
            if (!jv) return;
            JVrek = *jv;
            // Day 31 is used for every month: as text it sorts at or after each real day. This
            // must precede the tests of fmod and postal code, which read JVMrek.
            JVMbetoltesDatumra(EvSzam + "." + mm + ".31");
            // The dialog's value is one higher than the stored one, 0 meaning no filter: 1 selects
            // fmod 0 and 2 selects fmod 1.
            if (p.CBfmod != 0 && JVMrek.fmod != p.CBfmod - 1) return;
            if (p.CBjelleg == 1 && EgyeniVallalkozo(jv->jelleg)) return;
            if (p.CBjelleg == 2 && !EgyeniVallalkozo(jv->jelleg)) return;
            if (p.CBjelleg == 3 && jv->jelleg != 5 && jv->jelleg != 6) return;
            if (p.CBjelleg == 4) return;  // "MV/TV": no kind is tied to it
            if (!kifizIrszamEgyezik(p.EMHirsz)) return;
            // Year and month are compared as text. In the list of month 03 an exit during 03 or
            // earlier is left out, while one in 04 of that year stays.
            const std::string kilep = jv->kilep.raw();
            if (!p.CBkilepettis && !uresDatum(kilep) && resz(kilep, 0, 7) <= honapig) return;
            t.bj = bj;
            t.jv = *jv;
            t.jvm = JVMrek;
            t.dr = kifizDolgozo(drk, bj.ssz);
            DRrek = t.dr;
            t.o = alapOsszegek(bj);
            // The percentage accounts are computed from A and B, so T comes after them.
            t.o.T = kifizUtalas(dbk, *jv, t.o, honapVege);
            // The pointer leads to this round's local record; `rekord` must copy whatever it wants
            // to keep after it returns.
            valasztott = &t;
        }();
        rekord(i, bjk.size(), valasztott);
    }
}

void hetiTetelek(const HetiKifizetesNap& p,
                 const std::function<void(std::size_t, std::size_t, const HetiTetel*)>& rekord) {
    const std::vector<JVtype> jvk =
        protokollRekordok<JVtype>(heti::evAdatUtvonal("JOGVISZ.DTA"), IOHiba);
    const std::vector<DRtype> drk =
        protokollRekordok<DRtype>(heti::evAdatUtvonal("DOLGADAT.DTA"), IOHiba);
    const std::vector<HBtype> hbk =
        protokollRekordok<HBtype>(heti::evAdatUtvonal("HETIBER.DTA"), IOHiba);
    heti::JVMmasolatra jvm;
    CsikFutas csik("", 100);
    for (std::size_t i = 0; i < hbk.size(); ++i) {
        kifizHaladas(i, hbk.size());
        const HBtype& hb = hbk[i];
        const HetiTetel* valasztott = nullptr;
        HetiTetel t;
        [&] {
            if (hb.datum.raw() != p.mikor) return;
            const JVtype* jv = kifizJogviszony(jvk, hb.ssz, hb.jvssz);
            if (!jv) return;
            JVrek = *jv;
            if (!p.irszam.empty()) {
                JVMbetoltesDatumra(hb.datum.raw());
                if (!kifizIrszamEgyezik(p.irszam)) return;
            }
            // Loaded without a prefix too, since the filter's load above is then skipped and
            // JVMrek would still hold an earlier record's work data.
            JVMbetoltesDatumra(p.mikor);
            t.hb = hb;
            t.jv = *jv;
            t.jvm = JVMrek;
            t.dr = kifizDolgozo(drk, hb.ssz);
            DRrek = t.dr;
            valasztott = &t;
        }();
        rekord(i, hbk.size(), valasztott);
    }
}

double OtForintraKerekites(double kp) {
    // The last digit is cut out as a fraction of ten, and Kerekit clears the floating-point noise
    // before the limits are compared. 1232 gives r = 2 and 1230, 1237 gives r = 7 and 1235, 1238
    // gives r = 8 and 1240.
    const double tized = kp / 10;
    const double r = Kerekit(2, (tized - std::trunc(tized)) * 10);
    if (r < 2.5) return Kerekit(0, kp - r);
    if (r < 7.5) return Kerekit(0, kp - r + 5);
    return Kerekit(0, kp - r + 10);
}

// Takes as many as fit of each denomination from the largest down. 38765 becomes one each of
// 20000, 10000, 5000, 2000, 1000, 500, 200, 50, 10 and 5; with a limit of 5000 it starts with
// seven 5000s. A limit of 0 leaves all counts at 0.
Darabok CimletBontas(double osszeg, double legnagyobb) {
    Darabok d{};
    double marad = osszeg;
    for (std::size_t k = 0; k < CIMLETEK.size(); ++k) {
        const double c = CIMLETEK[k];
        if (c <= legnagyobb && c <= marad && marad != 0) {
            d[k] = static_cast<long long>(std::trunc(marad / c));
            marad -= static_cast<double>(d[k]) * c;
        }
    }
    return d;
}

double LegnagyobbCimlet() {
    const auto v = szamValasz("Legnagyobb címlet beolvasás", "Kiadható legnagyobb címlet", "20000");
    if (!v) return 20000;
    try {
        return SzamErtek(SzamBeolvas(*v));
    } catch (const ConversionError&) {
        // With 0 no denomination passes the limit in CimletBontas, so the list shows amounts
        // without any notes or coins.
        return 0;
    }
}

std::string margo() {
    // A negative margin counts as none; cast to size_t it would ask for an enormous string.
    return std::string(NYCONFrek.balmargo > 0 ? static_cast<std::size_t>(NYCONFrek.balmargo) : 0,
                       ' ');
}

}  // namespace lbx::kifizetes
