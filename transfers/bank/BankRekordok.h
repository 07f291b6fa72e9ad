// The GIRO batch of the banks' terminal programs: the header (174 bytes),
// the item (249 bytes), the state item and the trailer (24 bytes), each a
// line ended by CR LF; the check of every item before anything is written;
// the feed bankexpf.txt read back into items; and the one writer of a batch:
// b_export.txt with its companions c<NN>.dat (the header alone) and t<NN>.dat
// (the items alone) in the output folder.
//
// Record texts are bytes, one a character, in the bank's character set
// (core/text/AtadasiMezo.h): printable ASCII and the Hungarian letters in code
// page 852 (or without accents), every other letter as its plain letter and
// any other character a blank; so no stored name can add a line or an end
// mark, nor reach the bank as another letter. The writer checks everything first, then builds
// the whole batch and writes its set under the exclusive lock of b_export.txt
// (the folder's batch lock): b_export.txt, then the markers t<NN>.dat and
// c<NN>.dat last, each written beside its name and renamed (c<NN>.dat
// linked) into place. A kill leaves the set whole or without its markers:
// b_export.txt old or new, never empty, a c<NN>.dat only with its t<NN>.dat
// whole; the next run writes its own t<NN>.dat over one left without its
// c<NN>.dat and removes the side files of this machine's dead runs.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lbx {

inline constexpr std::size_t BANK_FEJ_HOSSZ = 174;
inline constexpr std::size_t BANK_TETEL_HOSSZ = 249;
inline constexpr std::size_t BANK_ZARO_HOSSZ = 24;
inline constexpr char BANK_VEGJEL = 0x1A;  // end of file after the trailer

// What the header carries.
struct BankFej {
    std::string adosz;             // the company's tax number (first 8 characters used)
    std::string tazon;             // site identifier; only exactly 3 characters count
    std::string datum;             // creation date yyyy.mm.dd (the working date)
    std::string sorszam = "0001";  // batch number, 4 characters
    std::string szamla;            // debit account as the form shows it
    std::string kuldes;            // send date yyyy.mm.dd
    std::string cegnev;            // the company's name
};

// One transfer of the batch (texts UTF-8).
struct BankTetel {
    std::string nev;      // beneficiary
    std::string szamla;   // account as the feed gives it
    std::string osszeg;   // amount text as the feed gives it
    bool allami = false;  // a state item ("NAV " names, tax-number remittance)
};

// A whole batch: header data, value date and the options of the records.
struct BankKoteg {
    BankFej fej;
    std::string jovDatum;       // value date of the items, yyyy.mm.dd
    bool ekezetNelkul = false;  // names without accents instead of code page 852
    bool vegjel = true;         // 0x1A after the trailer (GIRO, Budapest Bank)
    std::vector<BankTetel> tetelek;
};

// "yyyymmdd" of a "yyyy.mm.dd" date (characters 1-4, 6-7, 9-10).
std::string bankDatum(std::string_view datum);
// A name as the records hold it: code page 852 Hungarian letters, or without
// accents; other letters plain, any other character a blank.
std::string BankNev(std::string_view nev, bool ekezetNelkul);
// The account field: "-" and trailing blanks removed; a HU IBAN with a valid
// check becomes its 24-digit domestic number.
std::string bankSzamlaMezo(std::string_view szamla);
// The amount field: the last 10 characters, "0" on the left to 10.
std::string bankOsszegMezo(std::string_view osszeg);
// The value of an amount text (0 for a text that is no number).
double bankOsszegErtek(std::string_view osszeg);

std::string BankFejRekord(const BankFej& fej, bool ekezetNelkul);
std::string BankTetelRekord(int sorszam, const BankKoteg& k, const BankTetel& t);
std::string BankZaroRekord(int db, double osszeg);

// The check digits of a domestic account of 16 or 24 digits: weights
// 9, 7, 3, 1 over the first block of 8 and over the rest.
bool giroSzamlaErvenyes(std::string_view szamjegyek);
// Why an account cannot be sent (empty when it can).
std::string bankSzamlaHiba(std::string_view szamla);
// Why an amount cannot be sent (empty when it can): a whole number above 0
// of at most 10 digits.
std::string bankOsszegHiba(std::string_view osszeg);
// Every fault of the batch, one line each: the debit account, the two dates
// and each refused item with its name, account and reason.
std::vector<std::string> BankHibak(const BankKoteg& k);
// The check before writing: true when the batch may go; otherwise one
// message lists every fault and false.
bool BankKotegEllenorzes(const BankKoteg& k);

inline constexpr const char* BANK_HIBAK_CIM =
    "A banki állomány nem készült el, a következő hibák miatt:";
inline constexpr const char* BANK_NINCS_SORSZAM = "Nincs szabad sorszám a c01–c99 fájlokhoz!";
inline constexpr const char* BANK_KONYVTAR_HIBA = "Nem tudom létrehozni a könyvtárt!";

// The transfer lines of the feed with their sections ("JARULEKOK",
// "TARTKOT", "LAKOSSAGI"): the markers "[JARULEKOK]" ... "[VEGE]" open a
// section; a line holding "[" is never an item; an empty line is passed
// over. A missing feed gives none.
struct BankFeedSor {
    std::string szakasz;
    BankTetel tetel;
};
std::vector<BankFeedSor> BankFeedOlvasas(const std::string& utvonal);

// c<NN>.dat's first free NN of 1-99 in the folder; 0 when every one exists.
int bankSzabadSorszam(const std::string& mappa);

struct BankIrasEredmeny {
    bool kesz = false;  // the batch was written
    int nn = 0;         // the number of the companion files
    int db = 0;         // items written
    double osszeg = 0;  // their sum
    std::string bExport;
};

// The whole run of a batch into `mappa` (a real folder path): the folder
// check ("Nem tudom létrehozni a könyvtárt!" and on), the check of every
// item (a refused batch writes nothing), the first free NN ("Nincs szabad
// sorszám..." and nothing written), then the header's batch number from
// `sorszam` when given (the day's serial, stepped and stored before anything
// of the batch is written), then the set. An I/O error is thrown after
// removing the t<NN>.dat this run wrote; no c<NN>.dat of the run is left.
BankIrasEredmeny BankKotegIras(const std::string& mappa, const BankKoteg& k,
                               const std::function<std::string()>& sorszam = {});

// A batch's records as its files hold them: the header (c<NN>.dat), the
// items (t<NN>.dat) and the whole batch (header, items, trailer, end mark:
// b_export.txt), with the count and the sum of the items.
struct BankKotegReszek {
    std::string fej, tetelek, egesz;
    int db = 0;
    double osszeg = 0;
};
BankKotegReszek bankKotegReszek(const BankKoteg& k);
// The bytes of the whole batch (bankKotegReszek(k).egesz).
std::string bankKotegBajtok(const BankKoteg& k);

// A text file written beside and renamed into place.
void bankFajlIras(const std::string& utvonal, std::string_view bajtok);

}  // namespace lbx
