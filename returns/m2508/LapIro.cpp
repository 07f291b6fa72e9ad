// The writer of the unit sheets and the helpers they share.
#include "returns/m2508/LapIro.h"

#include "core/files/HaviFajlok.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/m2508/Szemely2508.h"

namespace lbx {

void LapIro::sor(int id, std::string ertek) {
    sorok_.mezo(id, lap_, std::move(ertek));
    ++darab_;
}

// Raises the same counter as sor, so darab() covers both the paged lines and those without a page.
void LapIro::fix(int id, std::string ertek) {
    sorok_.mezo(id, std::move(ertek));
    ++darab_;
}

void LapIro::idoszakMinoseg(int id, const Idoszak& i, const std::string& fkod) {
    datum(id, i.kezd);
    datum(id + 1, i.vege);
    sor(id + 2, nyugdijFajtaSzam(fkod));
    sor(id + 3, minosegKod(fkod));
    sor(id + 4, fkodResz3(fkod));
    sor(id + 5, fkodResz4(fkod));
}

bool datumHianyzik(std::string_view d) { return d.empty() || uresDatum(d); }

Idoszak levagottIdoszak(const M0811type& u, const ABEVeVezerlok& v) {
    Idoszak i{u.ervkezd, u.ervvege};
    // Dates are compared as text, which gives calendar order because yyyy.mm.dd runs from year to
    // day. An empty start sorts before any date and so is raised to Ekezd too.
    if (i.kezd < v.Ekezd) i.kezd = v.Ekezd;
    // The empty test is needed because a blank end sorts before Evege and would pass the
    // comparison unchanged.
    if (datumHianyzik(i.vege) || i.vege > v.Evege) i.vege = v.Evege;
    return i;
}

std::string nyugdijFajtaSzam(const std::string& fkod) {
    return std::to_string(szamResz(fkod, 0, 2));
}
// Offsets count from 0, so (3, 3) takes characters 4-6; characters 3, 7 and 14 belong to no part.
std::string minosegKod(const std::string& fkod) { return levagott(resz(fkod, 3, 3)); }
std::string fkodResz3(const std::string& fkod) { return levagott(resz(fkod, 7, 6)); }
std::string fkodResz4(const std::string& fkod) { return levagott(resz(fkod, 14, 3)); }

std::string levagott(std::string_view t) {
    const std::size_t a = t.find_first_not_of(' ');
    // Without this return an all-blank text would make substr throw, as a would be npos.
    if (a == std::string_view::npos) return {};
    return std::string(t.substr(a, t.find_last_not_of(' ') - a + 1));
}

}  // namespace lbx
