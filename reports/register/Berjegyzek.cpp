// The payroll register (see Berjegyzek.h).
#include "reports/register/Berjegyzek.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogcimek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/relations/Ervenyesseg.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/collect/Masolat.h"
#include "reports/collect/SzamlakraBontas.h"
#include "reports/host/RiportFutas.h"
#include "reports/kiva/KIVAminimum.h"

namespace lbx {

namespace {

using Kulcs3 = std::tuple<Integer, Integer, Integer>;           // ssz, jvssz, hanyadik
using Kulcs4 = std::tuple<Integer, Integer, Integer, Integer>;  // ... JVMssz before hanyadik

// As wide as the first register line: 30 for the name, 104 for the fifteen columns and 15
// separating spaces.
const std::string BJ_VONAL(149, '\x1b');

// The two lines' columns: width and the blank ones (width only, no value).
constexpr std::array<int, 15> SOR1_SZELESSEG{8, 6, 7, 7, 6, 7, 6, 8, 7, 7, 7, 8, 8, 5, 7};
constexpr std::array<int, 12> SOR2_SZELESSEG{9, 8, 8, 8, 9, 9, 9, 9, 9, 8, 6, 11};
// A zero-based index, so 6 is the seventh column. bjSor prints spaces there, and the value arrays
// need a 0 in that place to stay aligned with the widths.
constexpr int SOR1_URES = 6;                             // the column after "SZJA"
constexpr std::array<int, 2> SOR2_URES{1, 10};           // after the COVID base and "EÜ.szolg"
using Sor1 = std::array<double, SOR1_SZELESSEG.size()>;  // blank columns hold 0
using Sor2 = std::array<double, SOR2_SZELESSEG.size()>;

// rfind with position 0 can match only at the start, so this is a prefix test; a code that merely
// contains one of the strings does not count.
bool bjKezdodik(const std::string& kod, std::initializer_list<const char*> elejek) {
    for (const char* e : elejek)
        if (kod.rfind(e, 0) == 0) return true;
    return false;
}

// Every file of the register, read once and indexed.
class BJadatok : public BerjegyzekForras {
  public:
    const std::vector<BJtype>& eredmenyek(int m) override;
    const JVtype* jogviszony(Integer ssz, Integer jvssz) override {
        auto it = jogviszonyok_.find({ssz, jvssz});
        return it != jogviszonyok_.end() ? &it->second : nullptr;
    }
    const DRtype* dolgozo(Integer ssz) override {
        auto it = dolgozok_.find(ssz);
        return it != dolgozok_.end() ? &it->second : nullptr;
    }
    // JVMdatumra gets all work data of the employee and chooses by relationship and date. An
    // employee without work data is passed on as an empty array, so the caller receives a record
    // in that case too.
    JVMtype munkaadat(const JVtype& jv, const std::string& datum) override {
        auto it = munkaadatok_.find(jv.ssz);
        return it != munkaadatok_.end()
                   ? JVMdatumra(it->second.data(), it->second.size(), jv, datum)
                   : JVMdatumra(nullptr, 0, jv, datum);
    }
    // The key has no JVMssz, so rows belonging to other work data of the same relationship and
    // serial come back as well; Berjegyzek::sorok narrows them where that matters.
    std::vector<JRtype> sorok(const BJtype& bj) override {
        auto it = sorok_.find({bj.ssz, bj.jvssz, bj.hanyadik});
        return it != sorok_.end() ? it->second : std::vector<JRtype>{};
    }
    std::vector<double> levonasok(const BJtype& bj) override {
        auto it = levonasok_.find({bj.ssz, bj.jvssz, bj.hanyadik});
        return it != levonasok_.end() ? it->second : std::vector<double>{};
    }
    std::vector<DBtype> szamlak(Integer ssz) override {
        auto it = szamlak_.find(ssz);
        return it != szamlak_.end() ? it->second : std::vector<DBtype>{};
    }
    const HMItype* munkaido(const BJtype& bj) override {
        auto it = munkaidok_.find({bj.ssz, bj.jvssz, bj.JVMssz, bj.hanyadik});
        return it != munkaidok_.end() ? &it->second : nullptr;
    }

