// What the login dialog does in its four uses (`mit`): the login (1), a new
// operator (2), the change of the logged-in operator's own password in three
// steps (3) and the edit of an operator (4).
#pragma once

#include <string>

namespace lbx {

inline constexpr const char* URES_NEV_UZENET = "Nem megengedett az üres kezelő név!";
inline constexpr const char* URES_JELSZO_UZENET = "Nem megengedett az üres jelszó!";

// The caption of the dialog for a use.
std::string kezeloValFelirat(int mit);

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
