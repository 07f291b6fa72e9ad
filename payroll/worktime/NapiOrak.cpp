/*
 * Builds a text grid from the 42 calendar cells of HMIrek, recounts its totals after edits and
 * puts the hours back into the cells. Loading reads day codes and hours from the records, while
 * the recount sees just the grid's strings and knows the kind of a day by the wording loading put
 * in column 0. A grid therefore has to be loaded before it is recounted or written back. Nothing
 * is saved to disk here.
 */
#include "payroll/worktime/NapiOrak.h"

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/legal/Kodszovegek.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "masterdata/accounts/SzamlaSegito.h"
#include "platform/UpperCase.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

// The day code's name without its return code.
std::string napiKodNev(int kod) {
    const std::string nev = NapKodNev(kod);
    const std::size_t p = nev.find(" (");
    return p == std::string::npos ? nev : nev.substr(0, p);
}

std::string napiOraSzoveg(double x) { return OsszegFormaz(6, 2, x); }

// A paid-leave cell without hours counts as one standard day: with NapiOra 8, an entry of 0 gives
// 8 and an entry of 6 stays 6.
double napiFizSzabOra(double ora) { return ora > 0 ? ora : Kerekit(2, JVMrek.NapiOra); }

// Number of the day rows of the grid.
std::size_t napiOraNapSorok(const NapiOraRacs& r) {
    // Header and two total rows make three, so 34 rows mean 31 days. The size test keeps the
    // unsigned subtraction from wrapping on an unfilled grid.
    return r.sorok.size() < 3 ? 0 : r.sorok.size() - 3;
}

}  // namespace

bool TeljesitmenyBermod(int bermod) { return bermod == 2 || bermod == 4; }

NapiOraRacs NapiOraListaBetoltes(int honap) {
    NapiOraRacs r;
    r.teljesitmeny = TeljesitmenyBermod(JVMrek.bermod);
    const std::size_t napok = static_cast<std::size_t>(HonapNapjai(0, honap));
    r.sorok.assign(napok + 3, {});
    r.sorok[0] = {"Nap", "Óra", r.teljesitmeny ? "Telj%" : ""};
    double ledolgozott = 0, fizSzab = 0, teljOsszeg = 0;
    int teljNapok = 0;
    std::size_t sor = 1;
    // Cells with nap 0 lie outside the month and take no row. The limit on sor keeps day rows out
    // of the two total rows.
    for (int k = 0; k < 42 && sor <= napok; ++k) {
        const HMInap& c = HMIrek.nap[k];
        if (c.nap == 0) continue;
        const HMIora& o = HMIrek.ora[k];
        auto& s = r.sorok[sor++];
        s[0] = std::to_string(c.nap) + ". " + NapNev(k % 7 + 1) + " (" + napiKodNev(c.kod) + ")";
        s[1] = napiOraSzoveg(o.ora);
        if (c.kod == NAP_LEDOLGOZOTT) {
            ledolgozott += Kerekit(2, o.ora);
            teljOsszeg += o.telj;
            ++teljNapok;
            if (r.teljesitmeny) s[2] = napiOraSzoveg(o.telj);
        } else if (c.kod == 2) {
            fizSzab += napiFizSzabOra(o.ora);
        }
    }
    auto& l = r.sorok[napok + 1];
    l[0] = NAPI_ORA_LEDOLGOZOTT;
    l[1] = napiOraSzoveg(ledolgozott);
    if (r.teljesitmeny)
        l[2] = napiOraSzoveg(teljNapok > 0 ? Kerekit(2, teljOsszeg / teljNapok) : 0.0);
    auto& f = r.sorok[napok + 2];
    f[0] = NAPI_ORA_FIZSZAB;
    f[1] = napiOraSzoveg(fizSzab);
    return r;
}

void NapiOraOsszesites(NapiOraRacs& r) {
    const std::size_t napok = napiOraNapSorok(r);
    if (napok == 0) return;
    double ledolgozott = 0, fizSzab = 0;
    for (std::size_t i = 1; i <= napok; ++i) {
        const double ora = szamMezo(r.sorok[i][1]);
        if (ora == 0) continue;
        // Depends on the day code names: changing their wording changes what is counted here.
        const std::string nap = upperCase(r.sorok[i][0]);
        if (nap.find("LEDOLGOZOTT") != std::string::npos) ledolgozott += Kerekit(2, ora);
        if (nap.find("FIZETETT SZAB") != std::string::npos) fizSzab += napiFizSzabOra(ora);
    }
    r.sorok[napok + 1][1] = napiOraSzoveg(ledolgozott);
    r.sorok[napok + 2][1] = napiOraSzoveg(fizSzab);
}

void NapiOraVisszairas(const NapiOraRacs& r) {
    int elso = -1;
    for (int k = 0; k < 42 && elso < 0; ++k)
        if (HMIrek.nap[k].nap == 1) elso = k;
    // Without a day 1 there is no anchor for the rows. With day 1 in cell 2, row 1 goes to cell 2
    // and row 31 to cell 32.
    if (elso < 0) return;
    const std::size_t napok = napiOraNapSorok(r);
    for (std::size_t i = 1; i <= napok && elso + static_cast<int>(i) - 1 < 42; ++i)
        HMIrek.ora[elso + i - 1].ora = Kerekit(2, szamMezo(r.sorok[i][1]));
}

bool NapiOraTorles() {
    if (!ui().ask(NAPI_ORA_TORLES_KERDES)) return false;
    for (HMIora& o : HMIrek.ora) o.ora = 0;
    return true;
}

}  // namespace lbx
