// The contribution and tax table (see AdoesJarulek.h).
#include "reports/tax/AdoesJarulek.h"

#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/BJmuveletek.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/collect/Munkaszam.h"
#include "reports/host/RiportFutas.h"
#include "reports/kiva/KIVAgyujtes.h"
#include "reports/kiva/KIVAlista.h"
#include "reports/kiva/KIVAtabla.h"
#include "reports/kiva/OlvasoMasolat.h"

namespace lbx {

namespace {

// The pay-item prefixes the table sums, each row tested against all of them.
const char* const AJT_KODOK[] = {"44",   "214",  "4104", "3121", "2111", "2151", "6303", "2112",
                                 "3111", "6301", "3112", "6302", "3151", "3152", "6305", "6102",
                                 "6103", "6104", "6105", "9202", "6299", "2122", "114",  "2011",
                                 "2016", "2017", "2018", "2019", "3113"};

// Base and amount of one code prefix. Both start at zero, so a prefix that no pay row carried
// prints as 0.
struct AJTertek {
    double alap = 0, ert = 0;
};

// Packs the two numbers into one key, a in the upper and b in the lower 32 bits: 1 and 2 give
// 4294967298. The cast through uint32 keeps a negative b from spreading its sign into a's half.
std::uint64_t ajtKulcs(Integer a, Integer b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
           static_cast<std::uint32_t>(b);
}

// The month's last day as "YYYY.MM.DD" text, the form in which ajtNFAtamogatas compares dates.
std::string ajtHonapVege(int m) {
    return EvSzam + "." + ketJegy(m) + "." + ketJegy(HonapNapjai(evSzamErtek(), m));
}

// The support of the National Employment Fund of one 3121 row.
double ajtNFAtamogatas(const JVtype& jv, const JVMtype& jvm, const JRtype& jr, int m, double f,
                       const std::string& nev) {
    // The rate steps down at each turning date: 100 %, 75 %, 50 %, 25 %, then nothing. A month
    // lying between two turning dates takes one rate, a month holding one is split by days. The
    // result is already taken in the share f.
    const std::string kezd = jvm.TamKezd.raw();
    // Without a start year no turning date can be formed, so the row is reported and counts as 0.
    if (Levag(resz(kezd, 0, 4)).empty()) {
        ui().message("Hibás a támogatás kezdetének beállítása " + Levag(nev) + " dolgozó esetében");
        return 0;
    }
    std::array<std::string, 5> d;
    const int ev = szamResz(kezd, 0, 4);
    // Turning dates 1 to 4: the month and day of the start carried into each of the next four
    // years, then passed through DatumNoveles. d[0] stays empty and is not used.
    for (int k = 1; k <= 4; ++k) d[k] = DatumNoveles(std::to_string(ev + k) + resz(kezd, 4, 6), 1);
    const std::string ho = EvSzam + "." + ketJegy(m);
    const std::string belep = jv.belep.raw(), kilep = jv.kilep.raw();
    // ps and pe bound the part of month m in which the relationship stands: an entry in an earlier
    // month gives the first day, an exit that is empty or in a later month gives the last. The
    // fixed-width text dates compare in calendar order.
    const std::string ps = evHonap(belep) >= ho ? belep : ho + ".01";
    const std::string pe =
        uresDatum(kilep) || Levag(kilep).empty() || evHonap(kilep) > ho ? ajtHonapVege(m) : kilep;
    double r1 = 0, r2 = 0;
    std::string valt;
    // The tests run in date order and later ones overwrite earlier ones, so their order matters.
    // If ps equals d[1] and pe is before d[2], the second test sets 1 and 0.75, then the third
    // lowers r1 to 0.75, and both parts of the month get 75 %.
    if (pe < d[1]) r1 = 1;
    if (ps <= d[1] && d[1] <= pe) r1 = 1, r2 = 0.75, valt = d[1];
    if (ps >= d[1] && pe < d[2]) r1 = 0.75;
    if (ps <= d[2] && d[2] <= pe) r1 = 0.75, r2 = 0.5, valt = d[2];
    if (ps >= d[2] && pe < d[3]) r1 = 0.5;
    if (ps <= d[3] && d[3] <= pe) r1 = 0.5, r2 = 0.25, valt = d[3];
    if (ps >= d[3] && pe < d[4]) r1 = 0.25;
    // The tiny r2 stands for zero but is not equal to it, so the month in which the support ends
    // still reaches the split by days below instead of being paid whole at 25 %.
    if (ps <= d[4] && d[4] <= pe) r1 = 0.25, r2 = 0.000001, valt = d[4];
    if (ps >= d[4]) r1 = 0;
    // r2 still zero means that no turning date fell into the month.
    if (r2 == 0) return Kerekit(0, jr.sz_ert * r1 * f);
    const double n = NapokSzama(ps, valt) - 1;
    const double L = HonapHossza(m);
    // n days go at r1 and the rest of the month at r2. With n = 14, L = 30, an amount of 30000 and
    // rates 1 and 0.75 this is 14000 + 12000 = 26000, for f = 1.
    return Kerekit(0, n / L * jr.sz_ert * r1) * f + Kerekit(0, (L - n) / L * jr.sz_ert * r2) * f;
}

template <class T>
std::vector<T> ajtMasolat(const std::string& utvonal) {
    // Reads from the copy folder, not from the data folder, so the file must have been refreshed
    // by FileHelyire before this call.
    return protokollRekordok<T>(pathJoin({masolatEvKonyvtar(EvSzam), utvonal}), IOHiba);
}

// The page's lines.
class AJTlap {
  public:
    // Section heading. The 8 blanks and the 64-wide title match sor(), which keeps the column
    // captions above the figures.
    void fej(const std::string& cim, const std::string& oszlopok) {
        NyomtatFile.writeln(NyKiemelBe + std::string(8, ' ') + JobbraTolt(cim, 64) + oszlopok +
                            NyKiemelKi);
    }
    // A row with base and amount, each 12 wide after one blank. With the margin and the title this
    // makes 98 columns, the length of the rule printed above and below the table; utana runs
    // beyond it.
    void ket(const std::string& cim, double alap, double ert, const std::string& utana = "",
             bool kiemel = false) {
        sor(cim, " " + OsszegFormaz(12, 0, alap) + " " + OsszegFormaz(12, 0, ert) + utana, kiemel);
    }
    // A row with an amount only. The 14 blanks replace ket()'s base column (1 + 12) and the blank
    // after it, so the amount stands in the second column.
    void ertek(const std::string& cim, double ert, const std::string& utana = "",
               bool kiemel = false) {
        sor(cim, std::string(14, ' ') + OsszegFormaz(12, 0, ert) + utana, kiemel);
    }
    // A row with a base only, in ket()'s first column.
    void elso(const std::string& cim, double alap, const std::string& utana = "",
              bool kiemel = false) {
        sor(cim, " " + OsszegFormaz(12, 0, alap) + utana, kiemel);
    }
    static void ures() { NyomtatFile.writeln(); }

