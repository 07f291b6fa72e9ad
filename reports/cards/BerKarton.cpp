// The yearly payroll card: the run, the day table and the personal block
// (the amount table and the net wage tables are in BerKartonTablak.cpp).
#include <array>

#include "core/collect/Gyujtesek.h"
#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "reports/cards/BerKartonTablak.h"
#include "reports/cards/KartonAdatok.h"
#include "reports/cards/Keret.h"

namespace lbx {

namespace {

using namespace keret;

// The nine columns of a month in the day table.
using NapSor = std::array<int, 9>;

const char* const NAP_CIMKEK[9] = {
    " Naptári nap             ", " Munkanap                ", " Ledolgozott napok       ",
    " Fizetett szabadság      ", " Fiz. nélk. távollét     ", " Betegszabadság          ",
    " Táppénzes napok         ", " Egyéb kieső idő         ", " Nem állt alkalmazásban  "};

// The month's calendar of the relationship into HMIrek: the default month
// with every day "not employed", overwritten day by day by the stored
// records (later ones winning) except where a record has kind 10.
NapSor honapNapjai(const KartonHonap& h, int m) {
    HMInullazas();
    HaviAlapNaptarBetoltes(m);
    const int munkanap = HMIrek.munkanap;
    for (HMInap& c : HMIrek.nap)
        if (c.nap != 0) c.kod = 10;
    if (auto it = h.munkaidoIndex.find(kartonKulcs(JVrek.ssz, JVrek.jvssz));
        it != h.munkaidoIndex.end()) {
        for (std::uint32_t i : it->second) {
            const HMItype& rek = h.munkaidok[i];
            for (int k = 0; k < 42; ++k) {
                if (HMIrek.nap[k].nap == 0 || rek.nap[k].kod == 10) continue;
                HMIrek.nap[k].kod = rek.nap[k].kod;
                HMIrek.ora[k] = rek.ora[k];
            }
        }
    }
    HMInapokSzamlalasa();
    const Integer* s = HMIrek.szamlalo;
    namespace z = hmiSzamlalo;
    return {s[z::naptari],
            munkanap,
            s[z::ledolgozott],
            s[z::fizSzabadsag],
            s[z::fnSzabadsag] + s[z::fnTavollet],
            s[z::betegszab],
            s[z::tappenz],
            s[z::egyeb],
            s[z::nemJogviszony]};
}

std::string napSor(const std::array<NapSor, 13>& t, int oszlop) {
    std::string s = NAP_CIMKEK[oszlop];
    for (int m = 0; m < 12; ++m) s += BalraTolt(std::to_string(t[m][oszlop]), 2) + " ";
    return s + BalraTolt(std::to_string(t[12][oszlop]), 5) + " ";
}

template <std::size_t N>
std::string listaSzoveg(const std::array<const char*, N>& lista, Integer i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? lista[i] : "";
}

std::string jellegSzoveg(Integer jelleg) {
    if (jelleg < 0 || jelleg >= JOGVISZONY_JELLEG_DB) return "";
    std::string s = JOGVISZONY_JELLEGEK[jelleg].nev;
    return s.substr(0, s.find('('));
}

std::string mezo54(const std::string& s) { return BalLevagJobbraTolt(s, 54); }

void szemelyiBlokk(const std::string& datuma, const std::array<NapSor, 13>& napok,
                   const std::string& penztar) {
    NyomtatFile.writeln(NyElite + "  Nyomtatás dátuma: " + datuma + NyPica);
    NyomtatFile.writeln(NyElite + "  " + NyPica + NySzelesBe +
                        BalLevagJobbraTolt(DolgozoNeve(), 40) + NySzelesKi + NyKiemelBe +
                        "    BÉRKARTON " + EvSzam + NyKiemelKi);
    NyomtatFile.writeln();
    auto sor = [](const std::string& bal, const std::string& jobb) {
        NyomtatFile.writeln(bal + "  " + jobb);
    };
    sor(NyElite + "  Születési neve : " + mezo54(SzuletesiNev()),
        BAL_FELSO + vonal(67) + JOBB_FELSO);
    sor("  Anyja neve     : " + mezo54(AnyjaNeve()),
        FUGG + NyKiemelBe + Kozepre("Foglalkoztatás adatai", 66) + NyKiemelKi + FUGG);
    sor("  Szül.ideje     : " + BalraTolt(DRrek.szulido.get(), 10) +
            "  Szül.helye: " + BalLevagJobbraTolt(DRrek.szulhely.get(), 30),
        FUGG + " Megnevezés              01 02 03 04 05 06 07 08 09 10 11 12 Össz. " + FUGG);
    sor("  TAJ szám       : " + mezo54(DRrek.tajszam.get()), BAL_T + vonal(67) + JOBB_T);
    const std::string bal[9] = {
        "  Adóazonosító   : " + mezo54(DRrek.adoazon.get()),
        "  Áll. lakóhelye : " + mezo54(AllandoLakcim()),
        "  Tartózkod.hely : " + mezo54(TartozkodasiHely()),
        "  Jogv. kezdete  : " +
            mezo54(JVrek.belep.get() + " Jogviszony vége: " + JVrek.kilep.get()),
        "  Alkalmazás min.: " + mezo54(jellegSzoveg(JVrek.jelleg)),
        "  FEOR/megnevezés: " + mezo54(JobbraTolt(JVMrek.FEOR.get(), 8) + " " + JVMrek.MKor.get()),
        "  Fogl. jellege  : " + mezo54(listaSzoveg(std::to_array(EKHOS_LISTA), JVrek.EKHOs)),
        "  Beosztás       : " + mezo54(listaSzoveg(fmodLista, JVMrek.fmod)),
        "  Munkaidő       : " + mezo54(listaSzoveg(midoLista, JVMrek.mido))};
    for (int k = 0; k < 9; ++k) sor(bal[k], FUGG + napSor(napok, k) + FUGG);
    sor("  MNYP adatai    : " + mezo54(penztar),
        BAL_ALSO + vonal(67) + JOBB_ALSO + "\\\\FONTSIZE=08\\ ");
}

void berKarton(KartonSorozat::Adatok& adatok, const std::string& datuma) {
    JVMrek = adatok.munkaadat(EvSzam + ".12.31");
    BerKartonOsszegek osszegek(adatok);

    std::array<NapSor, 13> napok{};
    for (int m = 1; m <= 12; ++m) {
        napok[m - 1] = honapNapjai(adatok.honap(m), m);
        for (int k = 0; k < 9; ++k) napok[12][k] += napok[m - 1][k];
    }
    const std::string penztar = adatok.nyugdijPenztar(DRrek.ssz);

    NyomtFejlec();
    szemelyiBlokk(datuma, napok, penztar);
    osszegek.osszegTabla();
    osszegek.nettoTablak();
    NyomtatFile.write(NyPica + NyLapdobas);
}

}  // namespace

void BerKartonNyomt(const std::string& datuma) {
    if (KartonSorozat* s = KartonSorozat::aktualis()) {
        berKarton(s->adatok(), datuma);
        return;
    }
    KartonSorozat::Adatok egy;
    berKarton(egy, datuma);
}

}  // namespace lbx
