// `Lonbrix2025 --mesterjelszo`: the master password of the installation,
// asked twice without echo and kept as a salted hash in TELEPITES.TXT.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace lbx {

inline constexpr const char* MESTERJELSZO_KAPCSOLO = "--mesterjelszo";
inline constexpr const char* MESTERJELSZO_KERES = "Új mesterjelszó: ";
inline constexpr const char* MESTERJELSZO_ISMET = "Az új mesterjelszó még egyszer: ";
inline constexpr const char* MESTERJELSZO_URES =
    "Üres mesterjelszó nem adható meg; semmi sem változott.";
inline constexpr const char* MESTERJELSZO_ELTER = "A két jelszó nem egyezik; semmi sem változott.";
inline constexpr const char* MESTERJELSZO_KESZ = "A mesterjelszó tárolva: ";
inline constexpr const char* MESTERJELSZO_HIBA = "A mesterjelszó nem tárolható: ";

// Reads a password after showing the prompt; nullopt when the input ended.
using JelszoOlvaso = std::function<std::optional<std::string>(const std::string& prompt)>;

// Asks twice and stores the hash in `telepitesFajl`; the exit code of the
// program (0 stored, 1 nothing changed). Messages go to `ki`.
int MesterJelszoParancs(const std::string& telepitesFajl, const JelszoOlvaso& olvas,
                        std::ostream& ki);

// Reads the installation file, sets the master password's salted hash and
// rewrites the file, all under the file's exclusive lock (owner-only, 0600).
// False when the file cannot be read, is not sound, or cannot be written.
bool MesterJelszoTarolas(const std::string& telepitesFajl, const std::string& jelszo,
                         std::string& hiba);

}  // namespace lbx
