// The run of one computation: the warnings of its start, the reset of the
// result, and the steps in their fixed order with the gates of sick pay and
// of the family contribution allowance.
#include <cstring>

#include "core/files/Figyeles.h"
#include "core/legal/Jogviszonyok.h"
#include "core/records/Berrekordok.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/TavolletiDij.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "platform/Ui.h"

namespace lbx {

const char* const EGYEDI_SZAMFEJTESEK[8] = {
    "Dolgozó bértáblája",        "Osztalék kifizetés",        "Prémium kifizetés",
    "Jutalom kifizetés",         "Ingatlan bérbeadás 10%-os", "Ingatlan bérbeadás tételes",
    "Osztalék előleg kifizetés", "KIVA alatti osztalék"};

namespace {

// The default record of a family whose reset works on its buffer only; the
// buffer is left as it was.
template <class T>
T nullazottRekord(T& puffer, void (*nullazas)()) {
    const T eredeti = puffer;
    puffer = T{};
    nullazas();
    const T r = puffer;
    puffer = eredeti;
    return r;
}

}  // namespace

SzamfejtesAllapot::SzamfejtesAllapot() : SzamfejtesAllapot(regiszterSzamfejtesUi()) {}

SzamfejtesAllapot::SzamfejtesAllapot(SzamfejtesUi& d)
    : dialogok(&d), tavolleti(&tavolletiDijSzamito()) {
    BJnullazas(BJ);
    JV = nullazottRekord(JVrek, JVnullazas);
    JVMnullazas(JVM);
    DR = nullazottRekord(DRrek, DRnullazas);
    HMInullazas(HMI);
    CONFIG = nullazottRekord(CONFIGrek, CONFIGnullazas);
}

int SzamfejtesAllapot::tappenzNapok() const { return HMI.szamlalo[hmiSzamlalo::tappenz]; }

SzamfejtesAllapot SzamfejtesAllapot::globalisbol(std::vector<JRtype> sorok, SzamfejtesUi& d) {
    SzamfejtesAllapot a(d);
    a.BJ = BJrek;
    a.JV = JVrek;
    a.JVM = JVMrek;
    a.DR = DRrek;
    a.HMI = HMIrek;
    a.CONFIG = CONFIGrek;
    a.sorok.reserve(sorok.size());
    for (const JRtype& jr : sorok) a.sorok.push_back({jr, true});
    return a;
}

void SzamfejtesAllapot::globalisba() const {
    BJrek = BJ;
    JVrek = JV;
    JVMrek = JVM;
    DRrek = DR;
    HMIrek = HMI;
    CONFIGrek = CONFIG;
}

bool TappenzSzamitando(const SzamfejtesAllapot& a) {
    const bool sajatTabla = a.urlap.RBnormal || (a.urlap.RBegyedi && a.urlap.CBbertabla == 0);
    return sajatTabla && a.BJ.tappenz == 0 && a.tappenzNapok() > 0 && a.CONFIG.kifizetohely != 0;
}

namespace {

template <class Fn, class... Args>
void lepesFuttatas(const Fn& f, SzamfejtesAllapot& a, Args... args) {
    if (f) f(a, args...);
}

void szamfejtesFigyelmeztetesek(const SzamfejtesAllapot& a) {
    if (a.JV.tavdij < 50 || a.JV.tavdij > 150) ui().message(TAVDIJ_FIGYELMEZTETES);
    if (a.JVM.vegzIgeny < 1 && (TarsasVallalkozo(a.JV.jelleg) || EgyeniVallalkozo(a.JV.jelleg)))
        ui().message(SZAKKEPZETTSEG_FIGYELMEZTETES);
}

// The result record from zero with the kind, the period and the keys.
void eredmenyNullazas(SzamfejtesAllapot& a) {
    const Integer modszer = a.BJ.modszer;
    BJnullazas(a.BJ);
    a.BJ.modszer = modszer;
    a.BJ.ervkezd.set(a.urlap.ervKezd.substr(0, 10));
    a.BJ.ervvege.set(a.urlap.ervVege.substr(0, 10));
    a.BJ.ssz = a.JV.ssz;
    a.BJ.jvssz = a.JV.jvssz;
    a.BJ.JVMssz = a.JVM.JVMssz;
}

void cafeteriaNullazas(BJtype& bj) {
    bj.BerenKivAlap = 0;
    bj.BerenKivSZJA = 0;
    bj.BerenKivSzocho = 0;
    bj.EgyesMeghatAlap = 0;
    bj.EgyesMeghatSZJA = 0;
    bj.EgyesMeghatSzocho = 0;
    bj.KIVAcB = 0;
    bj.KIVAcE = 0;
}

}  // namespace

void SzamfejtesFuttatas(SzamfejtesAllapot& a, const SzamfejtesLepesek& l) {
    // The steps read the stored files as they stand now (and what the run
    // writes itself): the watched ones are not looked at again on the way.
    const figyeles::Pillanatkep pillanatkep;
    a.futas = {};
    szamfejtesFigyelmeztetesek(a);
    lepesFuttatas(l.EvesMasolatokFrissitese, a);
    eredmenyNullazas(a);
    lepesFuttatas(l.BruttoJovedelemSzamitas, a, true);
    if (a.futas.munkaidoValtozott) {
        // Nothing is built on a working time that is no longer the stored
        // one; told once the step has given its locks back.
        a.futas.sor = -1;
        ui().message(SZAMFEJTES_HMI_VALTOZOTT);
        return;
    }
    cafeteriaNullazas(a.BJ);
    lepesFuttatas(l.EGPesNYPszamitas, a);
    if (TappenzSzamitando(a)) lepesFuttatas(l.TappenzSzamitas, a);
    lepesFuttatas(l.AdoalapSzamitas2022, a);
    lepesFuttatas(l.CafeteriaAlapSzamitas2022, a, true);
    lepesFuttatas(l.SZJAszamitas2023, a);
    lepesFuttatas(l.BruttobolVonandok, a);
    if (a.BJ.csalkedvjar_a > 0) lepesFuttatas(l.CsaladiJarKedv, a);
    lepesFuttatas(l.JogcimbolSzamol, a, false);
    lepesFuttatas(l.NettohozAdandok, a);
    lepesFuttatas(l.JogcimbolSzamol, a, false);
    lepesFuttatas(l.TartasiKotelezettseg, a);
    lepesFuttatas(l.NettobolVonandok, a);
    lepesFuttatas(l.JogcimbolSzamol, a, false);
    lepesFuttatas(l.UtanaFizetendok2023, a);
    lepesFuttatas(l.JogcimbolSzamol, a, true);
    lepesFuttatas(l.MunkafajlKiiras, a);
    a.futas.sor = -1;
    a.futas.lefutott = true;
}

}  // namespace lbx
