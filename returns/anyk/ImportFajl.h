// The import files of the tax authority's form-filling program: the field
// lines every return builder writes, the value conventions they share, the
// header of each form, the file-name parts and the placing of a finished file
// in the export folder.
//
// Bytes: field values and headers are code page 1250 bytes. Texts of records
// go out as their stored bytes (szoveg); constant texts of the program are
// converted with allando, which refuses a character code page 1250 lacks
// (an error of the program, never written as "?"). A field value and the
// "$info" text carry no byte below 0x20 (each becomes a blank), whatever the
// record held, so a stored name cannot add a line or a field. Every line ends
// with CR LF, the last one too; there is no byte-order mark.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

struct ABEVeVezerlok;
enum class IOEredmeny : int;

// A constant text that code page 1250 cannot hold.
class AnykKodlapHiba : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// --- Values -------------------------------------------------------------------

// The code page 1250 bytes of a constant text; throws AnykKodlapHiba for a
// character the code page lacks.
std::string allando(std::string_view utf8);
// The stored bytes of a record text, unchanged (the field line makes a
// control byte a blank).
template <std::size_t N>
std::string szoveg(const Szoveg<N>& s) {
    return s.raw();
}
// An amount: Kerekit to a whole number, "-" before a negative one, never "-0".
std::string osszegErtek(double x);
// A date yyyy.mm.dd as yyyymmdd (characters 1-4, 6-7 and 9-10).
std::string datumErtek(std::string_view datum);
template <std::size_t N>
std::string datumErtek(const Szoveg<N>& d) {
    return datumErtek(d.raw());
}
// A tax number 12345678-1-12 as its eleven digits (characters 1-8, 10, 12-13).
std::string adoszamErtek(std::string_view adoszam);
template <std::size_t N>
std::string adoszamErtek(const Szoveg<N>& a) {
    return adoszamErtek(a.raw());
}

// The marks of the fields.
inline constexpr const char* JEL_X = "X";        // a check box of the form
inline constexpr const char* JEL_IGEN = "I";     // yes
inline constexpr const char* JEL_NEM = "N";      // no
inline constexpr const char* JEL_ONELL = "O";    // self-revision
inline constexpr const char* JEL_HELYESB = "H";  // correction

// --- Field lines --------------------------------------------------------------

// The field lines of one file, in writing order. An id written again on the
// same page replaces the earlier value in its place and counts once.
class MezoSorok {
  public:
    // A field of a fixed page: id=value.
    void mezo(int id, std::string ertek);
    // A field of page k (from 1) of a dynamic page kind: id[k]=value.
    void mezo(int id, int lap, std::string ertek);
    // A line of a fixed page appended even when the id is already written (a
    // file that holds several forms of one kind, one after the other).
    void ujSor(int id, std::string ertek);
    // An amount line, left out when the whole amount is 0.
    void osszeg(int id, double x);
    void osszeg(int id, int lap, double x);
    // A date line, left out for the empty date.
    void datum(int id, std::string_view d);
    void datum(int id, int lap, std::string_view d);

    // Number of lines (what the builders add to their caller's counter).
    int darab() const { return static_cast<int>(sorok_.size()); }
    bool ures() const { return sorok_.empty(); }
    // The value of a field line; nullopt when none was written.
    std::optional<std::string> ertek(int id, int lap = 0) const;
    // Every line as bytes, each followed by CR LF.
    std::string bajtok() const;
    void torles() { sorok_.clear(); }

  private:
    struct Sor {
        int id;
        int lap;  // 0: fixed page
        std::string ertek;
    };
    std::vector<Sor> sorok_;
};

// --- Headers ------------------------------------------------------------------

enum class AnykNyomtatvany { M2508, A2508, N2558, M30, T1011U, T1041, T1042E };

// What the "$sorok_száma" count adds to the field lines: 2508A + 4, 2558 + 7,
// M30 + 4, T1011U + 3, 25T1041 and 25T1042E + 5; 2508M + 4 + its "$d_lap" lines.
int sorokSzamaAllando(AnykNyomtatvany ny, int dLapSorok);

// One "$d_lap" line: "$d_lap" + k + "=" + page + "," + count.
struct DLapSor {
    int k;
    std::string lap;  // the page name (constant text)
    int darab;
};

