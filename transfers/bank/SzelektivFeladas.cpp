// The selective batch writers (see SzelektivFeladas.h).
#include "transfers/bank/SzelektivFeladas.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "transfers/bank/BankBeallitasok.h"
#include "transfers/bank/BankFeladas.h"

namespace lbx {

namespace {

std::string kotojelNelkul(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '-'), s.end());
    return s;
}

// The name is cut to 32 characters before it is trimmed, so a blank left at the end by the cut
// goes too. A longer list name and a feed name already cut can then give the same key.
std::string nevKulcs(std::string_view nev) { return Levag(elsoKarakterek(nev, 32)); }
// "11111111-22222222" and "1111111122222222" give the same key, so the two files may write the
// account with or without hyphens.
std::string szamlaKulcs(std::string_view szamla) { return Levag(kotojelNelkul(JobbLevag(szamla))); }

// The amounts are compared for exact equality, without a tolerance; one forint of difference is
// enough for no match.
bool egyezik(const BankTetel& s, const UtalasListaTetel& t) {
    return nevKulcs(t.nev.get()) == nevKulcs(s.nev) &&
           szamlaKulcs(t.szamla.get()) == szamlaKulcs(s.szamla) &&
           t.osszeg == bankOsszegErtek(s.osszeg);
}

std::string vonal102() { return KarakterIsmetles(U'\x1b', 102); }

// The steps that change something come after the batch is written: when BankKotegIras reports no
// success, the function returns before v.Lista is replaced and before anything is printed.
bool szelektivFeladas(BankExpVezerlok& v, bool giro) {
    bankUtvonalVegjelNelkul(v);
    const std::string mappa = bankKimenetiMappa(v);
    const std::vector<UtalasListaTetel> lista =
        protokollRekordok<UtalasListaTetel>(dolgozoutalasUtvonal(), IOHiba);
    std::vector<BankTetel> sorok;
    for (BankFeedSor& s : BankFeedOlvasas(bankexpfListaUtvonal()))
        if (s.szakasz == "LAKOSSAGI") sorok.push_back(std::move(s.tetel));
    // SzelektivValogat gets its own copy of the check marks, so v.Lista still holds the operator's
    // marks if the batch fails below.
    SzelektivValogatas val = SzelektivValogat(sorok, lista, v.Lista, giro);

    BankKoteg k = bankKotegVezerlokbol(v);
    k.vegjel = giro;
    k.tetelek = val.tetelek;
    // Stays an empty function for the K&H batch. For GIRO the serial is handed over as a callback,
    // not as a finished text, because calling NapiSorszamLeptetes uses up a number.
    std::function<std::string()> napiSorszam;
    if (giro)
        napiSorszam = [] {
            // Serial 7 gives "0007": the fixed "0" and the serial filled to three digits.
            return "0" + NullaTolt(std::to_string(NapiSorszamLeptetes(MaiDatum)), 3);
        };
    const BankIrasEredmeny e = BankKotegIras(mappa, k, napiSorszam);
    if (!e.kesz) return false;
    if (giro) v.Lista = std::move(val.pipak);

    {
        // The inner block ends the life of futas before the closing message appears.
        RiportFutas futas;
        SzelektivListaNyomtatas(lista, val.nyomtatott);
        NyomtatasVege();
    }
    // The name serves only the message; BankKotegIras got the folder alone, so a name changed
    // there must be changed here too.
    const std::string fajl =
        pathJoin({mappa, giro && (v.CBbank == 4 || v.CBbank == 7) ? "Raiffeisen_feladas.121"
                                                                  : "b_export.txt"});
    ui().message(BANK_KESZ + ("\"" + fajl) + "\"");
    NyomtMegmutatas();
    return true;
}

}  // namespace

bool SzelektivFeladasGIRO(BankExpVezerlok& v) { return szelektivFeladas(v, true); }
void SzelektivFeladasKHweb(BankExpVezerlok& v) { szelektivFeladas(v, false); }

SzelektivValogatas SzelektivValogat(const std::vector<BankTetel>& sorok,
                                    const std::vector<UtalasListaTetel>& lista,
                                    std::vector<bool> pipak, bool giro) {
    SzelektivValogatas v;
    // Makes pipak[n] valid for each list entry; marks beyond the list are kept and handed back.
    pipak.resize(std::max(pipak.size(), lista.size()), false);
    for (const BankTetel& s : sorok) {
        for (std::size_t n = 0; n < lista.size(); ++n) {
            // With identical entries 3 and 5 checked and two identical feed lines, GIRO gives the
            // first line entry 3, clears its mark, and the second line passes on to entry 5. A
            // third such line finds nothing.
            if (!pipak[n] || !egyezik(s, lista[n])) continue;
            v.nyomtatott.push_back(n);
            v.tetelek.push_back(s);
            if (giro) pipak[n] = false;
            break;
        }
    }
    v.pipak = std::move(pipak);
    return v;
}

void SzelektivFejlec(int lap, int& sor) {
    NyomtFejlec();
    NyomtatFile.writeln("Dátum: " + MaiDatum + NyKiemelBe +
                        Kozepre("Utalások lakossági bankszámlára", 56) + NyKiemelKi +
                        " Oldal: " + BalraTolt(std::to_string(lap), 2));
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(
        "SSz. JV Dolgozó neve                        Munkakör             Bankszámla               "
        " Utalandó Ft");
    NyomtatFile.writeln(vonal102());
    // A fixed count: a line added to or taken from the header needs SZELEKTIV_FEJLEC_SOROK changed
    // as well.
    sor += SZELEKTIV_FEJLEC_SOROK;
}

void SzelektivListaNyomtatas(const std::vector<UtalasListaTetel>& lista,
                             const std::vector<std::size_t>& nyomtatott) {
    const double kapacitas = parosKerekites(RiportFutas::lapKapacitas(Betumeret::Elite));
    int lap = 1, sor = 0;
    double osszes = 0;
    // osszes is not reset between pages: with 100000 on page one and 50000 on page two, the second
    // page ends with 150000.
    auto lapVege = [&] {
        NyomtatFile.writeln(vonal102());
        NyomtatFile.writeln(JobbraTolt("Összesen: ", 86) + OsszegFormaz(16, 0, osszes));
        NyomtatFile.write(NyPica + NyLapdobas);
    };
    for (std::size_t n : nyomtatott) {
        const UtalasListaTetel& t = lista[n];
        // The header waits for an entry to print, so an empty selection prints nothing and a list
        // that ends exactly at a page end gets no empty last page.
        if (sor == 0) SzelektivFejlec(lap, sor);
        NyomtatFile.writeln(
            BalraTolt(std::to_string(t.ssz), 4) + " " + BalraTolt(std::to_string(t.jvssz), 2) +
            " " + BalLevagJobbraTolt(t.nev.get(), 35) + " " +
            BalLevagJobbraTolt(t.munkakor.get(), 20) + " " +
            BalLevagJobbraTolt(t.szamla.get(), 26) + " " + OsszegFormaz(10, 0, t.osszeg));
        osszes += t.osszeg;
        ++sor;
        // Tested after the line is counted: with a capacity of 60 and 10 header lines, the 51st
        // entry makes 61 and closes the page.
        if (sor > kapacitas) {
            lapVege();
            ++lap;
            sor = 0;
        }
    }
    // Zero here means that the last page was already closed in the loop or never opened.
    if (sor > 0) lapVege();
}

}  // namespace lbx
