// The one mail that carries one payslip PDF to one employee: the text from
// the company's template berlap_email.txt with its placeholders, the notices
// of an encrypted attachment, the AES-256 ZIP archive with the password formed
// from the employee's data, and the three senders over SMTP.
//
// The senders read the employee from DRrek and SZABrek (address), the company
// from ZorqYrek, and the mail settings afresh from EMC2.DTA (settings that no
// key of this installation opens send nothing). The PDF and the archive lie
// in PDFKonyvtar and stay there.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lbx {

// The folder of the mailed PDFs and archives: data folder, company, year, "PDF".
extern std::string PDFKonyvtar;
std::string berlapPdfKonyvtar();

inline constexpr const char* BERLAP_EMAIL_FAJL = "berlap_email.txt";

// Writes berlap_email.txt of the company folder with the seven default lines
// when the file is missing. The check is the exclusive creation itself: a
// text another workstation saved meanwhile stays, and the name appears with
// the whole text or not at all (a side file of this process, synced and
// placed by the record layer; what a killed write left beside it goes first).
void BerlapEmailSzovegAlap();
// The template's lines: the file opened by the open-or-create protocol (the
// default is created when the file is missing; a file another copy holds
// locked is waited for as the protocol waits) and read whole under the
// shared lock of the file opened, also when another copy replaces or
// removes it meanwhile (the old text, whole).
// Throws IOError when the text cannot be read: no line of it is used then.
std::vector<std::string> berlapEmailSablon();
// The first occurrence of each placeholder of the line filled, in order:
// "*?DOLGOZO", "*?CEGNEV", "*?KONYVELOCEGNEV".
std::string berlapHelyettesites(std::string sor, const std::string& dolgozo,
                                const std::string& cegnev, const std::string& konyvelo);
// The lines that follow the template when the attachment is encrypted: an
// empty line, notice 1, an empty line, notice 2.
std::vector<std::string> berlapTitkositasiFigyelmeztetesek();

// The archive's password of the employee in DRrek: the mother's name without
// blanks, its first four characters, the month and the day of the date of
// birth, all in capitals.
std::string berlapZipJelszo();
// The PDF file name cut back to its last "." and followed by "zip".
std::string berlapZipNev(const std::string& pdfNev);

// Folder\ZipName (an older one deleted first) with Folder\PdfName as its only
// entry, AES-256 with the password's code page 1250 bytes. Ok when the
// archive was written; otherwise "HIBA! NEM VOLT CSOMAGOLHATÓ!". Done at the end.
void TitkositottZIPkeszites(const std::string& mappa, const std::string& pdfNev,
                            const std::string& zipNev, const std::string& jelszo, bool& Done,
                            bool& Ok);

// The provider test: the host in capitals contains the service's mail
// domain in capitals; an empty domain matches nothing.
bool levelSzolgaltatoHost(const std::string& host);

// The senders: Ok when the mail was handed to the server, Done at the end;
// Bizonytalan (when given) when the mail went out without the server's
// answer to it, so it may have arrived.
// EgyLapKuldese: host, port and connection of the settings (a connection
// choice other than 1 is STARTTLS). EgyLapKuldeseGmail: the service's
// submission host on 587 with STARTTLS. EgyLapKuldeseUJ: host and port of the
// settings with STARTTLS.
void EgyLapKuldese(const std::string& pdfNev, bool Zip, bool& Done, bool& Ok,
                   bool* Bizonytalan = nullptr);
void EgyLapKuldeseGmail(const std::string& pdfNev, bool Zip, bool& Done, bool& Ok,
                        bool* Bizonytalan = nullptr);
void EgyLapKuldeseUJ(const std::string& pdfNev, bool Zip, bool& Done, bool& Ok,
                     bool* Bizonytalan = nullptr);

// The three senders, and one of them with the folder of the PDF and its
// archive given: a send run hands the folder of its own, where no other
// workstation's run makes or removes a file (the senders above take
// PDFKonyvtar).
enum class BerlapKuldo { Normal, Szolgaltato, Uj };
void berlapLapKuldese(BerlapKuldo kuldo, const std::string& mappa, const std::string& pdfNev,
                      bool Zip, bool& Done, bool& Ok, bool* Bizonytalan = nullptr);

// Test and benchmark seam: called by the senders at the steps of a mail,
// with the file attached: before its archive is made (Csomagolas), when the
// attachment is ready and before the mail reads it (Kuldes), and after the
// sending, sent or not (Elkuldve). None by default.
enum class BerlapMailLepes { Csomagolas, Kuldes, Elkuldve };
using BerlapMailHorog = std::function<void(BerlapMailLepes lepes, const std::string& melleklet)>;
void setBerlapMailHorog(BerlapMailHorog horog);

inline constexpr const char* ZIP_HIBA = "HIBA! NEM VOLT CSOMAGOLHATÓ!";
inline constexpr const char* BERLAP_TARGY = "Bérszámfejtő lap - ";
// A sender whose mail text did not read sends nothing: this, followed by the
// I/O error, and the line of the run is marked as failed.
inline constexpr const char* BERLAP_SZOVEG_HIBA = "Levélszöveg hiba: ";

}  // namespace lbx
