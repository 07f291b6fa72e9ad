// The company year of the report, certificate and transfer tests: the files
// of TorzsadatEv plus the month splits MSZH<mm>, the work numbers MSZAMOK,
// the deduction movements TARTKOTMOZG (company folder), the posting settings
// KONT<year>, the pay-item list JOGC<year>, CONFIG and NYCONF; record makers
// for them; and RiportTeszt, the fixture that opens the year 2025 of a
// fixed company with a fixed working date and reads the print file back.
//
// RiportEv::minta() is the standard year: employees 1-5 and a relationship
// without employee (9), of the kinds 0, 1, 7 and 48, one leaver:
//   1 Kiss Anna    kind 0   workplace 1111, cost centre "KK1"
//   2 Nagy Béla    kind 1   workplace 2000, no cost centre (the blank date)
//   3 Tóth Csaba   kind 7   workplace 1111, cost centre "KK3"
//   4 Szabó Dóra   kind 48  workplace 3000
//   5 Fekete Ede   kind 0   left on 2025.03.31
//   9 (no employee record) kind 0
// Every relationship is active, entered 2024.01.01, with one work data from
// then. Work numbers "A", "B", "C", "A12"; posting settings of 1101 (5410 /
// 4710, and 5411 / 4711 restricted to "B"), BANK (4710 / 3840) and 4101;
// pay items 1101 (forint), 4101 (15 %) and 1181. No month data: the tests add
// it with eredmeny() and sor().
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Config.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {

MHSZtype mszhRekord(Integer ssz, Integer jvssz, const std::string& munkaszam, Double arany);
MSZtype munkaszamRekord(const std::string& kod, const std::string& nev);
DBtype bankszamlaRekord(Integer ssz, float fixft, float szaz = 0,
                        const std::string& kezd = URES_DATUM, const std::string& vege = URES_DATUM);
TKMtype levonasRekord(Integer ssz, Integer jvssz, Integer ev, Integer honap, Double osszeg);
KONTtype kontRekord(const std::string& kod, const std::string& nev, const std::string& tar,
                    const std::string& kov, const std::string& figyMsz = "");
// A pay item of the company's list; egyseg 0 forint, 1 per cent.
JRtype jogcimRekord(const std::string& kod, const std::string& nev, Integer egyseg, Double erteke);

struct RiportEv : TorzsadatEv {
    std::map<int, std::vector<MHSZtype>> mszh;  // Y\MSZH<mm>.DTA
    std::vector<MSZtype> munkaszamok;           // Y\MSZAMOK.DTA
    std::vector<TKMtype> levonasok;             // C\TARTKOTMOZG.DTA
    std::vector<KONTtype> kont;                 // Y\KONT<year>.DTA
    std::vector<JRtype> jogcimek;               // Y\JOGC<year>.DTA
    std::optional<CONFIGtype> config;           // Y\CONFIG.DTA when set
    std::optional<NYCONFtype> nyconf;           // C\NYCONF.DTA when set

    static RiportEv minta();

    // A result of month `honap` (relationship 1, work data 1) paying
    // `brutto`; the reference stays valid until the next eredmeny().
    BJtype& eredmeny(int honap, Integer ssz, double brutto, Integer hanyadik = 1);
    // A pay-item row of month `honap` for the result (relationship 1).
    JRtype& sor(int honap, Integer ssz, const std::string& kod, double ertek, Integer hanyadik = 1);
    // A result paying 0 for every row of sor() that no result carries yet (a
    // row without one belongs to a storing that did not finish).
    void hordozoEredmenyek();
    // The print settings' lines per page and font sizes.
    void lapBeallitas(Integer sorok, Byte pica = 11, Byte elite = 9, Byte surit = 7);

    // Every month's BERJ, BERD, HMID and MSZH file (empty where none is set).
    void mindenHonap();
    // Into the data folder of the open company year (and its company folder).
    void iras() const;
    // The same into the program folder's read copies (P\C\Y and P\C).
    void masolatIras() const;

  private:
    void iras(const std::string& y, const std::string& c) const;
};

// The fixed company of the page headers.
FejlecCegadat riportCeg();

// The folders of a benchmark year under `gyoker`: data folder D, program
// folder P (D itself when `egyMappa`), company CEG1, year 2025, the year's
// folder and its read-copy folders made, the print file in the program folder.
void benchEvMappak(const std::string& gyoker, bool egyMappa = false);

class RiportTeszt : public AdatTeszt {
  protected:
    RiportEv ev = RiportEv::minta();

    // Company "CEG00001", year 2025, working date 2025.06.10, the standard
    // file names, the company of the headers, a quick open protocol.
    void SetUp() override;
    // ev written into the data folder (every month file made).
    void iras();
    // ev written into the data folder and as read copies, JOGVMUNKfile on
    // its copy: what a collection expects of its caller.
    void gyujtesElott();
    // The print file's bytes (CP1250).
    static std::string nyomtatas() { return readFile(NyomtatFile.path()); }
    // How often the preview was shown since SetUp.
    int elonezetek() const { return *elonezet_; }

  private:
    std::shared_ptr<int> elonezet_ = std::make_shared<int>(0);
};

// How many times `minta` occurs in `s`.
std::size_t elofordulas(const std::string& s, const std::string& minta);

}  // namespace lbx::test
