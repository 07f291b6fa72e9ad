// PDFs of the print file written on writer threads while the caller goes on
// with its next print file. A job is taken on the calling thread (the print
// file's bytes and the settings it is drawn with, by the job maker the forms
// layer installs) and drawn on a writer thread into a side file of this
// process and machine, created exclusively beside the name; the side files
// are placed under their names on the calling thread by the one placement
// (the earlier file of a name stays until the new one replaces it), in the
// order they were handed over, and each caller's callback runs there and
// then. The placed PDFs are made durable once, when the run ends (no sync
// of each PDF). What a killed run of this machine left beside the names goes
// at the first PDF handed over into the folder.
// What the operator is told (a failed PDF among it) comes in the order the
// one-after-the-other run would tell it: while a queue lives, anything asked
// or told through the Ui port waits for the PDFs handed over before it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lbx {

// A PDF of the print file as it was when the job was made: writes the whole
// PDF into the file named (any thread); true when written.
using PdfMunka = std::function<bool(const std::string& utvonal)>;
// Makes the job of the print file as it is now (calling thread). Installed by
// the forms layer with the PDF writer; none by default.
void setPdfMunkaKeszito(std::function<PdfMunka()> keszito);
// The job maker installed (to be put back after a while without one).
std::function<PdfMunka()> pdfMunkaKeszito();
// The job of the print file now; empty when no maker is installed.
PdfMunka PdfMunkaKeszites();

// Writer threads of a queue: the machine's cores, at most 8.
int pdfIroSzalak();

class PdfIrasSor {
  public:
    // `szalak` writer threads (0: pdfIroSzalak()).
    explicit PdfIrasSor(int szalak = 0);
    // Waits for the writers; a PDF made but not yet placed by vegig() (a run
    // left by an exception) is placed without its callback, and what was
    // placed and not yet made durable is made durable.
    ~PdfIrasSor();
    PdfIrasSor(const PdfIrasSor&) = delete;
    PdfIrasSor& operator=(const PdfIrasSor&) = delete;

    // The print file as it is now to become mappa/nev, tried up to
    // `kiserletek` times as PdfKeszitesJelentve tries it (a failure tells
    // the operator which file was not made); `kesz` gets whether it was made.
    // Without a job maker it is made here and now through KikuldesPDFbe.
    // `jelentett`: the file a PDF not made is told as (default mappa/nev),
    // for a run that draws into a folder of its own before placing.
    void atadas(const std::string& mappa, const std::string& nev, std::function<void(bool)> kesz,
                int kiserletek = 3, const std::string& jelentett = {});
    // Every PDF handed over made or failed, and its callback run.
    void vegig();
    // The end of the run: vegig(), then the PDFs placed made durable in one
    // pass (KimenoFajl.h's futasTartossaTetele, then one sync of each
    // folder); a PDF that may not have reached the disk is told as not made.
    void lezaras();

  private:
    struct Belso;
    std::unique_ptr<Belso> b_;
};

}  // namespace lbx
