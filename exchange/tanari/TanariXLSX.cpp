// The teacher payroll accounting workbook (see TanariXLSX.h).
#include "exchange/tanari/TanariXLSX.h"

#include <array>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/files/KimenoFajl.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/BJmuveletek.h"
#include "core/people/Nevek.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "exchange/XLSexportErtekek.h"
#include "exchange/frame/XLSkeret.h"
#include "platform/CsikFutas.h"
#include "platform/Desktop.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Workbook.h"

namespace lbx {

namespace tanari {

// Sheet columns (0-based).
enum : int { B = 1, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W };
// These continue the zero-based numbering of the enum, where W is 22. W to AF is ten columns, one
// for each entry of MUNKAIDO.
constexpr int AF = 31, AG = 32, AH = 33;

// A group of pay items chosen by the start of their code. The position in CSOPORTOK is also the
// index in TanariSor::csoport and in the sums of IndexeltForras, so adding or moving a group
// affects those arrays of 8 as well.
struct Csoport {
    const char* elotag;
    int alap;      // column on Base, -1 none
    int bovitett;  // column on Extended
};
// "110431" before "11043": a Sunday item is never a weekend one.
constexpr std::array<Csoport, 8> CSOPORTOK = {{{"1706", M, M},
                                               {"12204", N, N},
                                               {"11049", P, P},
                                               {"1153", -1, Q},
                                               {"11041", -1, R},
                                               {"110431", -1, T},
                                               {"11043", -1, S},
                                               {"11061", Q, U}}};

// The working-time counters of W-AF by their index in HMItype::szamlalo
// (byte offset 1704 + 4 x index); X is the month's working days.
constexpr std::array<int, 10> MUNKAIDO = {0, -1, 1, 2, 10, 5, 6, 4, 7, 8};

// The fixed width matters because month keys are compared as text in ervenyes: "03" sorts before
// "10", while "3" would not.
std::string ket(int m) { return NullaTolt(std::to_string(m), 2); }

// Packs three numbers into one key: (1, 2, 3) gives 2^40 + 2 * 2^20 + 3. Keys are distinct while b
// and c stay below 2^20 and a below 2^24; beyond that the parts overlap. The casts to 32 bits keep
// a negative number from spreading its sign over the upper bits.
std::uint64_t kulcs3(Integer a, Integer b, Integer c) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 40) ^
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 20) ^
           static_cast<std::uint32_t>(c);
}
// Joins the results, pay items and working-time records of a month, which all carry these four
// numbers.
struct Kulcs4 {
    Integer ssz, jvssz, JVMssz, hanyadik;
    bool operator==(const Kulcs4&) const = default;
};
// Keys with equal hashes are still told apart by operator==, so a collision here costs time but
// does not mix records.
struct Kulcs4Hash {
    std::size_t operator()(const Kulcs4& k) const {
        return kulcs3(k.ssz, k.jvssz, k.JVMssz) * 31 + static_cast<std::uint32_t>(k.hanyadik);
    }
};
// Works for any record type with these four fields; used with BJtype, JRtype and HMItype.
template <class R>
Kulcs4 kulcs4(const R& r) {
    return {r.ssz, r.jvssz, r.JVMssz, r.hanyadik};
}

// One data row of both sheets.
struct TanariSor {
    std::string nev;
    TanariAzonosito azon;
    // Gross, income tax, social security contribution, net and the employer's tax, in the order
    // honapSorai fills them.
    double osszeg[5] = {};   // F-J
    double csoport[8] = {};  // by CSOPORTOK
    int munkaido[10] = {};   // W-AF
    double tavoldij = 0;     // AH
};

