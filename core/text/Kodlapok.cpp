// The Hungarian letters: accent folding, the re-coding for character printers
// and banks (code pages 852 and 437) and the character set of a GIRO field.
// Code page 852 holds every letter of code page 1250, so the text goes over
// to it whole; the folding, the 437 re-coding and the way back from 852
// change only the eighteen letters of the table.
#include <array>
#include <string_view>

#include "core/text/AtadasiMezo.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"

namespace lbx {

namespace {

struct Betu {
    unsigned char cp1250, cp852, cp437;
    char32_t kod;   // the letter itself
    char32_t sima;  // its plain letter
};

const Betu kBetuk[18] = {
    {0xC1, 0xB5, 'A', U'Á', U'A'},  {0xC9, 0x90, 0x90, U'É', U'E'}, {0xCD, 0xD6, 'I', U'Í', U'I'},
    {0xD3, 0xE0, 'O', U'Ó', U'O'},  {0xD6, 0x99, 0x99, U'Ö', U'O'}, {0xD5, 0x8A, 0x99, U'Ő', U'O'},
    {0xDA, 0xE9, 'U', U'Ú', U'U'},  {0xDC, 0x9A, 0x9A, U'Ü', U'U'}, {0xDB, 0xEB, 0x9A, U'Ű', U'U'},
    {0xE1, 0xA0, 0xA0, U'á', U'a'}, {0xE9, 0x82, 0x82, U'é', U'e'}, {0xED, 0xA1, 'i', U'í', U'i'},
    {0xF3, 0xA2, 0xA2, U'ó', U'o'}, {0xF6, 0x94, 0x94, U'ö', U'o'}, {0xF5, 0x8B, 0x94, U'ő', U'o'},
    {0xFA, 0xA3, 0xA3, U'ú', U'u'}, {0xFC, 0x81, 0x81, U'ü', U'u'}, {0xFB, 0xFB, 0x81, U'ű', U'u'},
};

// The other letters of code page 1250 and their plain letters.
constexpr std::u32string_view kMasBetuk =
    U"ŠŚŤŽŹšśťžźŁĄŞŻłąşĽľżŔÂĂÄĹĆÇČĘËĚÎĎĐŃŇÔŘŮÝŢßŕâăäĺćçčęëěîďđńňôřůýţ";
constexpr std::string_view kMasSima =
    "SSTZZsstzzLASZlasLlzRAAALCCCEEEIDDNNORUYTsraaalccceeeiddnnoruyt";
static_assert(kMasBetuk.size() == kMasSima.size());

// One character of a GIRO field: printable ASCII as it is, a Hungarian letter
// in code page 852 (or plain), another letter plain, anything else a blank.
char giroKarakter(char32_t c, bool ekezetes) {
    if (c >= 0x20 && c < 0x7F) return static_cast<char>(c);
    for (const Betu& b : kBetuk)
        if (c == b.kod) return static_cast<char>(ekezetes ? b.cp852 : b.sima);
    const std::size_t i = kMasBetuk.find(c);
    return i == std::u32string_view::npos ? ' ' : kMasSima[i];
}

using Bajttabla = std::array<unsigned char, 256>;

// A byte-to-byte table that maps `honnan` codes to `hova` codes, the rest to itself.
Bajttabla tabla(unsigned char Betu::*honnan, unsigned char Betu::*hova) {
    Bajttabla t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (const Betu& b : kBetuk) t[b.*honnan] = b.*hova;
    return t;
}

std::string atkodolas(std::string bajtok, const Bajttabla& t) {
    for (char& c : bajtok) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
    return bajtok;
}

}  // namespace

std::string EkezetTelenites(std::string_view szoveg) {
    std::u32string s = lbx::utf8Decode(lbx::ansiSzoveg(szoveg));
    for (char32_t& c : s)
        for (const Betu& b : kBetuk)
            if (c == b.kod) c = b.sima;
    return lbx::utf8Encode(s);
}

std::string DOSbolWindows(std::string_view cp852Bajtok) {
    static const Bajttabla t = tabla(&Betu::cp852, &Betu::cp1250);
    return lbx::toUtf8(atkodolas(std::string(cp852Bajtok.substr(0, 255)), t),
                       lbx::Codepage::Cp1250);
}

std::string WindowsbolDOS(std::string_view szoveg) {
    return lbx::fromUtf8(szoveg, lbx::Codepage::Cp852);
}

std::string giroMezo(std::string_view szoveg, bool ekezetes) {
    std::string s;
    for (char32_t c : lbx::utf8Decode(szoveg)) s += giroKarakter(c, ekezetes);
    return s;
}

std::string WindowsbolDOS437(std::string_view szoveg) {
    static const Bajttabla t = tabla(&Betu::cp1250, &Betu::cp437);
    return atkodolas(lbx::fromUtf8(szoveg, lbx::Codepage::Cp1250), t);
}

}  // namespace lbx