  private:
    static void sor(const std::string& cim, const std::string& tobbi, bool kiemel) {
        const std::string s = std::string(8, ' ') + JobbraTolt(cim, 64) + tobbi;
        NyomtatFile.writeln(kiemel ? NyKiemelBe + s + NyKiemelKi : s);
    }
};

}  // namespace

AJTertekek AJTalapertekek() {
    AJTertekek p;
    const int m = szamResz(MaiDatum, 5, 2);
    // July gives 6. January gives 1, and so does a month number outside 1-12.
    p.CBkezd = p.CBvege = m > 1 && m <= 12 ? m - 1 : 1;
    return p;
}

// Works in three stages: the copies are refreshed, every payroll result is filtered and added to
// the totals, then the page is written from the totals alone. Nothing is printed during the
// collection, so a record skipped there is simply missing from the sums.
void AdoesJarulekTabla(const AJTertekek& p) {
    const std::string y = adatEvKonyvtar(EvSzam);
    RiportFutas futas;
    // The refresh has to come before any reading, because the collection below reads only from the
    // copy folder.
    for (const char* nev : {"JOGVISZ.DTA", "JOGVMUNK.DTA", "DOLGADAT.DTA"})
        FileHelyire(pathJoin({y, nev}), true);
    for (int m = 1; m <= 12; ++m) {
        olvasoMasolat(haviFajl(y, "BERJ", m), sizeof(BJtype));
        olvasoMasolat(haviFajl(y, "BERD", m), sizeof(JRtype));
        olvasoMasolat(haviFajl(y, "HMID", m), sizeof(HMItype));
        olvasoMasolat(haviFajl(y, "MSZH", m), sizeof(MHSZtype));
    }

    // KIVA part.
    double kivaAlap = 0, kivaCaf = 0, kivaKedv = 0;
    const std::string kk = CONFIGrek.kivakezd.raw().substr(0, 4);
    const std::string kv = CONFIGrek.kivavege.raw().substr(0, 4);
    // Only the years are compared, as four-character text, and four blanks leave that end open: a
    // start in 2021 with a blank end covers 2023.
    if (CONFIGrek.adomod == 1 && (kk == "    " || kk <= EvSzam) && (kv == "    " || kv >= EvSzam)) {
        // The collection must run before the table is read, since the rows summed here are the
        // ones it leaves behind.
        KIVAfeltoltesUj(p.CBkezd, p.CBvege);
        for (const KIVAtype& r : KIVAtablaOlvasas()) {
            kivaAlap += r.KIVAalap[KIVA_IDOSZAK];
            kivaCaf += r.cafeteria[KIVA_IDOSZAK];
            kivaKedv += r.kedvOsszeg[KIVA_IDOSZAK];
        }
    }

    // Collection.
    const std::vector<JVtype> jvk = ajtMasolat<JVtype>("JOGVISZ.DTA");
    const std::vector<JVMtype> jvmk = ajtMasolat<JVMtype>("JOGVMUNK.DTA");
    const std::vector<DRtype> drk = ajtMasolat<DRtype>("DOLGADAT.DTA");
    // The indexes hold pointers into jvk, jvmk and drk, which must stay unchanged until the
    // collection ends. For a repeated key try_emplace keeps the first record.
    std::unordered_map<std::uint64_t, const JVtype*> jvIndex;
    for (const JVtype& j : jvk) jvIndex.try_emplace(ajtKulcs(j.ssz, j.jvssz), &j);
    // A relationship can have several work records, so each key holds a list, and the one with the
    // result's JVMssz is picked later.
    std::unordered_map<std::uint64_t, std::vector<const JVMtype*>> jvmIndex;
    for (const JVMtype& j : jvmk) jvmIndex[ajtKulcs(j.ssz, j.jvssz)].push_back(&j);
    std::unordered_map<Integer, const DRtype*> drIndex;
    for (const DRtype& d : drk) drIndex.try_emplace(d.ssz, &d);

    const std::string irsz = Levag(p.EIrsz), msz = Levag(p.EMSZ);
    std::map<std::string, AJTertek> kodok;
    double munkaAlap = 0, munkaAdo = 0, egyebAlap = 0, egyebAdo = 0, nfa = 0;
    // Five slots so that efjell 1-4 can index directly; slot 0 stays unused.
    std::array<double, 5> efo{};
    BJtype ossz;
    BJnullazas(ossz);
    bool hianyos = false;
    // Every month is read, but the range test comes only after the lookups, so a missing
    // relationship is reported for months outside the range too.
    for (int m = 1; m <= 12; ++m) {
        const std::string py = masolatEvKonyvtar(EvSzam);
        const std::vector<BJtype> berj = protokollRekordok<BJtype>(haviFajl(py, "BERJ", m), IOHiba);
        const std::vector<JRtype> berd = protokollRekordok<JRtype>(haviFajl(py, "BERD", m), IOHiba);
        const std::vector<MHSZtype> mszh =
            protokollRekordok<MHSZtype>(haviFajl(py, "MSZH", m), IOHiba);
        std::unordered_map<std::uint64_t, std::vector<const JRtype*>> jrIndex;
        // The key joins employee, relationship and hanyadik. Neighbouring relationship keys lie
        // 1000003 apart, so a smaller hanyadik does not run into the next one. The lookup further
        // down must use the same formula; unsigned overflow wraps in a defined way.
        for (const JRtype& r : berd)
            jrIndex[ajtKulcs(r.ssz, r.jvssz) * 1000003u + static_cast<std::uint32_t>(r.hanyadik)]
                .push_back(&r);
        std::unordered_map<std::uint64_t, std::vector<const MHSZtype*>> mszhIndex;
        for (const MHSZtype& r : mszh) mszhIndex[ajtKulcs(r.ssz, r.jvssz)].push_back(&r);
        for (std::size_t i = 0; i < berj.size(); ++i) {
            const BJtype& bj = berj[i];
            // Progress over the whole year: with 100 results a month, the last one of June gives
            // 600 of 1200.
            futas.csik(static_cast<std::int64_t>(i + 1) * m,
                       static_cast<std::int64_t>(berj.size()) * 12);
            auto jvIt = jvIndex.find(ajtKulcs(bj.ssz, bj.jvssz));
            if (jvIt == jvIndex.end()) {
                ui().message("Súlyos hiba! Nem találom \"" + std::to_string(bj.ssz) +
                             "\" kódú dolgozó, \"" + std::to_string(bj.jvssz) + "\" jogviszonyát!");
                // The page is marked incomplete only if the lost result is within the months asked
                // for and not dropped as an individual payroll. The other filters need records
                // that cannot be reached without the relationship.
                if (m >= p.CBkezd && m <= p.CBvege && (p.CBegyediis || bj.modszer == 0))
                    hianyos = true;
                continue;
            }
            const JVtype& jv = *jvIt->second;
            const JVMtype* jvm = nullptr;
            if (auto it = jvmIndex.find(ajtKulcs(bj.ssz, bj.jvssz)); it != jvmIndex.end())
                for (const JVMtype* x : it->second)
                    if (x->JVMssz == bj.JVMssz) {
                        jvm = x;
                        break;
                    }
            if (!jvm) {
                ui().message("HIBA! Nem találom" + std::to_string(bj.ssz) + " számú dolgozó " +
                             std::to_string(bj.jvssz) + " számú jogviszonyához a munkaidő adatot!");
                continue;
            }
            // 1 keeps the work records with fmod 1, 2 those with fmod 0, and 0 lets both through.
            if ((p.CBfoglmod == 1 && jvm->fmod != 1) || (p.CBfoglmod == 2 && jvm->fmod != 0))
                continue;
            // A match counts only at the start of the code: "10" keeps "1011" but not "2100".
            if (!irsz.empty() && jvm->mhirsz.get().rfind(irsz, 0) != 0) continue;
            if (m < p.CBkezd || m > p.CBvege) continue;
            if (!p.CBegyediis && bj.modszer != 0) continue;
            // f is the share in which every amount of this result is counted. Without a
            // work-number filter it is 1. With one it is 0 until a row of the month matches, and
            // the first match decides: an Arany of 40 gives 0.4.
            double f = 1;
            if (!msz.empty()) {
                f = 0;
                if (auto it = mszhIndex.find(ajtKulcs(bj.ssz, bj.jvssz)); it != mszhIndex.end())
                    for (const MHSZtype* x : it->second)
                        if (MunkaszamEgyezik(x->kod.get(), msz)) {
                            f = x->Arany / 100;
                            break;
                        }
            }
            if (bj.kozteher != 0 && bj.efjell >= 1 && bj.efjell <= 4)
                efo[static_cast<std::size_t>(bj.efjell)] += bj.kozteher * f;
            const int j = jv.jelleg;
            // These values of jelleg go to the employment row of the income tax section, all
            // others to the row of other relationships. In both, the tax is szjam less szjakem.
            if (j == 0 || j == 2 || j == 5 || j == 9 || j == 17) {
                munkaAlap += bj.adoalap * f;
                munkaAdo += (bj.szjam - bj.szjakem) * f;
            } else {
                egyebAlap += bj.adoalap * f;
                egyebAdo += (bj.szjam - bj.szjakem) * f;
            }
            auto sorok = jrIndex.find(ajtKulcs(bj.ssz, bj.jvssz) * 1000003u +
                                      static_cast<std::uint32_t>(bj.hanyadik));
            if (sorok != jrIndex.end()) {
                for (const JRtype* r : sorok->second) {
                    const std::string kod = r->kod.raw();
                    // The loop does not stop at a match. No prefix in the list begins another one,
                    // so a row is added once; with a new entry "31", a 3121 row would count under
                    // both.
                    for (const char* k : AJT_KODOK) {
                        if (kod.rfind(k, 0) != 0) continue;
                        // Stored under the prefix, not the row's full code, because the printing
                        // part asks by prefix.
                        AJTertek& e = kodok[k];
                        e.alap += r->sz_alap * f;
                        e.ert += r->sz_ert * f;
                    }
                    // Only relationships with jelleg 55 and a work record with TamNFA set have
                    // support. The row index does not know JVMssz, so rows belonging to another
                    // work record are kept out here.
                    if (kod.rfind("3121", 0) == 0 && jv.jelleg == 55 && jvm->TamNFA &&
                        r->JVMssz == bj.JVMssz && r->hanyadik == bj.hanyadik) {
                        auto dr = drIndex.find(bj.ssz);
                        // The name serves only the message about a bad start date, so a missing
                        // employee record does not stop the calculation.
                        nfa += ajtNFAtamogatas(jv, *jvm, *r, m, f,
                                               dr != drIndex.end() ? DolgozoNeve(*dr->second) : "");
                    }
                }
            }
            // The stored result is constant, so a copy is scaled by f and added to the grand
            // total.
            BJtype resz = bj;
            BJszorzas(resz, f);
            BJosszeadas(ossz, resz);
        }
    }

    // Asking for a prefix that never occurred creates a zero entry, so the rows below need no
    // check.
    auto alap = [&](const char* k) { return kodok[k].alap; };
    auto ert = [&](const char* k) { return kodok[k].ert; };
    const double szochoAlap = ossz.SzocAlap + ossz.COVSzocKedvAlap;
    const double szocho = ossz.SzocAdo;
    const double cafAlap = ossz.BerenKivAlap + ossz.EgyesMeghatAlap;
    const double cafAdo = ossz.BerenKivSZJA + ossz.EgyesMeghatSZJA;
    const double kulonAlap = alap("6102") + alap("6103") + alap("6104") + alap("6105");
    const double kulonAdo = ert("6102") + ert("6103") + ert("6104") + ert("6105");
    const std::string alapJarulek = "    Alap [Ft] Járulék [Ft]",
                      alapAdo = "    Alap [Ft]     Adó [Ft]";
    const std::string vonal = std::string(8, ' ') + std::string(90, '\x1b');
    // The employer's 114 amount must equal the base of 2016 and also the bases of 2018 and 2019
    // together: 100000 against 100000 and 60000 + 40000 passes. Any difference prints "HIBA!" in
    // the EKHO section.
    const bool ekhoHiba = ert("114") != alap("2016") || ert("114") != alap("2018") + alap("2019");

    NyomtFejlec();
    NyomtatFile.writeln(NyPica + NySzelesBe + "            Járulék és adótábla" + NySzelesKi);
    NyomtatFile.writeln();
    // A number outside 0-12 gives an empty name instead of reading past the table.
    auto honap = [](int m) { return std::string(m >= 0 && m <= 12 ? KIVA_IDOSZAKOK[m] : ""); };
    NyomtatFile.writeln(NyElite + Kozepre("Időszak: " + EvSzam + ". " + honap(p.CBkezd) + " - " +
                                              honap(p.CBvege) + "       Dátum: " + MaiDatum,
                                          104));
    NyomtatFile.writeln(vonal);
    AJTlap l;
    l.fej("Társadalombiztosítás", alapJarulek);
    // SZOCHO_KULCS appears only in the caption. The amount is the sum of the stored SzocAdo
    // values, so changing the constant recalculates nothing.
    l.ket("Szociális hozzájárulási adó (" + std::to_string(SZOCHO_KULCS) + "%)", szochoAlap,
          szocho);
    l.ket("Szociális hozzájárulási adó kedv.", alap("44"), ert("44"), " -");
    l.ertek("Tényleges szociális hozzájárulási adó", szocho - ert("44"), "", true);
    l.ures();
    l.elso("KIVA alap", kivaAlap);
    l.elso("KIVA Cafeteria alap", kivaCaf);
    l.elso("KIVA alap kedvezmények", kivaKedv, " -");
    l.elso("Tényleges KIVA alap", kivaAlap + kivaCaf - kivaKedv, "", true);
    l.ures();
    l.ket("Felszolgálási díj és járuléka ", alap("214"), ert("214"));
    l.ket("Korkedvezményes járulék (13%)", alap("4104"), ert("4104"));
    l.ertek("Egészségügyi szolgáltatási járulék", ert("3121"));
    l.ertek("- igénybe vett NFA támogatás", nfa);
    l.ket("Egyéni nyugdíjbiztosítási járulék (10%)", alap("2111") + alap("2151"),
          ert("2111") + ert("2151"));
    l.ket("Egyéni nyugdíjbiztosítási járulék MNYP tagoktól (10%)", 0, 0);
    l.ertek("- nyugdíjjárulék kedvezmény ", ert("6303"), " -");
    l.ket("Nyugdíjjárulék visszafizetés", 0, 0);
    l.ket("MNYP tagdíj", alap("2112"), ert("2112"));
    l.ket("Egyéni természetbeni eg.bizt. járulék (4%)", alap("3111"), ert("3111"));
    l.ertek("- természetbeni eg.bizt. járulékkedvezmény ", ert("6301"), " -");
    l.ket("Egyéni pénzbeli eg.bizt. járulék (3%)", alap("3112"), ert("3112"));
    l.ertek("- pénzbeli eg.bizt. járulékkedvezmény ", ert("6302"), " -");
    l.ures();
    l.ket("TB járulék", alap("3151"), ert("3151"));
    l.ket("TB járulék munkáltatói kiegészítése", alap("3152"), ert("3152"));
    l.ertek("- TB járulék kedvezmény ", ert("6305"), " -");
    // The allowance lowers the amount but not the base: 18500 + 0 with an allowance of 5000 prints
    // 13500.
    l.ket("TB járulék összesen", alap("3151") + alap("3152"),
          ert("3151") + ert("3152") - ert("6305"), "", true);
    l.ures();
    l.fej("Személyi jövedelemadó", alapAdo);
    l.ket("Munkaviszonyból származó SZJA", munkaAlap, munkaAdo);
    l.ket("Egyéb jogviszonyból származó", egyebAlap, egyebAdo);
    l.ket("Kisösszegű kifizetés", 0, 0);
    l.ket("Különadózó (osztalék, árfolyamnyereség stb.)", kulonAlap, kulonAdo);
    l.ket("Cafeteria SZJA", cafAlap, cafAdo);
    l.ket("Cégautó adó", 0, 0);
    // Negative when the 6299 rows outweigh the 9202 rows. The total below does not include this
    // difference.
    l.ertek("Előző évi adókülönbözet", ert("9202") - ert("6299"));
    l.ket("Összesen", munkaAlap + egyebAlap + kulonAlap + cafAlap,
          munkaAdo + egyebAdo + kulonAdo + cafAdo, "", true);
    l.ures();
    l.fej("Cafeteria szocho", alapAdo);
    l.ket("Cafeteria szocho (béren kívüli)", ossz.BerenKivAlap, ossz.BerenKivSzocho);
    l.ket("Cafeteria szocho (egyes meghat.)", ossz.EgyesMeghatAlap, ossz.EgyesMeghatSzocho);
    l.ures();
    l.fej("Külön adózó jövedelmek", alapAdo);
    l.ket("Külön adózók szocho", alap("2122"), ert("2122"));
    l.ures();
    l.fej("EKHO", alapAdo);
    // The base column shows the amount of the 114 rows, the same figure that the check above
    // compares with the other EKHO bases.
    l.ket("EKHO munkáltató által fizetett", ert("114"), ert("2011"),
          std::string(" ") + (ekhoHiba ? "HIBA!" : ""));
    l.ket("EKHO levont adóelőleg (9,5%)", alap("2016"), ert("2016"));
    l.ket("EKHO nyugdíjjár (3,9%)", alap("2017"), ert("2017"));
    l.ket("EKHO MNYP tagdíj (3,8%)", 0, 0);
    l.ket("EKHO nyugdíjjárulék MNYP tagoknak (0,1%)", 0, 0);
    l.ket("EKHO egészségbiztosítási/TB járulék (1,6% / 5,5%)", alap("2018") + alap("2019"),
          ert("2018") + ert("2019"));
    l.ures();
    l.fej("Foglalkoztatási tv. járulékai", alapAdo);
    l.ket("Munkaerőpiaci járulék (munkavállalói 1,5%)", alap("3113"), ert("3113"));
    l.ures();
    l.ertek("EFO mezőgazdasági idénymunka", efo[1]);
    l.ertek("EFO turisztikai idénymunka", efo[2]);
    l.ertek("EFO alkalmi munka", efo[3]);
    l.ertek("EFO filmipari statiszta", efo[4]);
    // Must come before the closing rule and the page throw, so that the note lands on the same
    // page as the figures it qualifies.
    if (hianyos) HianyosListaMegjegyzes();
    NyomtatFile.writeln(vonal);
    NyomtatFile.write(NyPica);
    NyomtatFile.write(NyLapdobas);
    futas.vege();
}

}  // namespace lbx
