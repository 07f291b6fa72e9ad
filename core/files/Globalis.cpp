#include "core/files/Globalis.h"

#include "platform/Paths.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

std::string ProgramKonyvtar;
std::string MunkaKonyvtar;
std::string CegKonyvtar = "00000000";
std::string EvSzam = "2025";
std::string MaiDatum = "2025.01.01";
int KezeloKod = 0;
std::string KezeloNev;
int UgyfelKod = 0;
lbx::IOEredmeny IOHiba = lbx::IOEredmeny::Rendben;
std::string EFOhetiKezdDatum;

std::string szintKonyvtar(Szint s) {
    switch (s) {
        case Szint::P:
            return ProgramKonyvtar;
        case Szint::D:
            return MunkaKonyvtar;
        case Szint::C:
            return pathJoin({MunkaKonyvtar, CegKonyvtar});
        case Szint::Y:
            return pathJoin({MunkaKonyvtar, CegKonyvtar, EvSzam});
    }
    return {};
}

std::string szintUtvonal(Szint s, const std::string& fajlnev) {
    return pathJoin({szintKonyvtar(s), fajlnev});
}

void globalisAlaphelyzet() {
    ProgramKonyvtar.clear();
    MunkaKonyvtar.clear();
    CegKonyvtar = "00000000";
    EvSzam = "2025";
    MaiDatum = "2025.01.01";
    KezeloKod = 0;
    KezeloNev.clear();
    UgyfelKod = 0;
    IOHiba = IOEredmeny::Rendben;
    EFOhetiKezdDatum.clear();
}

namespace {
const AlaphelyzetResz globalisResz(Reteg::core, "globalis", [] { globalisAlaphelyzet(); });
}  // namespace

}  // namespace lbx
