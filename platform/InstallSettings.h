// Installation settings: one "key=value" text file in the program folder
// (TELEPITES.TXT), read at start-up. Secrets kept here are never logged or
// shown: the master password only as a salted hash, the secret of the stored
// mail settings, the key their older forms were read with and the secret of
// the day codes as random texts made at the first start. Workstations that
// share a data folder share this file's LevelTitok and JelszoKulcs, or they
// cannot read each other's mail settings.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace lbx {

namespace setting {
inline constexpr const char* KonyveloCegNev = "KonyveloCegNev";
inline constexpr const char* KonyveloCegCim = "KonyveloCegCim";
inline constexpr const char* MesterJelszo = "MesterJelszo";  // salted hash; empty = off
inline constexpr const char* UgyfelKod = "UgyfelKod";
inline constexpr const char* FejlesztoiKornyezet = "FejlesztoiKornyezet";  // 1 = on
inline constexpr const char* JelszoKulcs = "JelszoKulcs";  // 49 printable characters
inline constexpr const char* KodTitok = "KodTitok";        // secret of the day codes
inline constexpr const char* LevelTitok = "LevelTitok";    // secret of the mail settings
// The data folder whose mail settings files are all in the form of
// LevelTitok (set by the start once none is left in an older form).
inline constexpr const char* LevelAtalakitva = "LevelAtalakitva";
inline constexpr const char* EgyediXLSugyfelKodok = "EgyediXLSugyfelKodok";    // comma list
inline constexpr const char* Egyedi2508UgyfelKodok = "Egyedi2508UgyfelKodok";  // comma list
// The Excel export form's customer codes (comma lists): those that list the
// customer-specific entries, the one that runs the teacher payroll workbook
// and those that run the customer workbooks.
inline constexpr const char* XLSegyediListaUgyfelKodok = "XLSegyediListaUgyfelKodok";
inline constexpr const char* TanariXLSugyfelKodok = "TanariXLSugyfelKodok";
inline constexpr const char* UgyfelMunkafuzetUgyfelKodok = "UgyfelMunkafuzetUgyfelKodok";
// The teacher payroll workbook's heading of the outside identifier (C3) and
// the text of its total row.
inline constexpr const char* TanariAzonositoFejlec = "TanariAzonositoFejlec";
inline constexpr const char* TanariOsszesenSzoveg = "TanariOsszesenSzoveg";
// The distributor's contact texts of the information windows, and the
// address of its online help page (http or https only).
inline constexpr const char* ForgalmazoNev = "ForgalmazoNev";
inline constexpr const char* ForgalmazoTelefon = "ForgalmazoTelefon";
inline constexpr const char* ForgalmazoEmail = "ForgalmazoEmail";
inline constexpr const char* OnlineSegitsegCim = "OnlineSegitsegCim";
// Base addresses (http:// or https://) of the three update servers; the
// version list and the file list are fetched from there.
inline constexpr const char* FrissitoSzerver1 = "FrissitoSzerver1";
inline constexpr const char* FrissitoSzerver2 = "FrissitoSzerver2";
inline constexpr const char* FrissitoSzerver3 = "FrissitoSzerver3";
// The maker's Ed25519 public key (64 hex digits) that signs the update's file
// list; without it no listed file is taken.
inline constexpr const char* FrissitoKulcs = "FrissitoKulcs";
// A file of certificates (PEM) trusted besides the system's by the program's
// TLS connections (update server, mail); empty: the system's only.
inline constexpr const char* TovabbiCAfajl = "TovabbiCAfajl";
// Comma lists of the customer codes with the customer-specific payslip export
// and with the working-date prompt at start-up.
inline constexpr const char* EgyediPDFugyfelKodok = "EgyediPDFugyfelKodok";
inline constexpr const char* DatumBekeresUgyfelKodok = "DatumBekeresUgyfelKodok";
inline constexpr const char* KezikonyvCim = "KezikonyvCim";  // web address of the manual (PDF)
// Customer codes whose payslips pay the 1803/1804 items with the wage (comma list).
inline constexpr const char* Kulszolg1803UgyfelKodok = "Kulszolg1803UgyfelKodok";
// Customer codes (comma list) whose payroll register leaves out the 122041 /
// 122043 items and the KIVA lowering by the 1254 / 1401 items.
inline constexpr const char* BerjegyzekS122NelkulUgyfelKodok = "BerjegyzekS122NelkulUgyfelKodok";
// Customer codes (comma list) whose bank batch sends the tax and contribution
// transfers as state items.
inline constexpr const char* NAVtetelUgyfelKodok = "NAVtetelUgyfelKodok";
// The two printer ports of raw printing: a device path or a print queue name.
inline constexpr const char* LPT1 = "LPT1";
inline constexpr const char* LPT2 = "LPT2";
// 1 = the usage log writes no entries and its browser lists every company's
// entries; off by default.
inline constexpr const char* NaploKikapcsolva = "NaploKikapcsolva";
// The operator number that may change a day outside the relationship by a
// click in the monthly working time (default 21); and the customer codes
// (comma list) whose storing of that month asks for the total of lost days.
inline constexpr const char* NemJogviszonyNapKezelo = "NemJogviszonyNapKezelo";
inline constexpr const char* KiesoNapBekeresUgyfelKodok = "KiesoNapBekeresUgyfelKodok";
// Customer codes (comma lists) whose absence fee is the combined hourly and
// performance one: always, or only for a company folder beginning "DERVAN".
inline constexpr const char* KombinaltTavolletiUgyfelKodok = "KombinaltTavolletiUgyfelKodok";
inline constexpr const char* KombinaltTavolletiMappaUgyfelKodok =
    "KombinaltTavolletiMappaUgyfelKodok";
// The support service's mailbox (SMTP host, user, password: never logged or
// shown) and the address and display name its help requests go to.
inline constexpr const char* TamogatasSmtpHost = "TamogatasSmtpHost";
inline constexpr const char* TamogatasSmtpFelhasznalo = "TamogatasSmtpFelhasznalo";
inline constexpr const char* TamogatasSmtpJelszo = "TamogatasSmtpJelszo";
inline constexpr const char* TamogatasCim = "TamogatasCim";
inline constexpr const char* TamogatasNev = "TamogatasNev";
// The payslip's notice of unjustified absences: the customer codes (comma
// list) and the company tax number that receive it, and its text (lines
// separated by "|"; "*?EVSZAM" the year, "*?NAPOK" the day count). An empty
// text gives the notice's standard lines.
inline constexpr const char* IgazolatlanErtesitoUgyfelKodok = "IgazolatlanErtesitoUgyfelKodok";
inline constexpr const char* IgazolatlanErtesitoAdoszam = "IgazolatlanErtesitoAdoszam";
inline constexpr const char* IgazolatlanErtesitoSzoveg = "IgazolatlanErtesitoSzoveg";
// Customer codes (comma list) whose modified simplified-employment payments
// are stamped with the year's last digit and ".00.0000" as their version.
inline constexpr const char* EgyszPRverUgyfelKodok = "EgyszPRverUgyfelKodok";
// Customer codes (comma list) whose stored computations are stamped with the
// year's last two digits and ".00.0000" as their version.
inline constexpr const char* PRverUgyfelKodok = "PRverUgyfelKodok";
// The payslip mail: the mail domain of the web mail service whose hosts get
// its own submission host (an empty domain matches no host), that host, the
// download address and the place on that site of a program that opens
// encrypted ZIP files (the mail's notice). The mail servers' extra trusted
// certificates: TovabbiCAfajl.
inline constexpr const char* LevelSzolgaltatoDomain = "LevelSzolgaltatoDomain";
inline constexpr const char* LevelSzolgaltatoHost = "LevelSzolgaltatoHost";
inline constexpr const char* ZipProgramCim = "ZipProgramCim";
inline constexpr const char* ZipProgramHely = "ZipProgramHely";
}  // namespace setting

