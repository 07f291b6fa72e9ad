// The maintenance-obligation browsers' lists (see TKlista.h).
#include "reports/labour/TKlista.h"

#include <cstring>
#include <unordered_map>

#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

// Turns maintenance-obligation records into fixed-width text lines for two lists and removes
// single deduction records. Each loading call builds a name table, reads the whole file, filters
// it by employee and month, and ends each line with the record's zero-based index in the file.
// That index leads a deletion back to its record, but it is only a hint: the record found there
// must still equal the listed one byte for byte.
std::string tkSzam(long long n, int w) { return BalraTolt(std::to_string(n), w); }

// Both conditions must hold, and the record's year is not looked at: box "12" with month 3 passes
// every March record of employee 12, whatever its year.
bool tkMegfelel(Integer ssz, Integer recHonap, const std::string& ESsz, int honap) {
    long long v = 0;
    if (!EgeszSzam(SzamBeolvas(ESsz), v)) v = 0;
    return (v == 0 || v == ssz) && (honap == 0 || honap == recHonap);
}

// Holds the employee names for one loading call, so the file is read once and not for each line.
class TKnevsor {
  public:
    TKnevsor() {
        // Has to come before the reading below, which takes its records from the copy folder and
        // not from the data folder.
        FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), "DOLGADAT.DTA"}), false);
        for (const DRtype& d : protokollRekordok<DRtype>(
                 pathJoin({masolatEvKonyvtar(EvSzam), "DOLGADAT.DTA"}), IOHiba))
            nevek_.emplace(d.ssz, DolgozoNeve(d));
    }
    // An unknown number gives an empty name, so the record still gets its line.
    std::string nev(Integer ssz) const {
        auto it = nevek_.find(ssz);
        return it != nevek_.end() ? it->second : std::string();
    }

  private:
    std::unordered_map<Integer, std::string> nevek_;
};

// The year is part of the file name, as in TKBA2024.DTA, so this list follows the open year; the
// deduction file has one name for all years.
std::string tkbaUtvonal() { return szintUtvonal(Szint::C, "TKBA" + EvSzam + ".DTA"); }

}  // namespace

bool TKMmegfelelo(const TKMtype& r, const std::string& ESsz, int honap) {
    return tkMegfelel(r.ssz, r.honap, ESsz, honap);
}
bool TKBAmegfelelo(const TKBtype& r, const std::string& ESsz, int honap) {
    return tkMegfelel(r.ssz, r.honap, ESsz, honap);
}

// The widths here and the spacing of TKM_FEJLEC belong together; changing one alone moves the
// columns from under their titles.
std::string TKMsor(const TKMtype& r, const std::string& nev, std::int64_t rekord) {
    return tkSzam(r.ssz, 4) + " " + BalLevagJobbraTolt(nev, 20) + " " + tkSzam(r.ev, 4) + " " +
           tkSzam(r.honap, 2) + " " + BalLevagJobbraTolt(r.hatsz.get(), 20) + " " +
           OsszegFormaz(14, 2, r.osszeg) + " " + tkSzam(r.jvssz, 2) + " " + tkSzam(r.hanyadik, 3) +
           "   [" + std::to_string(rekord) + "]";
}

std::string TKBAsor(const TKBtype& r, const std::string& nev, std::int64_t rekord) {
    return tkSzam(r.ssz, 4) + " " + BalLevagJobbraTolt(nev, 20) + " " + tkSzam(r.ev, 4) + " " +
           tkSzam(r.honap, 2) + " " + BalLevagJobbraTolt(r.megnev.get(), 20) + " " +
           BalLevagJobbraTolt(r.kedvn.get(), 20) + " " + tkSzam(r.jvssz, 2) + " " +
           tkSzam(r.hanyadik, 3) + OsszegFormaz(8, 3, r.szaz) + " " + OsszegFormaz(8, 0, r.fixft) +
           " " + OsszegFormaz(8, 0, r.levont) + "           [" + std::to_string(rekord) + "]";
}

TKMlista TKMlistaBetoltes(const std::string& ESsz, int honap) {
    const TKnevsor nevsor;
    TKMlista l;
    l.rekordok = protokollRekordok<TKMtype>(szintUtvonal(Szint::C, "TARTKOTMOZG.DTA"), IOHiba);
    for (std::size_t i = 0; i < l.rekordok.size(); ++i)
        if (TKMmegfelelo(l.rekordok[i], ESsz, honap))
            l.sorok.push_back(
                TKMsor(l.rekordok[i], nevsor.nev(l.rekordok[i].ssz), static_cast<std::int64_t>(i)));
    return l;
}

std::vector<std::string> TKBAlistaBetoltes(const std::string& ESsz, int honap) {
    const TKnevsor nevsor;
    const std::vector<TKBtype> recs = protokollRekordok<TKBtype>(tkbaUtvonal(), IOHiba);
    std::vector<std::string> sorok;
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (TKBAmegfelelo(recs[i], ESsz, honap))
            sorok.push_back(
                TKBAsor(recs[i], nevsor.nev(recs[i].ssz), static_cast<std::int64_t>(i)));
    return sorok;
}

// The index is zero-based, so -1 for no selection shows as "0/7 tétel" with seven lines.
std::string TKtetelSzoveg(int kijelolt, int darab) {
    return std::to_string(kijelolt + 1) + "/" + std::to_string(darab) + " tétel";
}

TKMtorlesEredmeny TKMtorles(std::int64_t rekord, const TKMtype& vart) {
    // Stays Elavult unless the change below runs to its end.
    TKMtorlesEredmeny e = TKMtorlesEredmeny::Elavult;
    zaroltModositas<TKMtype>(
        szintUtvonal(Szint::C, "TARTKOTMOZG.DTA"), [&](std::vector<TKMtype>& recs) {
            // The range is checked before the record is touched. The comparison covers every byte,
            // so vart has to be the record as it was read, not one rebuilt from its fields.
            if (rekord < 0 || static_cast<std::size_t>(rekord) >= recs.size() ||
                std::memcmp(&recs[rekord], &vart, sizeof(TKMtype)) != 0)
                return false;
            // The copy is appended before the erase, so an exception here leaves the record in the
            // list.
            hozzafuz(szintUtvonal(Szint::C, "TOROLTTARTKOTMOZG.DTA"), &recs[rekord], 1,
                     sizeof(TKMtype));
            // Later records move down by one: after record 3 goes, the former record 4 is number
            // 3. Lists loaded earlier then carry old numbers, which the comparison above catches.
            recs.erase(recs.begin() + rekord);
            e = TKMtorlesEredmeny::Torolve;
            return true;
        });
    return e;
}

bool TKMtorlesKerdessel(std::int64_t rekord, const TKMtype& vart) {
    ui().message("Ügyfél nem teheti meg, csak nekem!");
    if (!BiztosanKerdes()) return false;
    if (TKMtorles(rekord, vart) == TKMtorlesEredmeny::Elavult) {
        ui().message("A lista elavult, töltse be újra!");
        return false;
    }
    // Only the deduction record is removed; the remaining balance is not touched here, and the
    // message leaves that to the user.
    ui().message("törlés után korrigálni kell a hátralévő összeget");
    return true;
}

}  // namespace lbx