  private:
    std::vector<BJtype> eredmenyek_;
    std::map<std::pair<Integer, Integer>, JVtype> jogviszonyok_;  // the first of each key
    std::unordered_map<Integer, DRtype> dolgozok_;                // the first of each number
    std::unordered_map<Integer, std::vector<JVMtype>> munkaadatok_;
    std::map<Kulcs3, std::vector<JRtype>> sorok_;
    std::map<Kulcs3, std::vector<double>> levonasok_;  // amounts above 0 of the month
    std::unordered_map<Integer, std::vector<DBtype>> szamlak_;
    std::map<Kulcs4, HMItype> munkaidok_;
};

// Fills every index, so the lookups find nothing before it has run. The containers are not emptied
// first: a second call would append the item rows, deductions and accounts again and double the
// sums.
const std::vector<BJtype>& BJadatok::eredmenyek(int m) {
    const std::string y = adatEvKonyvtar(EvSzam);
    eredmenyek_ = protokollRekordok<BJtype>(haviFajl(y, "BERJ", m), IOHiba);
    // try_emplace leaves an existing key alone, which is how the first record in file order wins
    // over later duplicates.
    for (const JVtype& j : masolatRekordok<JVtype>("JOGVISZ.DTA"))
        jogviszonyok_.try_emplace({j.ssz, j.jvssz}, j);
    for (const DRtype& d : masolatRekordok<DRtype>("DOLGADAT.DTA")) dolgozok_.try_emplace(d.ssz, d);
    for (const JVMtype& j : masolatRekordok<JVMtype>("JOGVMUNK.DTA"))
        munkaadatok_[j.ssz].push_back(j);
    for (const JRtype& r : masolatRekordok<JRtype>("BERD" + ketJegy(m) + ".DTA"))
        sorok_[{r.ssz, r.jvssz, r.hanyadik}].push_back(r);
    const Integer ev = evSzamErtek();
    // The movements are not in a month file, so year and month are tested here; records with
    // number 0 and amounts of 0 or less are left out.
    for (const TKMtype& t : masolatRekordok<TKMtype>("TARTKOTMOZG.DTA", true))
        if (t.ssz != 0 && t.ev == ev && t.honap == m && t.osszeg > 0)
            levonasok_[{t.ssz, t.jvssz, t.hanyadik}].push_back(t.osszeg);
    for (const DBtype& db : protokollRekordok<DBtype>(pathJoin({y, "DOLGBANK.DTA"}), IOHiba))
        szamlak_[db.ssz].push_back(db);
    for (const HMItype& h : protokollRekordok<HMItype>(haviFajl(y, "HMID", m), IOHiba))
        munkaidok_.try_emplace({h.ssz, h.jvssz, h.JVMssz, h.hanyadik}, h);
    // The caller iterates over this member by reference while using the lookups, which is possible
    // because none of them changes it.
    return eredmenyek_;
}

// The record filter of the dialog.
bool bjSzuro(const szerzodes::BJertekek& p, const BJtype& bj, const JVtype& jv,
             const JVMtype& jvm) {
    // Compared from the first character: "11" keeps 1134 and drops 2011. An empty field does not
    // narrow.
    if (!p.EMHirsz.empty() && jvm.mhirsz.get().rfind(p.EMHirsz, 0) != 0) return false;
    // The list index is one higher than the stored value because 0 stands for no narrowing: index
    // 3 keeps records with fmod 2.
    if (p.CBfmod != 0 && jvm.fmod != p.CBfmod - 1) return false;
    if (p.CBjelleg == 1 && EgyeniVallalkozo(jv.jelleg)) return false;
    if (p.CBjelleg == 2 && !EgyeniVallalkozo(jv.jelleg)) return false;
    if (p.CBjelleg == 3 && jv.jelleg != 5 && jv.jelleg != 6) return false;
    if (p.CBjelleg == 4) return false;  // "MV/TV": no kind is tied to it
    if (p.CBber == 1 && bj.modszer != 0) return false;
    if (p.CBber == 2 && bj.modszer == 0) return false;
    // Without this tick only results with efjell 0 are kept.
    if (!p.CBegyszFogl && bj.efjell != 0) return false;
    return true;
}

// Appends the columns to the opening text, each as a whole amount in its own width. A blank column
// still takes up its width, otherwise the columns after it would shift. With elvalaszto false the
// first column follows the opening text without a space.
std::string bjSor(const std::string& eleje, const double* ertekek, const int* szelesseg,
                  std::size_t n, std::initializer_list<int> uresek, bool elvalaszto) {
    std::string s = eleje;
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0 || elvalaszto) s += ' ';
        bool ures = false;
        for (int u : uresek) ures = ures || static_cast<std::size_t>(u) == k;
        s += ures ? std::string(static_cast<std::size_t>(szelesseg[k]), ' ')
                  : OsszegFormaz(szelesseg[k], 0, ertekek[k]);
    }
    return s;
}