// The month files of the data folder with records: the first to the last.
std::pair<int, int> adatosHonapok() {
    const std::string d = adatEvKonyvtar(EvSzam);
    // Both stay 0 when no month has records, which the caller tests by elso > 0. Empty months in
    // between belong to the range: records in months 2, 3 and 5 give {2, 5}.
    int elso = 0, utolso = 0;
    for (int m = 1; m <= 12; ++m) {
        RecordFile f(sizeof(BJtype));
        f.assign(haviFajl(d, "BERJ", m));
        nyitasProtokoll(f, IOHiba);
        const bool van = f.count() > 0;
        f.close();
        if (!van) continue;
        if (elso == 0) elso = m;
        utolso = m;
    }
    return {elso, utolso};
}

// Brings month m's files to the copies the report reads. BERJ and HMID are first opened and closed
// through nyitasProtokoll, each with its own record size, before they are copied.
void masolatok(int m) {
    const std::string d = adatEvKonyvtar(EvSzam);
    for (const char* tove : {"BERJ", "HMID"}) {
        RecordFile f(std::string(tove) == "BERJ" ? sizeof(BJtype) : sizeof(HMItype));
        f.assign(haviFajl(d, tove, m));
        nyitasProtokoll(f, IOHiba);
        f.close();
    }
    FileHelyire(haviFajl(d, "HMID", m), false);
    FileHelyire(haviFajl(d, "BERD", m), false);
    // These two files are not monthly, so they are handed over again with each month of the range.
    FileHelyire(pathJoin({d, "DOLGADAT.DTA"}), false);
    FileHelyire(pathJoin({d, "JOGVMUNK.DTA"}), false);
    // The results are copied under a name of their own, the one IndexeltForras::honap opens.
    FileMasolas(findPath(haviFajl(d, "BERJ", m)), false, tanariBerjMunka(m));
}

// Compares year and month only, as text, so a validity covers its first and last month in full:
// for "2024.03" a start of 2024.03.15 is accepted and an end of 2024.02.29 is not. An empty or
// blank end date means still valid.
bool ervenyes(const JVMtype* jvm, const std::string& honapKulcs) {
    // A result without a work data record counts as valid, so its items and working time are kept.
    if (!jvm) return true;
    const std::string kezd = jvm->ErvKezd.raw().substr(0, 7);
    const std::string vege = jvm->ErvVege.raw();
    return kezd <= honapKulcs &&
           (vege.substr(0, 7) >= honapKulcs || vege == URES_DATUM || Levag(vege).empty());
}

// Called on the summed record of an employee; the result feeds both the gross column and the net
// calculation.
double brutto(const BJtype& b) {
    return b.brutto + b.kifizj + b.EFOejsz + b.EFOdu + b.EFOtulm + b.EFOvas + b.EFOfizun +
           b.EFOnapidij;
}

