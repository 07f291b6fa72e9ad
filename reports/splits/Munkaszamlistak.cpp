// The work-number lists (see Munkaszamlistak.h).
#include "reports/splits/Munkaszamlistak.h"

#include <cstdint>
#include <map>
#include <unordered_map>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "reports/collect/Masolat.h"
#include "reports/collect/Munkaszam.h"
#include "reports/host/RiportFutas.h"

namespace lbx {

namespace {

// Divides employees' monthly pay among work numbers and prints it in three lists. mszElokeszites
// refuses a bad month, makes the month files and reads the employees; it has to precede
// mszGyujtes, which turns active relationships and their recorded splits into entries. The lists
// with amounts then add the full sums of the payroll results to each entry of the relationship and
// apply the entry's percentage only when printing. The two portrait lists share one routine, while
// the cost bearer list goes through the work numbers and uses up the entries as they match.
const std::string MSZ_MARGO(12, ' ');

// Packs both numbers into one key, ssz in the upper half: 2 and 3 give 2 * 2^32 + 3. The cast to
// 32 unsigned bits keeps a negative jvssz from spreading its sign into the upper half.
std::uint64_t mszKulcs(Integer ssz, Integer jvssz) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 32) |
           static_cast<std::uint32_t>(jvssz);
}

// The month files made in the data folder when missing.
void mszHaviFajlok(int m, bool eredmenyek) {
    const std::string y = adatEvKonyvtar(EvSzam);
    // The name has to be assigned before the opening routine runs, since that works on the global
    // file variable; the file is closed again at once.
    auto nyit = [&](RecordFile& f, const char* tove, void (*nyitas)()) {
        f.assign(haviFajl(y, tove, m));
        nyitas();
        f.close();
    };
    if (eredmenyek) {
        nyit(BERDfile, "BERD", &BERDnyitas);
        nyit(BERJfile, "BERJ", &BERJnyitas);
        nyit(HMIDfile, "HMID", &HMIDnyitas);
    }
    nyit(MSZHfile, "MSZH", &MSZHnyitas);
}

bool mszSzaz(double osszeg) { return osszeg > 99.995 && osszeg < 100.005; }

// The names of the employees by number (the first record of each).
struct MSZnevek {
    std::unordered_map<Integer, std::string> nevek;
    explicit MSZnevek(const std::vector<DRtype>& drk) {
        for (const DRtype& d : drk) nevek.try_emplace(d.ssz, DolgozoNeve(d));
    }
    // An unknown number gives an empty name, so the row is still printed.
    std::string operator()(Integer ssz) const {
        auto it = nevek.find(ssz);
        return it != nevek.end() ? it->second : std::string();
    }
};