// Produces the register in one pass. futtat takes the month's results from the source and gives
// them one by one to eredmeny, which finds the connected records, applies the filter and calls
// sorok to print and total the result; lapVege writes the totals at the foot. sorok_ carries the
// state of the page, 0 meaning that the head is still to be written. The dialog values, the run
// and the source are held by reference and must outlive the object.
class Berjegyzek {
  public:
    Berjegyzek(const szerzodes::BJertekek& p, RiportFutas& futas, BerjegyzekForras& a)
        : p_(p), m_(p.CBHonap), futas_(futas), a_(a) {}
    void futtat();

  private:
    void fejlec();
    void lapVege();
    bool eredmeny(const BJtype& bj);  // false: the register ends here
    double minimumAlap(const BJtype& bj, const JVtype& jv, const JVMtype& jvm, const DRtype& dr);
    void sorok(const BJtype& eredeti, const JVtype& jv, const DRtype& dr, double B, double G);

    const szerzodes::BJertekek& p_;
    const int m_;
    RiportFutas& futas_;
    BerjegyzekForras& a_;
    bool s122_ = true;
    std::string honapVege_;
    int sorok_ = 0, oldal_ = 1;
    // Not reset at a page break, so each foot shows the totals from the first page up to that
    // point.
    Sor1 ossz1_{};
    Sor2 ossz2_{};
    std::map<std::pair<Integer, Integer>, bool> garantalt_;  // the answer per relationship
};

void Berjegyzek::fejlec() {
    NyomtFejlec();
    NyomtatFile.writeln(
        NyKiemelBe +
        Kozepre("Bérjegyzék " + EvSzam + ". év " + HONAP_VALASZTO[m_] + " hónapra", 122) +
        NyKiemelKi);
    NyomtatFile.writeln("Dátum: " + p_.ENyomtDatum + std::string(95, ' ') +
                        " Oldal: " + BalraTolt(std::to_string(oldal_), 2));
    static const char* const JELLEG_CIM[] = {"", "Nem egyéni vállalkozó", "Egyéni vállalkozó",
                                             "Nyugdíjas munkaviszonyban/társas vállalkozó"};
    // Kinds 1 to 3 have a title. The upper bound also keeps index 4, which the dialog can give,
    // from reading past the end of the array.
    if (p_.CBjelleg >= 1 && p_.CBjelleg <= 3)
        NyomtatFile.writeln(NyKiemelBe + Kozepre(JELLEG_CIM[p_.CBjelleg], 122) + NyKiemelKi);
    NyomtatFile.writeln("\\\\FONTSIZE=09\\ ");
    const std::string be = p_.CBreszletes ? NyKiemelBe : "";
    const std::string ki = p_.CBreszletes ? NyKiemelKi : "";
    NyomtatFile.writeln(be +
                        "Dolgozó neve                     Bruttó Beteg- Táppénz TB jár.   TB.     "
                        "SZJA        Nettóhoz   Egyéb Letiltás Utalás  Kifize-  Adóalap  Köz- "
                        "Szoc.h." +
                        ki);
    NyomtatFile.writeln(be +
                        "                                  mbér.  szab. Csaltám  alap   járulék  "
                        "              adandó  levonás                   tendő           teher  "
                        "alapja" +
                        ki);
    if (p_.CBreszletes) {
        NyomtatFile.writeln(
            "                            COVID kedv.           Szoc.h. Szoc.h.  Cafeteria "
            "Cafeteria Cafeteria Cafeteria  Járulék  EÜ.szolg          KIVA alap");
        NyomtatFile.writeln(
            "                            szocadóalap             adó    kedv.   kedv.alap nem "
            "kedv.    SZJA     Szocho  kieg.alap  járulék                   ");
    }
    NyomtatFile.writeln(BJ_VONAL);
    // Also marks the page as opened. The detailed form starts two higher because of its second
    // pair of heading lines.
    sorok_ = p_.CBreszletes ? 6 : 4;
}