// Reads whole files into vectors and answers the queries from maps built over them. honap must run
// before any query. Pointers from munkaido are valid until the next honap call, while those from
// munkaadat last as long as the object.
class IndexeltForras : public TanariForras {
  public:
    void honap(int m) override {
        berj_ = protokollRekordok<BJtype>(tanariBerjMunka(m), IOHiba);
        berd_ = protokollRekordok<JRtype>(tanariMasolat("BERD", m), IOHiba);
        hmid_ = protokollRekordok<HMItype>(tanariMasolat("HMID", m), IOHiba);
        // The old pointers refer to the replaced contents of berj_, so they are dropped before
        // refilling. The vector does not change afterwards, so the new addresses hold for the
        // month.
        eredmenyek_.clear();
        for (const BJtype& b : berj_) eredmenyek_[b.ssz].push_back(&b);
        jogcimek_.clear();
        for (const JRtype& jr : berd_) {
            const int cs = TanariCsoport(jr.kod.get());
            auto& s = jogcimek_[kulcs4(jr)];
            // Items of the same group add up: 5000 and 3000 with codes starting with 1706 give
            // 8000 in s[0]. Codes outside the groups add nothing.
            if (cs >= 0) s[cs] += jr.sz_ert;
        }
        munkaido_.clear();
        // try_emplace keeps the first record when a key occurs twice.
        for (const HMItype& h : hmid_) munkaido_.try_emplace(kulcs4(h), &h);
        // The work data is not monthly, so it is read on the first call only; its copy must be in
        // place by then.
        if (!munkaadatKesz_) {
            jvm_ = protokollRekordok<JVMtype>(tanariJogvmunk(), IOHiba);
            for (const JVMtype& j : jvm_)
                munkaadat_.try_emplace(kulcs3(j.ssz, j.jvssz, j.JVMssz), &j);
            munkaadatKesz_ = true;
        }
    }
    // Calls f in file order with a reference to the stored record, and not at all for an employee
    // without results.
    void eredmenyek(Integer ssz, const std::function<void(const BJtype&)>& f) override {
        auto it = eredmenyek_.find(ssz);
        if (it != eredmenyek_.end())
            for (const BJtype* b : it->second) f(*b);
    }
    // nullptr when there is no such record, which ervenyes accepts as valid.
    const JVMtype* munkaadat(Integer ssz, Integer jvssz, Integer JVMssz) override {
        auto it = munkaadat_.find(kulcs3(ssz, jvssz, JVMssz));
        return it == munkaadat_.end() ? nullptr : it->second;
    }
    const HMItype* munkaido(const BJtype& b) override {
        auto it = munkaido_.find(kulcs4(b));
        return it == munkaido_.end() ? nullptr : it->second;
    }
    // Returns a copy, all zeros when the result has no pay items.
    std::array<double, 8> csoportok(const BJtype& b) override {
        auto it = jogcimek_.find(kulcs4(b));
        return it == jogcimek_.end() ? std::array<double, 8>{} : it->second;
    }

  private:
    // The vectors own the records; three of the maps below only point into them, so a vector must
    // not change without its map being rebuilt.
    std::vector<BJtype> berj_;
    std::vector<JRtype> berd_;
    std::vector<HMItype> hmid_;
    std::vector<JVMtype> jvm_;
    bool munkaadatKesz_ = false;
    std::unordered_map<Integer, std::vector<const BJtype*>> eredmenyek_;
    std::unordered_map<Kulcs4, std::array<double, 8>, Kulcs4Hash> jogcimek_;
    std::unordered_map<Kulcs4, const HMItype*, Kulcs4Hash> munkaido_;
    std::unordered_map<std::uint64_t, const JVMtype*> munkaadat_;
};

