// The stored texts of the mail settings, EMC2.DTA of the company folder, and
// its side file EMC2JELSZO.DTA.
//
// Every key of this form is derived from the installation's LevelTitok, a
// secret no older form ever used, with HKDF-SHA256 under its own label and
// the record's salt (six random bytes in the record's gaps, drawn afresh by
// every save); so a workstation with the same LevelTitok reads the record
// from the data folder alone, and JelszoKulcs, which an older record gives
// back from its printed sender name, opens nothing of this form. The password
// is sealed with AES-256-GCM: the record's password field holds the 50-byte
// cipher text of the password padded with zero bytes (neither its length nor
// a former password's tail shows), `jelszoForma` is 1, and the nonce and tag
// lie in the side file, which keeps the pair of the previous save too (a
// save cut short between the two files still opens). The four other texts
// are scrambled, each with its own derived key, so a text known from a mail
// (the sender's name and address) opens neither the key nor another text.
// Both files are their owner's only (0600).
//
// Older records were stored under keys of JelszoKulcs: the texts scrambled
// with JelszoKodolas and the password scrambled too (`jelszoForma` 0) or
// sealed under an unsalted key; or every text under salted keys derived from
// JelszoKulcs. A sealed record's form is the key its password opens under
// (so an older build sharing the data folder finds this form closed and
// leaves it as it is). Such a record is read that way once and rewritten in
// this form: at the start of the program for every company of the data
// folder until none is left (the first start of this version, and every
// start after one that was cut short or found a file held), at the opening
// of its company, and at the restore of a package.
#pragma once

#include <cstddef>
#include <string>

namespace lbx {

struct SMTPtype;

inline constexpr const char* SMTP_JELSZO_FAJL = "EMC2JELSZO.DTA";
inline constexpr unsigned char SMTP_JELSZO_LEZART = 1;  // jelszoForma of a sealed password
inline constexpr std::size_t SMTP_JELSZO_PAR = 28;      // nonce and tag of one save
inline constexpr std::size_t SMTP_SO_BAJTOK = 6;        // the record's salt

// The five texts of the record, plain, in code page 1250.
struct SMTPszovegek {
    std::string host;
    std::string felhasznalo;
    std::string jelszo;
    std::string kuldoNev;
    std::string kuldoCim;
};

// How a record is stored.
enum class SMTPforma {
    Kodolt,       // jelszoForma 0: all five texts scrambled with JelszoKodolas
    RegiLezart,   // the texts scrambled with JelszoKodolas, the password sealed unsalted
    KulcsLezart,  // every text under salted keys derived from JelszoKulcs
    Lezart,       // this form
    Nyitatlan,    // a sealed password no pair of the side file opens (another key, a lost file)
};

// The plain texts of `rek`; `forma` gets its form. A sealed record whose
// password opens under no key is Nyitatlan and gives every text empty: the
// tag of the seal tells whether the key is the record's, and texts read
// under another key would only be noise.
SMTPszovegek SMTPszovegekOlvasas(const SMTPtype& rek, SMTPforma* forma = nullptr);
// Stores `sz` (each text cut to 50 bytes) into `rek` in this form under a new
// salt, and rewrites the side file with the new pair and the one that opens
// the record EMC2file holds. Call it under EMC2file's exclusive lock, before `rek` is written as
// record 0; both files are made the owner's only first.
void SMTPszovegekTarolas(SMTPtype& rek, const SMTPszovegek& sz);
// Rewrites record 0 of the open EMC2file in this form when it is stored in
// an older one (a sealed password only when it opens); true when it did.
// SMTPrek follows the stored record.
bool SMTPatalakitas();
// The same for the mail settings file at `utvonal` (a company's, or a copy a
// restore left in a year folder), its side file beside it; the pairs of
// `tovabbiOldalfajl` may open its password too. False when the file is
// missing, will not open or is in this form.
bool SMTPfajlAtalakitas(const std::string& utvonal, const std::string& tovabbiOldalfajl = {});
// Rewrites every mail settings file of the data folder's companies stored in
// an older form: EMC2.DTA of each company folder and of its year folders (a
// year's EMC2.DTA with the company's side file too). A file that cannot be
// opened or rewritten now (another copy holds it, a refused or failing file)
// is left as it is and counted. Every file found is made its owner's only.
struct SMTPtelepitesEredmeny {
    int atalakitva = 0;  // rewritten
    int maradt = 0;      // left for a later start
};
SMTPtelepitesEredmeny SMTPtelepitesAtalakitas(const std::string& adatMappa);
// The start's rewrite: SMTPtelepitesAtalakitas of the data folder unless the
// installation settings' LevelAtalakitva names it already (and LevelTitok was
// not made at this start). Once a pass leaves no file behind, LevelAtalakitva
// is set to the folder and the settings saved, so a start that is cut short
// or finds a file held leaves the whole pass to the next start. True when it
// looked at the folder.
bool SMTPinditasiAtalakitas(const std::string& adatMappa);
// Makes the file the owner's only (0600) when it is the process's own.
void sajatFajlJogok(const std::string& utvonal);
// Before a mail settings file is written whole in its place (a copy, a
// restore): an existing one is made the owner's only, a missing one is
// created empty as the owner's only, so no byte of it is ever another's.
void sajatFajlElokeszites(const std::string& utvonal);

}  // namespace lbx
