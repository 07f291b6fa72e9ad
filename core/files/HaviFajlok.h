// Small shared pieces of the routines that walk a company year month by
// month: the monthly file names, the program-folder copy of a year, a scope
// guard that closes a file, and the parts of a date text.
#pragma once

#include <string>
#include <string_view>

#include "core/files/RecordFile.h"

namespace lbx {

// "03" for 3 (zero-padded to two digits).
std::string ketJegy(int n);
// The month file STEM<mm>.DTA in a folder.
std::string haviFajl(const std::string& mappa, const std::string& tove, int honap);
// The company-year folder of a year: data folder \ company \ year.
std::string adatEvKonyvtar(const std::string& ev);
// The program-folder copy of a company year: program folder \ company \ year.
std::string masolatEvKonyvtar(const std::string& ev);
// EvSzam as a number (0 when it is none).
int evSzamErtek();
// Month 0 (a dialog's "Válasszon hónapot!") refused before anything is opened
// or created: the message "Válasszon hónapot!" and true. False for 1-12.
bool HonapNullaTiltas(int honap);

// The characters [pos, pos + n) of a text, shorter (or empty) where it ends.
std::string resz(std::string_view s, std::size_t pos, std::size_t n);
// Year and month of a date text: its first seven characters.
inline std::string evHonap(std::string_view datum) { return resz(datum, 0, 7); }
// The number in the characters [pos, pos + n), read with SzamBeolvas; 0 when
// it is no whole number.
int szamResz(std::string_view s, std::size_t pos, std::size_t n);
// The blank date mask "    .  .  ".
bool uresDatum(std::string_view datum);

// Closes the file when the scope ends (an error on the way included).
class ZarasVegen {
  public:
    explicit ZarasVegen(RecordFile& f) : f_(f) {}
    ZarasVegen(const ZarasVegen&) = delete;
    ZarasVegen& operator=(const ZarasVegen&) = delete;
    ~ZarasVegen() { f_.close(); }

  private:
    RecordFile& f_;
};

}  // namespace lbx