struct ImportFejlec {
    AnykNyomtatvany nyomtatvany = AnykNyomtatvany::A2508;
    std::string nyAzon;              // the form id ("2508M", "25M30" ...)
    std::optional<int> dLapokSzama;  // absent for M30 and T1011U
    std::vector<DLapSor> dLapok;
    std::string info;  // code page 1250 bytes after "$info="
};

// The whole file: the header lines, then the field lines.
std::string importFajlBajtok(const ImportFejlec& fejlec, const MezoSorok& sorok);

// The 2508M header of an employee from the page counts of the builder: the
// "$d_lap" lines 06, then 08/09/11 (11 with the 09 count), 10, 12, each only
// when its count is positive, and "$d_lapok_száma" the number of them.
// nev: code page 1250 bytes of the employee's name.
ImportFejlec fejlec2508M(const std::string& nev, int dlap06, int dlap08, int dlap0911, int dlap10,
                         int dlap12);

// --- Names ----------------------------------------------------------------------

// The month's name without accents, in lower case ("januar" ... "december").
std::string honapSzo(int honap);
// A taxpayer name made into a file-name part: upper case, accents removed,
// only A-Z and 0-9 kept ("Példa Kft." gives "PELDAKFT").
std::string cegResz(std::string_view nev);
// The counter of a file name: four digits (1 gives "0001").
std::string szamlaloResz(int szamlalo);

// --- Placing a finished file -------------------------------------------------

// Copies the work file `mit` to `hova` (a side file renamed into place, so no
// half file stays; inside the run's KimenoFutas, placed at its end, and a
// failure of the run itself raised as KimenoFutasHiba) and reports it in
// Lista1: "Exportálva: " + filenev once it is placed, or
// "Nem tudtam létrehozni az " + hova + " file-t." when the target cannot be
// made, or "Nem tudtam olvasni a " + mit + " file-t." when the work file
// cannot be read. True when the file was placed or, inside a run, taken
// into the run.
// `akadaly`, when given, gets why the target refused the file (left as it
// is otherwise).
bool KiirasCelhelyre(ABEVeVezerlok& v, const std::string& mit, const std::string& hova,
                     const std::string& filenev, IOEredmeny* akadaly = nullptr);
// Why a name refused a file, for a closing message.
std::string nevAkadaly(IOEredmeny e);

// Writes a whole text file of the program (a work file, a list file) as a
// side file renamed into place; raises lbx::IOError when it cannot.
void szovegFajlIras(const std::string& utvonal, const std::string& bajtok);
// The same for a scratch file of the program folder that a run writes for
// each file it places (E2508M.TXT ...): a work file of the record layer, not
// synced on a local file system; inside a KimenoFutas kept by the run and
// written once at its end (KiirasCelhelyre copies the bytes kept).
void munkaFajlIras(const std::string& utvonal, const std::string& bajtok);

// The read folder EOlvUtv as the list files hold it (code page 1250 bytes);
// nullopt, after telling the operator, when it has a character they cannot hold.
std::optional<std::string> olvasoUtvonalBajtok(const ABEVeVezerlok& v);
// A line of the "hozzaadas_lista" file: the read folder and the file name
// with a "/" between them unless the folder ends in a separator. The folder
// stays as typed: another computer's drive letter or share is its own.
std::string olvasoFajl(const std::string& olvaso, const std::string& nev);

// The closing message of a run: "Az exportálás sikeresen lezajlott." when
// every file was placed, otherwise "Az exportálás hibával zárult, nem
// készült el: " + the names, separated by ", ". A run whose files lack the
// employer's name or tax number (foglalkoztatoNelkul) never says it
// succeeded: "Az exportálás lezajlott." or the failed names, then
// FOGLALKOZTATO_NELKUL_SOR.
std::string exportEredmenySor(const std::vector<std::string>& hianyzok,
                              bool foglalkoztatoNelkul = false);
// An export run with no line ticked in the list writes nothing and says so.
inline constexpr const char* NINCS_KIJELOLT_EXPORT =
    "Nincs kijelölt dolgozó, nem készült export. Jelölje ki a listában, kinek készüljön az "
    "export!";
// Whether any line of the list is ticked.
bool vanKijelolt(const ABEVeVezerlok& v);
inline constexpr const char* FOGLALKOZTATO_NELKUL_SOR =
    "A lapokon üresen maradt az adózó (foglalkoztató) neve vagy adószáma!\nPótolja a Beállítások "
    "-> Alapértelmezések beállítása -> ÁNYK (ABEVjava) beállítások pontban, majd exportáljon "
    "újra!";

}  // namespace lbx
