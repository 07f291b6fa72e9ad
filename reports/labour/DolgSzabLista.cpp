// The leave summary table (see DolgSzabLista.h).
#include "reports/labour/DolgSzabLista.h"

#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/people/Nevek.h"
#include "core/people/Szabadsag.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "reports/collect/Masolat.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/MunkaidoTablaKozos.h"

namespace lbx {

namespace {

std::string dsSzam(long long x, int w) { return BalraTolt(std::to_string(x), w); }

// The filter note adds two lines to the header, which is why the caller starts its count at 8
// instead of 6 when a filter is set.
void dsFejlec(int oldal, const std::string& szuro) {
    NyomtFejlec();
    NyomtatFile.writeln("Dolgozók szabadság felhasználása       Dátum: " + MaiDatum +
                        " Oldal: " + dsSzam(oldal, 2));
    NyomtatFile.writeln();
    if (!szuro.empty()) {
        NyomtatFile.writeln(Kozepre("A kimutatás szűkítve \"" + szuro + "\" irányítószámra", 80));
        NyomtatFile.writeln();
    }
    const std::string f = KarakterIsmetles(20, 1);
    NyomtatFile.writeln(NyElite +
                        "Kód Dolgozó neve                          Áthozat Alap Kor és  Egyéb " +
                        f + "  Össz.  Kivett  Megvál- Maradék");
    NyomtatFile.writeln("                                                  szab gyermek kieg. " +
                        f + " arányos          tott   arányos");
    // The rule follows the columns of the data line: 69 characters up to the separator, one for
    // the separator and 32 after it, 102 in all. A changed column width must be followed here and
    // in dsLapVege.
    NyomtatFile.writeln(KarakterIsmetles(27, 69) + KarakterIsmetles(28, 1) +
                        KarakterIsmetles(27, 32));
}

void dsLapVege() {
    NyomtatFile.writeln(KarakterIsmetles(27, 69) + KarakterIsmetles(24, 1) +
                        KarakterIsmetles(27, 32));
    NyomtatFile.write(NyPica + NyLapdobas);
}

// The relationship counts in month m (13: the month after December) unless
// it left before it (when leavers are not listed), is inactive or fails
// the postal-code filter.
bool dsSzamit(const JVtype& jv, const JVMtype& jvm, int m, const HonapBeErtekek& p,
              const std::string& szuro) {
    // Year and month are compared as texts. Someone who left on 2024.04.30 counts in month 4 but
    // not in month 5, as "2024.04" is less than "2024.05". With month 13 a leaver of December
    // drops out too, as "2024.12" is less than "2024.13".
    const std::string kilep = jv.kilep.raw();
    if (!p.CBkilepettis && !uresDatum(kilep) && evHonap(kilep) < EvSzam + "." + ketJegy(m))
        return false;
    if (!jv.aktiv) return false;
    // The filter is the beginning of a postal code: "11" accepts 1117 and 1138, and an empty
    // filter accepts every code.
    return szuro.empty() || jvm.mhirsz.get().compare(0, szuro.size(), szuro) == 0;
}

}  // namespace

// A kind that isn't listed here counts as having leave, so a new kind without leave has to be
// added or it will appear in the table.
bool szabadsagNelkuliJelleg(int jelleg) {
    switch (jelleg) {
        case 1:
        case 4:
        case 6:
        case 7:
        case 22:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
        case 29:
        case 30:
        case 47:
        case 48:
        case 50:
        case 51:
        case 52:
        case 53:
            return true;
        default:
            return false;
    }
}

void DolgSzabLista(const HonapBeErtekek& p) {
    // Both months are checked before the run object exists, so a refused value leaves with nothing
    // started.
    if (HonapNullaTiltas(p.CBhoKezd) || HonapNullaTiltas(p.CBhoVege)) return;
    RiportFutas futas;
    const std::string y = adatEvKonyvtar(EvSzam);
    FileHelyire(pathJoin({y, "CSALSZAB.DTA"}), false);
    for (int m = 1; m <= 12; ++m) {
        // The opening routines take no argument and work on the global file objects, so each file
        // is assigned before its routine is called. It is closed again before FileHelyire handles
        // it. All twelve months are done, whatever range was asked for.
        for (auto [f, tove, nyitas] : {std::tuple{&HMIDfile, "HMID", &HMIDnyitas},
                                       std::tuple{&BERDfile, "BERD", &BERDnyitas},
                                       std::tuple{&BERJfile, "BERJ", &BERJnyitas}}) {
            f->assign(haviFajl(y, tove, m));
            nyitas();
            f->close();
            FileHelyire(haviFajl(y, tove, m), false);
        }
    }
    const std::vector<JVMtype> munkaadatok = masolatRekordok<JVMtype>("JOGVMUNK.DTA");
    const std::vector<JVtype> jogviszonyok = masolatRekordok<JVtype>("JOGVISZ.DTA");
    const std::vector<DRtype> dolgozok = masolatRekordok<DRtype>("DOLGADAT.DTA");
    std::unordered_map<Integer, const DRtype*> dolgozo;
    for (const DRtype& d : dolgozok) dolgozo.try_emplace(d.ssz, &d);
    // The work data are grouped by employee only; JVMdatumra gets the relationship and the date as
    // well. The records are copied because it takes a pointer and a length, that is, one
    // continuous array.
    std::unordered_map<Integer, std::vector<JVMtype>> dolgozoMunkaadatai;
    for (const JVMtype& m : munkaadatok) dolgozoMunkaadatai[m.ssz].push_back(m);
    // Thirteen elements let the month number serve as the index; element 0 stays unused. Months
    // outside 1 to 12 are skipped both here and in the summing loop, which keeps the indexing
    // within bounds.
    std::vector<HaviMunkaido> munkaidok(13);
    std::vector<HaviTetelek> tetelek(13);
    for (int m = p.CBhoKezd; m <= p.CBhoVege; ++m) {
        if (m < 1 || m > 12) continue;
        munkaidok[m] = haviRekordok<HMItype>("HMID", m);
        tetelek[m] = haviTetelek(m, haviMasolat<BJtype>("BERJ", m));
    }

    const std::string szuro = p.EMHirsz;
    const double lapHossz = RiportFutas::lapKapacitas(Betumeret::Elite);
    const std::string evVege = EvSzam + ".12.31";
    int oldal = 1, sorok = 0;
    const auto n = static_cast<std::int64_t>(jogviszonyok.size());
    for (std::int64_t i = 0; i < n; ++i) {
        const JVtype& jv = jogviszonyok[static_cast<std::size_t>(i)];
        futas.csik(i + 1, n);
        if (sorok == 0) {
            dsFejlec(oldal, szuro);
            sorok = szuro.empty() ? 6 : 8;
        }
        if (!szabadsagNelkuliJelleg(jv.jelleg)) {
            auto md = dolgozoMunkaadatai.find(jv.ssz);
            // The work data are asked for as of the last day of the year, not of the chosen
            // months, and the postal-code filter tests this one record for every month.
            const JVMtype jvm = md == dolgozoMunkaadatai.end()
                                    ? JVMdatumra(nullptr, 0, jv, evVege)
                                    : JVMdatumra(md->second.data(), md->second.size(), jv, evVege);
            auto d = dolgozo.find(jv.ssz);
            if (d == dolgozo.end()) {
                ui().message(
                    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
            } else {
                // EvesSzabadsag receives only TVhataly, so the global employee and relationship
                // records are set before it is called. SZABrek is read further down and isn't
                // filled in this function, so that reading must stay after the call.
                DRrek = *d->second;
                JVrek = jv;
                // The base shown is 50 or 20 days. What alapszab holds above it moves to the next
                // column together with GYkieg: alapszab 27 and GYkieg 4 with a base of 20 print 20
                // and 11.
                const long long b = TVhatalyAlatt(jv.TVhataly) ? 50 : 20;
                const auto e = static_cast<long long>(Kerekit(0, EvesSzabadsag(jv.TVhataly)));
                long long kivett = 0, megvaltott = 0;
                const std::uint64_t kulcs = tablaKulcs(jv.ssz, jv.jvssz);
                for (int m = p.CBhoKezd; m <= p.CBhoVege; ++m) {
                    // The test is repeated for each month, so when leavers are not listed, the
                    // months after the leaving month add nothing.
                    if (m < 1 || m > 12 || !dsSzamit(jv, jvm, m, p, szuro)) continue;
                    if (auto h = munkaidok[m].jogviszony.find(kulcs);
                        h != munkaidok[m].jogviszony.end())
                        for (std::size_t j : h->second) {
                            const HMItype& r = munkaidok[m].rekordok[j];
                            // Records whose hanyadik is 0 are left out; from the others three
                            // counters are added up as days taken.
                            if (r.hanyadik != 0)
                                kivett += r.szamlalo[2] + r.szamlalo[3] + r.szamlalo[14];
                        }
                    if (auto t = tetelek[m].jogviszony.find(kulcs);
                        t != tetelek[m].jogviszony.end())
                        for (std::size_t j : t->second) {
                            const JRtype& r = tetelek[m].rekordok[j];
                            if (r.hanyadik != 0 && r.sz_ert != 0 &&
                                r.kod.get().compare(0, 4, "1156") == 0)
                                megvaltott += static_cast<long long>(parosKerekites(r.szorzo));
                        }
                }
                // The line is decided by the month after the range. With a range ending in month
                // 6, someone who left on 2024.06.30 gets no line unless leavers are listed.
                if (dsSzamit(jv, jvm, p.CBhoVege + 1, p, szuro)) {
                    const SZABtype& s = SZABrek;
                    // The carry-over, the yearly leave and the two extras make the total, and the
                    // remainder is what is left after the days taken and paid off. With 3 + 25 + 0
                    // + 0 = 28, 2 days in kivettszab, 10 taken in the range and 1 paid off, 15
                    // remain.
                    const long long ossz = s.nyito + e + s.kieg + s.ApasKieg;
                    NyomtatFile.writeln(
                        dsSzam(jv.ssz, 3) + " " + BalLevagJobbraTolt(DolgozoNeve(DRrek), 38) + " " +
                        dsSzam(s.nyito, 6) + "   " + dsSzam(b, 2) + " " +
                        dsSzam(s.alapszab - b + s.GYkieg, 7) + " " +
                        dsSzam(s.kieg + s.ApasKieg, 5) + " " + KarakterIsmetles(20, 1) + " " +
                        dsSzam(ossz, 7) + " " + dsSzam(s.kivettszab + kivett, 6) + "  " +
                        dsSzam(megvaltott, 7) + " " +
                        dsSzam(ossz - s.kivettszab - kivett - megvaltott, 7));
                    ++sorok;
                }
            }
        }
        // This stands outside the leave test, so the last page is closed even if the last
        // relationship prints no line.
        if (sorok >= lapHossz || i + 1 == n) {
            dsLapVege();
            ++oldal;
            sorok = 0;
        }
    }
    futas.vege();
}

}  // namespace lbx
