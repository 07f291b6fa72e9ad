// The per-relationship yearly cards written into a print job that their
// caller (the multi-relationship selector) begins and ends:
//
// - BerKartonNyomt: the yearly payroll card ("BÉRKARTON", landscape) of the
//   relationship in JVrek (employee in DRrek): the personal block with the
//   day table of the twelve months, the amount table (opening line NY, the
//   months, F, G and Ö) and the net wage with its side tables. Reads the
//   work data through JOGVMUNKfile as the caller left it, the program-folder
//   copies of HMID<mm>.DTA and DOLGNYP.DTA, the refreshed copy of
//   ADATLAP<year>.DTA and BERJ<mm>.DTA / BERD<mm>.DTA of the data folder
//   (a missing month file is created empty by its opener). Each month file is
//   read once per card, or once per series while a KartonSorozat is alive.
//   Leaves JVMrek holding the work data of December 31 and HMIrek the
//   relationship's December calendar.
// - SzabKartonNyomt: the leave card ("SZABADSÁGNYILVÁNTARTÁS", portrait) of
//   JVrek from DRrek, JVMrek, SZABrek (reloaded by EvesSzabadsag), the basic
//   settings CONFIGrek and the absence periods of KIESOMUNfile, which the
//   caller has just filled for the relationship; SzabKartonFejlec is its head.
//
// Every card begins with the standard page header and ends with NyPica and
// NyLapdobas, without a line end. No card shows a message.
#pragma once

#include <memory>
#include <string>

namespace lbx {

void BerKartonNyomt(const std::string& datuma);

void SzabKartonFejlec();
void SzabKartonNyomt();

// While one is alive (the innermost counts), the payroll cards of a run read
// every month file, the pension-fund file, the opening data sheet and the
// work data once, on first use, and keep them indexed by relationship: the
// caller makes it around its loop over the ticked relationships, once the
// read copies are fresh. The files must not change while it lives.
class KartonSorozat {
  public:
    KartonSorozat();
    ~KartonSorozat();
    KartonSorozat(const KartonSorozat&) = delete;
    KartonSorozat& operator=(const KartonSorozat&) = delete;

    struct Adatok;
    // The series under way, or nullptr.
    static KartonSorozat* aktualis();
    Adatok& adatok() { return *adatok_; }

  private:
    std::unique_ptr<Adatok> adatok_;
    KartonSorozat* elozo_;
};

}  // namespace lbx
