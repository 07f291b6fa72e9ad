// The joiners-and-leavers list of TBeKilepForm ("Adott időszakban
// be-/kilépés"): the relationships of the open year that began or ended in a
// date interval, five lines each, in elite pitch, then the preview.
#pragma once

#include <functional>
#include <string>

namespace lbx::bekilep {

// The list chosen in "Lekérdezés".
inline constexpr int BE_ES_KI = 0;      // "Be- és kilépés"
inline constexpr int CSAK_BELEPES = 1;  // "Csak belépés"
inline constexpr int CSAK_KILEPES = 2;  // "Csak kilépés"

// What the dialog hands the list.
struct BeKilepErtekek {
    std::string EKezd;  // "Időintervallum" start, yyyy.mm.dd
    std::string EVege;  // its end
    int CBmit = BE_ES_KI;
};

// The activation values: the whole open year, both joiners and leavers.
BeKilepErtekek BeKilepAlapertekek();

// The page header; the line counter grows by 12.
void BeKilepFejlec(int oldal, int& sorok, const std::string& margo, int mit,
                   const std::string& vege, const std::string& kezd, const std::string& behuz);

// The list into the print file, then the preview. Dates compare as texts (an
// empty date lies before every date); a relationship whose employee is
// missing is left out without a message. `csik` receives the bar position of
// the dialog's own bar (0-100) as the run's bar moves.
void Nyomtat(const BeKilepErtekek& e, const std::function<void(int)>& csik = {});

}  // namespace lbx::bekilep