void Berjegyzek::lapVege() {
    NyomtatFile.writeln(BJ_VONAL);
    const std::string s1 = bjSor(BalLevagJobbraTolt("Összesen:", 30), ossz1_.data(),
                                 SOR1_SZELESSEG.data(), ossz1_.size(), {SOR1_URES}, true);
    if (p_.CBreszletes) {
        NyomtatFile.writeln(NyKiemelBe + s1 + NyKiemelKi);
        NyomtatFile.writeln(bjSor(std::string(30, ' '), ossz2_.data(), SOR2_SZELESSEG.data(),
                                  ossz2_.size(), {SOR2_URES[0], SOR2_URES[1]}, false));
    } else {
        NyomtatFile.writeln(s1);
    }
}

// Gives the monthly wage from which the KIVA minimum is computed: 0 unless the relationship is of
// one of the four kinds and modszer is 0, otherwise the minimum wage or the guaranteed one. It may
// stop the run with a question to the user.
double Berjegyzek::minimumAlap(const BJtype& bj, const JVtype& jv, const JVMtype& jvm,
                               const DRtype& dr) {
    const Integer k = jv.jelleg;
    if (!(k == 1 || k == 7 || k == 24 || k == 53) || bj.modszer != 0) return 0;
    double B = Minimalber(m_);
    if (jvm.vegzIgeny == 0 && dr.isk_vegz >= 4) {
        // An employee can have several results in the month for one relationship. The entry is
        // inserted as false first, and only a new entry leads to the question; later results reuse
        // the answer. On No the plain minimum wage stays.
        auto [it, uj] = garantalt_.try_emplace({bj.ssz, bj.jvssz}, false);
        if (uj)
            it->second = ui().ask(
                DolgozoNeve(dr) + "\n" +
                "Nem állított be garantált bérminimumot járulékalapnak, de a dolgozó iskolai "
                "végzettsége középfokú vagy afeletti." +
                " Számoljak a garantált bérminimummal?");
        if (it->second) B = GarantaltBerminimum(m_);
    } else if (jvm.vegzIgeny == 2 && B < GarantaltBerminimum(m_)) {
        // With vegzIgeny 2 the guaranteed amount applies without asking, provided it is the higher
        // one.
        B = GarantaltBerminimum(m_);
    }
    return B;
}

