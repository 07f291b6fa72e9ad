// The base of a pay item by its calculation mode (JRtype::szamol).
#include "payroll/engine/JogcimAlap.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "core/legal/Jogcimek.h"
#include "core/records/JarulekAlap.h"
#include "core/text/SzamValasz.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

// Pay modes of the work data (JVMtype::bermod).
enum Bermod { HAVI = 0, ORADIJAS = 1, TELJ_BER = 2, MUNKAIDOKERET = 3, ORA_TELJ = 4 };

bool alapberSor(const JRtype& r) { return kodos(r, {"1101", "1201", "1202"}); }

// The value typed into an input box: normalised, then read; no number is 0.
double beirtErtek(const std::string& valasz) {
    try {
        return SzamErtek(SzamBeolvas(valasz));
    } catch (const ConversionError&) {
        return 0;
    }
}

double orakOsszege(const HMItype& h) {
    double s = 0;
    for (const HMIora& c : h.ora) s += c.ora;
    return s;
}

double hanyados(double szamlalo, double nevezo) { return nevezo == 0 ? 0 : szamlalo / nevezo; }

// Mode 3: a share of the value of the first row of the referred code.
double jogcimbol(const SzamfejtesAllapot& a, const JRtype& jr) {
    const std::string keresett = JobbraTolt(jr.ajogc.get(), 8);
    for (const MunkaSor& s : a.sorok) {
        if (JobbraTolt(s.jr.kod.get(), 8) != keresett) continue;
        if (s.jr.sz_ert == 0) return 0;
        double alap = Kerekit(2, s.jr.sz_ert * jr.ajszaz / 100);
        if (s.jr.ktsgtip == 3) alap -= s.jr.ktsg_ft;
        return alap;
    }
    return 0;
}

// Modes 8 and 24: the constant value, asked while it is 0.
double allandoErtek(JRtype& jr, bool munkanapokkal) {
    if (jr.erteke == 0) {
        const std::string kerdes =
            Levag(jr.nev.get() +
                  (munkanapokkal ? " számítás alapja (állandó érték, Ft)" : " számítás alapja"));
        std::optional<std::string> v =
            szamValasz("Érték bekérés " + Levag(jr.kod.get()) + " jogcím", kerdes, "");
        if (v) jr.erteke = beirtErtek(*v);
    }
    return jr.erteke;
}

// Modes 14 and 19: the daily absence fee, asked while it is 0.
double tavolletiDij(SzamfejtesAllapot& a) {
    if (a.BJ.tavoldij == 0) {
        const double javaslat = hanyados(a.BJ.brutto, a.HMI.munkanap);
        std::optional<std::string> v =
            szamValasz("Érték bekérés", "Napi távolléti díj", TizedesSzoveg(Kerekit(2, javaslat)));
        a.BJ.tavoldij = v ? beirtErtek(*v) : javaslat;
    }
    return a.BJ.tavoldij;
}

// Modes 15 to 17: the month's average earnings, obtained while they are 0.
double atlagkereset(SzamfejtesAllapot& a, int honap) {
    AtlagkeresetMegallapitas(a, honap);
    return a.BJ.atlagker;
}

const JRtype* elsoAlapberSor(const SzamfejtesAllapot& a) {
    for (const MunkaSor& s : a.sorok)
        if (alapberSor(s.jr)) return &s.jr;
    return nullptr;
}

// Mode 12: the hourly wage on a 174-hour month.
double oradij174(const SzamfejtesAllapot& a, int honap) {
    const double h = a.JVM.NapiOra;
    const int bermod = a.JVM.bermod;
    if (bermod == ORADIJAS || bermod == ORA_TELJ) {
        const JRtype* r = elsoAlapberSor(a);
        return r ? Kerekit(2, r->sz_alap) : 0;
    }
    double alap = 0;
    const double keret = (UnnepnapokSzama(honap, a.CONFIG) + a.HMI.munkanap) * h;
    for (const MunkaSor& s : a.sorok) {
        if (!alapberSor(s.jr)) continue;
        alap += bermod == MUNKAIDOKERET && s.jr.szkeres ? s.jr.erteke * keret : s.jr.erteke;
    }
    alap = h == 0 || h == 8 ? alap / 174 : (8 / h) * (alap / 174);
    return Kerekit(2, alap);
}

// Mode 13: the hourly wage from the month's hours (first base wage row).
double oradijHaviOrakbol(const SzamfejtesAllapot& a, int honap) {
    const JRtype* r = elsoAlapberSor(a);
    if (!r) return 0;
    const double h = a.JVM.NapiOra;
    switch (a.JVM.bermod) {
        case ORADIJAS:
        case ORA_TELJ:
            return Kerekit(2, r->sz_alap);
        case MUNKAIDOKERET:
            if (r->szkeres) return r->erteke;
            return Kerekit(
                2, hanyados(r->sz_alap, (UnnepnapokSzama(honap, a.CONFIG) + a.HMI.munkanap) * h));
        default: {
            const double oszto = a.HMI.munkanap * h;
            if (r->erteke == 0 || oszto == 0) return 0;
            if (FejlesztoiKornyezet())
                ui().message("Alap értéke:" + OsszegFormaz(12, 0, r->erteke) + " " +
                             " osztó:" + OsszegFormaz(12, 3, oszto));
            return Kerekit(2, r->erteke / oszto);
        }
    }
}

