// The working-time data table (see MunkaidoAdatok.h).
#include "exchange/tables/MunkaidoAdatok.h"

#include <charconv>
#include <cstring>
#include <unordered_map>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "exchange/frame/XLSkeret.h"
#include "exchange/frame/XLStoltes.h"
#include "exchange/tables/XLSevesSorok.h"
#include "platform/Paths.h"
#include "platform/Workbook.h"

namespace lbx {

namespace {

// Builds one record per work data of each relationship, adds the year's payroll results,
// working-time records and pay-item rows to it month by month, and prints year and month rows.
// MunkaidoRekordok first creates all the records, then joins the three monthly files by key and
// lets MIDOeredmeny do the sums. The year totals follow once all twelve months are in.
// MunkaidoOsszerak writes the records to MIDO_MUNKA, from which the sheet step reads them.
constexpr int MIDO_SOROK = 30;
// Five key columns come first here: 5 + 30 - 1 = 34, counted from 0, is column AI.
constexpr int MIDO_UTOLSO = 5 + MIDO_SOROK - 1;  // AI

bool kodKezdet(const JRtype& j, const char* elotag) { return j.kod.raw().rfind(elotag, 0) == 0; }

// A whole number in a day text; false when there is none.
bool egesz(const std::string& s, int& n) {
    // Blanks are cut from both ends, and a blank or empty text returns before its positions are
    // used. " 12 " gives 12, while "1 2" and "12a" fail because the number must reach the end of
    // the text. After a failure n may already have been changed, so callers must go by the return
    // value.
    std::size_t a = s.find_first_not_of(' ');
    std::size_t b = s.find_last_not_of(' ');
    if (a == std::string::npos) return false;
    const char* eleje = s.data() + a;
    const char* vege = s.data() + b + 1;
    // from_chars does not accept a leading plus sign, so it is stepped over.
    if (*eleje == '+') ++eleje;
    auto [p, ec] = std::from_chars(eleje, vege, n);
    return ec == std::errc() && p == vege;
}

// Key that joins results, working-time records and pay-item rows. The index of the work records
// uses the same type with hanyadik fixed at 0.
struct Kulcs4 {
    Integer ssz, jvssz, JVMssz, hanyadik;
    bool operator==(const Kulcs4&) const = default;
};
struct Kulcs4Hash {
    std::size_t operator()(const Kulcs4& k) const {
        // The casts to 32 bits keep a negative number from spreading its sign over the upper half
        // of h. The multiplication binds before the ^ in the lines below.
        std::uint64_t h = static_cast<std::uint32_t>(k.ssz);
        h = h * 1000003u ^ static_cast<std::uint32_t>(k.jvssz);
        h = h * 1000003u ^ static_cast<std::uint32_t>(k.JVMssz);
        h = h * 1000003u ^ static_cast<std::uint32_t>(k.hanyadik);
        // Folds high bits into the low ones, which choose the bucket when the table size is a
        // power of two.
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// Reads a whole file of the year folder given by masolatEvKonyvtar into memory. T must have
// exactly the layout of the stored record, as its size is the record length.
template <class T>
std::vector<T> masolatRekordok(const std::string& nev) {
    RecordFile f(sizeof(T));
    f.assign(pathJoin({masolatEvKonyvtar(EvSzam), nev}));
    ZarasVegen z(f);
    letezoNyitas(f);
    return f.readAll<T>();
}

// Month m's file of the data folder, opened or created by the protocol and
// mapped where it is (no copy: a rewrite puts a new file under the name and
// leaves the mapped one whole).
template <class T>
class HaviNezet {
  public:
    HaviNezet(const char* tove, int m) {
        RecordFile f(sizeof(T));
        f.assign(haviFajl(adatEvKonyvtar(EvSzam), tove, m));
        ZarasVegen z(f);
        nyitasProtokoll(f, IOHiba);
        // The view is kept after the local f is gone; iteration relies on v_ alone.
        v_ = f.view();
    }
    std::size_t size() const { return v_.count(); }
    // Record 0 is not touched in an empty view. begin and end are then both null, and a range loop
    // does nothing.
    const T* begin() const { return size() ? &v_.as<T>(0) : nullptr; }
    const T* end() const { return begin() + size(); }

  private:
    RecordView v_;
};

}  // namespace

std::string MIDObermodSzoveg(Integer jelleg, Integer bermod) {
    // Kind 48 is tested first, so its text does not depend on the pay mode. A mode outside
    // bermodLista gives an empty text instead of an index out of range.
    if (jelleg == 48) return "Egyszerűsített foglalkoztatás";
    if (bermod >= 0 && bermod < static_cast<Integer>(bermodLista.size()))
        return bermodLista[bermod];
    return "";
}

int MIDOefoNapok(const BJtype& b) {
    int elso = 0, utolso = 0;
    if (!egesz(b.efkezd.raw(), elso) || !egesz(b.efvege.raw(), utolso)) return 0;
    // Both end days count: first day 3 and last day 5 make 3 days.
    return utolso - elso + 1;
}

// The efjell branch only decides which amounts of b are used. The working-time counters and the
// pay-item rows are added for both kinds of result.
void MIDOeredmeny(MIDOtype& r, int e, const BJtype& b, const HMItype* hmi,
                  const std::vector<const JRtype*>& sorok) {
    auto s = [&](int k) -> double& { return r.osszeg[k][e]; };
    if (b.efjell != 0) {
        s(28) += MIDOefoNapok(b);
        s(29) += b.kifizj + b.EFOejsz + b.EFOtulm + b.EFOvas + b.EFOfizun + b.EFOdu;
    } else {
        s(7) += b.ledolgoz;
        s(16) += b.betegsz;
        s(19) += b.tappenz;
    }
    if (hmi) {
        namespace h = hmiSzamlalo;
        s(0) += hmi->szamlalo[h::naptari];
        s(3) += hmi->munkanap;
        s(5) += hmi->szamlalo[h::ledolgozott];
        s(8) += hmi->szamlalo[h::fizSzabadsag] + hmi->szamlalo[h::apaSzab];
        s(14) += hmi->szamlalo[h::betegszab];
        s(17) += hmi->szamlalo[h::tappenz];
        s(20) += hmi->szamlalo[h::nemJogviszony];
        s(22) += hmi->szamlalo[h::egyeb];
        // Set from the running day count, not added. With 8 hours a day, 10 days give 80, and a
        // second result of 5 days gives 15 * 8 = 120. It must follow the addition to row 5.
        if (r.bermod == 0 || r.bermod == 2) s(6) = s(5) * r.napiOra;
    }
    for (const JRtype* j : sorok) {
        if (kodKezdet(*j, "1101")) {
            // Worked hours have one source per pay mode: days times daily hours for modes 0 and 2
            // above, the 1101 items for mode 1, and for mode 4 only those items with szkeres set.
            // The modes do not overlap, so the assignment above cannot wipe out hours added here.
            if (r.bermod == 1 || (r.bermod == 4 && j->szkeres)) s(6) += j->szorzo;
        } else if (kodKezdet(*j, "1191")) {
            s(24) += j->szorzo;
            s(25) += j->sz_ert;
        } else if (kodKezdet(*j, "1192")) {
            s(26) += j->szorzo;
            s(27) += j->sz_ert;
        }
    }
}

std::vector<MIDOtype> MunkaidoRekordok() {
    const std::string d = adatEvKonyvtar(EvSzam);
    // Has to come before the two reads below, which take the same file names from the folder of
    // masolatEvKonyvtar.
    for (const char* f : {"JOGVISZ.DTA", "JOGVMUNK.DTA"}) FileHelyire(pathJoin({d, f}), false);
    const std::vector<JVtype> jogviszonyok = masolatRekordok<JVtype>("JOGVISZ.DTA");
    const std::vector<JVMtype> munkaadatok = masolatRekordok<JVMtype>("JOGVMUNK.DTA");
    std::unordered_map<std::uint64_t, Integer> jelleg;
    // If a key occurs twice, try_emplace keeps the kind of the first record.
    for (const JVtype& jv : jogviszonyok) jelleg.try_emplace(XLSkulcs(jv.ssz, jv.jvssz), jv.jelleg);
    std::unordered_map<std::uint64_t, std::vector<const JVMtype*>> jvmek;
    // The lists hold pointers into munkaadatok, which must not change while they are in use. Work
    // data of one relationship stay in file order.
    for (const JVMtype& m : munkaadatok) jvmek[XLSkulcs(m.ssz, m.jvssz)].push_back(&m);

    std::vector<MIDOtype> munka;
    // The order of XLSjogviszonyok decides the order of the output rows. A relationship without
    // work data gets no record at all.
    for (const XLSjogviszony& jv : XLSjogviszonyok({})) {
        auto it = jvmek.find(XLSkulcs(jv.ssz, jv.jvssz));
        if (it == jvmek.end()) continue;
        // A key missing from the map yields 0, so such a relationship is not treated as kind 48.
        const Integer kind = jelleg[XLSkulcs(jv.ssz, jv.jvssz)];
        for (const JVMtype* m : it->second) {
            // The reference is good only until the next emplace_back, which may move the records.
            MIDOtype& r = munka.emplace_back();
            std::memset(static_cast<void*>(&r), 0, sizeof r);
            r.ssz = jv.ssz;
            r.nev.set(jv.nev);
            r.jvssz = jv.jvssz;
            r.JVMssz = m->JVMssz;
            // Simplified employment is stored as mode 0, which makes MIDOeredmeny count its hours
            // as days times napiOra.
            r.bermod = kind == 48 ? 0 : m->bermod;
            r.bermodSzoveg.set(MIDObermodSzoveg(kind, m->bermod));
            r.napiOra = m->NapiOra;
        }
    }
    // Built only after munka is complete. The fourth key part is 0 because a work record stands
    // for all hanyadik values.
    std::unordered_map<Kulcs4, std::size_t, Kulcs4Hash> index;
    index.reserve(munka.size());
    for (std::size_t i = 0; i < munka.size(); ++i)
        index.try_emplace(Kulcs4{munka[i].ssz, munka[i].jvssz, munka[i].JVMssz, 0}, i);

    for (int m = 1; m <= 12; ++m) {
        csik(m, 12);
        // The two indexes below point straight into these views, so the views must outlive them.
        // Being declared first in the loop body, they are destroyed last.
        const HaviNezet<BJtype> eredmenyek("BERJ", m);
        const HaviNezet<JRtype> jogcimek("BERD", m);
        const HaviNezet<HMItype> hmik("HMID", m);
        std::unordered_map<Kulcs4, const HMItype*, Kulcs4Hash> hmiIndex;
        hmiIndex.reserve(hmik.size());
        for (const HMItype& h : hmik)
            hmiIndex.try_emplace(Kulcs4{h.ssz, h.jvssz, h.JVMssz, h.hanyadik}, &h);
        std::unordered_map<Kulcs4, std::vector<const JRtype*>, Kulcs4Hash> jrIndex;
        jrIndex.reserve(jogcimek.size());
        for (const JRtype& j : jogcimek)
            jrIndex[Kulcs4{j.ssz, j.jvssz, j.JVMssz, j.hanyadik}].push_back(&j);
        // A lasting empty list for results without pay-item rows. Having the same type as the
        // found list, it lets the conditional below pass a reference without copying.
        static const std::vector<const JRtype*> nincs;
        for (const BJtype& b : eredmenyek) {
            // Looked up with hanyadik 0, so several results of one month add up in the same
            // record. The key k below uses the real hanyadik, so each result gets its own
            // working-time record and items. A result without a work record is skipped.
            auto it = index.find(Kulcs4{b.ssz, b.jvssz, b.JVMssz, 0});
            if (it == index.end()) continue;
            MIDOtype& r = munka[it->second];
            r.honapJelzo[m - 1] = 1;
            const Kulcs4 k{b.ssz, b.jvssz, b.JVMssz, b.hanyadik};
            auto h = hmiIndex.find(k);
            auto j = jrIndex.find(k);
            MIDOeredmeny(r, m - 1, b, h == hmiIndex.end() ? nullptr : h->second,
                         j == jrIndex.end() ? nincs : j->second);
        }
    }
    for (std::size_t i = 0; i < munka.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(munka.size()));
        // Runs after the last month, since the loop above fills elements 0-11 only.
        XLSevOsszeg(munka[i].osszeg);
    }
    return munka;
}

bool MunkaidoOsszerak() {
    XLSmunkaIras(MIDO_MUNKA, MunkaidoRekordok());
    return true;
}

void MunkaidoAdatokLap(Workbook& wb, const std::vector<MIDOtype>& munka) {
    XLSfejlec(wb, 0, 0,
              {"Nyilv. sz.",
               "Dolgozó neve",
               "Jogv. ssz.",
               "Jogv. kieg. ssz.",
               "Foglalkoztatás módja",
               "Naptári nap",
               "Munkanap",
               "Munkanap (óra)",
               "Osztószám",
               "Osztószám (óra)",
               "Ledolgozott nap",
               "Ledolgozott óra",
               "Ledolgozott Ft",
               "Fiz. szab nap",
               "Fiz. szab óra",
               "Fiz. szab Ft",
               "Fiz. ünnep nap",
               "Fiz. ünnep óra",
               "Fiz. ünnep Ft",
               "Betegszab. nap",
               "Betegszab. óra",
               "Betegszab. Ft",
               "Táppénz nap",
               "Táppénz óra",
               "Táppénz Ft",
               "Nem volt jv.ban nap",
               "Nem volt jv.ban óra",
               "Egyéb kieső nap",
               "Egyéb kieső nap",
               "Túlmunka alap óra (1191 jogcím)",
               "Túlmunka alap díja Ft",
               "Túlmunka pótlék óra (1192 jogcím)",
               "Túlmunka pótlék díja Ft",
               "EFO nap",
               "EFO  Ft"});
    wb.setBold(0, 0, 0, MIDO_UTOLSO);
    int sor = 1;
    for (std::size_t i = 0; i < munka.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(munka.size()));
        const MIDOtype& r = munka[i];
        // The lambda writes the five key columns of the row it is given, and the amounts start at
        // column 5. The result is the next free row.
        sor = XLSevesSorok(wb, sor, r, 5, MIDO_UTOLSO, [&](int s) {
            wb.setNumber(s, 0, r.ssz);
            wb.setText(s, 1, r.nev.get());
            wb.setNumber(s, 2, r.jvssz);
            wb.setNumber(s, 3, r.JVMssz);
            wb.setText(s, 4, r.bermodSzoveg.get());
        });
    }
    wb.setHorizontalAlignment(0, 0, sor - 1, MIDO_UTOLSO, Workbook::HAlign::Left);
    wb.autofit();
}

bool MunkaidoAdatokXLSX(const XLSexportErtekek& p) {
    return XLSexportFuttatas(p, MunkaidoOsszerak, [](Workbook& wb) {
        MunkaidoAdatokLap(wb, XLSmunkaOlvasas<MIDOtype>(MIDO_MUNKA));
    });
}

}  // namespace lbx
