#include "shell/open/MentesFigyelo.h"

#include <cctype>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/records/Dolgozo.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "shell/startup/Programadatok.h"

namespace lbx {

std::string mentesAdoszam(const std::string& adoszam) {
    std::string t = adoszam.substr(0, 8);
    for (char& c : t)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return t;
}

std::string zipMentesNev(const std::string& adoszam) {
    return szintUtvonal(Szint::C, "CSOMAG" + EvSzam + "_" + mentesAdoszam(adoszam) + ".DZP");
}

std::string datumosCsomagNev(const std::string& ido) {
    std::string hms = ido, nap = MaiDatum;
    std::erase(hms, ':');
    std::erase(nap, '.');
    return szintUtvonal(Szint::C, "CSOMAG" + EvSzam + "_" + mentesAdoszam(ZorqYrek.adosz.get()) +
                                      "_" + nap + "_" + hms + ".DZP");
}

bool MentesNemOK(const std::string& adoszam) {
    if (fileExists(findPath(pathJoin({MunkaKonyvtar, "kulsomentes.txt"})))) return false;
    // Only looked at: a missing file is not created.
    RecordFile dolgozok(sizeof(DRtype));
    dolgozok.assign(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
    if (dolgozok.tryOpen() == IOEredmeny::Rendben) {
        const bool ures = dolgozok.count() == 0;
        dolgozok.close();
        if (ures) return false;
    }

    auto datum = FajlDatum(findPath(szintUtvonal(Szint::C, "csomag.dcf")));
    auto zip = FajlDatum(findPath(zipMentesNev(adoszam)));
    if (zip) datum = zip;
    return !datum || DatumNoveles(*datum, MENTES_NAPOK) < MaiDatum;
}

}  // namespace lbx
