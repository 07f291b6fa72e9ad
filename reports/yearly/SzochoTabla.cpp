// The yearly social contribution tax table (see Szocho.h).
#include <array>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogviszonyok.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/yearly/Szocho.h"

namespace lbx {

namespace {

// Collects the yearly social contribution amounts per relationship and prints them in pages with
// company totals. Rows are chosen first, by kind and postal code, then the month results are added
// to them; a failed choice stops the run before printing. While printing, Osszesen carries the
// totals across pages, so each foot covers the rows so far. The line counter links head and foot:
// 0 calls for a head, and closing the page sets it back to 0. A row whose amounts are all 0 is not
// printed.
bool uresSor(const SZOCHOMUNKAtype& r) {
    for (const auto& tomb : r.ertek)
        for (Double x : tomb)
            if (x != 0) return false;
    return true;
}

// The company's running totals.
struct Osszesen {
    Double t[4][13] = {};
    Double erintetlen[13] = {};  // the tax of months without any allowance
};

void lapZaras(Osszesen& o, int& oldal, int& sorok) {
    NyomtatFile.writeln(evesVonal());
    auto osszegSor = [&](const char* cimke, const Double(&v)[13]) {
        NyomtatFile.writeln(JobbraTolt(cimke, 29) + evesOszlopok(v));
        ++sorok;
    };
    osszegSor("Szocho alap összesen", o.t[SZOCHO_ALAP]);
    osszegSor("Szoc. hozzájár. adó összesen", o.t[SZOCHO_ADO]);
    // The untouched tax is gathered for the twelve months only, so the year column is summed here;
    // element 12 of o.erintetlen stays 0.
    Double e[13];
    for (int m = 0; m < 12; ++m) e[m] = o.erintetlen[m];
    e[12] = honapokOsszege(o.erintetlen);
    osszegSor("Kedvezménnyel nem érintett", e);
    osszegSor("Üzemanyagtöltő kedv.összesen", o.t[SZOCHO_KUTAS]);
    osszegSor("Egyéb kedvezmények összesen", o.t[SZOCHO_EGYEB]);
    Double fizetendo[13];
    // Payable is the tax less both allowances: 100000 with 30000 and 10000 leaves 60000.
    for (int m = 0; m < 13; ++m)
        fizetendo[m] = o.t[SZOCHO_ADO][m] - o.t[SZOCHO_KUTAS][m] - o.t[SZOCHO_EGYEB][m];
    osszegSor("Ténylegesen fizetendő", fizetendo);
    NyomtatFile.write(NyLapdobas);
    ++oldal;
    sorok = 0;
}

}  // namespace

void SzochoFejlec(int& oldal, int& sorok) {
    (void)oldal;
    NyomtFejlec();
    NyomtatFile.writeln(
        NyPica + Kozepre("Éves szociális hozzájárulás tábla (alap, adó és kedvezmény)", 130));
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(EVES_OSZLOPFEJ);
    NyomtatFile.writeln(evesVonal());
    sorok = 15;
}

bool SzochoJogviszonyok(const std::string& irsz, std::vector<SZOCHOMUNKAtype>& sorok) {
    sorok.clear();
    evesMasolatok({"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"}, {"BERJ"});
    const std::string y = masolatEvKonyvtar(EvSzam);
    const auto jvk = protokollRekordok<JVtype>(pathJoin({y, "JOGVISZ.DTA"}), IOHiba);
    const auto drk = protokollRekordok<DRtype>(pathJoin({y, "DOLGADAT.DTA"}), IOHiba);
    const auto jvmk = protokollRekordok<JVMtype>(pathJoin({y, "JOGVMUNK.DTA"}), IOHiba);
    const std::string szuro = Levag(irsz);
    const std::string evVege = EvSzam + ".12.31";
    return evesJogviszonySorok<4>(
        jvk, drk,
        [&](const JVtype& jv) {
            if (jv.jelleg == 6 || jv.jelleg == 52) return false;
            if (szuro.empty()) return true;
            const JVMtype m = JVMdatumra(jvmk.data(), jvmk.size(), jv, evVege);
            // Prefix match: the filter 11 takes the postal code 1117 but not 2011. An empty filter
            // has already let the relationship through, without a workplace lookup.
            return Levag(m.mhirsz.get()).rfind(szuro, 0) == 0;
        },
        sorok);
}

void SzochoHozzaad(SZOCHOMUNKAtype& r, int m, const BJtype& bj) {
    r.ertek[SZOCHO_ALAP][m] += bj.SzocAlap + bj.COVSzocKedvAlap;
    r.ertek[SZOCHO_ADO][m] += bj.SzocAdo + bj.COVSzocKedv;
    // A positive COVSzocKedv is split so that the two allowance rows together give it: 100 with a
    // SzocKedv of 30 puts 70 under SZOCHO_KUTAS and 30 under SZOCHO_EGYEB. A value of 0 or less
    // goes in unsplit.
    if (bj.COVSzocKedv > 0)
        r.ertek[SZOCHO_KUTAS][m] += bj.COVSzocKedv - bj.SzocKedv;
    else
        r.ertek[SZOCHO_KUTAS][m] += bj.COVSzocKedv;
    r.ertek[SZOCHO_EGYEB][m] += bj.SzocKedv;
}

bool SzochoSorVesz(const SZOCHOMUNKAtype& r) { return !EgyeniVallalkozo(r.jelleg); }

bool SzochoGyujtes(const std::string& irsz, std::vector<SZOCHOMUNKAtype>& sorok) {
    if (!SzochoJogviszonyok(irsz, sorok)) return false;
    evesHonapok<4>(sorok, SzochoSorVesz, SzochoHozzaad);
    return true;
}

void SzochoNyomtatas(const std::vector<SZOCHOMUNKAtype>& rekordok) {
    RiportFutas futas(true);
    Osszesen o;
    int sorok = 0, oldal = 1;
    // Four lines less than lapKapacitas gives, so the foot starts earlier. The limit is tested
    // after all lines of a relationship, so these are not split by a page foot.
    const double kapacitas = RiportFutas::lapKapacitas(Betumeret::Pica) - 4;
    for (std::size_t i = 0; i < rekordok.size(); ++i) {
        const SZOCHOMUNKAtype& r = rekordok[i];
        if (sorok == 0) SzochoFejlec(oldal, sorok);
        // Printed unless every amount is 0: other allowances alone count too.
        if (!uresSor(r)) {
            evesSor(evesSorFej(r.ssz, r.jvssz, r.nev.get()), r.ertek[SZOCHO_ALAP], o.t[SZOCHO_ALAP],
                    sorok);
            evesSor(JobbraTolt("          - Szoc.h.adó", 29), r.ertek[SZOCHO_ADO], o.t[SZOCHO_ADO],
                    sorok);
            // Decided month by month: with tax 500 in January and February and an allowance only
            // in February, just January's 500 counts as untouched.
            for (int m = 0; m < 12; ++m)
                if (r.ertek[SZOCHO_KUTAS][m] == 0 && r.ertek[SZOCHO_EGYEB][m] == 0)
                    o.erintetlen[m] += r.ertek[SZOCHO_ADO][m];
            if (honapokOsszege(r.ertek[SZOCHO_KUTAS]) != 0)
                evesSor(JobbraTolt("          - kutas kedv.", 29), r.ertek[SZOCHO_KUTAS],
                        o.t[SZOCHO_KUTAS], sorok);
            if (honapokOsszege(r.ertek[SZOCHO_EGYEB]) != 0)
                evesSor(JobbraTolt("          - Kedvezmény ", 29), r.ertek[SZOCHO_EGYEB],
                        o.t[SZOCHO_EGYEB], sorok);
        }
        // The last record closes the page even if it was left out as empty, so the totals come out
        // whenever there is at least one row.
        if (sorok > kapacitas || i + 1 == rekordok.size()) lapZaras(o, oldal, sorok);
    }
    futas.vege();
}

bool SzochoTabla(const std::string& irsz) {
    std::vector<SZOCHOMUNKAtype> sorok;
    if (!SzochoGyujtes(irsz, sorok)) return false;
    SzochoNyomtatas(sorok);
    return true;
}

}  // namespace lbx
