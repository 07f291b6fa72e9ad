// The computation form's decisions (see NormSZ.h).
#include "payroll/engine/NormSZ.h"

#include "core/people/Nevek.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/BJosszesito.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

const char* const NORMSZ_NINCS_ADAT = "N.A.";
constexpr int NORMSZ_APA_KIEG = 5;

bool taroltSzamfejtes(const NormSZ& f) { return f.allapot.BJ.hanyadik != 0; }

bool taroltNormal(const NormSZ& f) {
    return f.allapot.BJ.hanyadik != 0 && f.allapot.BJ.modszer == 0;
}

// "Számfejtés" is never enabled for an employee that was not found: the
// run would compute with no employee's data.
void szamfejtesEngedes(NormSZ& f, bool engedve) {
    f.v.SzamfejtesGomb = engedve && f.allapot.DR.ssz != 0 && f.allapot.DR.ssz == f.allapot.JV.ssz;
}

std::string sorszamSzoveg(const BJtype& bj) {
    return bj.hanyadik == 0 ? std::string("ÚJ") : std::to_string(bj.hanyadik);
}

std::string honapCim(const NormSZ& f) {
    const SzamfejtesAllapot& a = f.allapot;
    return "(" + std::to_string(a.BJ.ssz) + ") " + DolgozoNeve(a.DR) + " " +
           std::to_string(a.urlap.honap) + ". hónap / " + sorszamSzoveg(a.BJ);
}

void megosztasBeallitas(NormSZ& f) {
    const SzamfejtesAllapot& a = f.allapot;
    if (!a.CONFIG.kombi || a.JV.tobbesJV != 1) {
        f.v.megosztasEngedve = false;
        const bool kiva = f.forras.kivaHonap && f.forras.kivaHonap(a.urlap.honap);
        ESzocSzazExit(f, kiva ? "0" : "100");
        return;
    }
    f.v.megosztasEngedve = true;
    const double osszes = a.BJ.SzocAlap + a.BJ.KIVAa;
    const std::string szoc = a.BJ.hanyadik != 0 && osszes != 0
                                 ? TizedesSzoveg(Kerekit(0, 100 * a.BJ.SzocAlap / osszes))
                                 : std::string("100");
    ESzocSzazExit(f, szoc);
}

void dolgozoKereses(NormSZ& f) {
    SzamfejtesAllapot& a = f.allapot;
    if (f.forras.dolgozok)
        for (const DRtype& dr : f.forras.dolgozok())
            if (dr.ssz == a.JV.ssz) {
                a.DR = dr;
                NormSZcimFrissites(f);
                return;
            }
    // An employee left from an earlier opening must not be computed with.
    a.DR = SzamfejtesAllapot(*a.dialogok).DR;
    ui().message(DOLGOZO_NINCS);
}

void napokKijelzese(NormSZ& f) {
    const HMItype& h = f.allapot.HMI;
    const auto& s = h.szamlalo;
    namespace k = hmiSzamlalo;
    const int ertekek[11] = {s[k::naptari],
                             h.munkanap,
                             s[k::munkaszunet],
                             s[k::ledolgozott],
                             s[k::fizSzabadsag],
                             s[k::apaSzab],
                             s[k::fnSzabadsag],
                             s[k::betegszab],
                             s[k::tappenz],
                             s[k::fizUnnep],
                             s[k::kieso] - s[k::tappenz] - s[k::fnSzabadsag]};
    for (int i = 0; i < 11; ++i) f.v.napok[i] = std::to_string(ertekek[i]);
}

}  // namespace

std::string HMIformCim(const NormSZ& f) { return "Havi munkaidő adatok " + honapCim(f); }

void NormSZcimFrissites(NormSZ& f) { f.v.cim = "Számfejtés - " + honapCim(f); }

std::vector<std::string> NormSZosszegek(const NormSZ& f) {
    BJtype bj = f.v.osszegekLatszanak ? f.allapot.BJ : BJtype{};
    return BJrekKiiras(bj, f.allapot.urlap.honap);
}

void NormSZnyitas(NormSZ& f) {
    megosztasBeallitas(f);
    f.v.IdoLabel = false;
    dolgozoKereses(f);
    f.allapot.urlap.RBnormal = true;
    f.allapot.urlap.RBegyedi = false;
    BJrekKiiras(f.allapot.BJ, f.allapot.urlap.honap);
    f.allapot.urlap.ervKezd = f.allapot.BJ.ervkezd.get();
    f.allapot.urlap.ervVege = f.allapot.BJ.ervvege.get();
    f.v.SzamfejtesGomb = f.v.UjraGomb = f.v.NyomtatGomb = f.v.RogzitesGomb = false;
    f.allapot.futas = {};
    const bool tarolt = taroltSzamfejtes(f);
    f.v.RBnormalEngedve = f.v.RBegyediEngedve = !tarolt;
    RBnormalClick(f);
    if (tarolt) f.v.NyomtatGomb = !f.v.SzamfejtesGomb;
}