// Goes through the employees in the given order and makes one entry per split share of each
// relationship active in the month, plus one without a work number for whatever is missing from
// 100%.
std::vector<MSZbejegyzes> mszGyujtes(int m, const std::vector<DRtype>& drk) {
    const std::vector<JVtype> jvk = masolatRekordok<JVtype>("JOGVISZ.DTA");
    const std::vector<JVMtype> jvmk = masolatRekordok<JVMtype>("JOGVMUNK.DTA");
    const std::vector<MHSZtype> mszh = masolatRekordok<MHSZtype>("MSZH" + ketJegy(m) + ".DTA");
    // Holds pointers into jvk, so that vector must not change while the map is in use. The work
    // data below is copied instead, because JVMdatumra takes a contiguous array.
    std::unordered_map<Integer, std::vector<const JVtype*>> jvSzerint;
    for (const JVtype& j : jvk) jvSzerint[j.ssz].push_back(&j);
    std::unordered_map<Integer, std::vector<JVMtype>> jvmSzerint;
    for (const JVMtype& j : jvmk) jvmSzerint[j.ssz].push_back(j);
    std::unordered_map<std::uint64_t, std::vector<const MHSZtype*>> megosztas;
    for (const MHSZtype& h : mszh) megosztas[mszKulcs(h.ssz, h.jvssz)].push_back(&h);

    const std::string ho = EvSzam + "." + ketJegy(m);
    const std::string honapVege = ho + ".31";
    std::vector<MSZbejegyzes> t;
    for (std::size_t i = 0; i < drk.size(); ++i) {
        riportCsik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(drk.size()));
        auto jt = jvSzerint.find(drk[i].ssz);
        if (jt == jvSzerint.end()) continue;
        for (const JVtype* jv : jt->second) {
            const std::string kilep = jv->kilep.raw();
            // Compared as year and month text. For 2025.03 someone who left on 2025.03.05 is still
            // included, someone who left on 2025.02.28 is not; an empty leaving date counts as
            // still employed.
            if (!jv->aktiv || resz(jv->belep.raw(), 0, 7) > ho ||
                !(resz(kilep, 0, 7) >= ho || kilep == URES_DATUM))
                continue;
            MSZbejegyzes e;
            e.ssz = jv->ssz;
            e.jvssz = jv->jvssz;
            // operator[] creates an empty list for an employee without work data, so size 0 is
            // passed on.
            const auto& sajat = jvmSzerint[jv->ssz];
            e.irsz = JVMdatumra(sajat.data(), sajat.size(), *jv, honapVege).mhirsz.get();
            t.push_back(e);
            double osszeg = 0;
            if (auto mt = megosztas.find(mszKulcs(e.ssz, e.jvssz)); mt != megosztas.end())
                for (const MHSZtype* h : mt->second) {
                    t.back().munkaszam = JobbLevag(h->kod.get());
                    t.back().arany = h->Arany;
                    osszeg += h->Arany;
                    // The last entry is the open one: a share fills it, and while the sum is not
                    // 100 a fresh copy of e, without a work number, is opened behind it. Shares of
                    // 60 and 40 give two entries.
                    if (!mszSzaz(osszeg)) t.push_back(e);
                }
            // The open entry takes the rest: a single share of 60 leaves an entry of 40 without a
            // work number, and a relationship without shares gets one entry of 100.
            if (!mszSzaz(osszeg)) t.back().arany = 100 - osszeg;
        }
    }
    return t;
}

// Month 0 refused; the read copies of the employees, the month files made.
bool mszElokeszites(int m, std::vector<DRtype>& drk, bool eredmenyek) {
    // The range is tested before the month is used in file names. The month files are made before
    // the lists read their copies.
    if (m < 0 || m > 12 || HonapNullaTiltas(m)) return false;
    mszHaviFajlok(m, eredmenyek);
    drk = masolatRekordok<DRtype>("DOLGADAT.DTA");
    return true;
}

std::string mszOsszeg(double x) { return OsszegFormaz(12, 0, x); }

// Page head of the royalty list; the counter becomes 8.
void KoltsegviseloFejlec(const std::string& margo, int honap, int oldal, int& sorok) {
    NyomtFejlec();
    NyomtatFile.writeln(Kozepre(EvSzam + ". év " + HonapNev(honap), 120));
    NyomtatFile.write(NyElite);
    NyomtatFile.writeln(margo +
                        "havi béradatok költségviselő (munkaszám) szerint                          "
                        "                                           Oldal: " +
                        BalraTolt(std::to_string(oldal), 2));
    NyomtatFile.writeln(margo +
                        "Munkasz. Dolgozó neve                                  MSZ%    Bér "
                        "jellegű Szerzői jell. Bér+szerzői   Szociális   Foglalk.jár.");
    NyomtatFile.writeln(margo +
                        "                                                           "
                        "1101,11055,1254 1255 és 1256    öszzesen  hozzájárulási   összesen  ");
    NyomtatFile.writeln(
        margo +
        "                                                                 1231,1232                "
        "                adó                               ");
    NyomtatFile.writeln(margo + std::string(126, '\x1b'));
    sorok = 8;
}