void Berjegyzek::sorok(const BJtype& eredeti, const JVtype& jv, const DRtype& dr, double B,
                       double G) {
    // A copy, because KIVAa and SzocKedv are adjusted below for printing while the source's record
    // has to stay as stored.
    BJtype bj = eredeti;
    const bool kiva = futas_.kivaHonap(m_);
    const std::vector<JRtype> jrk = a_.sorok(bj);

    double S122 = 0, A = 0, C = 0, S1803 = 0;
    for (const JRtype& r : jrk) {
        const std::string kod = r.kod.get();
        // The switch covers the KIVA sums too: when it is off, S122, A and C remain 0 and the base
        // correction below subtracts nothing.
        if (s122_) {
            if (bjKezdodik(kod, {"122041", "122043"})) S122 += r.sz_ert;
            if (kiva && bjKezdodik(kod, {"1254", "1401"})) {
                A += r.sz_ert;
                // A recorded cost takes precedence. Only when it is 0 and ktsgtip is 1 is a tenth
                // of the amount used: 50 000 gives 5 000.
                if (r.ktsg_ft != 0)
                    C += r.ktsg_ft;
                else if (r.ktsgtip == 1)
                    C += Kerekit(2, 0.1 * r.sz_ert);
            }
        }
        // Unlike the sums above, this one takes only rows with the result's own JVMssz and does
        // not depend on the switch.
        if (r.JVMssz == bj.JVMssz && (Jogcim1803Kezeles(kod) || Jogcim12206Kezeles(kod)))
            S1803 += r.sz_ert;
    }
    const double kifizetendo = bj.nettohoz + bj.brutto + bj.kifizj + bj.EFOejsz + bj.EFOdu +
                               bj.EFOtulm + bj.EFOvas + bj.EFOfizun;
    // Reliefs and amounts already covered enter with a minus sign. The columns of the first line
    // split up the same terms, so a term changed here has to be changed there as well.
    const double levonas = bj.TBjarUj + bj.nyugdd + bj.egbiztd - bj.csalkedvjar_t + bj.MNYP +
                           bj.szjam + bj.szjak - bj.szjakem - bj.szjakek + bj.egyeble +
                           bj.LevSzocho + bj.EKHOdolg;
    double N = Kerekit(0, kifizetendo - (levonas + bj.MEPJD));
    // The S1803 items are kept out of the transfer, and the result cannot go below 0: 300 000 with
    // 40 000 of such items leaves 260 000 to transfer, with 310 000 it leaves 0.
    N = S1803 < N ? N - S1803 : 0;

    double T = 0;
    // With banktilt set T stays 0, so the whole payable amount appears in the cash column P.
    if (!jv.banktilt) {
        std::vector<DBtype> ervenyes;
        // Validity is judged on the last day of the month, and the accounts reach the split in
        // file order.
        for (const DBtype& db : a_.szamlak(bj.ssz))
            if (BankszamlaErvenyes(db, honapVege_)) ervenyes.push_back(db);
        for (double r : SzamlakraBontas(N, ervenyes)) T += r;
    }

    if (kiva) {
        // A net amount below 30% of the minimum wage is taken out of the base. With a minimum wage
        // of 300 000 the limit is 90 000: 80 000 is subtracted, exactly 90 000 is not.
        if (A - C < Kerekit(0, 0.3 * Minimalber(m_))) bj.KIVAa -= A - C;
        double M = 0;
        if (jv.jelleg == 1) {
            if (const HMItype* h = a_.munkaido(bj))
                M = KIVAminimumAlap(B, h->szamlalo[hmiSzamlalo::naptari],
                                    h->szamlalo[hmiSzamlalo::kieso]);
        }
        // Only raises the base. Without a minimum M is 0, so a base that is negative at this point
        // becomes 0.
        if (M > bj.KIVAa) bj.KIVAa = M;
    }
    const double P = (S122 + kifizetendo) - (levonas + T);

    // The line balances: columns 1, 2, 3 and 8 (pay and additions) less columns 5, 6, 9, 10 and 11
    // (contributions, tax, deductions, transfer) give P. Sick pay and benefits are therefore taken
    // out of the first column, and G out of the other deductions, since they have columns of their
    // own.
    const Sor1 s1{bj.brutto + bj.kifizj + bj.EFOejsz + bj.EFOdu + bj.EFOtulm + bj.EFOvas +
                      bj.EFOfizun - bj.betegsz - bj.tappenz - bj.csaltam,
                  bj.betegsz,
                  bj.tappenz + bj.csaltam,
                  bj.TBalapUj,
                  bj.TBjarUj + bj.nyugdd + bj.egbiztd - bj.csalkedvjar_t + bj.MNYP,
                  bj.szjam + bj.szjak - bj.szjakem - bj.szjakek,
                  0,
                  bj.nettohoz + S122,
                  bj.LevSzocho + bj.egyeble + bj.EKHOdolg - G,
                  G,
                  T,
                  P,
                  bj.adoalap + bj.kulonal,
                  bj.kozteher,
                  bj.SzocAlap + bj.COVSzocKedvAlap};
    const std::string sor1 = bjSor(BalLevagJobbraTolt(DolgozoNeve(dr), 30), s1.data(),
                                   SOR1_SZELESSEG.data(), s1.size(), {SOR1_URES}, true);
    NyomtatFile.writeln(p_.CBreszletes ? NyKiemelBe + sor1 + NyKiemelKi : sor1);
    ++sorok_;
    // Adds the rounded values so that the foot agrees with the whole amounts above it: two lines
    // of 100.4 add up to 200, not 201.
    for (std::size_t k = 0; k < s1.size(); ++k) ossz1_[k] += Kerekit(0, s1[k]);

    // With a COVID base present the ordinary relief is neither printed nor totalled. This changes
    // the second line only, as the first has already been written.
    if (bj.COVSzocKedvAlap != 0) bj.SzocKedv = 0;
    if (p_.CBreszletes) {
        const Sor2 s2{bj.COVSzocKedvAlap,
                      0,
                      bj.SzocAdo,
                      bj.SzocKedv,
                      bj.BerenKivAlap,
                      bj.EgyesMeghatAlap,
                      bj.BerenKivSZJA + bj.EgyesMeghatSZJA,
                      bj.BerenKivSzocho + bj.EgyesMeghatSzocho,
                      bj.JarkiegA,
                      bj.euszolgd,
                      0,
                      bj.KIVAa + bj.KIVAcB + bj.KIVAcE - bj.KIVAk};
        NyomtatFile.writeln(bjSor(std::string(30, ' '), s2.data(), SOR2_SZELESSEG.data(), s2.size(),
                                  {SOR2_URES[0], SOR2_URES[1]}, false));
        ++sorok_;
        for (std::size_t k = 0; k < s2.size(); ++k) ossz2_[k] += Kerekit(0, s2[k]);
    }
}

