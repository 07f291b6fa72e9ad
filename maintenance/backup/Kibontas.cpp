#include "maintenance/backup/Kibontas.h"

#include <sys/statvfs.h>

#include <algorithm>

namespace lbx {
namespace {

constexpr std::size_t IDEGEN_NEVEK_SORAI = 20;

}  // namespace

std::uint64_t szabadHely(const std::string& mappa) {
    struct statvfs st {};
    if (::statvfs(mappa.c_str(), &st) != 0) return 0;
    return static_cast<std::uint64_t>(st.f_bavail) * static_cast<std::uint64_t>(st.f_frsize);
}

std::uint64_t kibontasKeret(const std::string& hova, std::uint64_t plafon) {
    return std::min(szabadHely(hova), plafon);
}

void idegenNevekSorai(const std::string& csomag, const std::vector<std::string>& nevek,
                      FlistaSorok& flista) {
    flista.push_back("A(z) \"" + csomag + "\" csomag a program által nem írt fájlokat tartalmaz:");
    for (std::size_t i = 0; i < nevek.size() && i < IDEGEN_NEVEK_SORAI; ++i)
        flista.push_back("    " + nevek[i]);
    if (nevek.size() > IDEGEN_NEVEK_SORAI)
        flista.push_back("    ... és további " + std::to_string(nevek.size() - IDEGEN_NEVEK_SORAI) +
                         " fájl");
}

void tulNagyCsomagSora(const std::string& csomag, std::uint64_t bajt, std::uint64_t keret,
                       FlistaSorok& flista) {
    flista.push_back("A(z) \"" + csomag + "\" csomag kibontva legalább " + std::to_string(bajt) +
                     " bájt volna, de legfeljebb " + std::to_string(keret) +
                     " bájt bontható ki (a szabad hely, de legfeljebb 4 GiB).");
}

void tulNagyBejegyzesSora(const std::string& csomag, const std::string& nev, FlistaSorok& flista) {
    flista.push_back("A(z) \"" + csomag + "\" csomagban a(z) " + nev +
                     " hosszabb a csomagban megadott méreténél.");
}

}  // namespace lbx
