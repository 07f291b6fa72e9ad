// Type-ahead search over the lines of a list ("Keressük: "): the typed text
// grows by every character that still finds a line, Enter goes on to the
// next line holding the text, Esc clears it. Comparison is in upper case.
//
// Two rule sets are in use:
// - the list convention (list forms, the code chooser): the text may stand
//   anywhere in the line; searches start at the selected line;
// - the pop-up chooser: a text of digits only must begin the line, any other
//   text may stand anywhere; searches start at the line found last.
// Searches run forward to the last line and never wrap.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lbx {

enum class Illeszkedes {
    Barhol,          // the text anywhere in the line
    SzamjegyElejen,  // a text of digits only at the start, other text anywhere
};

struct TipusKereses {
    std::string szoveg;  // the search text typed so far
    int talalat = -1;    // the line found last
    bool aktiv() const { return !szoveg.empty(); }
    void torles() { szoveg.clear(); }
};

bool CsakSzamjegy(std::string_view s);
bool SorIlleszkedik(std::string_view sor, std::string_view keresett, Illeszkedes mod);
// The first line at or after `tol` (never before 0) that matches; -1 when none.
int ElsoIlleszkedo(const std::vector<std::string>& sorok, int tol, std::string_view keresett,
                   Illeszkedes mod);
// A key's text that counts as a typed character (code above 31, not DEL).
bool Nyomtathato(std::string_view karakter);

// The list convention. `kijelolt` is the selected line (-1 none). Each returns
// the line to select, or -1 when the key changes nothing.
int ListaKarakter(TipusKereses& k, const std::vector<std::string>& sorok, int kijelolt,
                  std::string_view karakter);
int ListaEnter(TipusKereses& k, const std::vector<std::string>& sorok, int kijelolt);

// The pop-up chooser.
int FelbukkanoKarakter(TipusKereses& k, const std::vector<std::string>& sorok,
                       std::string_view karakter);
int FelbukkanoEnter(TipusKereses& k, const std::vector<std::string>& sorok);

}  // namespace lbx