// Does not touch the line counter; mszPortreLista sets it after the call, to 7 with the title line
// and 4 without.
void mszPortreFej(int m, int oldal, bool brutto) {
    NyomtFejlec();
    if (brutto) NyomtatFile.writeln(Kozepre(EvSzam + ". év " + HonapNev(m), 84));
    NyomtatFile.write(NyElite);
    NyomtatFile.writeln(
        (brutto ? std::string("      Dolgozók bruttó jövedelme munkaszám szerint                   "
                              "            Oldal: ")
                : std::string(
                      "      Dolgozók munkaszám szerinti megosztása                     Oldal: ")) +
        BalraTolt(std::to_string(oldal), 2));
    NyomtatFile.writeln(
        brutto ? "      SSz Bssz Dolgozó neve                             IRSZ Munkasz. MSZ%    "
                 "Bruttó [Ft]"
               : "      SSz Bssz Dolgozó neve                             IRSZ Munkasz. MSZ%");
    NyomtatFile.writeln(std::string(6, ' ') + std::string(brutto ? 83 : 71, '-'));
}

// The gross list and the split list: one row per entry.
void mszPortreLista(int m, bool brutto) {
    std::vector<DRtype> drk;
    if (!mszElokeszites(m, drk, brutto)) return;
    RiportFutas futas;
    std::vector<MSZbejegyzes> t = mszGyujtes(m, drk);
    if (brutto) {
        std::unordered_map<std::uint64_t, std::vector<std::size_t>> index;
        for (std::size_t i = 0; i < t.size(); ++i)
            index[mszKulcs(t[i].ssz, t[i].jvssz)].push_back(i);
        // A relationship may have several results, whose gross amounts add up. Each of its entries
        // receives the full sum: 300 000 and 50 000 make 350 000, of which a 60% entry prints 210
        // 000.
        for (const BJtype& bj : masolatRekordok<BJtype>("BERJ" + ketJegy(m) + ".DTA"))
            if (auto it = index.find(mszKulcs(bj.ssz, bj.jvssz)); it != index.end())
                for (std::size_t i : it->second) t[i].brutto += bj.brutto;
    }
    const MSZnevek nev(drk);
    const double kapacitas = RiportFutas::lapKapacitas(Betumeret::Elite);
    int sorok = 0, oldal = 1;
    for (const MSZbejegyzes& e : t) {
        // The head waits for a row to print, so a page break after the last entry does not start
        // an empty page.
        if (sorok == 0) {
            mszPortreFej(m, oldal, brutto);
            sorok = brutto ? 7 : 4;
        }
        // Without the margin the row is 70 characters, and the gross amount adds a space and 12
        // more, which gives the 83 of the gross list's rule.
        std::string sor = std::string(6, ' ') + BalraTolt(std::to_string(e.ssz), 3) + " " +
                          BalraTolt(std::to_string(e.jvssz), 4) + " " +
                          BalLevagJobbraTolt(nev(e.ssz), 40) + " " + BalraTolt(e.irsz, 4) + " " +
                          BalraTolt(e.munkaszam, 8) + " " + FixpontosSzoveg(e.arany, 6, 2);
        if (brutto) sor += " " + mszOsszeg(e.brutto * e.arany / 100);
        NyomtatFile.writeln(sor);
        ++sorok;
        if (sorok > kapacitas) {
            NyomtatFile.writeln(std::string(6, ' ') + std::string(brutto ? 83 : 71, '-'));
            NyomtatFile.write(NyPica + NyLapdobas);
            ++oldal;
            sorok = 0;
        }
    }
    futas.vege();
}

}  // namespace

std::vector<MSZbejegyzes> MSZtablaGyujtes(int m) {
    // Collects directly: the month is not checked and the month files are not made here, as they
    // are for the printed lists.
    return mszGyujtes(m, masolatRekordok<DRtype>("DOLGADAT.DTA"));
}