// When load writes the secrets it made: at once, or only at
// writeMadeSecrets() (a start that writes nothing before someone logs in).
enum class SecretsWrite { now, later };

class InstallSettings {
  public:
    // Reads the file. A missing file gives the defaults; the secrets that are
    // missing are made and the file written back (readable by its owner
    // only), at once or, with SecretsWrite::later, by writeMadeSecrets().
    // False, with the reason in error(), when the file exists but
    // cannot be read or holds a setting that is not sound (a byte-order
    // mark, blanks around a key, an UgyfelKod that is no Integer from 0, a
    // JelszoKulcs of another length, an empty KodTitok or LevelTitok): the file is then
    // left exactly as it is, and the caller stops the start-up.
    bool load(const std::string& file, SecretsWrite when = SecretsWrite::now);
    // Writes the file when the last load made secrets it has not written
    // yet; false, with the reason in error(), when it cannot be written.
    bool writeMadeSecrets();
    // Rewrites the file through a synced side file renamed over it; the file
    // is readable and writable by its owner only (0600). Every line the file
    // held that is no setting (comments, blank lines) stays as it was and
    // where it was; each setting's line gets its value, and settings the file
    // lacked follow at its end.
    bool save() const;
    // Forgets everything and the file (tests start from here).
    void reset();
    const std::string& error() const { return error_; }

    std::string get(const std::string& key, const std::string& fallback = "") const;
    // The value as an Integer; the fallback when it is empty or no Integer.
    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key) const { return getInt(key, 0) != 0; }
    void set(const std::string& key, const std::string& value);
    const std::string& file() const { return file_; }
    // Reads the file again for one setting that another program may have
    // changed meanwhile (the master password of `--mesterjelszo`): the value
    // the file holds now (empty when it holds none) replaces the one read at
    // start-up. False, the value kept, without a file or when it cannot be
    // read.
    bool reload(const std::string& key);

    // Makes JelszoKulcs, KodTitok and LevelTitok when missing; true when it
    // added one.
    bool ensureSecrets();
    // True when the last load made the secret `key` (its first start).
    bool madeAtLoad(const std::string& key) const { return made_.count(key) != 0; }

  private:
    std::map<std::string, std::string> values_;
    std::set<std::string> made_;      // the secrets the last load made
    bool unwritten_ = false;          // ... and the file does not hold them yet
    std::vector<std::string> lines_;  // the file's lines as read, without "\n"
    std::string file_;
    std::string error_;
};

InstallSettings& installSettings();

}  // namespace lbx
