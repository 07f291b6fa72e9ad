/*
 * Turns the ticked lines of a payslip list into PDF files and keeps the target folder in a small
 * text file. Both public runs go through futtatas, which prepares the payslips in order, prints
 * each as a job and hands the ended job to a PdfIrasSor under a name from berlapPdfNev. The result
 * of each PDF comes back through a handler that counts it or marks its line as failed. The current
 * computation passes through the global BJrek, so payslips are prepared strictly one at a time.
 * UtvonalBeolvasas and EUtvonalExit read and write the same one-line file.
 */
#include "payslips/pdf/BerlapPdf.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/print/PdfIrasSor.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "payslips/frame/Berlap.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {
namespace berlap_pdf {

// Built anew on each call, because the program and company folders are globals.
std::string utvonalFajl() { return pathJoin({ProgramKonyvtar, CegKonyvtar, PDF_UTVONAL_FAJL}); }

// With egyben each ticked line is one print job, otherwise each of its computations is. A month
// outside 1-12 does no work but still reports 0 PDFs. The status texts are written into the
// caller's sorok, and frissit may be empty.
int futtatas(const std::string& mappa, std::vector<BerlapListaSor>& sorok,
             const BerlapPdfParameterek& p, const BerlapFrissites& frissit, bool egyben) {
    int db = 0;
    if (p.honap >= 1 && p.honap <= 12) {
        BerlapFuttatasAdatok a(p.honap);
        const BerlapPdfMappa regiek(mappa);
        // The payslips are written one after the other; their PDFs are drawn
        // meanwhile by writer threads.
        PdfIrasSor irok;
        const std::size_t hossz = egyben ? 95 : 94;
        auto allapot = [&](int i, const char* szoveg) {
            sorok[i].szoveg = berlapSorAllapot(sorok[i].szoveg, hossz, szoveg);
            if (frissit) frissit(i);
        };
        // The print job just ended as the PDF `nev`; the earlier file of the
        // name stays until the new one is placed (a PDF that fails leaves
        // it). The pause the operator set is made after it.
        auto pdf = [&](int i, const std::string& nev) {
            allapot(i, ALLAPOT_PDF);
            const std::string ut = pathJoin({mappa, nev});
            // The handler may run after pdf has returned, so i, nev and ut are copied. It refers
            // to db, allapot and regiek, which must stay alive until the queue is closed.
            irok.atadas(mappa, nev, [&db, &allapot, &regiek, i, nev, ut](bool kesz) {
                if (kesz) regiek.regiTorles(nev);
                // A PDF counts only if the writer reports success and the file is really found in
                // the folder.
                if (kesz && fileExists(findPath(ut)))
                    ++db;
                else
                    allapot(i, ALLAPOT_SIKERTELEN);
            });
            // The queue is emptied before the pause, so the wait starts after the PDF is finished
            // and not while it is still being drawn.
            if (CONFIGrek.pdfvarakozik > 0) {
                irok.vegig();
                berlapAlvas(CONFIGrek.pdfvarakozik);
            }
        };
        for (int i = 0; i < static_cast<int>(sorok.size()); ++i) {
            if (!sorok[i].jelolt) continue;
            allapot(i, ALLAPOT_ELOKESZITES);
            // The key is parsed from the line after the status text was put into it, so
            // berlapSorAllapot must leave the key part of the line as it was.
            const BerlapSorKulcs k = berlapSorKulcs(sorok[i].szoveg);
            if (egyben) NyomtatasKezdes();
            bool nyomtatva = false;
            for (const BJtype* szf : a.sorSzamfejtesei(k, egyben)) {
                const BJtype& bj = *szf;
                // The global record has to be set before the preparation and the page, which are
                // called without the computation as an argument.
                BJrek = bj;
                if (!egyben) NyomtatasKezdes();
                const bool dolgozo = a.Elokeszites();
                // The form counts languages from 0 and the page from 1, so German arrives as 1 and
                // is passed as 2. Without an employee record the page is not attempted.
                bool ez = dolgozo && BerszamfejtoLap(p.honap, p.nyelv + 1, false, p.TervUtalasNap);
                berlapTkmidUrites();
                nyomtatva = nyomtatva || ez;
                if (egyben) continue;
                // The job is ended even when nothing was printed, but only a printed payslip is
                // handed on as a PDF.
                NyomtatasVege();
                if (ez) pdf(i, berlapPdfNev(DolgozoNeve(), k.ssz, k.jvssz, p.honap, bj.hanyadik));
            }
            if (!egyben) continue;
            NyomtatasVege();
            // One printed computation is enough for the combined PDF; the name carries no serial,
            // as the file covers the whole line.
            if (nyomtatva) pdf(i, berlapPdfNev(DolgozoNeve(), k.ssz, k.jvssz, p.honap, {}));
        }
        // Must come before db is read, since the handlers count into it.
        irok.lezaras();
    }
    ui().message(std::to_string(db) + PDF_VEGE);
    return db;
}

}  // namespace berlap_pdf

