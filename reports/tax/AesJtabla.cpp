// The tax and contribution base table (see AesJtabla.h).
#include "reports/tax/AesJtabla.h"

#include <unordered_map>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/EvesOsszegek.h"
#include "core/people/Nevek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/EredmenyKulcsok.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/collect/Masolat.h"
#include "reports/host/RiportFutas.h"
#include "reports/kiva/KIVAlista.h"
#include "reports/kiva/KIVAminimum.h"
#include "reports/kiva/OlvasoMasolat.h"

namespace lbx::aesj {

namespace {

// 150 columns, like a row of the table: 31 for number, relationship and name, then twelve amounts
// of 9 digits and a blank, the last blank uncovered.
const std::string AESJ_VONAL = "  " + std::string(148, '\x1b');

// One key from both numbers, ssz in the upper 32 bits; the unsigned casts keep the halves apart.
std::uint64_t aesjKulcs(Integer ssz, Integer jvssz) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 32) |
           static_cast<std::uint32_t>(jvssz);
}

bool aesj2122(const JRtype& jr) { return jr.kod.raw().rfind("2122", 0) == 0; }

std::string aesjSzamok(const BJtype& bj) {
    return std::to_string(bj.ssz) + "/" + std::to_string(bj.jvssz) + "/" +
           std::to_string(bj.JVMssz);
}

template <class T>
std::vector<T> aesjHaviMasolat(const std::string& tove, int m) {
    // Refreshes the month's copy from the data folder, then reads the copy. T must be the record
    // type of the file named by tove, because its size is passed on as the record length.
    const std::string adat = haviFajl(adatEvKonyvtar(EvSzam), tove, m);
    olvasoMasolat(adat, sizeof(T));
    return protokollRekordok<T>(haviFajl(masolatEvKonyvtar(EvSzam), tove, m), IOHiba);
}

std::string aesjSor(const std::string& elo, const AesJosszegek& o) {
    std::string s = elo;
    for (double x : o) s += OsszegFormaz(9, 0, x) + " ";
    return s;
}

// Adds one payroll result to the twelve columns in the order of the printed head: pairs of base
// and amount for employer's tax, payer's tax, social contribution tax, KIVA (base and allowance),
// pension and health contributions.
void aesjEredmeny(AesJosszegek& o, const BJtype& b) {
    o[0] += b.adoalap;
    o[1] += b.szjam - b.szjakem;
    o[2] += b.kulonal;
    o[3] += b.szjak - b.szjakek;
    o[4] += b.SzocAlap;
    // A result with a COVSzocKedvAlap adds it to the base and adds no tax; any other result adds
    // its tax less SzocKedv.
    if (b.COVSzocKedvAlap != 0)
        o[4] += b.COVSzocKedvAlap;
    else
        o[5] += b.SzocAdo - b.SzocKedv;
    o[6] += b.KIVAa + b.KIVAcB + b.KIVAcE;
    o[7] += b.KIVAk;
    // With a TBalapUj the base appears only in the last pair, so it is not shown a second time
    // under pension.
    if (b.TBalapUj == 0) o[8] += b.anyugdd;
    o[9] += b.nyugdd;
    o[10] += b.TBalapUj + b.aegbiztd;
    o[11] += b.TBjarUj + b.egbiztd + b.MEPJD - b.csalkedvjar_t;
}

void aesjJogcim(AesJosszegek& o, const JRtype& r) {
    if (!aesj2122(r)) return;
    // These rows bring only their amount here, so the base is worked back at 13 %: an amount of
    // 13000 gives a base of 100000.
    o[4] += r.sz_ert / 13 * 100;
    o[5] += r.sz_ert;
}

// Closes a page. The totals are not reset, so each page shows the sum from the beginning, and
// sorok = 0 makes Feldolgozas print a new head before the next relationship.
void aesjLab(int& oldal, int& sorok, const AesJosszegek& osszesen) {
    NyomtatFile.writeln(AESJ_VONAL);
    NyomtatFile.writeln(aesjSor("  Összesen :                   ", osszesen));
    NyomtatFile.write(NyPica);
    NyomtatFile.write(NyLapdobas);
    ++oldal;
    sorok = 0;
}

}  // namespace

// Sorts by employee, then relationship. The zeros make text order equal number order: 12 and 3
// give "00012003", while without them 10 would come before 9.
void JVMRendezes(std::vector<JVtype>& jvm) {
    quicksortRendezes(jvm, [](const JVtype& j) {
        return NullaTolt(std::to_string(j.ssz), 5) + NullaTolt(std::to_string(j.jvssz), 3);
    });
}

