// The flat-rate sole trader's month (see Atalanyadozo.h).
#include "payroll/soletrader/Atalanyadozo.h"

#include <cstdio>

#include "core/aev/AevTabla.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/gates/Kapuk.h"
#include "core/legal/EvesOsszegek.h"
#include "core/records/Aev.h"
#include "core/records/Berrekordok.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "payroll/gross/BruttoFutas.h"
#include "payroll/gross/BruttoJovedelem.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/AEVexportXLSX.h"

namespace lbx {

namespace {

// The fill of the yearly table reads the relationship, the employee, the
// work data and the working time from the shared buffers: the state's
// records stand there while it runs.
class AtalanyPufferek {
  public:
    explicit AtalanyPufferek(const SzamfejtesAllapot& a)
        : jv_(JVrek), dr_(DRrek), jvm_(JVMrek), hmi_(HMIrek), config_(CONFIGrek) {
        JVrek = a.JV;
        DRrek = a.DR;
        JVMrek = a.JVM;
        HMIrek = a.HMI;
        CONFIGrek = a.CONFIG;
    }
    ~AtalanyPufferek() {
        JVrek = jv_;
        DRrek = dr_;
        JVMrek = jvm_;
        HMIrek = hmi_;
        CONFIGrek = config_;
    }
    AtalanyPufferek(const AtalanyPufferek&) = delete;
    AtalanyPufferek& operator=(const AtalanyPufferek&) = delete;