// Mode 23: the hourly wage in a working-time frame.
double keretOradij(const SzamfejtesAllapot& a) {
    if (a.JVM.bermod != MUNKAIDOKERET) return 0;
    const JRtype* r = elsoAlapberSor(a);
    if (!r) return 0;
    if (r->szkeres) return r->erteke;
    if (r->sz_alap == 0) return 0;
    const double oszto = a.JVM.mkido == 1 ? double(a.JVM.mkeret) : a.HMI.munkanap * a.JVM.NapiOra;
    return Kerekit(2, hanyados(r->sz_alap, oszto));
}

double szjaOsszeg(const BJtype& b) { return b.szjam + b.szjak - b.szjakem - b.szjakek; }

double alapModSzerint(SzamfejtesAllapot& a, JRtype& jr, int honap) {
    const BJtype& b = a.BJ;
    const double betegszabbol = jr.betsbol ? 0 : b.betegsz;
    const int naptari = a.HMI.szamlalo[hmiSzamlalo::naptari];
    switch (jr.szamol) {
        case 0:
            return b.brutto - betegszabbol;
        case 1:
            return b.brutto -
                   (b.TBjarUj + b.nyugdd + b.egbiztd - b.csalkedvjar_t + b.MNYP + szjaOsszeg(b) +
                    b.MEPJD) -
                   betegszabbol;
        case 2:
            return szjaOsszeg(b);
        case 3:
            return jogcimbol(a, jr);
        case 4:
            return b.SzocAlap;
        case 5:
        case 18:
            return b.adoalap;
        case 6:
            // The base of the separate pension contribution (childcare fees):
            // not the TB base, which carries its own contribution.
            return b.anyugdd;
        case 7:
            return jarulekAlap(b);
        case 8:
            return allandoErtek(jr, false);
        case 24:
            return allandoErtek(jr, true);
        case 9:
            return b.ledolgoz;
        case 10:
            return hanyados(b.ledolgoz, orakOsszege(a.HMI));
        case 11:
            return MaradekNetto(b);
        case 12:
            return oradij174(a, honap);
        case 13:
            return oradijHaviOrakbol(a, honap);
        case 14:
            return tavolletiDij(a);
        case 19:
            return Kerekit(2, hanyados(tavolletiDij(a), a.JVM.NapiOra));
        case 15:
            return atlagkereset(a, honap);
        case 16:
            return Kerekit(2, hanyados(atlagkereset(a, honap), naptari));
        case 17:
            return Kerekit(2, hanyados(atlagkereset(a, honap), naptari * a.JVM.NapiOra));
        case 20:
            return jr.erteke;
        case 21:
            return Kerekit(2, b.TBalapUj);
        case 22:
            return Kerekit(2, b.KIVAa);
        case 23:
            return keretOradij(a);
        default:
            return 0;
    }
}

// The average-earnings form reads the relationship, its work data and the
// month's working time from the shared buffers: they hold the computation's
// records while it is shown.
class AtlagkeresetPufferAtadas {
  public:
    explicit AtlagkeresetPufferAtadas(const SzamfejtesAllapot& a)
        : jv_(JVrek), jvm_(JVMrek), hmi_(HMIrek) {
        JVrek = a.JV;
        JVMrek = a.JVM;
        HMIrek = a.HMI;
    }
    AtlagkeresetPufferAtadas(const AtlagkeresetPufferAtadas&) = delete;
    AtlagkeresetPufferAtadas& operator=(const AtlagkeresetPufferAtadas&) = delete;
    ~AtlagkeresetPufferAtadas() {
        JVrek = jv_;
        JVMrek = jvm_;
        HMIrek = hmi_;
    }

  private:
    JVtype jv_;
    JVMtype jvm_;
    HMItype hmi_;
};

}  // namespace

void AtlagkeresetMegallapitas(SzamfejtesAllapot& a, int honap) {
    if (a.BJ.atlagker != 0) return;
    AtlagkeresetPufferAtadas atadas(a);
    const double napi = a.dialogok->AtlagKereset(honap, a.JV.ssz, a.JV.jvssz, a.JVM.JVMssz);
    a.BJ.atlagker = Kerekit(2, a.HMI.szamlalo[hmiSzamlalo::naptari] * napi);
}

double JogcimAlapSzamitas(SzamfejtesAllapot& a, JRtype& jr, int honap) {
    double alap = alapModSzerint(a, jr, honap);
    if (jr.tappbol && std::none_of(a.sorok.begin(), a.sorok.end(),
                                   [](const MunkaSor& s) { return kodos(s.jr, {"160"}); }))
        alap += a.BJ.tappenz;
    if (kodos(jr, {"20"})) alap = a.BJ.EKHOalap;
    return Kerekit(2, alap);
}

BetegszabBontas EmeltBetegszabBontas(const CONFIGtype& config, int felhasznalt, int napok) {
    const int korlat = std::max(0, config.bszemeltnap - felhasznalt);
    BetegszabBontas b;
    b.emelt = napok <= korlat ? napok : korlat;
    b.normal = napok - b.emelt;
    return b;
}

double MaradekNetto(const BJtype& bj) {
    return bj.brutto -
           (bj.TBjarUj + bj.nyugdd + bj.egbiztd - bj.csalkedvjar_t + bj.MNYP + bj.szjam + bj.szjak -
            bj.szjakem - bj.szjakek + bj.MEPJD + bj.egyeble) +
           bj.nettohoz;
}

}  // namespace lbx