AesJmunka AesJepites(int kezd, int vege) {
    AesJmunka w;
    w.JVM = protokollRekordok<JVtype>(pathJoin({adatEvKonyvtar(EvSzam), "JOGVISZ.DTA"}), IOHiba);
    const std::vector<JVtype> jvk = masolatRekordok<JVtype>("JOGVISZ.DTA");
    const std::vector<JVMtype> jvmk = masolatRekordok<JVMtype>("JOGVMUNK.DTA");
    // Not read here: Feldolgozas takes the employees from this copy, so it must be fresh by then.
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), "DOLGADAT.DTA"}), true);
    std::unordered_map<std::uint64_t, const JVtype*> jvIndex;
    for (const JVtype& j : jvk) jvIndex.try_emplace(aesjKulcs(j.ssz, j.jvssz), &j);
    std::unordered_map<std::uint64_t, std::vector<const JVMtype*>> jvmIndex;
    for (const JVMtype& j : jvmk) jvmIndex[aesjKulcs(j.ssz, j.jvssz)].push_back(&j);
    JVMtype uresJvm;
    JVMnullazas(uresJvm);
    // JVnullazas clears the global JVrek, so its content is saved and put back, and the caller's
    // current record survives.
    const JVtype mentett = JVrek;
    JVnullazas();
    const JVtype uresJv = JVrek;
    JVrek = mentett;

    for (int m = kezd; m <= vege; ++m) {
        std::vector<BJtype> berj = aesjHaviMasolat<BJtype>("BERJ", m);
        const std::vector<JRtype> berd = eredmenyesSorok(aesjHaviMasolat<JRtype>("BERD", m), berj);
        const std::vector<HMItype> hmid = aesjHaviMasolat<HMItype>("HMID", m);
        for (BJtype& bj : berj) {
            auto jv = jvIndex.find(aesjKulcs(bj.ssz, bj.jvssz));
            if (jv == jvIndex.end())
                ui().message("Súlyos hiba! Nem találom a jogviszony adatokat! " + aesjSzamok(bj));
            // After the message a blank record stands in, and the result is still kept in bjmunka.
            const JVtype& j = jv != jvIndex.end() ? *jv->second : uresJv;
            const JVMtype* jvm = &uresJvm;
            bool van = false;
            if (auto it = jvmIndex.find(aesjKulcs(bj.ssz, bj.jvssz)); it != jvmIndex.end())
                for (const JVMtype* x : it->second)
                    if (x->JVMssz == bj.JVMssz) {
                        jvm = x;
                        van = true;
                        break;
                    }
            if (!van)
                ui().message("Súlyos hiba! Nem találom a jogviszony kiegészítő adatokat! " +
                             aesjSzamok(bj));
            RiportFutas* futas = RiportFutas::aktualis();
            // The KIVA base is lifted to a minimum only for jelleg 1 in a month under KIVA. A
            // running report is asked for that first; without one the month is worked out
            // directly.
            if (j.jelleg == 1 && (futas ? futas->kivaHonap(m) : KIVAhonap(m))) {
                int napok = 0, kieso = 0;
                bool elso = true;
                for (const HMItype& h : hmid) {
                    if (h.ssz != bj.ssz || h.jvssz != bj.jvssz || h.JVMssz != bj.JVMssz ||
                        h.hanyadik != bj.hanyadik)
                        continue;
                    // Several attendance rows can belong to one result. The calendar days come
                    // from the first only, while the lost days add up: 31/3 and 31/4 give napok 31
                    // and kieso 7.
                    if (elso) napok = h.szamlalo[hmiSzamlalo::naptari];
                    elso = false;
                    kieso += h.szamlalo[hmiSzamlalo::kieso];
                }
                const double W = jvm->vegzIgeny == 1 ? Minimalber(m) : GarantaltBerminimum(m);
                const double also = KIVAminimumAlap(W, napok, kieso);
                // Only ever raises: with a minimum of 200000, a base of 150000 becomes 200000 and
                // 250000 stays. The change affects the copy in memory, not the month file.
                if (bj.KIVAa < also) bj.KIVAa = also;
            }
            w.bjmunka.push_back(bj);
        }
        w.jrmunka.insert(w.jrmunka.end(), berd.begin(), berd.end());
    }
    JVMRendezes(w.JVM);
    return w;
}

// The twelve sums of a single relationship, by scanning all collected rows. It uses the same two
// adding functions as Feldolgozas, so both give the same figures; a relationship without rows
// gives zeros.
AesJosszegek AesJsor(const AesJmunka& munka, Integer ssz, Integer jvssz) {
    AesJosszegek o{};
    for (const BJtype& b : munka.bjmunka)
        if (b.ssz == ssz && b.jvssz == jvssz) aesjEredmeny(o, b);
    for (const JRtype& r : munka.jrmunka)
        if (r.ssz == ssz && r.jvssz == jvssz) aesjJogcim(o, r);
    return o;
}

