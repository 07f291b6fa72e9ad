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
// then MenupontokBeallitasa.
void KezeloBelepes(const std::string& nev, const std::string& jelszo);

// mit 2: appends an active operator (nothing for an empty name, or when the
// list is full, with its message). True when one was stored.
bool UjKezelo(const std::string& nev, const std::string& jelszo);

// mit 4: the operator of ULSTrek gets the name and, when one is typed, a new
// password (an empty password field keeps the stored one).
bool KezeloModositas(const std::string& nev, const std::string& ujJelszo);

// mit 3: one press of RendbenGomb per step (hanyadik 1 -> 2 -> 3).
struct SajatJelszoValtas {
    int hanyadik = 1;
    std::string mod_pwd;
    // Runs the step for the typed password; true when the dialog closes.
    bool lepes(const std::string& jelszo);
    std::string felirat() const;
};

}  // namespace lbx