// The head is written before anything is looked up, so there is an open page for the totals when a
// record proves missing. The lookups come before the filter: a missing relationship or employee
// ends the register even if the dialog's values would have left that result out.
bool Berjegyzek::eredmeny(const BJtype& bj) {
    if (sorok_ == 0) fejlec();
    const JVtype* jv = a_.jogviszony(bj.ssz, bj.jvssz);
    if (!jv) {
        ui().message("Súlyos hiba! Nem találom (" + std::to_string(bj.ssz) + "/" +
                     std::to_string(bj.jvssz) +
                     ") dolgozó jogviszony adatait! Hívja az ügyfélszolgálatot!");
        return false;
    }
    // The global current records follow the result in hand, including those the filter then drops.
    JVrek = *jv;
    // Day 31 is used in every month as an upper limit, unlike honapVege_, which holds the real
    // last day.
    const JVMtype jvm = a_.munkaadat(*jv, EvSzam + "." + ketJegy(m_) + ".31");
    JVMrek = jvm;
    const DRtype* dr = a_.dolgozo(bj.ssz);
    if (!dr) {
        ui().message(
            "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
        return false;
    }
    DRrek = *dr;
    // True means go on with the next result; nothing is printed or totalled for this one.
    if (!bjSzuro(p_, bj, *jv, jvm)) return true;
    const double B = minimumAlap(bj, *jv, jvm, *dr);
    double G = 0;
    for (double o : a_.levonasok(bj)) {
        G += o;
        ++sorok_;
    }
    sorok(bj, *jv, *dr, B, G);
    return true;
}

void Berjegyzek::futtat() {
    const std::vector<BJtype>& eredmenyek = a_.eredmenyek(m_);
    s122_ = !ugyfelKodBeallitasban(setting::BerjegyzekS122NelkulUgyfelKodok);
    honapVege_ = EvSzam + "." + ketJegy(m_) + "." + ketJegy(HonapNapjai(evSzamErtek(), m_));
    // Kept as a fraction: 57 lines give 40.7, so the page closes when the counter reaches 41.
    const double kapacitas = RiportFutas::lapKapacitas(Betumeret::Pica) / 1.4;
    const std::size_t n = eredmenyek.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool tovabb = eredmeny(eredmenyek[i]);
        futas_.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(n));
        // A missing record still gets totals and a page feed, with the note between them. The
        // caller then finishes the run, so the part printed so far is shown.
        if (!tovabb) {
            lapVege();
            HianyosListaMegjegyzes();
            NyomtatFile.write(NyPica + NyLapdobas);
            return;
        }
        // Checked after each result, filtered ones included, so the last one closes its page in
        // any case. A month where nothing passes the filter gives one page with a head and zero
        // totals; a month without results gives no page.
        if (sorok_ > kapacitas || i + 1 == n) {
            lapVege();
            NyomtatFile.write(NyPica + NyLapdobas);
            ++oldal_;
            sorok_ = 0;
        }
    }
}

}  // namespace

void Berjegyzek2025(const szerzodes::BJertekek& p, BerjegyzekForras& forras) {
    // The range is tested first because the month later indexes the month names and forms file
    // names. A refused month returns before the run is opened.
    if (p.CBHonap < 0 || p.CBHonap > 12 || HonapNullaTiltas(p.CBHonap)) return;
    RiportFutas futas(true);
    Berjegyzek(p, futas, forras).futtat();
    futas.vege();
}

void Berjegyzek2025(const szerzodes::BJertekek& p) {
    BJadatok forras;
    Berjegyzek2025(p, forras);
}

}  // namespace lbx