void BeradatokKoltsegviselonkent(int honap) {
    const int m = honap;
    std::vector<DRtype> drk;
    // The result files are requested too, because the item and result copies are read below.
    if (!mszElokeszites(m, drk, true)) return;
    RiportFutas futas(true);
    std::vector<MSZbejegyzes> t = mszGyujtes(m, drk);

    std::unordered_map<std::uint64_t, std::vector<std::size_t>> index;
    for (std::size_t i = 0; i < t.size(); ++i) index[mszKulcs(t[i].ssz, t[i].jvssz)].push_back(i);
    // The items of each result: wage-type and royalty-type sums by the four keys.
    std::map<std::tuple<Integer, Integer, Integer, Integer>, std::pair<double, double>> tetelek;
    for (const JRtype& r : masolatRekordok<JRtype>("BERD" + ketJegy(m) + ".DTA")) {
        const std::string kod = r.kod.get();
        auto kezd = [&](const char* e) { return kod.rfind(e, 0) == 0; };
        auto& s = tetelek[{r.ssz, r.jvssz, r.JVMssz, r.hanyadik}];
        // Codes with other beginnings go into neither sum. The key includes JVMssz and hanyadik,
        // so the items of separate results in one relationship stay apart.
        if (kezd("1101") || kezd("11055") || kezd("1231") || kezd("1232") || kezd("1254"))
            s.first += r.sz_ert;
        else if (kezd("1255") || kezd("1256"))
            s.second += r.sz_ert;
    }
    const std::vector<BJtype> bjk = masolatRekordok<BJtype>("BERJ" + ketJegy(m) + ".DTA");
    for (std::size_t b = 0; b < bjk.size(); ++b) {
        const BJtype& bj = bjk[b];
        futas.csik(static_cast<std::int64_t>(b + 1), static_cast<std::int64_t>(bjk.size()));
        auto it = index.find(mszKulcs(bj.ssz, bj.jvssz));
        // A result whose relationship has no entry, for instance an inactive one, is left out of
        // the list.
        if (it == index.end()) continue;
        const auto s = tetelek.find({bj.ssz, bj.jvssz, bj.JVMssz, bj.hanyadik});
        for (std::size_t i : it->second) {
            // A result without item rows still contributes its social contribution below. As in
            // the gross list, every entry gets the full sums and the percentage is applied later.
            if (s != tetelek.end()) {
                t[i].berJellegu += s->second.first;
                t[i].szerzoi += s->second.second;
            }
            t[i].szocho += bj.SzocAdo - bj.SzocKedv;
        }
    }

    const MSZnevek nev(drk);
    const double kapacitas = parosKerekites(
        static_cast<double>(NYCONFrek.maxsor) * NYCONFrek.pica / NYCONFrek.elite / 1.3 - 4);
    const std::vector<MSZtype> kodok =
        protokollRekordok<MSZtype>(szintUtvonal(Szint::Y, "MSZAMOK.DTA"), IOHiba);
    // Makes five columns from three sums: the third is the total of the first two, and the
    // contribution is printed twice because it is also the only part of the total charges.
    auto otOsszeg = [](const double* v) {
        return mszOsszeg(v[0]) + " " + mszOsszeg(v[1]) + " " + mszOsszeg(v[0] + v[1]) + " " +
               mszOsszeg(v[2]) + " " + mszOsszeg(v[2]);
    };
    const std::string vonal = MSZ_MARGO + std::string(126, '\x1b');
    int sorok = 0, oldal = 1;
    // Collects matched entries only, so shares without a work number or with one not found among
    // the codes are missing from the grand total.
    double mind[3] = {0, 0, 0};
    for (std::size_t k = 0; k < kodok.size(); ++k) {
        futas.csik(static_cast<std::int64_t>(k + 1), static_cast<std::int64_t>(kodok.size()));
        const std::string kod = Levag(kodok[k].kod.get());
        double resz[3] = {0, 0, 0};
        for (MSZbejegyzes& e : t) {
            // Stands before the match test, so the first page gets its head even if no entry
            // belongs to the code.
            if (sorok == 0) KoltsegviseloFejlec(MSZ_MARGO, m, oldal, sorok);
            // Empty texts are excluded on both sides. A matched entry has its work number cleared
            // below, so when several codes would match it, the first in file order takes it and it
            // is counted once.
            if (!kod.empty() && !e.munkaszam.empty() && MunkaszamEgyezik(e.munkaszam, kod)) {
                // The totals add amounts rounded to two decimals, whereas the row prints the
                // unrounded amounts as whole numbers; a subtotal can therefore differ slightly
                // from the sum of the printed figures.
                const double v[3] = {Kerekit(2, e.berJellegu * e.arany / 100),
                                     Kerekit(2, e.szerzoi * e.arany / 100),
                                     Kerekit(2, e.szocho * e.arany / 100)};
                NyomtatFile.writeln(MSZ_MARGO + BalLevagJobbraTolt(e.munkaszam, 8) + " " +
                                    BalLevagJobbraTolt(nev(e.ssz), 45) + " " +
                                    FixpontosSzoveg(e.arany, 6, 2) + " " +
                                    mszOsszeg(e.berJellegu * e.arany / 100) + " " +
                                    mszOsszeg(e.szerzoi * e.arany / 100) + " " +
                                    mszOsszeg((e.berJellegu + e.szerzoi) * e.arany / 100) + " " +
                                    mszOsszeg(e.szocho * e.arany / 100) + " " +
                                    mszOsszeg(e.szocho * e.arany / 100));
                ++sorok;
                for (int j = 0; j < 3; ++j) {
                    resz[j] += v[j];
                    mind[j] += v[j];
                }
                e.munkaszam.clear();
            }
            // A page may end inside a code's group. The group sums are kept, so its subtotal on
            // the next page also covers the rows before the break.
            if (sorok > kapacitas) {
                NyomtatFile.writeln(vonal);
                NyomtatFile.write(NyPica + NyLapdobas);
                ++oldal;
                sorok = 0;
            }
        }
        // Codes without amounts get no subtotal, even if rows with zero amounts were printed for
        // them.
        if (resz[0] != 0 || resz[1] != 0 || resz[2] != 0) {
            // The group's last row may just have closed the page, in which case the subtotal needs
            // a head of its own.
            if (sorok == 0) KoltsegviseloFejlec(MSZ_MARGO, m, oldal, sorok);
            NyomtatFile.writeln(vonal);
            // The width of 52 spans the name, a space and the percentage (45 + 1 + 6), which puts
            // the sums under the amount columns.
            NyomtatFile.writeln(MSZ_MARGO + BalLevagJobbraTolt(kod, 8) + " " +
                                BalLevagJobbraTolt(Levag(kodok[k].Nev.get()) + " összesen", 52) +
                                " " + otOsszeg(resz));
            NyomtatFile.writeln(vonal);
            sorok += 3;
        }
    }
    // The counter is 0 here when there were no codes or entries, or when the last row filled its
    // page; the grand total is printed in each case.
    if (sorok == 0) KoltsegviseloFejlec(MSZ_MARGO, m, oldal, sorok);
    NyomtatFile.writeln(MSZ_MARGO + std::string(9, ' ') + JobbraTolt("Mindösszesen", 52) + " " +
                        otOsszeg(mind));
    NyomtatFile.writeln(vonal);
    NyomtatFile.write(NyPica + NyLapdobas);
    futas.vege();
}

void MSZberek(int honap) { mszPortreLista(honap, true); }

// Needs the split file only, so the result files are not made and no gross amounts are read.
void MSZmegosztas(int honap) { mszPortreLista(honap, false); }

}  // namespace lbx
