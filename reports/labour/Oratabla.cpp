// The worked-hours table (see Oratabla.h).
#include "reports/labour/Oratabla.h"

#include <array>
#include <cstring>
#include <string>
#include <unordered_map>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "reports/collect/Masolat.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/LetszamKulcs.h"
#include "reports/labour/MunkaidoTablaKozos.h"
#include "reports/labour/MunkaugyiDialogusok.h"

namespace lbx {

namespace {

// The width of a row without its trailing blank: 30 for the label or identifiers, 12 months of 9
// characters and 10 for the sum, 30 + 108 + 10 = 148.
constexpr int OT_SZELES = 148;

std::string otVonal() { return KarakterIsmetles(27, OT_SZELES); }

// The twelve month cells: inside the range the value, outside nine blanks.
std::string otHonapok(const std::array<double, 12>& x, int kezdoho, int zaroho) {
    std::string s;
    // Months outside the range still take nine blanks, 8 for the number and 1 for the gap, so the
    // columns stay under the month names of the heading.
    for (int m = 1; m <= 12; ++m)
        s += m >= kezdoho && m <= zaroho ? OsszegFormaz(8, 0, x[m - 1]) + " " : std::string(9, ' ');
    return s;
}

// Running sums over the whole report. They are not reset at a page break, so each footer shows the
// total up to that page and the last one shows the final total.
struct OtOsszegek {
    std::array<double, 12> ora{}, tulora{};
    double oraOssz = 0, tuloraOssz = 0;
};

// Closes a page: the form feed is written here, so the next output must start with a new heading.
void otLab(const OtOsszegek& o, int kezdoho, int zaroho) {
    NyomtatFile.writeln(otVonal());
    NyomtatFile.writeln(JobbraTolt("Alap óra összesen", 30) + otHonapok(o.ora, kezdoho, zaroho) +
                        OsszegFormaz(10, 0, o.oraOssz) + " ");
    NyomtatFile.writeln(JobbraTolt("Túlóra összesen", 30) + otHonapok(o.tulora, kezdoho, zaroho) +
                        OsszegFormaz(10, 0, o.tuloraOssz) + " ");
    NyomtatFile.write(NyLapdobas);
}

// Working time 0 means no filter. Validity is tested by year and not by the requested months: for
// 2023 a record from 2022.05.01 to 2023.02.28 passes, while one that ended on 2022.12.31 does not.
// An empty end date is open-ended.
bool otErvenyes(const JVMtype& m, const std::string& ev, int munkaido) {
    if (munkaido != 0 && m.mido != munkaido) return false;
    const std::string vege = m.ErvVege.raw();
    return m.ErvKezd.raw().substr(0, 4) <= ev && (uresDatum(vege) || vege.substr(0, 4) >= ev);
}

}  // namespace

// Builds the rows first, one for each work-data record valid in the year, and then fills in the
// hours month by month from the results. Rows without hours are returned too; Oratabla leaves them
// out when printing. The flag hianyos reports that a relationship was skipped because its person
// was not found.
std::vector<OratablaSor> OratablaEpites(int kezdoho, int zaroho, int munkaido, bool& hianyos) {
    hianyos = false;
    const std::vector<DRtype> dolgozok = masolatRekordok<DRtype>("DOLGADAT.DTA");
    const std::vector<JVtype> jogviszonyok = masolatRekordok<JVtype>("JOGVISZ.DTA");
    const std::vector<JVMtype> munkaadatok = masolatRekordok<JVMtype>("JOGVMUNK.DTA");
    const std::string y = adatEvKonyvtar(EvSzam);
    // Runs for all twelve months and not just for the requested range.
    for (int m = 1; m <= 12; ++m)
        for (const char* tove : {"HMID", "BERJ", "BERD"}) FileHelyire(haviFajl(y, tove, m), false);

    // This map and the next one hold pointers into the vectors above, which are const and live
    // until the function returns.
    std::unordered_map<Integer, const DRtype*> dolgozo;
    for (const DRtype& d : dolgozok) dolgozo.try_emplace(d.ssz, &d);
    std::unordered_map<std::uint64_t, std::vector<const JVMtype*>> jvMunkaadatai;
    for (const JVMtype& m : munkaadatok) jvMunkaadatai[tablaKulcs(m.ssz, m.jvssz)].push_back(&m);

    std::vector<OratablaSor> sorok;
    for (const JVtype& jv : jogviszonyok) {
        auto d = dolgozo.find(jv.ssz);
        if (d == dolgozo.end()) {
            ui().message("Nem találom a jogviszonyhoz tartozó dolgozót (" + std::to_string(jv.ssz) +
                         "/" + std::to_string(jv.jvssz) + "! Kérjen segítséget a forgalmazótól!");
            hianyos = true;
            continue;
        }
        auto it = jvMunkaadatai.find(tablaKulcs(jv.ssz, jv.jvssz));
        // A relationship without work data is passed over silently and does not set hianyos,
        // unlike a missing person.
        if (it == jvMunkaadatai.end()) continue;
        const std::string nev = BalLevagJobbraTolt(DolgozoNeve(*d->second), 20);
        // A relationship whose work data changed during the year gets several rows, told apart by
        // JVMssz.
        for (const JVMtype* m : it->second) {
            if (!otErvenyes(*m, EvSzam, munkaido)) continue;
            OratablaSor s;
            // Zeroes the hours and sums that are later built with +=. This works as long as
            // OratablaSor stays a plain record; a member such as std::string would be destroyed by
            // it.
            std::memset(static_cast<void*>(&s), 0, sizeof s);
            s.ssz = m->ssz;
            s.jvssz = m->jvssz;
            s.JVMssz = m->JVMssz;
            s.jelleg = jv.jelleg;
            s.napiOra = m->NapiOra;
            s.nev.set(nev);
            sorok.push_back(s);
        }
    }

    std::unordered_map<LetszamKulcs, std::size_t, LetszamKulcsHash> sorIndex;  // hanyadik 0
    // From here on the rows are found by position, so sorok must not be sorted or shortened until
    // the hours are in.
    for (std::size_t i = 0; i < sorok.size(); ++i)
        sorIndex.try_emplace(LetszamKulcs{sorok[i].ssz, sorok[i].jvssz, sorok[i].JVMssz, 0}, i);
    for (int m = kezdoho; m <= zaroho; ++m) {
        const std::vector<BJtype> eredmenyek = haviMasolat<BJtype>("BERJ", m);
        const std::vector<HMItype> munkaidok = haviMasolat<HMItype>("HMID", m);
        const std::vector<JRtype> tetelek = haviMasolat<JRtype>("BERD", m);
        // The pointers refer to this month's vector, so the map has to be rebuilt in each round of
        // the loop.
        std::unordered_map<LetszamKulcs, std::vector<const HMItype*>, LetszamKulcsHash> hmi;
        for (const HMItype& h : munkaidok) hmi[letszamKulcs(h)].push_back(&h);
        std::unordered_map<LetszamKulcs, double, LetszamKulcsHash> tulora;
        // Overtime is the sum of szorzo, the quantity, over items starting with 1191. Items with a
        // zero amount are left out.
        for (const JRtype& r : tetelek)
            if (r.sz_ert != 0 && r.kod.get().compare(0, 4, "1191") == 0)
                tulora[letszamKulcs(r)] += r.szorzo;
        for (const BJtype& b : eredmenyek) {
            // The last part of the key is set to 0 to match sorIndex, so different results of the
            // same work data add up in one row. The working-time and overtime lookups below use
            // the full key of the result instead.
            auto s = sorIndex.find(LetszamKulcs{b.ssz, b.jvssz, b.JVMssz, 0});
            if (s == sorIndex.end()) continue;
            OratablaSor& sor = sorok[s->second];
            // Just cells with code 1 count. A cell without hours of its own is taken as the daily
            // hours of the row: with napiOra 8, two such cells and one of 4 hours give 8 + 8 + 4 =
            // 20.
            if (auto h = hmi.find(letszamKulcs(b)); h != hmi.end())
                for (const HMItype* r : h->second)
                    for (int k = 0; k < 42; ++k)
                        if (r->nap[k].kod == 1)
                            sor.ora[m - 1] += r->ora[k].ora != 0 ? r->ora[k].ora : sor.napiOra;
            if (auto t = tulora.find(letszamKulcs(b)); t != tulora.end())
                sor.tulora[m - 1] += t->second;
        }
    }
    // Summing twelve months is right for a shorter range too, since months outside it were not
    // read and are still zero.
    for (OratablaSor& s : sorok) {
        for (int m = 0; m < 12; ++m) {
            s.oraOssz += s.ora[m];
            s.tuloraOssz += s.tulora[m];
        }
    }
    return sorok;
}

// Sets sorok to the fixed starting line count of a page instead of adding to it. The value must
// not be 0, because Oratabla takes 0 as the sign that a heading is due.
void OratablaFejlec(int& sorok, int kezdoho, int zaroho, int munkaido) {
    NyomtFejlec();
    NyomtatFile.writeln(NyPica + Kozepre("Éves munkaóra tábla", 122));
    NyomtatFile.writeln(NyElite);
    // Other values, including 0 for no filter, print no working-time label.
    const std::string mido = munkaido >= 1 && munkaido <= 3 ? ORATABLA_MUNKAIDOK[munkaido] : "";
    NyomtatFile.writeln(Kozepre("Időszak : " + BalraTolt(std::to_string(kezdoho), 2) + " - " +
                                    BalraTolt(std::to_string(zaroho), 2) + " hónap " + mido,
                                OT_SZELES));
    NyomtatFile.writeln(
        "SSz.  JV JVM Dolgozó neve       Január  Február  Március  Április    Május   Június   "
        "Július Auguszt.   Szept.  Október November December   Összesen");
    NyomtatFile.writeln(JobbraTolt("        Elszámolt túlóra", 147));
    NyomtatFile.writeln(otVonal());
    sorok = 12;
}

void Oratabla(int kezdoho, int zaroho, int munkaido) {
    // Month numbers outside 1-12 are replaced by the ends of the year, which also keeps the later
    // indexing by month - 1 within the arrays.
    if (kezdoho < 1 || kezdoho > 12) kezdoho = 1;
    if (zaroho < 1 || zaroho > 12) zaroho = 12;
    RiportFutas futas(true);
    bool hianyos = false;
    const std::vector<OratablaSor> sorok = OratablaEpites(kezdoho, zaroho, munkaido, hianyos);

    OtOsszegek o;
    int szamlalo = 0;
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        const OratablaSor& s = sorok[i];
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(sorok.size()));
        // The counter is 0 at the start and after each footer, so a heading is written just when
        // another row follows.
        if (szamlalo == 0) OratablaFejlec(szamlalo, kezdoho, zaroho, munkaido);
        // A row with no hours and no overtime prints nothing, but it still reaches the end-of-page
        // check below. Otherwise an empty last row would leave the report without its footer.
        if (s.oraOssz != 0 || s.tuloraOssz != 0) {
            std::array<double, 12> ora{}, tul{};
            for (int m = 0; m < 12; ++m) {
                ora[m] = s.ora[m];
                tul[m] = s.tulora[m];
                if (m + 1 >= kezdoho && m + 1 <= zaroho) o.ora[m] += s.ora[m];
            }
            NyomtatFile.writeln(
                BalraTolt(std::to_string(s.ssz), 4) + " " + BalraTolt(std::to_string(s.jvssz), 3) +
                " " + BalraTolt(std::to_string(s.JVMssz), 3) + " " +
                BalLevagJobbraTolt(s.nev.get(), 16) + " " + otHonapok(ora, kezdoho, zaroho) +
                OsszegFormaz(10, 0, s.oraOssz) + " ");
            o.oraOssz += s.oraOssz;
            ++szamlalo;
            // Overtime takes a second line under the row and is counted separately towards the
            // page length. Months without overtime are left blank instead of showing zero.
            if (s.tuloraOssz != 0) {
                std::string sor = JobbraTolt("             (\"1191\" alapján)", 30);
                for (int m = 0; m < 12; ++m) {
                    sor += tul[m] != 0 ? OsszegFormaz(8, 0, tul[m]) + " " : std::string(9, ' ');
                    o.tulora[m] += tul[m];
                }
                NyomtatFile.writeln(sor + OsszegFormaz(10, 0, s.tuloraOssz) + " ");
                o.tuloraOssz += s.tuloraOssz;
                ++szamlalo;
            }
        }
        const bool utolso = i + 1 == sorok.size();
        // A full page and the last row share this branch, so a report ending exactly at a page end
        // gets one footer and no empty page. The note on missing data goes above the last footer,
        // as otLab ends with the form feed.
        if (RiportFutas::lapVege(szamlalo, Betumeret::Pica) || utolso) {
            if (utolso && hianyos) HianyosListaMegjegyzes();
            otLab(o, kezdoho, zaroho);
            szamlalo = 0;
        }
    }
    // With no rows the loop does not run and neither heading nor footer is printed, so the note
    // has to be written here.
    if (sorok.empty() && hianyos) HianyosListaMegjegyzes();
    futas.vege();
}

}  // namespace lbx