void RBnormalClick(NormSZ& f) {
    SzamfejtesAllapot& a = f.allapot;
    bool vanNormal = false;
    if (f.forras.berj)
        for (const BJtype& bj : f.forras.berj(a.urlap.honap))
            if (bj.ssz == a.JV.ssz && bj.jvssz == a.JV.jvssz && bj.JVMssz == a.JVM.JVMssz &&
                bj.modszer == 0)
                vanNormal = true;
    if (vanNormal) {
        if (!taroltNormal(f)) {
            a.urlap.RBnormal = false;
            a.urlap.RBegyedi = true;
        }
        f.v.RBnormalEngedve = false;
    }
    f.v.HMIadatokGomb = a.urlap.RBnormal || taroltNormal(f);
    a.sorok.clear();
    if (taroltSzamfejtes(f)) {
        f.v.CBbertablaElemek = {"Tárolt adatok"};
        HMIbetoltes(f);
    } else if (a.urlap.RBnormal) {
        HMIbetoltes(f);
        f.v.IdoLabel = false;
        f.v.CBbertablaElemek = {EGYEDI_SZAMFEJTESEK[0]};
    } else {
        HMInullazas(a.HMI);
        a.HMIbeolvasott.reset();
        f.v.IdoLabel = false;
        for (int i = 0; i < 11; ++i)
            if (i != NORMSZ_APA_KIEG) f.v.napok[i] = NORMSZ_NINCS_ADAT;
        f.v.CBbertablaElemek.assign(std::begin(EGYEDI_SZAMFEJTESEK), std::end(EGYEDI_SZAMFEJTESEK));
    }
    a.urlap.CBbertabla = 0;
    f.v.CBbertablaEngedve = a.urlap.RBegyedi;
    CBbertablaChange(f);
}

void HMIbetoltes(NormSZ& f) {
    SzamfejtesAllapot& a = f.allapot;
    HMInullazas(a.HMI);
    a.HMIbeolvasott.reset();
    if (a.urlap.RBnormal && f.forras.hmid)
        for (const HMItype& h : f.forras.hmid(a.urlap.honap))
            if (h.ssz == a.BJ.ssz && h.jvssz == a.BJ.jvssz && h.hanyadik == a.BJ.hanyadik) {
                a.HMI = h;
                a.HMIbeolvasott = h;
                break;
            }
    if (a.HMI.szamlalo[hmiSzamlalo::naptari] != 0) {
        f.v.IdoLabel = true;
        szamfejtesEngedes(f, a.BJ.hanyadik == 0);
        napokKijelzese(f);
    } else {
        f.v.IdoLabel = false;
        f.v.SzamfejtesGomb = false;
        f.v.napok.fill(NORMSZ_NINCS_ADAT);
    }
}

void CBbertablaChange(NormSZ& f) {
    SzamfejtesAllapot& a = f.allapot;
    a.BJ.modszer = a.urlap.RBnormal ? 0 : a.urlap.CBbertabla + 1;
    a.sorok.clear();
    a.listaSorok.clear();
    a.futas = {};
    f.v.UjraGomb = f.v.NyomtatGomb = f.v.RogzitesGomb = false;
    if (a.urlap.CBbertabla > 0) {
        HMInullazas(a.HMI);
        a.HMIbeolvasott.reset();
    }
    if (f.v.CBbertablaElemek.empty() || (!f.v.RBnormalEngedve && !f.v.RBegyediEngedve)) {
        if (a.BJ.hanyadik > 0 && f.forras.taroltSorok)
            for (const JRtype& jr : f.forras.taroltSorok()) a.sorok.push_back({jr, true});
        if (a.BJ.hanyadik > 0 && f.forras.JRMlistaBetoltes) f.forras.JRMlistaBetoltes(a, false);
        return;
    }
    if (f.forras.JRmunkaFeltolt) f.forras.JRmunkaFeltolt(a);
    if (a.urlap.CBbertabla > 0 || a.HMI.munkanap >= 1 || a.urlap.RBegyedi)
        szamfejtesEngedes(f, true);
}

void SzamfejtesGombClick(NormSZ& f, const SzamfejtesLepesek& l) {
    SzamfejtesFuttatas(f.allapot, l);
    if (f.allapot.futas.munkaidoValtozott) {
        // No result: the form shows the working time as it now stands and a
        // work list built afresh, as "Újra számfejt" leaves it.
        f.v.osszegekLatszanak = false;
        HMIbetoltes(f);
        CBbertablaChange(f);
        return;
    }
    if (f.forras.JRMlistaBetoltes) f.forras.JRMlistaBetoltes(f.allapot, false);
    f.v.UjraGomb = f.v.NyomtatGomb = f.v.RogzitesGomb = true;
    f.v.SzamfejtesGomb = false;
    f.v.osszegekLatszanak = true;
    BJrekKiiras(f.allapot.BJ, f.allapot.urlap.honap);
}

bool UjraGombClick(NormSZ& f) {
    if (!ui().ask(UJRA_KERDES)) return false;
    szamfejtesEngedes(f, true);
    f.v.osszegekLatszanak = false;
    CBbertablaChange(f);
    return true;
}

void HMIadatokValtozott(NormSZ& f) { HMIbetoltes(f); }

void ESzocSzazChange(NormSZ& f, const std::string& szoveg) {
    f.v.szocSzaz = szoveg;
    f.v.kivaSzaz = TizedesSzoveg(100 - SzorzoErtek(szoveg));
    f.allapot.urlap.szocSzaz = SzorzoErtek(szoveg);
    f.allapot.urlap.kivaSzaz = 100 - f.allapot.urlap.szocSzaz;
}

void ESzocSzazExit(NormSZ& f, const std::string& szoveg) {
    const double szoc = Kerekit(2, SzorzoErtek(szoveg));
    f.v.szocSzaz = TizedesSzoveg(szoc);
    f.v.kivaSzaz = TizedesSzoveg(100 - szoc);
    f.allapot.urlap.szocSzaz = szoc;
    f.allapot.urlap.kivaSzaz = 100 - szoc;
}

bool NormSZbezarhato(const NormSZ& f) { return !f.v.RogzitesGomb || ui().ask(BEZARAS_KERDES); }

}  // namespace lbx
