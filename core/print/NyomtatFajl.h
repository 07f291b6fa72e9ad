// The print file: every report writes its fixed-pitch lines, with one-byte
// format markers, into nyomtat.txt in the program folder (code page 1250,
// lines ending in CR LF), and then shows the preview. Failures to create,
// write or close the file throw lbx::IOError.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace lbx {

// The text-file variable of the print file.
class NyomtatoFajl {
  public:
    NyomtatoFajl() = default;
    NyomtatoFajl(const NyomtatoFajl&) = delete;
    NyomtatoFajl& operator=(const NyomtatoFajl&) = delete;
    ~NyomtatoFajl();

    void assign(std::string path);
    // The assigned name, or nyomtat.txt in the program folder when none is.
    std::string path() const;

    void rewrite();                            // empty file, open for writing
    void write(std::string_view utf8);         // written in code page 1250
    void writeln(std::string_view utf8 = {});  // the text and CR LF
    void close();
    bool isOpen() const { return f_ != nullptr; }

  private:
    void put(const std::string& bytes);
    std::FILE* f_ = nullptr;
    std::string path_;
    std::string opened_;
};

extern lbx::NyomtatoFajl NyomtatFile;

// Marker texts (one character each); their values never change.
extern const std::string NyKiemelBe;  // 1 bold on
extern const std::string NyKiemelKi;  // 2 bold off
extern const std::string NySuritBe;   // 3 condensed on
extern const std::string NySuritKi;   // 4 condensed off
extern const std::string NyElite;     // 6 elite size
extern const std::string NyPica;      // 7 normal size
extern const std::string NySzelesBe;  // 8 double width on
extern const std::string NySzelesKi;  // 9 double width off
extern const std::string NyLapdobas;  // 12 page break

// The preview's landscape flag: a landscape report sets it before
// NyomtatasKezdes and clears it after the preview has closed.
extern bool NyomtElforgatas;

// Reads NYCONF.DTA of the company into NYCONFrek and rewrites the print file.
void NyomtatasKezdes();
// Closes the print file.
void NyomtatasVege();

// The preview, shown modally once a report is written. The forms layer
// installs it when the preview form is made; until then nothing is shown.
void NyomtMegmutatas();
void setNyomtMegmutato(std::function<void()> mutato);

// Renders the print file into the PDF file folder/name, synchronously; true
// when the file has been written. Installed by the forms layer like the
// preview; false while none is installed. A maker that tells why it failed
// leaves the operator's message in `uzenet` then.
bool KikuldesPDFbe(const std::string& mappa, const std::string& fajlnev,
                   std::string* uzenet = nullptr);
void setPdfKeszito(std::function<bool(const std::string& utvonal)> keszito);
void setPdfKeszitoUzenettel(
    std::function<bool(const std::string& utvonal, std::string* uzenet)> keszito);

// KikuldesPDFbe tried up to `kiserletek` times; when every try failed the
// operator is told which file could not be made, and why when the maker
// said so (a PDF placed whose folder could not be synced is told as such).
// For callers that make PDFs one after the other (payslips by e-mail, PDF
// export).
bool PdfKeszitesJelentve(const std::string& mappa, const std::string& fajlnev, int kiserletek = 3);

}  // namespace lbx
