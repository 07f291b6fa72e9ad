#include "core/files/HaviFajlok.h"

#include "core/files/Globalis.h"
#include "core/records/Mezok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {

std::string ketJegy(int n) { return NullaTolt(std::to_string(n), 2); }

std::string haviFajl(const std::string& mappa, const std::string& tove, int honap) {
    return pathJoin({mappa, tove + ketJegy(honap) + ".DTA"});
}

std::string adatEvKonyvtar(const std::string& ev) {
    return pathJoin({MunkaKonyvtar, CegKonyvtar, ev});
}

std::string masolatEvKonyvtar(const std::string& ev) {
    return pathJoin({ProgramKonyvtar, CegKonyvtar, ev});
}

int evSzamErtek() { return szamResz(EvSzam, 0, EvSzam.size()); }

std::string resz(std::string_view s, std::size_t pos, std::size_t n) {
    if (pos >= s.size()) return {};
    return std::string(s.substr(pos, n));
}

bool HonapNullaTiltas(int honap) {
    if (honap != 0) return false;
    ui().message("Válasszon hónapot!");
    return true;
}

int szamResz(std::string_view s, std::size_t pos, std::size_t n) {
    long long v = 0;
    if (!EgeszSzam(SzamBeolvas(resz(s, pos, n)), v)) return 0;
    return static_cast<int>(v);
}

bool uresDatum(std::string_view datum) { return datum == URES_DATUM; }

}  // namespace lbx
