// "Jövedelem és járulék tábla": for a range of months of the open year every
// legal relationship with its gross income, separately taxed income,
// deductions, net pay, the employer's payments, the employee's taxes and
// contributions and the days and amounts of sick leave and sick pay, with
// running totals at every page end. Narrowed to a workplace postal code and
// to one work number (amounts then taken in the month's share). Printed
// landscape; the same table goes to xlsmunka.txt (program folder \ company)
// and, when asked, through ExcelbeMentes into a workbook.
#pragma once

#include <string>

namespace lbx {

// What TJovJarForm holds.
struct JovJarErtekek {
    int CBkezdHo = 1;  // 0 "Válasszon hónapot!", 1-12
    int CBvegeHo = 1;
    std::string EIRSZ;       // workplace postal-code filter
    std::string Emunkaszam;  // work-number filter
    std::string EDatum;      // printed in the head
    std::string EUtvonal;    // folder of the workbook
    std::string Efilenev;    // file name of the workbook
};

inline constexpr const char* JOVJAR_FAJLNEV = "jovedelem_es_jarulek_tabla.xlsx";

// The remembered workbook folder: program folder \ company \ JVXLS_MENT_UTV.txt.
std::string JovJarUtvonalFajl();
// The dialog's values on every showing: the month before the working date's
// as both months (January stays January), no filters, the working date, the
// folder from JVXLS_MENT_UTV.txt (else data folder \ company) and the
// standard file name.
JovJarErtekek JovJarAlapertekek();
// The folder as typed, trimmed and without one trailing "\", remembered in
// JVXLS_MENT_UTV.txt (not remembered when the file cannot be written).
std::string JovJarUtvonalMentes(const std::string& utvonal);

// xlsmunka.txt of the open company.
std::string JovJarMunkaFajl();

// The table. munkaszam empty: no work-number filter (matched whole, blanks
// at both ends ignored). nyomtat: the preview; excelbe: the workbook at
// utvonal, asking before an existing file is replaced. Month 0 refused.
void JovedelemEsJarulekTabla(const JovJarErtekek& p, const std::string& munkaszam, bool nyomtat,
                             bool excelbe, const std::string& utvonal);

}  // namespace lbx

namespace lbx {

// "&Tallózás": the folder choice starts at utvonal when that is a folder,
// else at the program folder; a confirmed folder that exists is taken ("Nem
// létező útvonal!" otherwise). The result is remembered as
// JovJarUtvonalMentes remembers it. The current folder is never changed.
std::string JovJarTallozas(const std::string& utvonal);

}  // namespace lbx
