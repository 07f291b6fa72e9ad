// What the login dialog does in its four uses (`mit`): the login (1), a new
// operator (2), the change of the logged-in operator's own password in three
// steps (3) and the edit of an operator (4).
#pragma once

#include <functional>
#include <string>

namespace lbx {

inline constexpr const char* URES_NEV_UZENET = "Nem megengedett az üres kezelő név!";
inline constexpr const char* URES_JELSZO_UZENET = "Nem megengedett az üres jelszó!";

// The caption of the dialog for a use.
std::string kezeloValFelirat(int mit);

// The first start, with no operator yet: "Kezelő 1." gets a password, asked
// twice (masked) through the Ui port; an empty or too long one, or two that
// differ, ask again. Then `jelszoUtan` runs (the start's own writes; false
// ends here), operator 1 is stored and logged in. Cancel gives false and
// changes nothing.
inline constexpr const char* ELSO_KEZELO_NEV = "Kezelő 1.";
inline constexpr const char* ELSO_JELSZO_CIM = "Első indítás: a Kezelő 1. jelszava";
inline constexpr const char* ELSO_JELSZO_KERES = "Adja meg a Kezelő 1. jelszavát:";
inline constexpr const char* ELSO_JELSZO_ISMET = "Írja be még egyszer a jelszót:";
inline constexpr const char* JELSZO_ELTER_UZENET = "A két jelszó nem egyezik!";
inline constexpr const char* JELSZO_HOSSZU_UZENET = "A jelszó legfeljebb 20 karakter lehet!";
inline constexpr int JELSZO_MAX_HOSSZ = 20;  // what the login dialog takes
bool ElsoKezeloJelszo(const std::function<bool()>& jelszoUtan = {});

// The login dialog's answer when no operator matched.
inline constexpr const char* HIBAS_BELEPES_UZENET = "Hibás kezelőnév vagy jelszó!";

// mit 1: KezeloKod, KezeloNev and ULSTrek from the typed name and password;
// then MenupontokBeallitasa. A password of an earlier installation is stored
// again as a hash, into the record as it stands under the lock (only while
// it still holds the password checked).
void KezeloBelepes(const std::string& nev, const std::string& jelszo);

// mit 2: appends an active operator (nothing for an empty name, or when the
// list is full, with its message). True when one was stored.
bool UjKezelo(const std::string& nev, const std::string& jelszo);

// mit 4: the operator of ULSTrek, as the form opened it (KezeloKivalasztas),
// gets the name and, when one is typed, a new password (an empty password
// field keeps the stored one), applied under the lock to the record as the
// file holds it: a field the clerk left as shown keeps what a colleague
// stored meanwhile (the active mark, a name), and a name the clerk changed
// that a colleague changed too, or a new password over one a colleague set
// since the opening, refuses the whole change: KEZELO_MODOSITVA, told after
// the lock, nothing written. True when stored (ULSTrek then as written);
// false leaves the dialog open as typed.
inline constexpr const char* KEZELO_MODOSITVA =
    "A kezelő adatait időközben módosították, ezért nem mentettem. Nyissa meg újra a kezelő "
    "adatait!";
bool KezeloModositas(const std::string& nev, const std::string& ujJelszo);

// The own-password change finds the password it checked at the first step
// changed meanwhile (a colleague set another): nothing written.
inline constexpr const char* SAJAT_JELSZO_MODOSITVA =
    "A jelszót időközben módosították, ezért az új jelszót nem mentettem. Kezdje újra a "
    "jelszó módosítását!";

// mit 3: one press of RendbenGomb per step (hanyadik 1 -> 2 -> 3). The last
// step writes only the password, into the record as it stands under the
// lock, and only while it still holds the password checked at the first.
struct SajatJelszoValtas {
    int hanyadik = 1;
    std::string mod_pwd;
    std::string ellenorzott;  // the stored password the first step checked
    // Runs the step for the typed password; true when the dialog closes.
    bool lepes(const std::string& jelszo);
    std::string felirat() const;
};

}  // namespace lbx