// The rows of month m, employees in file order.
void honapSorai(int m, const std::vector<DRtype>& dolgozok, TanariForras& forras,
                std::vector<TanariSor>& sorok) {
    // Must come first: the queries below answer for the month loaded last.
    forras.honap(m);
    const std::string honapKulcs = EvSzam + "." + ket(m);
    std::vector<BJtype> sajat;
    for (std::size_t i = 0; i < dolgozok.size(); ++i) {
        csik(static_cast<std::int64_t>(i), static_cast<std::int64_t>(dolgozok.size()));
        const DRtype& dr = dolgozok[i];
        sajat.clear();
        forras.eredmenyek(dr.ssz, [&](const BJtype& b) { sajat.push_back(b); });
        // An employee without a result in the month gets no row.
        if (sajat.empty()) continue;
        BJtype ossz;
        // BJosszeadas adds to the record, so the total has to start from zero.
        BJnullazas(ossz);
        TanariSor s;
        s.nev = DolgozoNeve(dr);
        s.azon = TanariAzonositoBontas(dr.okt_azon.get());
        HMItype utolsoMunkaido{};
        bool vanMunkaido = false;
        bool szamolt = false;
        for (const BJtype& b : sajat) {
            // Added before the validity test, so the amounts of F to J cover all results of the
            // employee, while the item groups and the working time come from the valid ones only.
            BJosszeadas(ossz, b);
            if (!ervenyes(forras.munkaadat(b.ssz, b.jvssz, b.JVMssz), honapKulcs)) continue;
            const HMItype* h = forras.munkaido(b);
            // Overwritten by each valid result, so the last valid one decides whether the row
            // shows working time.
            vanMunkaido = h != nullptr;
            if (h) utolsoMunkaido = *h;
            szamolt = true;
            const std::array<double, 8> cs = forras.csoportok(b);
            for (int c = 0; c < 8; ++c) s.csoport[c] += cs[c];
        }
        // Kept unrounded because the net amount is computed from it too.
        const double br = brutto(ossz);
        s.osszeg[0] = Kerekit(0, br);
        s.osszeg[1] = Kerekit(0, ossz.szjam + ossz.szjak - ossz.szjakem - ossz.szjakek);
        s.osszeg[2] = Kerekit(0, ossz.TBjarUj - ossz.cskj_TBJ);
        // Gross less the employee's deductions; the family allowance and szjakem reduce the
        // deductions and so raise the net. With a gross of 500000, TBjarUj of 92500, szjam of
        // 75000 and the rest 0, the net is 332500.
        s.osszeg[3] =
            Kerekit(0, br - (ossz.TBjarUj + ossz.nyugdd + ossz.egbiztd - ossz.csalkedvjar_t +
                             ossz.MNYP + ossz.szjam - ossz.szjakem + ossz.MEPJD + ossz.LevSzocho));
        s.osszeg[4] = Kerekit(0, ossz.SzocAdo - ossz.SzocKedv);
        // Rounded once after summing: 0.4 and 0.4 give 0.8 and round to 1, while rounding each
        // part would give 0.
        for (double& c : s.csoport) c = Kerekit(0, c);
        if (szamolt && vanMunkaido) {
            // A negative index stands for munkanap, which is a field of its own. Entry k lands in
            // column W + k, so k = 4 shows szamlalo[10] in column 26.
            for (int k = 0; k < 10; ++k)
                s.munkaido[k] = MUNKAIDO[k] < 0 ? utolsoMunkaido.munkanap
                                                : utolsoMunkaido.szamlalo[MUNKAIDO[k]];
        }
        s.tavoldij = Kerekit(2, ossz.tavoldij);
        sorok.push_back(std::move(s));
    }
}

