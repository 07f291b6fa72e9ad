// Operators and their rights: the records `ULSTtype` (ULST.DTA) and
// `JLSTtype` (JLST.DTA) of the data folder, their openers, the scrambling of
// the stored texts, the stored form of a password, the names of the 24 rights
// and the rights check.
//
// Passwords are never stored: the password field holds a salted one-way
// hash in 30 characters (see kezeloJelszoHash), scrambled like the name.
//
// Operator numbers: 1-99 the operators of the file, 100 the forgotten-password
// entry (it reaches the operator administration only and holds no right),
// 101 the system operator (every right). Any other number holds no right.
#pragma once

#include <string>

#include "core/files/RecordFile.h"
#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)
struct ULSTtype {
    Szoveg<30> nev;
    Integer kod;
    Szoveg<30> jelszo;
    Boolean aktiv;
};
struct JLSTtype {
    Integer ceg;
    Integer kezelo;
    Integer jog;
    Boolean engedely;
    Byte ures[3];
};
#pragma pack(pop)
static_assert(sizeof(ULSTtype) == 67);
static_assert(LBX_OFFSET(ULSTtype, kod) == 31);
static_assert(LBX_OFFSET(ULSTtype, jelszo) == 35);
static_assert(LBX_OFFSET(ULSTtype, aktiv) == 66);
static_assert(sizeof(JLSTtype) == 16);
static_assert(LBX_OFFSET(JLSTtype, engedely) == 12);

extern ULSTtype ULSTrek;  // the operator in work; after a login the logged-in one
extern JLSTtype JLSTrek;
extern lbx::RecordFile ULSTfile;
extern lbx::RecordFile JLSTfile;

void ULSTnyitas();
void JLSTnyitas();

// Byte-wise scrambling of a stored text (code page 1250 bytes) and its inverse.
std::string KezeloKodolas(const std::string& szoveg);
std::string KezeloDekodolas(const std::string& szoveg);

std::string JogNev(int jog);

bool KezeloJogEllenorzes(int kezelo, int ceg, int jog);
bool KezeloHozzaferes(int kezelo, int ceg);
void KezeloJogBeallitas(int kezelo, int ceg, int jog, bool engedely);

inline constexpr int ELFELEJTETT_JELSZO_KEZELO = 100;
inline constexpr int RENDSZER_KEZELO = 101;
inline constexpr int MAX_KEZELO = 99;
inline constexpr int JOGOK_SZAMA = 24;

// The stored password: "#", one cost digit c (PBKDF2-HMAC-SHA256 with
// c * 20000 iterations), 6 bytes of salt and the first 15 bytes of the key,
// both in URL-safe base64 without padding: 1 + 1 + 8 + 20 = 30 characters.
// The cost digit of new hashes is kezeloJelszoKoltseg (tests lower it).
inline constexpr int KEZELO_JELSZO_KOLTSEG = 5;
extern int kezeloJelszoKoltseg;
std::string kezeloJelszoHash(const std::string& jelszo);
bool kezeloJelszoEgyezik(const std::string& jelszo, const std::string& tarolt);

// The operator's name and password hash as stored (UTF-8 name, trimmed).
std::string kezeloNeve(const ULSTtype& rek);
void kezeloNevBeallitas(ULSTtype& rek, const std::string& nev);
void kezeloJelszoBeallitas(ULSTtype& rek, const std::string& jelszo);
// True for the stored hash and, once, for a password of an earlier
// installation, kept scrambled in the clear (padded with blanks to 30): such a
// record is to be stored again with the hash (kezeloJelszoBeallitas).
bool kezeloJelszoHelyes(const ULSTtype& rek, const std::string& jelszo);
bool kezeloJelszoRegiAlak(const ULSTtype& rek);
// The work of one password check against nothing: a login for a name with no
// hash to check takes as long as one with a wrong password.
void kezeloJelszoUresEllenorzes(const std::string& jelszo);

}  // namespace lbx
