// The payslip: the language dispatcher, the frame of the Hungarian payslip
// (pay-item order, pre-scan, page head, page break, end) and the state that
// its sections share for one payslip.
//
// The caller loads BJrek, DRrek, JVrek, JVMrek and HMIrek, fills JRMUNKA.DTA
// and TKMID.DTA of the program folder and begins a print job; the payslip
// writes its lines into NyomtatFile and leaves HMIrek as it found it.
// JRMUNKA.DTA stays in the order the payslip gives it.
//
// Sections. The blocks after the working time (gross income, deductions and
// net pay, employer charges and closing texts) and the German and English
// payslips are entries of `berlapSzakaszok()`; each part installs its own
// block there and the frame calls them in their fixed order.
#pragma once

#include <functional>
#include <string>

#include "core/records/Munkaido.h"

namespace lbx {

// Sums of hours of the month scan and of the working-time frame period.
struct BerlapOrak {
    // This month.
    double betegOra = 0;        // kind 6
    double tappenzOra = 0;      // kinds 7 and 12 on a base working day
    double igazolatlanOra = 0;  // kind 14
    double fiznszabOra = 0;     // kind 3
    double fiztavOra = 0;       // kind 4
    double kiesoOra = 0;        // kinds above 12 on weekdays
    double nemalkOra = 0;       // kind 10 outside the relationship
    double fizUnnepOra = 0;     // kind 8
    double pihenoOra = 0;       // kind 9
    double alapUnnepOra = 0;    // base-calendar holidays
    double alapPihenoOra = 0;   // base-calendar rest days
    double teljesmunkaora = 0;  // frame hours with the holidays of the period
    // The frame period (this month and the months from mkkezd before it).
    double osszledolgozott = 0;
    double idoszakszabadora = 0;
    double idoszakbetegora = 0;
    double idoszaktappenzora = 0;
    double idoszakigazolatlanora = 0;
    double idoszakfiztavora = 0;
    double idoszaknemalkora = 0;
    double idoszakfiznszabora = 0;
    double idoszakkiesoora = 0;
    double ossznemalkora = 0;  // not-in-relationship hours of every scanned month
};

// The state of one payslip (one call of BerszamfejtoLapNormal). The sections
// read and extend it.
struct BerlapAllapot {
    int honap = 0;
    bool betekinto = false;
    std::string TervUtalasNap;

    std::string Margo = std::string(10, ' ');
    int Lapszam = 1;
    int Sorszam = 0;
    std::string NapiTavdijSzoveg;
    std::string TavdijErtek;  // the amount text of NapiTavdijSzoveg alone
    double AlapberErteke = 0;
    double LedolgozottOra = 0;
    double SzabadsagOra = 0;
    double KulonJogcimOsszeg = 0;
    std::string KulonJogcimLista;
    double KifizetettJogcimOsszeg = 0;
    double KulonSZJA = 0;
    int EvesSzabadsagNap = 0;
    int KivettSzabadsagNap = 0;
    double EvesSzabadsagOra = 0;
    double KivettSzabadsagOra = 0;
    int NemJogviszonyNap = 0;

    // The gross-income and deduction blocks.
    double UnnepiMunkaber = 0;  // pay for work on a public holiday within a 1101 row
    double NapiBer1141 = 0;     // one day's pay of a 1141 row worked on a holiday
    double Levonas2016 = 0;     // the 2016-2019 rows, deducted in the totals
    double Levonas214 = 0;      // the 214 rows
    double CafeteriaKifizetes = 0;
    double Kifizetendo = 0;
    double UtaltOsszeg = 0;
    double NettoKifizetendo = 0;
    std::string Elojel = " ";
    std::string ErtekSzoveg, ErtekSzoveg2;

    HMItype alapNaptar{};  // the company's default calendar of the month
    HMItype mentettHMI{};  // HMIrek as the payslip gives it back
    BerlapOrak orak;
};

// The blocks of the parts built beside the frame. An empty entry writes nothing.
struct BerlapSzakaszok {
    std::function<void(BerlapAllapot&)> egyszerusitett;  // simplified employment
    std::function<void(BerlapAllapot&)> brutto;          // gross income
    std::function<void(BerlapAllapot&)> levonasok;       // deductions, net pay, signatures
    std::function<void(BerlapAllapot&)> munkaltatoi;     // employer charges, closing texts
    std::function<void(int honap)> nemet;                // the German payslip
    std::function<void(int honap)> angol;                // the English payslip
};
BerlapSzakaszok& berlapSzakaszok();

// nyelv 1 Hungarian, 2 German, 3 English; any other value prints nothing.
// Work data of another relationship in JVMrek is first replaced by the one
// valid at the month's end. False when nothing was printed.
bool BerszamfejtoLap(int honap, int nyelv, bool betekinto, const std::string& TervUtalasNap);
// The Hungarian payslip. False (and nothing written) when the pay items could
// not be put in order; the operator has been told why.
bool BerszamfejtoLapNormal(int honap, bool betekinto, const std::string& TervUtalasNap);

// Orders JRMUNKA.DTA: every row whose code starts neither with "43" nor "44"
// in file order, then the "43" rows, then the "44" rows. The new order is
// built in rendezo.dta of the program folder and replaces the work file in
// one step (rows in order already leave the work file as it is); on an I/O
// error the work file stays as it was, the operator sees the error and the
// result is false.
bool JogcimekRendezese();

// EvesSzabadsag of JVrek for DRrek's employee, who is looked up in
// CSALSZAB.DTA (CSALSZABfile's name) by the employee index of the stored
// files (TaroltRekordok.h), not by reading the whole file for each payslip;
// loads SZABrek as EvesSzabadsag does.
double berlapEvesSzabadsag();

// Page capacity in elite lines: lines per page x normal / elite font size.
double BerlapKapacitas();
// The page test before a block of k lines: the page break when
// Sorszam + k exceeds the capacity. True when the page was broken.
bool BerlapLaptest(BerlapAllapot& a, int k);
// Ends the page and writes the page head on the next one.
void BerlapLapdobas(BerlapAllapot& a);
// The page head; Sorszam becomes the lines it counts.
void BerlapFejlec(BerlapAllapot& a);

// Texts of the frame.
inline constexpr const char* BERLAP_CIM = "Bérszámfejtő lap";
inline constexpr const char* BERLAP_CIM_BETEKINTO = "Bérszámfejtő lap (nem rögzített)";
inline constexpr const char* BERLAP_LAPVEGE = "(Vége az oldalnak. Folytatás a következőn";

}  // namespace lbx