// Fills the three heading rows, 0 to 2; the data starts at row 3 on both sheets. The columns up to
// P have the same meaning on both, and from Q on they differ.
void fejlec(Workbook& wb, bool bovitett) {
    const int utolso = bovitett ? AG : Q;
    wb.setColumnWidth(B, B, 24);
    wb.setColumnWidth(C, bovitett ? P : Q, 12);
    wb.setColumnWidth(M, M, 16);
    wb.setColumnWidth(N, bovitett ? P : Q, 20);
    // L and O are narrow gaps between the blocks. They are set after the wider ranges above, which
    // include them.
    wb.setColumnWidth(L, L, 5);
    wb.setColumnWidth(O, O, 5);
    if (bovitett) {
        wb.setColumnWidth(Q, AF - 1, 12);
        // V lies inside the range just set to 12, so its narrow width has to come after.
        wb.setColumnWidth(V, V, 5);
        wb.setColumnWidth(AF, AF, 5);
        wb.setColumnWidth(AG, AG, 12);
    }
    wb.setHorizontalAlignment(1, B, 2, utolso, Workbook::HAlign::Center);
    wb.setVerticalAlignment(1, B, 2, utolso, Workbook::VAlign::Center);
    wb.setText(0, F, "Jogcím");
    for (int c : {C, D, E}) wb.setText(1, c, "Törzsadat");
    if (bovitett) wb.setText(1, F, "1101");
    const std::vector<std::pair<int, const char*>> kodok = {{G, "6101"}, {H, "3151"}, {J, "2121"},
                                                            {K, "4103"}, {M, "1706"}, {N, "12204"},
                                                            {P, "11049"}};
    for (const auto& [c, k] : kodok) wb.setText(1, c, k);
    std::vector<std::pair<int, const char*>> cimek = {
        {B, "Név"},     {D, "Kategória"},    {E, "alkategória"},   {F, "Bruttó"},
        {G, "SZJA"},    {H, "TB járulék"},   {I, "Nettó"},         {J, "Szocho"},
        {K, "Szakkép"}, {M, "Munkábajárás"}, {N, "Bérlettérítés"}, {P, "Helyettesítési pótlék"}};
    // The title of the identifier column can be replaced by an install setting; the second
    // argument is the default.
    wb.setText(2, C, installSettings().get(setting::TanariAzonositoFejlec, "Külső azonosító"));
    // Q holds the 11061 items on Base but the 1153 items on Extended, where 11061 moves to U. This
    // must agree with the columns in CSOPORTOK.
    if (!bovitett) {
        wb.setText(1, Q, "11061");
        cimek.push_back({Q, "Housing allowance"});
    } else {
        const std::vector<std::pair<int, const char*>> b = {
            {Q, "1153"}, {R, "11041"}, {S, "11043"}, {T, "110431"}, {U, "11061"}};
        for (const auto& [c, k] : b) wb.setText(1, c, k);
        // The titles from W to AF follow the order of MUNKAIDO, so a change there needs the same
        // change here.
        const std::vector<std::pair<int, const char*>> tobb = {
            {Q, "Prémium"},
            {R, "Hétközi munkidőre járó pótlék 50%"},
            {S, "Hétvégi munkaidőre járó pótlék"},
            {T, "Vasárnapra járó pótlék"},
            {U, "Housing allowance"},
            {W, "Naptári nap"},
            {W + 1, "Havi munkanap"},
            {W + 2, "Ledolgozott"},
            {W + 3, "Fizetett szab."},
            {W + 4, "Pihenőnap"},
            {W + 5, "Fizetett távollét"},
            {W + 6, "Fiz.nélk. távollét"},
            {W + 7, "Fiz nélküli szab."},
            {W + 8, "Betegszab."},
            {AF, "Táppénzes napok"},
            {AH, "Napi távolléti díj"}};
        cimek.insert(cimek.end(), tobb.begin(), tobb.end());
    }
    for (const auto& [c, t] : cimek) wb.setText(2, c, t);
    if (bovitett) {
        wb.setWrap(2, B, 2, AH);
        wb.setBold(2, B, 2, AH);
    } else {
        wb.setBold(2, B, 2, Q);
    }
}

// Writes one row to either sheet; r is zero-based. The separator columns are left empty.
void sorIras(Workbook& wb, int r, const TanariSor& s, bool bovitett) {
    wb.setText(r, B, s.nev);
    wb.setText(r, C, s.azon.iSams);
    wb.setText(r, D, s.azon.kategoria);
    wb.setText(r, E, s.azon.alkategoria);
    for (int k = 0; k < 5; ++k) wb.setNumber(r, F + k, s.osszeg[k]);
    for (std::size_t c = 0; c < CSOPORTOK.size(); ++c) {
        const int oszlop = bovitett ? CSOPORTOK[c].bovitett : CSOPORTOK[c].alap;
        // A group with -1 has no column on this sheet, so its amount does not appear there.
        if (oszlop >= 0) wb.setNumber(r, oszlop, s.csoport[c]);
    }
    if (!bovitett) return;
    for (int k = 0; k < 10; ++k) wb.setNumber(r, W + k, s.munkaido[k]);
    wb.setNumber(r, AH, s.tavoldij);
}

