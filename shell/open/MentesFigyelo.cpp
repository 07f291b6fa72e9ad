#include "shell/open/MentesFigyelo.h"

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "platform/Paths.h"
#include "shell/startup/Programadatok.h"

namespace lbx {

bool MentesNemOK(const std::string& adoszam) {
    if (fileExists(findPath(pathJoin({MunkaKonyvtar, "kulsomentes.txt"})))) return false;
    DOLGADATfile.assign(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
    DOLGADATnyitas();
    const bool ures = DOLGADATfile.count() == 0;
    DOLGADATfile.close();
    if (ures) return false;

    auto datum = FajlDatum(findPath(szintUtvonal(Szint::C, "csomag.dcf")));
    auto zip = FajlDatum(
        findPath(szintUtvonal(Szint::C, "CSOMAG" + EvSzam + "_" + adoszam.substr(0, 8) + ".DZP")));
    if (zip) datum = zip;
    return !datum || DatumNoveles(*datum, MENTES_NAPOK) < MaiDatum;
}

}  // namespace lbx
