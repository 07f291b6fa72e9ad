// The step itself (preparation, the row loop, the closing) and the small
// pieces its parts share: roundings, code tests, answers typed by the
// operator and the absence-fee operations.
#include "core/files/Globalis.h"
#include "core/legal/Jogcimek.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/text/SzamValasz.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "payroll/engine/TavolletiDij.h"
#include "payroll/gross/BruttoFutas.h"
#include "payroll/gross/BruttoJovedelem.h"
#include "platform/Alaphelyzet.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

// Does nothing, so the pointer below can hold a callable function even when no computation is
// installed.
void uresAtalanyadozo(SzamfejtesAllapot&, JRtype&, int) {}

// Must not be null: AtalanyadozoSzamitas calls it without a test, and the setter turns nullptr
// into the empty function.
AtalanyadozoSzamitasFn atalanyadozoFn = uresAtalanyadozo;

// The lambda drops whichever computation was installed and puts the empty one back.
const AlaphelyzetResz bruttoSegitoAlaphelyzet(Reteg::payroll, "atalanyadozo",
                                              [] { atalanyadozoFn = uresAtalanyadozo; });

}  // namespace

void AtalanyadozoSzamitas(SzamfejtesAllapot& a, JRtype& jr, int honap) {
    atalanyadozoFn(a, jr, honap);
}

void atalanyadozoSzamitasBeallitas(AtalanyadozoSzamitasFn fn) {
    atalanyadozoFn = fn ? fn : uresAtalanyadozo;
}

// The members take copies of the buffers in the initialiser list, before the body overwrites them.
// Guards may be nested: the inner one saves and restores what the outer one put in.
PufferekAllapotbol::PufferekAllapotbol(const SzamfejtesAllapot& a)
    : hmi_(HMIrek), jvm_(JVMrek), config_(CONFIGrek), jv_(JVrek) {
    HMIrek = a.HMI;
    JVMrek = a.JVM;
    CONFIGrek = a.CONFIG;
    JVrek = a.JV;
}

// Runs on return and on an exception alike. What a routine changed in the buffers meanwhile is
// dropped: it is not carried back to the state.
PufferekAllapotbol::~PufferekAllapotbol() {
    HMIrek = hmi_;
    JVMrek = jvm_;
    CONFIGrek = config_;
    JVrek = jv_;
}

double R0(double x) { return Kerekit(0, x); }
double R2(double x) { return Kerekit(2, x); }
// Follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5 gives 4.
double RE(double x) { return std::nearbyint(x); }

// 0 / 0 is a plain 0 and does not mark the row; with a nonzero x the amount would be lost, so the
// row loop sets the whole row to 0 and says so.
double BruttoFutas::oszt(double x, double d) {
    if (d == 0) {
        if (x != 0) nullaOszto = true;
        return 0;
    }
    return x / d;
}

double beirtSzam(const std::string& szoveg) { return SzorzoErtek(SzamBeolvas(szoveg)); }

std::optional<double> szamBekeres(const std::string& cim, const std::string& kerdes,
                                  const std::string& alap) {
    // Keeps a cancelled box apart from a typed 0: callers leave their field as it was on nullopt
    // but store a 0.
    std::optional<std::string> v = szamValasz(cim, kerdes, alap);
    if (!v) return std::nullopt;
    return beirtSzam(*v);
}

std::string osszegSzoveg(double x) { return OsszegFormazElvalaszto(0, U'\'', x); }

bool egyeni(const BruttoFutas& f) { return EgyeniVallalkozo(f.jelleg()); }
bool tarsas(const BruttoFutas& f) { return TarsasVallalkozo(f.jelleg()); }
bool atalanyos(const BruttoFutas& f) { return egyeni(f) && f.a.JV.atalanyadozo == 1; }
bool kozmunkaTeszt(const BruttoFutas& f) { return f.jelleg() == 54 || f.a.CONFIG.fizunmod == 251; }

// The result replaces the fee even when one was there. With jelzes false the run does not count as
// asked, so tavdijTavollethez can still open the dialog.
void tavdijDialog(BruttoFutas& f, bool jelzes) {
    f.a.BJ.tavoldij = f.a.tavolleti->Megerosites(f.a, f.honap);
    if (jelzes) f.tavdijKerdezve = true;
}

// Does not set tavdijKerdezve: a fee worked out from hours can still be put before the operator.
void tavdijOrakbol(BruttoFutas& f, double orak) {
    f.a.BJ.tavoldij = f.a.tavolleti->Orakbol(f.a, f.honap, orak);
}

void tavdijAlap(BruttoFutas& f) { f.a.BJ.tavoldij = f.a.tavolleti->Alap(f.a, f.honap); }

