// The pages of the error list and the pieces its entries are made of.
#include <string>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/print/Nyconf.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "maintenance/check/HibaEll.h"
#include "maintenance/check/HibaEllSegito.h"
#include "platform/Paths.h"

namespace lbx::hibaell {

namespace {

// The rule under the title and above the totals: code 27, which the
// preview draws as a line through the middle of the cell.
std::string hibaListaVonal() { return reszlet::BEHUZAS + KarakterIsmetles(U'\x1b', 101); }

}  // namespace

namespace reszlet {

std::string nevN(int n) { return BalLevagJobbraTolt(DolgozoNeve(), n); }

std::string munkakorN(const JVMtype& jvm, int n) { return BalLevagJobbraTolt(jvm.MKor.get(), n); }

// Cutting first keeps a long text from pushing the columns after it; the cut is made by
// characters, so an accented letter is not split.
std::string vagTolt(const std::string& s, int n) { return JobbraTolt(utf8Substr(s, 0, n), n); }

std::string osszeg(double x) { return OsszegFormaz(8, 0, x); }

std::string adatFajl(const std::string& nev) { return szintUtvonal(Szint::Y, nev); }

// The copy's path is returned only when FileHelyire reports success; otherwise the reader falls
// back to the data file.
std::string olvasoMasolat(const std::string& nev) {
    if (FileHelyire(adatFajl(nev), false)) return pathJoin({masolatEvKonyvtar(EvSzam), nev});
    return adatFajl(nev);
}

void masolatokElotte(EllenorzesFutas& f) {
    if (f.masolatKeszult) return;
    for (const char* tove : {"BERJ", "HMID"}) {
        const std::string nev = tove + ketJegy(f.honap);
        // A month without this file has nothing to protect, so it is passed over and is no error.
        if (!fileExists(findPath(adatFajl(nev + ".DTA")))) continue;
        if (!AutomentMasolat(nev, "DTA"))
            throw IOError(IOEredmeny::IrasiHiba, adatFajl(pathJoin({"AUTOMENT", nev})));
    }
    // Set only after both files were dealt with; a failed copy throws before this, and the change
    // that asked for it is not written.
    f.masolatKeszult = true;
}

}  // namespace reszlet

// With 60 lines, pica 10 and elite 12 the page holds 60 * 10 / 12 = 50 entries. The product is a
// double, so a fraction is kept. With elite 0 the plain line count is used, which avoids dividing
// by zero.
double LapKapacitas() {
    if (NYCONFrek.elite == 0) return NYCONFrek.maxsor;
    return static_cast<double>(NYCONFrek.maxsor) * NYCONFrek.pica / NYCONFrek.elite;
}

void HibaListaFejlec(EllenorzesFutas& f) {
    NyomtFejlec();
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(reszlet::BEHUZAS + "Hiba ellenőrző lista              Dátum: " + MaiDatum +
                        " Hónap: " + BalraTolt(std::to_string(f.honap), 2) +
                        " Oldal: " + BalraTolt(std::to_string(f.lap), 2));
    NyomtatFile.writeln(hibaListaVonal());
    // The count starts at 4 for the heading; being other than 0, it also marks the page as open.
    f.sor = 4;
}

// The totals are those of the run so far, not of the page. The page number is raised here, so the
// next header prints the new one, and sor = 0 tells the callers that a header is due.
void HibaListaLablec(EllenorzesFutas& f) {
    NyomtatFile.writeln(hibaListaVonal());
    NyomtatFile.writeln(
        reszlet::BEHUZAS + "Talált hibák: " + BalraTolt(std::to_string(f.hibak), 2) +
        " Javítva: " + BalraTolt(std::to_string(f.javitva), 2) +
        " Nem sikerült javítani: " + BalraTolt(std::to_string(f.hibak - f.javitva), 2));
    ++f.lap;
    f.sor = 0;
    NyomtatFile.write(NyPica + NyLapdobas);
}

void LapEllenorzes(EllenorzesFutas& f) {
    // The page ends only once the count is above the capacity: with 50 it stays open at 50 and
    // ends at 51.
    if (f.sor > LapKapacitas()) HibaListaLablec(f);
}

}  // namespace lbx::hibaell