void AesJFejlec(int oldal, int& sorok, int kezd, int vege) {
    auto honap = [](int m) { return std::string(m >= 0 && m <= 12 ? KIVA_IDOSZAKOK[m] : ""); };
    NyomtatFile.write(NyPica);
    NyomtFejlec();
    NyomtatFile.writeln();
    NyomtatFile.writeln(
        NyKiemelBe + Kozepre("Adóalap és járulékalapok, ill. adók és járulékok összesítője", 132) +
        NyKiemelKi);
    NyomtatFile.writeln();
    NyomtatFile.writeln(Kozepre("Nyomtatva: " + MaiDatum + "     Lekérdezés " + EvSzam + ". év " +
                                    honap(kezd) + " - " + honap(vege) + " időintervallumban      " +
                                    std::to_string(oldal) + ". oldal",
                                132));
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(
        "  SSz. JV Dolgozó neve           Munkáltatói  SZJA    Kifizetői SZJA   Szoc. "
        "hozzájár.adó        KIVA             Dolgozói NYBJ   Dolgozói EBJ,MPJ,TBJ");
    NyomtatFile.writeln(
        "                               alapja  és  összege  alapja és összege  alapja és  "
        "összege    alapja   kedvezm. alapja  és  összege alapja és  összege ");
    NyomtatFile.writeln(AESJ_VONAL);
    // The head counts towards the page's length, and a value other than 0 also tells Feldolgozas
    // that the page has its head.
    sorok = 15;
}

// Sums all results and pay rows by relationship in one pass, then walks the sorted relationships
// and prints from the sums.
void Feldolgozas(const AesJmunka& munka, int kezd, int vege) {
    RiportFutas* futas = RiportFutas::aktualis();
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(pathJoin({masolatEvKonyvtar(EvSzam), "DOLGADAT.DTA"}), IOHiba);
    std::unordered_map<Integer, const DRtype*> drIndex;
    for (const DRtype& d : dolgozok) drIndex.try_emplace(d.ssz, &d);
    std::unordered_map<std::uint64_t, AesJosszegek> sumok;
    // The map creates a missing entry with all twelve sums at zero.
    for (const BJtype& b : munka.bjmunka) aesjEredmeny(sumok[aesjKulcs(b.ssz, b.jvssz)], b);
    for (const JRtype& r : munka.jrmunka) aesjJogcim(sumok[aesjKulcs(r.ssz, r.jvssz)], r);
    // The room on a page: a maxsor of 84 gives 60, so with the head's 15 the page closes after its
    // 46th row.
    const double kapacitas = NYCONFrek.maxsor / 1.4;
    int oldal = 1, sorok = 0;
    bool hianyos = false;
    AesJosszegek osszesen{};
    for (std::size_t i = 0; i < munka.JVM.size(); ++i) {
        const JVtype& jv = munka.JVM[i];
        if (futas)
            futas->csik(static_cast<std::int64_t>(i + 1),
                        static_cast<std::int64_t>(munka.JVM.size()));
        auto dr = drIndex.find(jv.ssz);
        if (sorok == 0) AesJFejlec(oldal, sorok, kezd, vege);
        if (dr != drIndex.end()) {
            auto it = sumok.find(aesjKulcs(jv.ssz, jv.jvssz));
            const AesJosszegek o = it != sumok.end() ? it->second : AesJosszegek{};
            bool nemNulla = false;
            for (double x : o) nemNulla = nemNulla || x != 0;
            // A relationship with nothing but zeros gets no row and does not count towards the
            // page.
            if (nemNulla) {
                NyomtatFile.writeln(aesjSor("  " + BalraTolt(std::to_string(jv.ssz), 4) + " " +
                                                BalraTolt(std::to_string(jv.jvssz), 2) + " " +
                                                BalLevagJobbraTolt(DolgozoNeve(*dr->second), 20) +
                                                " ",
                                            o));
                ++sorok;
                for (std::size_t k = 0; k < o.size(); ++k) osszesen[k] += o[k];
            }
        } else {
            ui().message("Súlyos hiba! Nem találom a dolgozó alap adatait! Dolgozó ssz.: " +
                         std::to_string(jv.ssz));
            hianyos = true;
        }
        const bool utolso = i + 1 == munka.JVM.size();
        // The last relationship closes the page even if it had no row itself, so the final total
        // is printed. The note on an incomplete list appears only there, above the total.
        if (sorok > kapacitas || utolso) {
            if (utolso && hianyos) HianyosListaMegjegyzes();
            aesjLab(oldal, sorok, osszesen);
        }
    }
}

void AdoalapTabla(const AesJertekek& p) {
    // Either month being 0 is passed on as 0, so an unchosen first or last month ends the call
    // before anything is read.
    if (HonapNullaTiltas(p.CBkezd == 0 || p.CBvege == 0 ? 0 : p.CBkezd)) return;
    // Has to exist before AesJepites and Feldolgozas run, since both ask for the current report
    // run.
    RiportFutas futas(true);
    const AesJmunka munka = AesJepites(p.CBkezd, p.CBvege);
    Feldolgozas(munka, p.CBkezd, p.CBvege);
    futas.vege();
}

}  // namespace lbx::aesj