void tavdijHaHianyzik(BruttoFutas& f, double E, double orak) {
    if (f.a.BJ.tavoldij == 0 && E != 0 && f.munkanap() != 0) tavdijOrakbol(f, orak);
}

void tavdijTavollethez(BruttoFutas& f) {
    // Paid holidays count as days away here, so a month with nothing but a holiday opens the
    // dialog too, once in a run.
    const int tavollet = f.fizSzab() + f.fizTav() + f.unnep() + f.betegszab();
    if (tavollet != 0 && !f.tavdijKerdezve) tavdijDialog(f);
}

BetegszabBontas betegszabBontas(BruttoFutas& f) {
    BetegszabBontas b;
    // With bszemeltnap 0 there is no increased rate and all sick days of the month are normal
    // ones.
    if (f.a.CONFIG.bszemeltnap == 0) {
        b.normal = f.betegszab();
    } else {
        b = EmeltBetegszabBontas(f.a.CONFIG, f.korabbiBetegszab, f.betegszab());
    }
    // Shown on each call that finds increased days, so splitting twice for one row would show it
    // twice.
    if (b.emelt != 0)
        ui().message(
            "FIGYELEM!\r\rMivel be van állítva emelt összegű betegszabadság kifizetés, az adott "
            "hónapban " +
            std::to_string(b.emelt) +
            " napra ezzel fogok számolni!\r\rEllenőrizze a betegszabadság számítását!");
    return b;
}

void betegszabDijbol(BruttoFutas& f) {
    const BetegszabBontas b = betegszabBontas(f);
    BJtype& bj = f.a.BJ;
    bj.BSZemeltNap = static_cast<Byte>(b.emelt);
    // The increased part is kept by itself and is also inside betegsz: at a fee of 20000, 2 normal
    // days at 70 percent and 1 increased day at 100 give 28000 + 20000 = 48000. Adding both fields
    // to a row would count it twice.
    bj.BSZemeltOssz = R0(b.emelt * bj.tavoldij * f.a.CONFIG.bszemeltszaz / 100);
    bj.betegsz = R0(b.normal * bj.tavoldij * f.a.DR.betegszaz / 100) + bj.BSZemeltOssz;
}

void apaSzabadsag(BruttoFutas& f, JRtype& jr) {
    // 40 percent of the fee for each day: 2 days at 20000 give 16000. The field is overwritten but
    // sz_ert is increased, so a second call on the same row would pay it again. The fee has to be
    // final by now.
    f.a.BJ.ApaSzab = R0(f.apaNapok() * f.a.BJ.tavoldij * 40 / 100);
    jr.sz_ert += f.a.BJ.ApaSzab;
}

double szorzoKerdes(BruttoFutas& f, const JRtype& jr, const std::string& kerdes, double alap) {
    return f.a.dialogok->SzorzoKerdes(kodSzoveg(jr) + " " + nevSzoveg(jr), kerdes, alap);
}

