#include "core/print/NyomtFejlec.h"

#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"

namespace lbx {
namespace {

std::function<FejlecCegadat()> cegForras;

std::string jobbLevag(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string levag(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return jobbLevag(s.substr(a));
}

// Padded with blanks to n characters, then cut to n.
std::string pontosan(const std::string& s, std::size_t n) {
    std::string out = utf8Substr(s, 0, n);
    out.append(n - utf8Length(out), ' ');
    return out;
}

// One blank on both sides at once until at least n characters long.
std::string kozepre(std::string s, std::size_t n) {
    std::size_t len = utf8Length(s);
    while (len < n) {
        s = " " + s + " ";
        len += 2;
    }
    return s;
}

}  // namespace

void setFejlecCegForras(std::function<FejlecCegadat()> forras) { cegForras = std::move(forras); }

std::string FejlecCimsor(const std::string& konyveloNev, const std::string& konyveloCim,
                         bool fekvo) {
    std::string nev = jobbLevag(konyveloNev);
    std::string cim = jobbLevag(konyveloCim);
    std::string cimsor = nev;
    if (!nev.empty() && !cim.empty()) cimsor += ", ";
    cimsor += cim;
    return NyPica + " " + NySuritBe + jobbLevag(kozepre(cimsor, fekvo ? 180 : 132)) + NySuritKi;
}

std::string FejlecCegsor(const FejlecCegadat& ceg, bool fekvo) {
    std::string nev = pontosan(ceg.nev, 36);
    std::string cim = pontosan(levag(ceg.irsz) + " " + levag(ceg.varos) + " " + levag(ceg.cim), 36);
    std::string szoveg = nev + " " + cim + "            Adószám: " + ceg.adosz;
    if (fekvo) return NyKiemelBe + NySuritBe + kozepre(szoveg, 180) + NySuritKi + NyKiemelKi;
    return "         " + NyKiemelBe + NySuritBe + szoveg + NySuritKi + NyKiemelKi;
}

}  // namespace lbx

void NyomtFejlec() {
    lbx::FejlecCegadat ceg;
    if (lbx::cegForras) ceg = lbx::cegForras();
    const auto& b = lbx::installSettings();
    NyomtatFile.writeln(lbx::FejlecCimsor(b.get(lbx::setting::KonyveloCegNev),
                                          b.get(lbx::setting::KonyveloCegCim), NyomtElforgatas));
    NyomtatFile.writeln(lbx::FejlecCegsor(ceg, NyomtElforgatas));
    NyomtatFile.writeln();
}
