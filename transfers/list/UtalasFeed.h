// The files the transfer list leaves for the bank writers: the feed
// bankexpf.txt (section lines "[JARULEKOK]", "[TARTKOT]", "[LAKOSSAGI]",
// "[VEGE]" and transfer lines payee TAB account TAB amount), the title file
// excelexp.txt, both in the company folder of the data folder, code page
// 1250, lines ending in CR LF; and dolgozoutalas.dta in the program folder,
// one UtalasListaTetel per "[LAKOSSAGI]" line of the run, in the same order.
//
// A text never carries a byte below 0x20 (TAB, CR, LF, NUL, the end mark
// 0x1A ...) into a feed field or a list record (each becomes a blank), nor a
// "[" or "]" (they become "(" and ")"), so a name can neither shift the
// fields, add a line nor turn a line into a section marker.
#pragma once

#include <string>
#include <string_view>

#include "core/print/NyomtatFajl.h"
#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

// One retail transfer of the run, 120 bytes.
struct UtalasListaTetel {
    Integer ssz;          // 0
    Integer jvssz;        // 4
    Szoveg<40> nev;       // 8: the name, leading blanks removed, cut or padded to 40
    Szoveg<20> munkakor;  // 49: the job title, the same way to 20
    Byte pad70[2];        // 70
    Double osszeg;        // 72: whole forints
    Szoveg<36> szamla;    // 80: the account as in the feed line
    Byte pad117[3];       // 117
};
static_assert(sizeof(UtalasListaTetel) == 120);
static_assert(offsetof(UtalasListaTetel, jvssz) == 4 && offsetof(UtalasListaTetel, nev) == 8);
static_assert(offsetof(UtalasListaTetel, munkakor) == 49);
static_assert(offsetof(UtalasListaTetel, osszeg) == 72 && offsetof(UtalasListaTetel, szamla) == 80);

#pragma pack(pop)

// The two text files, opened (rewritten) by the caller of the list.
extern NyomtatoFajl BankExpfFile;  // bankexpf.txt
extern NyomtatoFajl ExcelExpFile;  // excelexp.txt

std::string bankexpfUtvonal();
std::string excelexpUtvonal();
std::string dolgozoutalasUtvonal();

// Both text files assigned to the company folder and rewritten empty.
void utalasFeedNyitas();
void utalasFeedZaras();

// A text made safe for a feed field or a list record (see above).
std::string feedSzoveg(std::string_view s);
// The first n characters of a text.
std::string elsoKarakterek(std::string_view s, std::size_t n);

// A section line ("[JARULEKOK]" ...).
void feedSzakasz(const char* szakasz);
// A transfer line: payee (cut to 32), account, amount as 12 digits
// (whole forints, zeros on the left).
void feedUtalas(std::string_view kedvezmenyezett, std::string_view szamla, double osszeg);
// The amount field of a transfer line.
std::string feedOsszeg(double osszeg);
// A title line of excelexp.txt: the work number, TAB, TAB, the title.
void excelCim(std::string_view munkaszam, const char* cim);

// The list record of a retail transfer, its texts made safe.
UtalasListaTetel utalasListaTetel(Integer ssz, Integer jvssz, std::string_view nev,
                                  std::string_view munkakor, double osszeg,
                                  std::string_view szamla);

}  // namespace lbx
