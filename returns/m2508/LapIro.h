// What the unit sheets M08-M12 share: the writer of one sheet's field lines
// with its own count of the lines written, the clipped period of a unit and
// the parts of its qualification code.
#pragma once

#include <string>
#include <string_view>

#include "returns/anyk/ImportFajl.h"

namespace lbx {

struct M0811type;
struct ABEVeVezerlok;

// A period of a sheet, yyyy.mm.dd.
struct Idoszak {
    std::string kezd, vege;
};

// Writes the lines of one sheet into the person's lines on page `lap` and
// counts every line it writes (an id written again on the same page counts
// again, although the file holds it once).
class LapIro {
  public:
    LapIro(MezoSorok& sorok, int lap) : sorok_(sorok), lap_(lap) {}

    int lap() const { return lap_; }
    void lapra(int lap) { lap_ = lap; }
    int darab() const { return darab_; }

    // id[lap]=value.
    void sor(int id, std::string ertek);
    // id=value, without a page index.
    void fix(int id, std::string ertek);
    // An amount as a whole number.
    void osszeg(int id, double x) { sor(id, osszegErtek(x)); }
    // The amount only when it is not zero.
    void nemNulla(int id, double x) {
        if (x != 0) osszeg(id, x);
    }
    // A date yyyy.mm.dd as yyyymmdd.
    void datum(int id, std::string_view d) { sor(id, datumErtek(d)); }
    // Six lines from id on: the period's first and last day, the pension-kind
    // number, q and the two further parts of the qualification code.
    void idoszakMinoseg(int id, const Idoszak& i, const std::string& fkod);

  private:
    MezoSorok& sorok_;
    int lap_;
    int darab_ = 0;
};

// The date is empty: no text or the mask "    .  .  ".
bool datumHianyzik(std::string_view d);

// The clipped period of a unit: ervkezd raised to Ekezd, ervvege lowered to
// Evege or set to Evege when empty.
Idoszak levagottIdoszak(const M0811type& u, const ABEVeVezerlok& v);

// The parts of the qualification code: the pension-kind number (characters
// 1-2 as an integer, 0 when no number), q (characters 4-6, trimmed) and the
// characters 8-13 and 15-17, trimmed.
std::string nyugdijFajtaSzam(const std::string& fkod);
std::string minosegKod(const std::string& fkod);
std::string fkodResz3(const std::string& fkod);
std::string fkodResz4(const std::string& fkod);

// A stored (code page 1250) text with the blanks at both ends removed.
std::string levagott(std::string_view tarolt);

}  // namespace lbx
