// The run state of one gross-income computation and the small pieces its
// parts share: the roundings, the day counts of the working-time record,
// the code tests, the absence-fee operations and the answers typed by the
// operator.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/legal/Jogcimek.h"
#include "core/records/Berrekordok.h"
#include "core/records/Munkaido.h"
#include "payroll/engine/JogcimAlap.h"
#include "payroll/engine/Szamfejtes.h"

namespace lbx {

// R0 / R2 (halves away from zero), RE (halves to even), TR (toward zero).
double R0(double x);
double R2(double x);
double RE(double x);
inline double TR(double x) { return std::trunc(x); }

struct BruttoFutas {
    BruttoFutas(SzamfejtesAllapot& allapot, int ho) : a(allapot), honap(ho) {}

    SzamfejtesAllapot& a;
    int honap;
    std::string honapSzoveg;  // "2025.03"

    int korabbiBetegszab = 0;
    int aktualisBetegszab = 0;
    double minTBalap = 0;
    HMItype alapNaptar{};
    // anya4: the mothers' exemption applies this month (a mother of four, or
    // of three from October 2025); anyak: which (4, 3 or 0).
    bool anya4 = false, szja25 = false, szja30 = false;
    int anyak = 0;
    double maradek25 = 0, maradek30 = 0;
    int unnepnapok = 0;
    double szabOrak = 0, unnepOrak = 0, fnSzabOrak = 0;
    bool tavdijKerdezve = false;
    bool keretMinimum = true;
    bool vallalkozoTerhek = false;
    double napiUnnepDij = 0;
    double keretEgyenleg = 0;

    // The row being valued, and whether a count it divides by was 0.
    int sor = -1;
    bool nullaOszto = false;

    // Day counts of the working-time record.
    int munkanap() const { return a.HMI.munkanap; }
    int szamlalo(int i) const { return a.HMI.szamlalo[i]; }
    int naptari() const { return szamlalo(hmiSzamlalo::naptari); }
    int ledolgozott() const { return szamlalo(hmiSzamlalo::ledolgozott); }
    int fizSzab() const { return szamlalo(hmiSzamlalo::fizSzabadsag); }
    int fnSzab() const { return szamlalo(hmiSzamlalo::fnSzabadsag); }
    int fizTav() const { return szamlalo(hmiSzamlalo::fizTavollet); }
    int fnTav() const { return szamlalo(hmiSzamlalo::fnTavollet); }
    int betegszab() const { return szamlalo(hmiSzamlalo::betegszab); }
    int unnep() const { return szamlalo(hmiSzamlalo::fizUnnep); }
    int piheno() const { return szamlalo(hmiSzamlalo::munkaszunet); }
    int kieso() const { return szamlalo(hmiSzamlalo::kieso); }
    int nemJogviszony() const { return szamlalo(hmiSzamlalo::nemJogviszony); }
    int apaNapok() const { return szamlalo(hmiSzamlalo::apaSzab); }
    double napiOra() const { return a.JVM.NapiOra; }
    int bermod() const { return a.JVM.bermod; }
    int jelleg() const { return a.JV.jelleg; }

    // x / d; 0 when d is 0, and the row is marked for the zero-count message.
    double oszt(double x, double d);
};

// The shared routines of the year read the working time, the work data,
// the settings and the relationship from the record buffers: for the life
// of this guard the buffers hold the state's records, then their own again.
class PufferekAllapotbol {
  public:
    explicit PufferekAllapotbol(const SzamfejtesAllapot& a);
    ~PufferekAllapotbol();
    PufferekAllapotbol(const PufferekAllapotbol&) = delete;
    PufferekAllapotbol& operator=(const PufferekAllapotbol&) = delete;

  private:
    HMItype hmi_;
    JVMtype jvm_;
    CONFIGtype config_;
    JVtype jv_;
};

// The number the operator typed (SzamBeolvas, then the number format); a
// text that is no number reads 0.
double beirtSzam(const std::string& szoveg);
// An input box whose answer is a number; nullopt on "Mégse".
std::optional<double> szamBekeres(const std::string& cim, const std::string& kerdes,
                                  const std::string& alap);
// Whole forints grouped with "'".
std::string osszegSzoveg(double x);

// The sole trader / company member tests on the relationship's kind.
bool egyeni(const BruttoFutas& f);
bool tarsas(const BruttoFutas& f);
// A flat-rate taxed sole trader.
bool atalanyos(const BruttoFutas& f);
// Kind 54, or the base setting that splits monthly pay as well.
bool kozmunkaTeszt(const BruttoFutas& f);

// The absence-fee operations; each puts the fee into BJ.tavoldij.
void tavdijDialog(BruttoFutas& f, bool jelzes = true);
void tavdijOrakbol(BruttoFutas& f, double orak);
void tavdijAlap(BruttoFutas& f);
// Silent fee of H hours when the fee is 0, E is not 0 and the month has workdays.
void tavdijHaHianyzik(BruttoFutas& f, double E, double orak);
// The dialog for absences not yet asked about.
void tavdijTavollethez(BruttoFutas& f);
// The sick-leave split with its message.
BetegszabBontas betegszabBontas(BruttoFutas& f);
// betegsz and the increased-rate fields from the fee.
void betegszabDijbol(BruttoFutas& f);
// Father's pay: sets ApaSzab and adds it to the row.
void apaSzabadsag(BruttoFutas& f, JRtype& jr);
// A multiplier dialog with the question label given.
double szorzoKerdes(BruttoFutas& f, const JRtype& jr, const std::string& kerdes, double alap);

// The parts of the step, in their order.
void bruttoElokeszites(BruttoFutas& f);
void bruttoSorErtekeles(BruttoFutas& f, JRtype& jr);   // by calculation mode
void naparanyosErtekeles(BruttoFutas& f, JRtype& jr);  // mode 0, by pay mode
void keretesErtekeles(BruttoFutas& f, JRtype& jr);     // mode 0 in a working-time frame
void bruttoSorZaras(BruttoFutas& f, JRtype& jr);       // caps, bases, sums
void bruttoZaras(BruttoFutas& f);                      // after the last row

// The texts that tests look for.
inline constexpr const char* NULLA_OSZTO_UZENET_ELEJE = "Figyelem! A(z) ";
inline constexpr const char* NEGATIV_ALAP_UZENET =
    "Súlyos hiba a beállításokban! Az adóalap negatív! Kérjen segítséget a Frogalmazótól.";

}  // namespace lbx