namespace {

// A sick pay of the month's own sick-pay days, worked out from the average
// earnings: a month without a sick-pay day pays none, so the row is neither
// valued nor asked for. A fixed amount (a sick pay of an earlier month paid
// now) is valued as any row.
bool tappenzNapokNelkul(const BruttoFutas& f, const JRtype& jr) {
    const bool atlagbol = jr.szamol == 15 || jr.szamol == 16 || jr.szamol == 17;
    return atlagbol && TappenzJogcim(kodSzoveg(jr)) && f.a.tappenzNapok() == 0;
}

bool ertekelheto(const BruttoFutas& f, const MunkaSor& s) {
    const JRtype& jr = s.jr;
    // Rows that already have a value are left alone, so bruttoSorErtekeles starts from an sz_ert
    // of 0, which its branches that set no value rely on.
    if (!s.jelolt || !jr.noveli || jr.mibol != 0 || jr.sz_ert != 0) return false;
    if (kodos(jr, {"2201", "3201"})) return false;
    if (tappenzNapokNelkul(f, jr)) return false;
    // For a sole trader this row has just gone to AtalanyadozoSzamitas in sorElottiEllenorzesek;
    // valuing it here as well would overwrite that result.
    return !(kodos(jr, {"1202"}) && f.a.JV.atalanyadozo == 1);
}

// Checks of a row before the gate (loop steps 1 to 5).
void sorElottiEllenorzesek(BruttoFutas& f, MunkaSor& s) {
    JRtype& jr = s.jr;
    if (egyeni(f) && f.a.JV.atalanyadozo == 1 && s.jelolt && kodos(jr, {"1202"}))
        AtalanyadozoSzamitas(f.a, jr, f.honap);
    if (kodos(jr, {"126"}) &&
        (f.kieso() != 0 || f.betegszab() != 0 || f.a.tappenzNapok() != 0 || f.fnSzab() != 0))
        ui().message(
            "FIGYELEM! Az ágazati bérkompenzáció összegét ellenőrizze és szükség esetén javítsa, "
            "mivel volt nem figyelembe vehető nap (táppénz, betegszab. vagy egyéb kieső)!");
    // An amount still 0 after the box, whether cancelled or typed as 0, unchecks the row, and
    // ertekelheto then refuses it.
    if (kodos(jr, {"1707"}) && s.jelolt) {
        if (jr.erteke == 0) {
            if (auto v = szamBekeres("Internetes távmunka", "Havi összeg:", "0")) jr.erteke = *v;
        }
        if (jr.erteke == 0) {
            ui().message(
                "FIGYELEM! Nem állította be a bértáblban a 1707 Távmunka végzés költségtérítés "
                "összegét! \rÍgy nem lehet számfejteni. Menjen vissza a bértáblába és állítsa be!");
            s.jelolt = false;
        }
    }
    // The limit for the flat cost of 1707: a minimum wage of 300000 gives 30000.
    const double tizSzazalek = Minimalber(f.honap) * 10 / 100;
    // Above the limit a missing or larger cost becomes the limit, while a smaller one stays: with
    // a limit of 30000 an amount of 50000 and no cost gets a cost of 30000. Setting mibol to 0
    // lets the row through ertekelheto.
    if (kodos(jr, {"1707"}) && s.jelolt && jr.erteke > R0(tizSzazalek)) {
        jr.mibol = 0;
        if (jr.ktsg_ft == 0 || jr.ktsg_ft > tizSzazalek) jr.ktsg_ft = R0(tizSzazalek);
        jr.ktsg_alapokbol_is = 1;
        jr.Szocalap = jr.NYJalap = jr.EGBalap = jr.SZJAalp = 100;
    }
}

}  // namespace

void BruttoJovedelemSzamitas(SzamfejtesAllapot& a, bool) {
    BruttoFutas f(a, a.urlap.honap);
    bruttoElokeszites(f);
    for (std::size_t i = 0; i < a.sorok.size(); ++i) {
        f.sor = static_cast<int>(i);
        a.futas.sor = f.sor;
        MunkaSor& s = a.sorok[i];
        JRtype& jr = s.jr;
        // Kept because the 19521 check below may switch noveli on; it is put back if the row is
        // refused after all.
        const Boolean eredetiNoveli = jr.noveli;
        bool jelzes19521 = false;
        sorElottiEllenorzesek(f, s);
        if (kodos(jr, {"19521"}) && s.jelolt && !jr.noveli && jr.sz_ert == 0) {
            ui().message(
                "A 19521-es jogcímnek növelő hatásúnak és mínusz értékkel kell lennie! Javítsa a "
                "bértáblában!");
            // ertekelheto accepts only rows with noveli set, so this has to happen before the gate
            // for the row to be valued.
            jr.noveli = true;
            jelzes19521 = true;
        }
        if (ertekelheto(f, s)) {
            // Cleared for each row, otherwise a zero count met in one row would wipe out the value
            // of the next.
            f.nullaOszto = false;
            bruttoSorErtekeles(f, jr);
            // Leaves before bruttoSorZaras and bruttoZaras: this row is not finished, later rows
            // are not valued and no closing is made.
            if (a.futas.munkaidoValtozott) return;  // the run stops (SzamfejtesFuttatas)
            // oszt put 0 in place of one part, so the value may be a partial sum. It is cleared
            // before bruttoSorZaras, which then works with 0.
            if (f.nullaOszto) {
                jr.sz_ert = 0;
                ui().message(std::string(NULLA_OSZTO_UZENET_ELEJE) + kodSzoveg(jr) +
                             " jogcím értékét nem lehet kiszámolni, mert a hónap munkanapjainak "
                             "vagy a napi óráknak a száma 0. Az értéke 0 lett!");
            }
            bruttoSorZaras(f, jr);
        } else if (jelzes19521) {
            jr.noveli = eredetiNoveli;  // reaches the work file only with a valued row
        }
        // The gate refuses rows with a nonzero mibol, so a checked row of kind 7 takes its amount
        // here, rounded to whole forints and without bruttoSorZaras.
        if (s.jelolt && jr.noveli && jr.mibol == 7 && jr.sz_ert == 0) jr.sz_ert = R0(jr.erteke);
    }
    // No row is being valued during the closing.
    f.sor = -1;
    bruttoZaras(f);
}

}  // namespace lbx
