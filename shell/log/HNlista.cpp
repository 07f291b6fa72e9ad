/*
 * Reads one month of the usage log, picks the records that fit a filter and formats them for the
 * screen list or the printout. The month text "YYYY.MM" leads to a file path, the file is read
 * whole into memory, and HNlistaBetoltes then tests and formats record by record while reporting
 * progress. Dates are handled as text with the year first, so plain string comparison gives their
 * order.
 */
#include "shell/log/HNlista.h"

#include <cmath>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/text/Szovegek.h"
#include "platform/UpperCase.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"

namespace lbx {

namespace {

bool szamjegyek(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

// The line both the list and the printout begin with.
std::string sorEleje(const HNtype& r) {
    return HNkezeloSzam(r.kezelo) + " " + utf8Substr(r.kezelonev.get(), 0, 20) + " " +
           r.cegnev.get() + " " + r.datum.get() + " ";
}

}  // namespace

std::string HNaktivHo() { return MaiDatum.substr(0, 7); }

HNszuro HNalapSzuro() {
    HNszuro sz;
    std::string ev = MaiDatum.substr(0, 4);
    sz.kezd = ev + ".01.01 00:00";
    sz.vege = ev + ".12.31 23:59";
    sz.cegkod = openCompany().cegkod;
    sz.mindenCeg = naploKikapcsolva();
    return sz;
}

bool HNkivalasztott(const HNtype& r, const HNszuro& sz) {
    // Records with company code 0 belong to no single company and pass for every one.
    if (!sz.mindenCeg && r.cegkod != sz.cegkod && r.cegkod != 0) return false;
    std::string datum = r.datum.get();
    // Both ends of the period are included.
    if (datum < sz.kezd || datum > sz.vege) return false;
    if (!sz.userSsz.empty()) {
        long long kezelo = 0;
        // A filter text that does not read as a whole number selects nothing, rather than being
        // ignored.
        if (!EgeszSzam(SzamBeolvas(sz.userSsz), kezelo) || kezelo != r.kezelo) return false;
    }
    if (!sz.szoveg.empty() &&
        upperCase(r.szoveg.get()).find(upperCase(sz.szoveg)) == std::string::npos)
        return false;
    return true;
}

std::string HNkezeloSzam(Integer kezelo) {
    // Operator 7 gives "007"; the system operator gives three blanks, which keeps the columns
    // aligned.
    return kezelo == 101 ? "   " : NullaTolt(std::to_string(kezelo), 3);
}

std::string HNlistaSor(const HNtype& r, std::int64_t rekordszam) {
    return sorEleje(r) + r.szoveg.get() + " [" + std::to_string(rekordszam) + "]";
}

std::string HNnyomtatottSor(const HNtype& r) {
    return sorEleje(r) + utf8Substr(r.szoveg.get(), 0, 40);
}

std::string HNlekerdezes(const HNszuro& sz) {
    std::string s = sz.kezd + "-" + sz.vege;
    if (!sz.userSsz.empty()) s += " Kezelő: " + sz.userSsz;
    if (!sz.szoveg.empty()) s += " Szöveg: " + sz.szoveg;
    return s;
}

std::string HNhonapUtvonal(std::string_view aktivHo) {
    if (aktivHo.size() != 7 || aktivHo[4] != '.') return {};
    std::string_view ev = aktivHo.substr(0, 4), ho = aktivHo.substr(5, 2);
    // The digit test has to come first: as text, "0x" also lies between "01" and "12". "2024.05"
    // passes, while "2024.13" gives an empty path.
    if (!szamjegyek(ev) || !szamjegyek(ho) || ho < "01" || ho > "12") return {};
    return pathJoin({MunkaKonyvtar, HNfajlNev(ev, ho)});
}

std::vector<HNtype> HNhonapBeolvasas(std::string_view aktivHo) {
    std::string utvonal = HNhonapUtvonal(aktivHo);
    // An invalid month ends here, before the shared HNfile is given a path.
    if (utvonal.empty()) return {};
    HNfile.assign(utvonal);
    nyitasProtokoll(HNfile, IOHiba);
    ZarasVegen zaras(HNfile);
    return HNfile.readAll<HNtype>();
}

int HNszazalek(std::size_t i, std::size_t darab) {
    // The index counts from 0, so three records give 33, 67 and 100. An empty file would otherwise
    // divide by zero.
    return darab == 0 ? 0
                      : static_cast<int>(std::lround(100.0 * static_cast<double>(i + 1) /
                                                     static_cast<double>(darab)));
}

std::vector<std::string> HNlistaBetoltes(std::string_view aktivHo, const HNszuro& sz,
                                         const std::function<void(int)>& csik) {
    std::vector<std::string> sorok;
    std::vector<HNtype> rekordok = HNhonapBeolvasas(aktivHo);
    for (std::size_t i = 0; i < rekordok.size(); ++i) {
        // Progress counts the records read, not those selected, so it reaches 100 even when the
        // filter drops the last ones.
        if (csik) csik(HNszazalek(i, rekordok.size()));
        if (HNkivalasztott(rekordok[i], sz))
            sorok.push_back(HNlistaSor(rekordok[i], static_cast<std::int64_t>(i)));
    }
    return sorok;
}

}  // namespace lbx
