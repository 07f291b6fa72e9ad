/*
 * Builds the report header and appends it to NyomtatFile. NyomtFejlec takes the company from the
 * installed source and the user's data from the installation settings, and hands both to the two
 * line builders, which use only their arguments. NyomtElforgatas selects the landscape layout. The
 * registered reset removes the source, so it has to be installed again afterwards.
 */
#include "core/print/NyomtFejlec.h"

#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

namespace {

// Function-local, so that a source installed during static initialisation
// of another file is not wiped by this one's.
std::function<FejlecCegadat()>& cegForras() {
    static std::function<FejlecCegadat()> f;
    return f;
}

}  // namespace

void setFejlecCegForras(std::function<FejlecCegadat()> forras) { cegForras() = std::move(forras); }

std::string FejlecCimsor(const std::string& konyveloNev, const std::string& konyveloCim,
                         bool fekvo) {
    std::string nev = JobbLevag(konyveloNev);
    std::string cim = JobbLevag(konyveloCim);
    std::string cimsor = nev;
    // The comma appears only between two filled parts.
    if (!nev.empty() && !cim.empty()) cimsor += ", ";
    cimsor += cim;
    // Centring happens before the markers are put around the text, so they do not count towards
    // the 180 or 132 columns.
    return NyPica + " " + NySuritBe + JobbLevag(Kozepre(cimsor, fekvo ? 180 : 132)) + NySuritKi;
}

std::string FejlecCegsor(const FejlecCegadat& ceg, bool fekvo) {
    // Adding 36 blanks and then cutting to 36 fills up a short name and shortens a long one, so
    // the address starts in a fixed column.
    std::string nev = utf8Substr(ceg.nev + std::string(36, ' '), 0, 36);
    std::string cim = utf8Substr(
        JobbraTolt(Levag(ceg.irsz) + " " + Levag(ceg.varos) + " " + Levag(ceg.cim), 36), 0, 36);
    std::string szoveg = nev + " " + cim + "            Adószám: " + ceg.adosz;
    if (fekvo) return NyKiemelBe + NySuritBe + Kozepre(szoveg, 180) + NySuritKi + NyKiemelKi;
    // Portrait is indented, not centred; the blanks stand before the markers and so keep the size
    // in force until then.
    return "         " + NyKiemelBe + NySuritBe + szoveg + NySuritKi + NyKiemelKi;
}

void NyomtFejlec() {
    lbx::FejlecCegadat ceg;
    // Calling an empty std::function would throw, hence the test.
    if (lbx::cegForras()) ceg = lbx::cegForras()();
    const auto& b = lbx::installSettings();
    NyomtatFile.writeln(lbx::FejlecCimsor(b.get(lbx::setting::KonyveloCegNev),
                                          b.get(lbx::setting::KonyveloCegCim), NyomtElforgatas));
    NyomtatFile.writeln(lbx::FejlecCegsor(ceg, NyomtElforgatas));
    NyomtatFile.writeln();
}

namespace {
const AlaphelyzetResz nyomtFejlecAlaphelyzet(Reteg::core, "fejlec cegadata",
                                             [] { cegForras() = {}; });
}  // namespace

}  // namespace lbx
