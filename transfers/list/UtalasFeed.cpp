// The feed files of the transfer list (see UtalasFeed.h).
#include "transfers/list/UtalasFeed.h"

#include <cmath>
#include <cstring>

#include "core/files/Globalis.h"
#include "core/text/AtadasiMezo.h"
#include "core/text/Szovegek.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"

namespace lbx {

// Two global text files hold the bank feed and the title list; utalasFeedNyitas empties and opens
// both before the list sections write, and utalasFeedZaras ends them. Transfer lines pass through
// feedUtalas, which cuts the payee, cleans the texts and formats the amount. Section lines go out
// exactly as given.
NyomtatoFajl BankExpfFile;
NyomtatoFajl ExcelExpFile;

namespace {

const AlaphelyzetResz feedAlaphelyzet(Reteg::reports, "utalas feed", [] {
    BankExpfFile.assign({});
    ExcelExpFile.assign({});
});

}  // namespace

std::string bankexpfUtvonal() { return pathJoin({MunkaKonyvtar, CegKonyvtar, "bankexpf.txt"}); }
std::string excelexpUtvonal() { return pathJoin({MunkaKonyvtar, CegKonyvtar, "excelexp.txt"}); }
std::string dolgozoutalasUtvonal() { return pathJoin({ProgramKonyvtar, "dolgozoutalas.dta"}); }

void utalasFeedNyitas() {
    BankExpfFile.assign(bankexpfUtvonal());
    BankExpfFile.rewrite();
    ExcelExpFile.assign(excelexpUtvonal());
    ExcelExpFile.rewrite();
}

void utalasFeedZaras() {
    // The isOpen checks let this run when neither file, or just one of them, is open.
    if (BankExpfFile.isOpen()) BankExpfFile.close();
    if (ExcelExpFile.isOpen()) ExcelExpFile.close();
}

std::string feedSzoveg(std::string_view s) {
    std::string r = atadasiMezo(s);
    for (char& c : r) {
        if (c == '[') c = '(';
        if (c == ']') c = ')';
    }
    return r;
}

std::string elsoKarakterek(std::string_view s, std::size_t n) {
    std::size_t i = 0, db = 0;
    while (i < s.size()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the cut
        // falls before a whole character: "Áron" with n = 2 gives "Ár", three bytes.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (db == n) break;
            ++db;
        }
        ++i;
    }
    return std::string(s.substr(0, i));
}

void feedSzakasz(const char* szakasz) { BankExpfFile.writeln(szakasz); }

std::string feedOsszeg(double osszeg) {
    const double x = Kerekit(2, osszeg);
    char buf[64];
    // Rounding to two decimals first keeps a sum like 1500.999 from losing a forint: it becomes
    // 1501, while 1500.75 is cut to 1500 and written as 000000001500.
    std::snprintf(buf, sizeof buf, "%.0f", std::trunc(x));
    return NullaTolt(buf, 12);
}

void feedUtalas(std::string_view kedvezmenyezett, std::string_view szamla, double osszeg) {
    BankExpfFile.writeln(feedSzoveg(elsoKarakterek(kedvezmenyezett, 32)) + "\t" +
                         feedSzoveg(szamla) + "\t" + feedOsszeg(osszeg));
}

void excelCim(std::string_view munkaszam, const char* cim) {
    ExcelExpFile.writeln(feedSzoveg(munkaszam) + "\t\t" + cim);
}

UtalasListaTetel utalasListaTetel(Integer ssz, Integer jvssz, std::string_view nev,
                                  std::string_view munkakor, double osszeg,
                                  std::string_view szamla) {
    UtalasListaTetel t;
    // Zeroing the whole record gives the pad bytes a fixed value as well.
    std::memset(static_cast<void*>(&t), 0, sizeof t);
    t.ssz = ssz;
    t.jvssz = jvssz;
    t.nev.set(BalLevagJobbraTolt(feedSzoveg(nev), 40));
    t.munkakor.set(BalLevagJobbraTolt(feedSzoveg(munkakor), 20));
    t.osszeg = osszeg;
    t.szamla.set(feedSzoveg(szamla));
    return t;
}

}  // namespace lbx