std::string UtvonalBeolvasas() {
    std::string ut = pathJoin({adatEvKonyvtar(EvSzam), "PDF"});
    std::ifstream f(findPath(berlap_pdf::utvonalFajl()), std::ios::binary);
    std::string sor;
    if (f && std::getline(f, sor)) {
        // The file is opened as binary and its line ends in CR LF, so the CR is still there after
        // getline. A stored empty line gives an empty folder, not the default.
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        ut = toUtf8(sor);
    }
    return ut;
}

std::string EUtvonalExit(const std::string& utvonal) {
    std::string ut = Levag(utvonal);
    if (!ut.empty() && (ut.back() == '\\' || ut.back() == '/')) ut.pop_back();
    const std::string cel = berlap_pdf::utvonalFajl();
    std::error_code hiba;
    // An error here is not examined: if the folder cannot be used, the fopen below fails and
    // throws.
    std::filesystem::create_directories(folderOf(cel), hiba);
    std::FILE* f = std::fopen(cel.c_str(), "wb");
    if (!f) throw IOError(ioResultFromErrno(errno), cel);
    const std::string sor = fromUtf8(ut) + "\r\n";
    const bool irva = std::fwrite(sor.data(), 1, sor.size(), f) == sor.size();
    // fclose stands first so that the file is closed even after a short write; it can also report
    // a failure of buffered data that fwrite had accepted.
    if (std::fclose(f) != 0 || !irva) throw IOError(IOEredmeny::IrasiHiba, cel);
    return ut;
}

std::string berlapPdfNev(const std::string& nev, int ssz, int jvssz, int honap,
                         std::optional<int> hanyadik) {
    // A month outside 1-12 takes entry 0 of the month names, which keeps the index in range.
    std::string n = CsakBetuk(nev) + "(" + NullaTolt(std::to_string(ssz), 4) + "-" +
                    NullaTolt(std::to_string(jvssz), 4) + ")" + EvSzam + "_" +
                    EkezetTelenites(BERLAP_HONAPOK[honap >= 1 && honap <= 12 ? honap : 0]);
    // The serial keeps several computations of the same employee and month from sharing one file
    // name.
    if (hanyadik) n += "-" + std::to_string(*hanyadik);
    return n + ".pdf";
}

int PDFfeldolgozas(const std::string& mappa, std::vector<BerlapListaSor>& sorok,
                   const BerlapPdfParameterek& p, const BerlapFrissites& frissit) {
    return berlap_pdf::futtatas(mappa, sorok, p, frissit, true);
}

int PDFFeldolgozasSzelektiven(const std::string& mappa, std::vector<BerlapListaSor>& sorok,
                              const BerlapPdfParameterek& p, const BerlapFrissites& frissit) {
    return berlap_pdf::futtatas(mappa, sorok, p, frissit, false);
}

}  // namespace lbx