  private:
    JVtype jv_;
    DRtype dr_;
    JVMtype jvm_;
    HMItype hmi_;
    CONFIGtype config_;
};

// Start <= month key <= end, each date cut to its year and month.
bool atalanyErvenyes(const Datum& kezd, const Datum& vege, const std::string& kulcs) {
    return evHonap(kezd.get()) <= kulcs && kulcs <= evHonap(vege.get());
}

std::string atalanyFejlesztoiSor(const char* nev, double x) {
    return std::string("\r") + nev + OsszegFormaz(12, 2, x);
}

}  // namespace

AEVjovSzamErtekek AEVjovSzamolas(const std::string& bevetelSzoveg, double szazalek) {
    AEVjovSzamErtekek e;
    e.bevetel = beirtSzam(bevetelSzoveg);
    e.jovedelem = Kerekit(0, e.bevetel * szazalek / 100);
    e.koltseg = e.bevetel - e.jovedelem;
    e.koltsegSzazalek = 100 - szazalek;
    return e;
}

double SzamfejtesUi::AEVjovSzam(double szazalek) {
    UrlapValasz v = UrlapMegnyitas("TAEVjovSzamForm", {{"szazalek", TizedesSzoveg(szazalek)}});
    if (!v.megnyilt) return 0;
    auto it = v.mezok.find("jovedelem");
    return it == v.mezok.end() ? 0 : beirtSzam(it->second);
}

namespace atalany {

void AtalanyadozoTablabol(BJtype& bj, const JVtype& jv, const AEVevesTablaTipus& t,
                          const AEVtype& nyito, int m, const std::string& evSzam) {
    bj.SZJAKt25 = bj.SZJAKt30 = bj.SZJAKtSZEM = bj.SZJAKtEH = 0;
    bj.anya4a = 0;
    const std::string kulcs = evSzam + "." + ketJegy(m);
    if (jv.SZJA25kedv == 1 && atalanyErvenyes(jv.SZJA25kezd, jv.SZJA25vege, kulcs) &&
        jv.SZJA25osszeg > 0)
        bj.SZJAKt25 = jv.SZJA25osszeg;
    if (jv.SZJA30kedv == 1 && atalanyErvenyes(jv.SZJA30kezd, jv.SZJA30vege, kulcs) &&
        jv.SZJA30osszeg > 0)
        bj.SZJAKt30 = jv.SZJA30osszeg;
    if (jv.SzemKedvTip == 1) bj.SZJAKtSZEM = SzemelyiKedvezmeny();
    if (jv.EHfajta != 0 && jv.EHosszeg != 0 && atalanyErvenyes(jv.EHkezd, jv.EHvege, kulcs))
        bj.SZJAKtEH = jv.EHosszeg;

    bj.anya4a = t.Anya4Kedv[m];
    bj.SZJA25 = t.SZJA25Kedv[m];
    bj.SZJA30a = t.SZJA30Kedv[m];
    bj.szemkedva = t.SzemKedv[m];
    bj.EHkedv = t.EHKedv[m];
    bj.adoalap = t.SZJAalap[m] - bj.anya4a - bj.SZJA25 - bj.SZJA30a - bj.szemkedva - bj.EHkedv;

    if (m % 3 == 1) {
        bj.TBalapUj = t.BevallottTBalap[m];
        bj.SzocAlap = t.BevallottSzocAlap[m];
        return;
    }
    bj.TBalapUj = t.GongyTBalap[m] - t.GongyTBalap[m - 1];
    bj.SzocAlap = t.GongySzocAlap[m] - t.GongySzocAlap[m - 1];
    if (m == nyito.honap3) {
        bj.TBalapUj -= AEVcella(nyito, 3, 22);
        bj.SzocAlap -= AEVcella(nyito, 3, 34);
    }
}

void AtalanyadozoSzamitas(SzamfejtesAllapot& a, JRtype& jr, int honap) {
    if (a.JVM.AEVszaz != 0) jr.erteke = a.dialogok->AEVjovSzam(a.JVM.AEVszaz);
    if (jr.erteke == 0) {
        if (auto v =
                szamBekeres(ATALANY_BEKERES_CIM, Levag(jr.kod.get()) + ATALANY_BEKERES_VEGE, "0"))
            jr.erteke = *v;
    }
    jr.sz_alap = Kerekit(2, jr.erteke);
    jr.szorzo = 1;
    jr.sz_ert = jr.sz_alap;

    {
        AtalanyPufferek pufferek(a);
        bool kesz = false;
        AEVevesTablaFeltoltes(a.JV.ssz, a.JV.jvssz, honap - 1, honap, jr.erteke, kesz);
    }

    if (FejlesztoiKornyezet() && ui().ask("Készítsünk munka.xlsx-et?")) {
        const std::string munka = pathJoin({MunkaKonyvtar, CegKonyvtar, "AEVmunka.xlsx"});
        std::remove(munka.c_str());
        // The workbook of the yearly table belongs to the spreadsheet exports.
        if (!RutinFuttatas<szerzodes::AEVexportXLSX>({.fajlnev = munka, .generaljontablat = false}))
            ui().message(NEM_ELERHETO);
    }

    BJtype& bj = a.BJ;
    bj.brutto = jr.sz_ert;
    AtalanyadozoTablabol(bj, a.JV, AEVevesTabla, AEVrek, honap, EvSzam);

    if (FejlesztoiKornyezet())
        ui().message(std::string("TNormSZForm.AtalanyadozoSzamitas\rÁtalányadózó számítás") +
                     atalanyFejlesztoiSor("BJrek.adoalap=", bj.adoalap) +
                     atalanyFejlesztoiSor("BJrek.anya4a=", bj.anya4a) +
                     atalanyFejlesztoiSor("BJrek.szja25=", bj.SZJA25) +
                     atalanyFejlesztoiSor("BJrek.szja30a=", bj.SZJA30a) +
                     atalanyFejlesztoiSor("BJrek.szemkedv=", bj.szemkedva) +
                     atalanyFejlesztoiSor("BJrek.EHkedv=", bj.EHkedv) +
                     atalanyFejlesztoiSor("Elvárt TB alap=", AEVevesTabla.MinTBalap[honap]) +
                     atalanyFejlesztoiSor("BJrek.TBalapUj=", bj.TBalapUj) +
                     atalanyFejlesztoiSor("Elvárt szoc alap=", AEVevesTabla.MinSzocAlap[honap]) +
                     atalanyFejlesztoiSor("BJrek.szocalap=", bj.SzocAlap));
}

}  // namespace atalany

void atalanyadozoTelepites() { atalanyadozoSzamitasBeallitas(&atalany::AtalanyadozoSzamitas); }

}  // namespace lbx
