// The company register: the record `ZorqYtype`, the open company `ZorqYrek`,
// the register file LBX25_CEGEK.DTA of the data folder with its code counter
// CSSZ.DTA, deletion log, archive and the previous edition's register, and
// the per-year list position file of the program folder.
//
// Company codes are never issued twice: every new code is above the
// counter and above every code held by the register, the archive and the
// deletion log, and the counter is moved up to it.
//
// A company folder name becomes part of paths, so only a plain folder name
// (no separator, no "..", no drive) is accepted wherever one comes in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/files/RecordFile.h"
#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)
struct ZorqYtype {
    Integer ssz;
    Integer cegkod;
    Szoveg<60> nev;
    Szoveg<4> orszag;
    Szoveg<8> irsz;
    Szoveg<40> varos;
    Szoveg<40> cim;
    Szoveg<13> adosz;
    Szoveg<20> konyvt;
    Integer status;
    Szoveg<30> ures;
};
#pragma pack(pop)
static_assert(sizeof(ZorqYtype) == 235);
static_assert(LBX_OFFSET(ZorqYtype, cegkod) == 4);
static_assert(LBX_OFFSET(ZorqYtype, nev) == 8);
static_assert(LBX_OFFSET(ZorqYtype, orszag) == 69);
static_assert(LBX_OFFSET(ZorqYtype, irsz) == 74);
static_assert(LBX_OFFSET(ZorqYtype, varos) == 83);
static_assert(LBX_OFFSET(ZorqYtype, cim) == 124);
static_assert(LBX_OFFSET(ZorqYtype, adosz) == 165);
static_assert(LBX_OFFSET(ZorqYtype, konyvt) == 179);
static_assert(LBX_OFFSET(ZorqYtype, status) == 200);
static_assert(LBX_OFFSET(ZorqYtype, ures) == 204);

extern ZorqYtype ZorqYrek;         // the open company; all zero until one is entered
extern lbx::RecordFile CEGEKfile;  // LBX25_CEGEK.DTA

void ZorqYnullazas(ZorqYtype& rek);

// Opens the register (created empty when missing); an empty register is
// first filled from LBX24_CEGEK.DTA when that exists, under the register's
// lock (the companies not taken over are named after it). Left open at
// record 0.
void CEGEKnyitas();
// Copies the previous edition's register into the open register (under its
// lock); the lines of the companies left out for their folder names.
std::string CEGEKatvetel();
// pos >= 0 overwrites record pos; pos < 0 appends with a new company code.
void CEGEKiras(int pos, ZorqYtype rec);
// Record number of the first company whose folder equals konyvtar (blanks at
// both ends and letter case aside); -1 when none.
int CEGEKkereses(const std::string& konyvtar);

inline constexpr const char* CEGEK_FAJL = "LBX25_CEGEK.DTA";
inline constexpr const char* CEGEK_ELOZO_FAJL = "LBX24_CEGEK.DTA";
inline constexpr const char* CSSZ_FAJL = "CSSZ.DTA";
inline constexpr const char* TOROLT_CEGEK_FAJL = "LBX25_TOROLT_CEGEK.DTA";
inline constexpr const char* ARCHIV_CEGEK_FAJL = "Archiv_LBX25_CEGEK.DTA";

// Message for a folder name that is not a plain folder name.
inline constexpr const char* NEM_EGYSZERU_KONYVTAR =
    "A könyvtárnév csak egyszerű mappanév lehet (elválasztó jel, \"..\" és meghajtónév nélkül)!";

// Whether the folder name, without blanks at both ends, is a plain folder name.
bool cegKonyvtarRendben(const std::string& konyvt);

// Every record of the register / of a register-shaped file of the data
// folder (created empty when missing).
std::vector<ZorqYtype> cegekOlvasasa();
std::vector<ZorqYtype> cegFajlOlvasasa(const std::string& fajlnev);
// Replaces the whole register in one step.
void cegekIrasa(const std::vector<ZorqYtype>& cegek);
// Reads the register, lets `valtoztat` change the list and writes it back,
// all under the register's lock (nothing another copy writes meanwhile is lost).
void cegekModositasa(const std::function<void(std::vector<ZorqYtype>&)>& valtoztat);
// Appends one record to a register-shaped file of the data folder.
void cegFajlhozFuzes(const std::string& fajlnev, const ZorqYtype& rek);

// A new company code, above everything ever issued; the counter holds it afterwards.
Integer ujCegkod();

// The register's last list position of the year EvSzam (ZorqYPOZ<yyyy>.DTA); -1 when none.
int listaPozicioOlvasas();
void listaPozicioIras(int pozicio);

}  // namespace lbx
