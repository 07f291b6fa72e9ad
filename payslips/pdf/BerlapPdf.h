// Payslips of a month as separate PDF files in a chosen folder: the folder
// remembered in PDFexpUtv.txt, the file names, and the two runs (one PDF per
// work data with all its computations, or one per computation).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "payslips/pdf/BerlapLista.h"

namespace lbx {

struct BerlapPdfParameterek {
    int honap = 0;  // 1-12
    int nyelv = 0;  // 0 Hungarian, 1 German, 2 English
    std::string TervUtalasNap;
};

// The remembered folder: the first line of PDFexpUtv.txt in the company's
// folder under the program folder, else the year folder's "PDF".
std::string UtvonalBeolvasas();
// The folder as typed: blanks at both ends and one trailing separator
// removed; written as the only line of PDFexpUtv.txt. The cleaned text.
std::string EUtvonalExit(const std::string& utvonal);

// KovcsJnos(0012-0001)2025_Marcius.pdf; with a serial ...Marcius-2.pdf.
std::string berlapPdfNev(const std::string& nev, int ssz, int jvssz, int honap,
                         std::optional<int> hanyadik);

// The runs; the number of PDFs made. A computation whose employee record is
// missing gets no payslip. The payslips are written one after the other and
// their PDFs drawn meanwhile on writer threads (PdfIrasSor); a positive
// pause setting (pdfvarakozik) is waited after each PDF, none at 0. The
// earlier PDF of a name is replaced only by placing the new one (a PDF that
// fails, or a run killed before it, leaves it), and the run's PDFs are made
// durable once at its end.
int PDFfeldolgozas(const std::string& mappa, std::vector<BerlapListaSor>& sorok,
                   const BerlapPdfParameterek& p, const BerlapFrissites& frissit = {});
int PDFFeldolgozasSzelektiven(const std::string& mappa, std::vector<BerlapListaSor>& sorok,
                              const BerlapPdfParameterek& p, const BerlapFrissites& frissit = {});

inline constexpr const char* PDF_VEGE = " db PDF készítése megtörtént.";
inline constexpr const char* PDF_UTVONAL_FAJL = "PDFexpUtv.txt";

}  // namespace lbx
