// Shared pieces of the steps from the tax base to the net pay.
#include "payroll/net/NettoSegito.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogcimek.h"
#include "core/records/EredmenyKulcsok.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "core/files/TaroltRekordok.h"
#include "platform/Paths.h"

namespace lbx::netto {

long long kodSzam(const JRtype& jr) {
    const std::string kod = kodSzoveg(jr);
    if (kod.empty()) return -1;
    for (char c : kod)
        if (c < '0' || c > '9') return -1;
    long long n = 0;
    return EgeszSzam(kod, n) ? n : -1;
}

double tetelSzorzo(SzamfejtesAllapot& a, const JRtype& jr) {
    if (!jr.szkeres) return 1;
    return a.dialogok->Szorzo(jr.kod.get() + " " + nevSzoveg(jr), 1);
}

double valaszErtek(const std::string& szoveg) { return SzorzoErtek(szoveg); }

std::string ftSzoveg(double x) { return OsszegFormazElvalaszto(0, U'\'', x); }

std::string honapKulcs(int honap) { return EvSzam + "." + ketJegy(honap); }

namespace {

std::string nettoHaviUtvonal(const char* tove, int honap, bool masolat) {
    const std::string ev = masolat ? masolatEvKonyvtar(EvSzam) : adatEvKonyvtar(EvSzam);
    return haviFajl(ev, tove, honap);
}

}  // namespace

std::vector<BJtype> haviEredmenyek(int honap, bool masolat, Integer ssz) {
    IOEredmeny e{};
    return dolgozoRekordjai<BJtype>(nettoHaviUtvonal("BERJ", honap, masolat), ssz, e);
}

std::vector<JRtype> haviTetelek(int honap, bool masolat, Integer ssz) {
    IOEredmeny e{};
    return eredmenyesSorok(
        dolgozoRekordjai<JRtype>(nettoHaviUtvonal("BERD", honap, masolat), ssz, e),
        haviEredmenyek(honap, masolat, ssz));
}

std::optional<SZABtype> csaladRekord(int ssz) {
    IOEredmeny e{};
    const std::vector<SZABtype> r =
        dolgozoRekordjai<SZABtype>(pathJoin({adatEvKonyvtar(EvSzam), "CSALSZAB.DTA"}), ssz, e);
    if (r.empty()) return std::nullopt;
    return r.front();
}

JRtype JRujSorBeallitas(const BJtype& bj) {
    JRtype jr{};
    JRnullazas(jr);
    jr.ssz = bj.ssz;
    jr.jvssz = bj.jvssz;
    jr.JVMssz = bj.JVMssz;
    jr.hanyadik = bj.hanyadik;
    jr.alapjc = true;
    jr.jovtip = 0;
    jr.szkeres = false;
    jr.noveli = false;
    jr.szamol = 8;
    jr.foglalk = false;
    jr.szorzo = 1;
    return jr;
}

void sorHozzafuzes(SzamfejtesAllapot& a, const JRtype& jr, bool jelolt) {
    a.sorok.push_back({jr, jelolt});
}

}  // namespace lbx::netto
