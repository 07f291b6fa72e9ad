// Line pieces and small computations shared by the payslip's money blocks,
// and the unjustified-absence count of the customer's notice.
#include <cstdio>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/files/TaroltRekordok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "payslips/blocks/BerlapBlokkok.h"
#include "platform/Paths.h"

namespace lbx {

// Opens the work file if needed and leaves it open. The seek matters because an earlier reader may
// have left the position elsewhere. JRrek ends up holding the last row, and keeps its old value if
// there are no rows.
std::vector<JRtype> berlapSorok() {
    if (!JRMUNKAfile.isOpen()) JRMUNKAnyitas();
    JRMUNKAfile.seek(0);
    std::vector<JRtype> sorok = JRMUNKAfile.readAll<JRtype>();
    if (!sorok.empty()) JRrek = sorok.back();
    return sorok;
}

std::vector<DBtype> berlapBankszamlak(Integer ssz) {
    return dolgozoRekordjai<DBtype>(DOLGBANKfile.path(), ssz, IOHiba);
}

std::vector<TKtype> berlapKotelezettsegek(Integer ssz) {
    return dolgozoRekordjai<TKtype>(TARTASIKOTfile.path(), ssz, IOHiba);
}

std::string berlapVonal(const BerlapAllapot& a) { return a.Margo + std::string(75, '-'); }

void berlapCimSor(const BerlapAllapot& a, const std::string& cim) {
    NyomtatFile.writeln(NyKiemelBe + a.Margo + cim + NyKiemelKi);
}

void berlapOsszegSor(const BerlapAllapot& a, const std::string& felirat, double x) {
    NyomtatFile.writeln(NyKiemelBe + a.Margo + felirat + OsszegFormaz(12, 2, x) + " Ft" +
                        NyKiemelKi);
}

std::string berlapF102(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%10.2f", x);
    return buf;
}

// A zero divisor gives 0, so a period with no days yields no share instead of a division by zero.
double berlapHanyados(double a, double b) { return b == 0 ? 0 : a / b; }

std::string berlapSzorzoMegjegyzes(const JRtype& r) {
    // A multiplier of 1 or less gives empty text, so callers can append the result without testing
    // it.
    if (!(r.szorzo > 1)) return {};
    return " (" + TizedesSzoveg(r.szorzo) + "X" + TizedesSzoveg(r.sz_alap) + " Ft)";
}

// Reads the twelve monthly files of the year and counts the days with code 14 for one employee.
// Each month's read result stays in a local variable, so the global IOHiba is not overwritten.
int IgazolatlanNapokSzama(int ssz) {
    int db = 0;
    for (int m = 1; m <= 12; ++m) {
        const std::string utvonal =
            pathJoin({ProgramKonyvtar, CegKonyvtar, EvSzam, "HMID" + ketJegy(m) + ".DTA"});
        IOEredmeny eredmeny = IOEredmeny::Rendben;
        for (const HMItype& r : dolgozoRekordjai<HMItype>(utvonal, ssz, eredmeny)) {
            for (const HMInap& n : r.nap)
                if (n.kod == 14) ++db;
        }
    }
    return db;
}

}  // namespace lbx
