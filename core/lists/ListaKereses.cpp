/*
 * Finds the list line that fits the text typed so far. The public key functions choose only the
 * starting line and the match rule, then hand over to karakterKereses or enterKereses, which both
 * rely on ElsoIlleszkedo to test line after line. The caller's TipusKereses carries the text and
 * the last hit from key to key, and these functions change it only when a line is found.
 */
#include "core/lists/ListaKereses.h"

#include <algorithm>

#include "platform/UpperCase.h"

namespace lbx {

bool CsakSzamjegy(std::string_view s) {
    // The empty text needs its own test, because all_of is true when there is nothing to check.
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool SorIlleszkedik(std::string_view sor, std::string_view keresett, Illeszkedes mod) {
    std::string s = upperCase(sor);
    std::string k = upperCase(keresett);
    // With position 0, rfind tries only the start of the line: "12" fits "120 A" but not "312 A".
    if (mod == Illeszkedes::SzamjegyElejen && CsakSzamjegy(k)) return s.rfind(k, 0) == 0;
    return s.find(k) != std::string::npos;
}

int ElsoIlleszkedo(const std::vector<std::string>& sorok, int tol, std::string_view keresett,
                   Illeszkedes mod) {
    for (int i = std::max(tol, 0); i < static_cast<int>(sorok.size()); ++i)
        if (SorIlleszkedik(sorok[i], keresett, mod)) return i;
    return -1;
}

bool Nyomtathato(std::string_view karakter) {
    if (karakter.empty()) return false;
    auto c = static_cast<unsigned char>(karakter[0]);
    return c > 31 && c != 127;
}

namespace {

int karakterKereses(TipusKereses& k, const std::vector<std::string>& sorok, int tol,
                    std::string_view karakter, Illeszkedes mod) {
    if (!Nyomtathato(karakter)) return -1;
    // The longer text is tried as a copy, so a character that finds no line leaves the search as
    // it was.
    std::string uj = k.szoveg + std::string(karakter);
    int i = ElsoIlleszkedo(sorok, tol, uj, mod);
    if (i < 0) return -1;
    k.szoveg = std::move(uj);
    k.talalat = i;
    return i;
}

int enterKereses(TipusKereses& k, const std::vector<std::string>& sorok, int tol) {
    if (!k.aktiv()) return -1;
    int i = ElsoIlleszkedo(sorok, tol, k.szoveg, Illeszkedes::Barhol);
    if (i >= 0) k.talalat = i;
    return i;
}

}  // namespace

int ListaKarakter(TipusKereses& k, const std::vector<std::string>& sorok, int kijelolt,
                  std::string_view karakter) {
    int tol = k.aktiv() ? std::max(kijelolt, 0) : 0;
    return karakterKereses(k, sorok, tol, karakter, Illeszkedes::Barhol);
}

int ListaEnter(TipusKereses& k, const std::vector<std::string>& sorok, int kijelolt) {
    return enterKereses(k, sorok, kijelolt + 1);
}

int FelbukkanoKarakter(TipusKereses& k, const std::vector<std::string>& sorok,
                       std::string_view karakter) {
    int tol = k.aktiv() ? std::max(k.talalat, 0) : 0;
    return karakterKereses(k, sorok, tol, karakter, Illeszkedes::SzamjegyElejen);
}

int FelbukkanoEnter(TipusKereses& k, const std::vector<std::string>& sorok) {
    return enterKereses(k, sorok, k.talalat + 1);
}

}  // namespace lbx
