// The earnings certificate ("Kereseti igazolás") of the relationship in JVrek
// (employee DRrek, work data JVMrek) and the other income certificate
// ("Jövedelem igazolás") for an outside purpose, with what both prepare: the
// previous year's folder and the month files of the previous and the open
// year with their read copies.
#pragma once

#include <array>
#include <string>

namespace lbx {

// Activation steps shared by both certificates: the previous year's folder
// is created (by path) when missing, "Nem tudtam az előző évi könyvtárt
// létrehozni!" when that fails; every HMID, BERD and BERJ month file of the
// previous and the open year is made sure of and its read copy refreshed.
void IgazolasEvElokeszites();

// --- Earnings certificate -------------------------------------------------

// One month of the table: entry 12 (index 11) is the reference month.
struct KerIgHonap {
    int ev = 0;
    int honap = 0;
    std::string nev;  // HonapNev
};
// The table built from the print date: the reference month is the month
// before the date's month, December of EvSzam when the date's year is later
// than EvSzam, December of the previous year for a January date.
std::array<KerIgHonap, 12> KerIgHonapTabla(const std::string& datum);
// The first entry (1-12) of the period of CBfajta's item (0-3).
int KerIgElsoBejegyzes(int fajta);
// The entry counts when the relationship had started by its month.
bool KerIgSzamit(const KerIgHonap& h);

struct KerIgBeallitasok {
    int CBfajta = 0;           // "Átlagkereset számítás fajtája"
    std::string Edit1 = "0";   // "Havi nettó keresete"
    bool CheckBox3 = false;    // "Van levonás"
    std::string Edit4;         // "Oka"
    std::string Edit2 = "0";   // "Összege"
    std::string MaskEdit1;     // "Meddig"
    bool CheckBox1 = false;    // "Közalkalmazott vagy köztisztviselő"
    bool CheckBox2 = true;     // "Cég nem áll csődeljárás alatt"
    bool CBegyedi = true;      // "Egyedi számfejtések figyelembevétele"
    bool CBreszletes = false;  // "Havi részletezéssel"
    bool CBoraszam = false;    // "Heti óraszám nyomtatása"
    bool CBegyeblevonasis = false;
    bool CB9299hozza = false;
    std::string EDatum;  // "Nyomtatás dátuma"
};

// The net earnings of a counted month (KeresetGyujtes with the options); a
// month of a year that has no folder counts 0 and nothing is made there.
double KerIgHaviKereset(const KerIgHonap& h, const KerIgBeallitasok& b);

// Edit3Exit: the average of the counted months of the period, halves to the
// even neighbour, as the text of Edit1. With no counted month "0" and the
// message "Az időszakban nincs figyelembe vehető hónap.".
std::string KerIgAtlag(const KerIgBeallitasok& b);

// FormActivate's files: IgazolasEvElokeszites, then the work data valid on
// December 31 of EvSzam into JVMrek.
void KerIgElokeszites();

// RendbenGombClick: the certificate as one portrait job and the preview
// titled "Kereseti igazolás".
void KerIg(const KerIgBeallitasok& b);

// --- Other income certificate -------------------------------------------

struct JovIgHonap {
    std::string ev;     // four digits
    std::string honap;  // two digits
    double brutto = 0;
    double szja = 0;
    double jarulek = 0;
    double nyugdij = 0;
    double mepj = 0;
    double netto() const { return brutto - szja - jarulek - nyugdij - mepj; }
};
// Entry 1 (index 0) the month before the date's month, then back eleven
// months; not clamped to the open year.
std::array<JovIgHonap, 12> JovIgHonapTabla(const std::string& datum);

struct JovIgBeallitasok {
    std::string CBfajta;    // the purpose, as chosen or typed
    bool CB9299is = false;  // 9299 rows add to the gross
    std::string EDatum;     // print date
    int CBidoszak = 0;      // 0 "Válasszon!", 1 month, 2: 3, 3: 6, 4: 12
};
// The number of months CBidoszak prints (0 for "Válasszon!").
int JovIgHonapokSzama(int CBidoszak);

// The twelve entries' figures from BERJ and BERD of each entry's year in the
// data folder; a year without its folder counts 0 and nothing is made there.
std::array<JovIgHonap, 12> JovIgGyujtes(const JovIgBeallitasok& b);

// JovedelemNyomtatas: collects the table and writes the income table, every
// line begun with `tabs`.
void JovedelemNyomtatas(const JovIgBeallitasok& b, const std::string& tabs);
// JovIgNyomt: the whole certificate as one portrait job and the preview.
void JovIgNyomt(const JovIgBeallitasok& b);
// RendbenGombClick: "Válassza ki a nyomtatandó időszakot!" without a period,
// "Válassza ki vagy írja be az igazolás célját!" without a purpose (nothing
// printed, false); otherwise JovIgNyomt.
bool JovIgRendben(const JovIgBeallitasok& b);

}  // namespace lbx