// l is the zero-based last data row. The fills start at the title row 2, so with no data l is 2
// and just the titles are coloured.
void formazas(Workbook& wb, int l, bool bovitett) {
    // Colours are packed as red + 256 * green + 65536 * blue, here 255, 255 and 204.
    const std::uint32_t sarga = szinRgb(255 + 256L * 255 + 65536L * 204);
    const std::uint32_t zold = szinRgb(128L * 256);
    const int utolsoCsoport = bovitett ? U : Q;
    // The blocks leave out the gap columns L and O, which stay without fill and border.
    for (auto [a, b] : {std::pair<int, int>{B, K}, {M, N}, {P, utolsoCsoport}}) {
        wb.setFill(2, a, l, b, sarga);
        wb.setBorders(2, a, l, b);
    }
    if (bovitett) {
        wb.setFill(2, W, l, AF, szinRgb(0 + 256L * 176 + 65536L * 240));
        wb.setFill(2, AH, l, AH, szinRgb(146 + 256L * 208 + 65536L * 80));
        wb.setBorders(2, W, l, AF);
        wb.setBorders(2, AH, l, AH);
    }
    wb.setFontColor(2, B, l, E, zold);
    wb.setBold(2, I, l, I);
    wb.setHorizontalAlignment(3, D, l, E, Workbook::HAlign::Center);
}

// L is the last data row counted from 1, while t counts from 0, so one row stays empty before the
// totals. With 10 rows L is 13, the data fills rows 4 to 13 and the totals stand in row 15.
void osszesen(Workbook& wb, int L, const std::vector<TanariSor>& sorok, bool bovitett) {
    const int t = L + 1;  // row L + 2
    wb.setText(t, B, installSettings().get(setting::TanariOsszesenSzoveg, "Összesen"));
    std::vector<int> oszlopok = {F, G, H, I, J, K, M, N, P, Q};
    if (bovitett) oszlopok.insert(oszlopok.end(), {R, S, T, U});
    for (int c : oszlopok) {
        double ossz = 0;
        for (const TanariSor& s : sorok) {
            if (c >= F && c <= J) ossz += s.osszeg[c - F];
            // Adds the group shown in column c of this sheet; a column of -1 matches none.
            for (std::size_t g = 0; g < CSOPORTOK.size(); ++g)
                if ((bovitett ? CSOPORTOK[g].bovitett : CSOPORTOK[g].alap) == c)
                    ossz += s.csoport[g];
        }
        const std::string o = oszlopNev(c + 1);
        // The sum is passed along with the formula as its value, computed from the same rows the
        // formula covers. oszlopNev counts columns from 1, hence c + 1 above.
        wb.setFormula(t, c, "=SUM(" + o + "4:" + o + std::to_string(L) + ")", ossz);
    }
}

}  // namespace tanari

// Takes up to three parts separated by semicolons after the first '#': "12#A;B;C" gives A, B and
// C. Without a '#' all three stay empty, missing parts are empty too, and anything after the third
// is ignored.
TanariAzonosito TanariAzonositoBontas(const std::string& okt_azon) {
    TanariAzonosito a;
    std::string s = Levag(okt_azon);
    const std::size_t h = s.find('#');
    if (h == std::string::npos) return a;
    s.erase(0, h + 1);
    for (std::string* mezo : {&a.iSams, &a.kategoria, &a.alkategoria}) {
        const std::size_t p = s.find(';');
        *mezo = s.substr(0, p);
        s = p == std::string::npos ? "" : s.substr(p + 1);
    }
    return a;
}

// Returns the index of the first group whose prefix starts the trimmed code, or -1. rfind with
// position 0 tests the beginning only, so a prefix further inside the code does not match.
int TanariCsoport(const std::string& kod) {
    using tanari::CSOPORTOK;
    const std::string k = Levag(kod);
    for (std::size_t c = 0; c < CSOPORTOK.size(); ++c)
        if (k.rfind(CSOPORTOK[c].elotag, 0) == 0) return static_cast<int>(c);
    return -1;
}

// For month 3 the name is BERJ03MUNKA.DTA. masolatok writes it and IndexeltForras::honap reads it,
// so both must get the path from here.
std::string tanariBerjMunka(int m) {
    return pathJoin({masolatEvKonyvtar(EvSzam), "BERJ" + tanari::ket(m) + "MUNKA.DTA"});
}

std::string tanariMasolat(const std::string& prefix, int m) {
    return haviFajl(masolatEvKonyvtar(EvSzam), prefix, m);
}

