// The notice and text forms' logic (see Ertesitesek.h).
#include "maintenance/notices/Ertesitesek.h"

#include <cstdio>

#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "core/text/Szovegek.h"
#include "maintenance/backup/FajlMuveletek.h"
#include "maintenance/notices/Szovegfajlok.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/UpperCase.h"

namespace lbx {

// The number is part of the name, so raising AKCIO_SZAM leads to a different marker and the old
// one no longer counts.
std::string akcioJelzoFajl() {
    return szintUtvonal(Szint::P, "akc" + NullaTolt(std::to_string(AKCIO_SZAM), 4) + ".dta");
}

std::vector<std::string> AkcioSorok() {
    std::vector<std::string> sorok;
    for (const char* k : {setting::AkcioSor1, setting::AkcioSor2, setting::AkcioSor3,
                          setting::AkcioSor4, setting::AkcioSor5})
        sorok.push_back(installSettings().get(k));
    return sorok;
}

void AkcioJelzoIras() {
    // The fixed-width type makes the marker exactly four bytes, in the machine's byte order: 2501
    // is C5 09 00 00 on a little-endian machine.
    const std::int32_t szam = AKCIO_SZAM;
    adatFajlCsere(akcioJelzoFajl(), std::string(reinterpret_cast<const char*>(&szam), sizeof szam));
}

std::string ekhoJelzoFajl() { return szintUtvonal(Szint::Y, "ekhofigyelm.dta"); }

// Any other answer returns false and writes nothing. Case does not matter, but blanks are not
// trimmed: "igen" is accepted, "IGEN " is not.
bool EKHOvalasz(const std::string& valasz) {
    if (upperCase(valasz) != "IGEN") return false;
    // An IOError of the write is not caught here and reaches the caller, so true is returned only
    // after the marker was written.
    adatFajlCsere(ekhoJelzoFajl(), MaiDatum + " " + IdoSzoveg() + "\r\n");
    return true;
}

namespace egyeb {

// A missing file and an unreadable one both give an empty list.
std::vector<std::string> Betoltes(const std::string& filenev) {
    return szovegSorok(szintUtvonal(Szint::C, filenev)).value_or(std::vector<std::string>{});
}

// Only a list without lines deletes the file; a list with one empty line is written as a file
// holding just CR LF.
bool Mentes(const std::string& filenev, const std::vector<std::string>& sorok) {
    const std::string utvonal = szintUtvonal(Szint::C, filenev);
    if (sorok.empty()) {
        const std::string p = findPath(utvonal);
        // A file that is not there already counts as deleted.
        if (fileExists(p)) std::remove(p.c_str());
        return true;
    }
    if (szovegIras(utvonal, sorok)) return true;
    ui().message("Nem tudtam elmenteni a szöveget (" + filenev +
                 "), a korábbi változat maradt meg.");
    return false;
}

}  // namespace egyeb

namespace ftpkomm {
namespace {

std::string ftpkommFajl(const char* nev) { return szintUtvonal(Szint::C, nev); }

void ftpkommSor(const char* nev, const std::string& szoveg) {
    // A name that cannot be remembered is only asked again next time.
    szovegIras(ftpkommFajl(nev), {Levag(szoveg)});
}

}  // namespace

// A missing or unreadable file gives an empty field. The order of the two values must follow the
// members of Cimzettek: addressee, then sender.
Cimzettek Betoltes() {
    return {szovegElsoSor(ftpkommFajl("FFKINEK.TXT")).value_or(""),
            szovegElsoSor(ftpkommFajl("FFKITOL.TXT")).value_or("")};
}

void KinekMentes(const std::string& kinek) { ftpkommSor("FFKINEK.TXT", kinek); }
void KitolMentes(const std::string& kitol) { ftpkommSor("FFKITOL.TXT", kitol); }

bool Kuldes(const std::string& kinek, const std::string& kitol,
            const std::vector<std::string>& uzenet) {
    // The two heading lines are written even when a name is blank, so the message text starts on
    // the third line in every case.
    std::vector<std::string> sorok{"KINEK: " + Levag(kinek), "KITOL: " + Levag(kitol)};
    sorok.insert(sorok.end(), uzenet.begin(), uzenet.end());
    if (szovegIras(ftpkommFajl("UZENET.TXT"), sorok)) return true;
    ui().message("Nem tudtam megírni az üzenet fájlt (UZENET.TXT)!");
    return false;
}

}  // namespace ftpkomm

}  // namespace lbx
