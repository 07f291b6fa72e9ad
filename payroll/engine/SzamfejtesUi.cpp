// The dialogs of a computation through the registry of form openers. The
// forms read and leave the working time in HMIrek: the call hands it over
// and takes it back.
#include "payroll/engine/SzamfejtesUi.h"

#include <cstdio>

#include "core/text/Szovegek.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

namespace {

// Fifteen significant digits keep the offered value readable: 0.1 gives "0.1" without binary
// rounding digits, and 1.5 gives "1.5".
std::string szorzoSzoveg(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    return buf;
}

}  // namespace

// Only a failed conversion becomes 0; other exceptions pass through. Callers therefore cannot tell
// a typed 0 from unreadable text.
double SzorzoErtek(const std::string& szoveg) {
    try {
        return SzamErtek(szoveg);
    } catch (const ConversionError&) {
        return 0;
    }
}

double RegiszterSzamfejtesUi::Szorzo(const std::string& szoveg, double szorzo) {
    return SzorzoKerdes(szoveg, "Kérem, adja meg a szorzót", szorzo);
}

double RegiszterSzamfejtesUi::SzorzoKerdes(const std::string& szoveg, const std::string& kerdes,
                                           double szorzo) {
    UrlapValasz v = UrlapMegnyitas(
        "TSzorzoForm", {{"Szoveg", szoveg}, {"Label1", kerdes}, {"szorzo", szorzoSzoveg(szorzo)}});
    // A form that did not open and an answer without the field both give 0, the value that stands
    // for a cancelled prompt.
    if (!v.megnyilt) return 0;
    auto it = v.mezok.find("szorzo");
    return it == v.mezok.end() ? 0 : SzorzoErtek(it->second);
}

void RegiszterSzamfejtesUi::HMIbekeres(int honap, HMItype& hmi) {
    // The form works on the shared HMIrek, so its content is saved and put back around the call.
    // The result must be copied to hmi before the restore, or the operator's entries would be
    // lost.
    const HMItype eredeti = HMIrek;
    HMIrek = hmi;
    UrlapMegnyitas("THMIbekerForm", {{"honap", std::to_string(honap)}});
    hmi = HMIrek;
    HMIrek = eredeti;
}

double RegiszterSzamfejtesUi::AtlagKereset(int ho, int ssz, int jvssz, int jvmssz) {
    UrlapValasz v = UrlapMegnyitas("TAtlagKerForm", {{"ho", std::to_string(ho)},
                                                     {"dolgssz", std::to_string(ssz)},
                                                     {"dolgjv", std::to_string(jvssz)},
                                                     {"dolgjvmssz", std::to_string(jvmssz)}});
    if (!v.megnyilt) return 0;
    auto it = v.mezok.find("AtlagNapi");
    return it == v.mezok.end() ? 0 : SzorzoErtek(it->second);
}

double RegiszterSzamfejtesUi::TavolletiDijMegerosites(TavolletiSzamolas& sz) {
    // The request carries a pointer, not a copy, so the form's changes land in the caller's sz.
    // The opener must take it out of the std::any as TavolletiSzamolas*.
    UrlapKeres k{"TTavolletiForm", {}, true, std::any(&sz)};
    UrlapValasz v = UrlapMegnyitas(k);
    if (!v.megnyilt) return 0;
    auto it = v.mezok.find("TavolletiDij");
    return it == v.mezok.end() ? 0 : SzorzoErtek(it->second);
}

SzamfejtesUi& regiszterSzamfejtesUi() {
    // Built on first use and shared by every state that is given no other port.
    static RegiszterSzamfejtesUi port;
    return port;
}

}  // namespace lbx