std::string tanariJogvmunk() { return pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}); }

// The caller owns the source and must keep it alive while the workbook is being filled.
std::unique_ptr<TanariForras> indexeltTanariForras() {
    return std::make_unique<tanari::IndexeltForras>();
}

// Prepares both sheets, copies the source files, builds the rows month by month through forras,
// then writes the same rows to both sheets. The copies have to be made before the employees are
// read and before the first month is loaded.
void TanariMunkafuzet(Workbook& wb, const XLSexportErtekek& p, TanariForras& forras) {
    using namespace tanari;
    wb.setSheetName("Base");
    wb.addSheet();
    wb.setSheetName("Extended");
    wb.activateSheet(0);
    wb.selectSheet(0);
    fejlec(wb, false);
    wb.selectSheet(1);
    fejlec(wb, true);
    std::error_code hiba;
    // The folder must exist before masolatok copies into it.
    std::filesystem::create_directories(masolatEvKonyvtar(EvSzam), hiba);
    const auto [elso, utolso] = adatosHonapok();
    // All months of the range are copied, even when only one is asked for. The test also keeps the
    // loop from running for month 0 when there are no records.
    if (elso > 0)
        for (int m = elso; m <= utolso; ++m) masolatok(m);
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(pathJoin({masolatEvKonyvtar(EvSzam), "DOLGADAT.DTA"}), IOHiba);
    // Done before honapSorai, since the first forras.honap call opens this file even if no month
    // was copied.
    letrehozHaNincs(tanariJogvmunk());
    std::vector<int> honapok;
    // A period of 1 to 12 selects that month alone; any other value takes the whole range, so {2,
    // 5} gives months 2, 3, 4 and 5.
    if (p.CBidoszak >= 1 && p.CBidoszak <= 12)
        honapok.push_back(p.CBidoszak);
    else if (elso > 0)
        for (int m = elso; m <= utolso; ++m) honapok.push_back(m);
    std::vector<TanariSor> sorok;
    for (int m : honapok) honapSorai(m, dolgozok, forras, sorok);
    // Three heading rows plus the data rows: the number of the last data row counted from 1.
    // formazas takes it counted from 0, hence L - 1 below.
    const int L = static_cast<int>(sorok.size()) + 3;
    for (int lap = 0; lap < 2; ++lap) {
        wb.selectSheet(lap);
        for (std::size_t i = 0; i < sorok.size(); ++i)
            sorIras(wb, static_cast<int>(i) + 3, sorok[i], lap == 1);
        formazas(wb, L - 1, lap == 1);
        osszesen(wb, L, sorok, lap == 1);
    }
    wb.activateSheet(0);
}

// Builds the workbook in memory first and saves it only if the target folder exists. Each failure
// shows a message and returns false.
bool TanariXLSXbe(const XLSexportErtekek& p) {
    CsikFutas futas(XLS_CSIK_SZOVEG, 100);
    Workbook wb;
    try {
        TanariMunkafuzet(wb, p, *indexeltTanariForras());
    } catch (const IOError& e) {
        // The progress display is closed before the message on this path, as it is on the normal
        // one.
        futas.zaras();
        ui().message(e.what());
        return false;
    }
    futas.zaras();
    std::error_code hiba;
    if (!std::filesystem::is_directory(findPath(p.EUtvonal), hiba)) {
        ui().message("Nem létező útvonal. Az Excel fájl mentése nem történt meg!");
        return false;
    }
    const std::string utvonal = XLSutvonal(p);
    std::string uzenet;
    if (!kimenoMunkafuzet(wb, utvonal, &uzenet)) {
        ui().message(uzenet);
        return false;
    }
    ui().message("A fájl mentése megtörtént.");
    // Opened only after a successful save, and only if the user asked for it.
    if (p.CBexcelLatszik) openWithDesktop(utvonal);
    return true;
}

}  // namespace lbx
