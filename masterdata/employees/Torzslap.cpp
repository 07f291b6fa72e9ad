// The master sheet of an employee: personal data, bank accounts and the
// table of the relationships with their latest work data.
#include <cstdio>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"
#include "masterdata/employees/DolgozoLap.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {
namespace {

const std::string BETUMERET8 = "\\\\FONTSIZE=08\\";
const std::string VONAL(115, '\x1b');

void adatSor(const std::string& cimke, const std::string& ertek) {
    NyomtatFile.write(NyKiemelBe + cimke + NyKiemelKi + ertek);
    NyomtatFile.writeln();
}

std::string ket(const std::string& a, const std::string& b) { return Levag(a) + " " + Levag(b); }

template <class T>
std::vector<T> evesFajl(RecordFile& f, const char* nev, void (*nyito)()) {
    f.assign(szintUtvonal(Szint::Y, nev));
    nyito();
    ZarasVegen zaras(f);
    return f.readAll<T>();
}

void szemelyesAdatok(const TorzslapSzovegek& sz) {
    const DRtype& d = DRrek;
    adatSor("Dolgozó sorszáma     : ", std::to_string(d.ssz));
    adatSor("Dolgozó neve         : ", DolgozoNeve());
    adatSor("Előző neve           : ",
            Levag(d.titulus2.get()) + " " + ket(d.vez_nev2.get(), d.ker_nev2.get()));
    adatSor("Születési név        : ", ket(d.vez_nev3.get(), d.ker_nev3.get()));
    adatSor("Anyja leánykori neve : ", ket(d.avez_nev.get(), d.aker_nev.get()));
    adatSor("Születési idő és hely: ",
            BalraTolt(d.szulido.get(), 10) + ", " + Levag(d.szulhely.get()));
    adatSor("Adóazonosító         : ", BalLevagJobbraTolt(d.adoazon.get(), 20) + NyKiemelBe +
                                           " Adószám: " + NyKiemelKi + d.adoszam.get());
    adatSor("TAJ szám             : ", d.tajszam.get());
    adatSor("Nyugdíjas törzsszáma : ", BalLevagJobbraTolt(d.torzs_sz.get(), 20) + NyKiemelBe +
                                           " Nyugdíjas? " + NyKiemelKi + sz.nyugdijas);
    adatSor("Igazolvány szám      : ",
            BalLevagJobbraTolt(d.szigszam.get(), 20) + " Okmány: " + NyKiemelKi + sz.okmany);
    adatSor("Állampolgárság       : ", sz.allampolgarsag);
    adatSor("Állandó lakóhelye    : ", AllandoLakcim());
    adatSor("Tartózkod. helye     : ", TartozkodasiHely());
    adatSor("Iskolai végzettség   : ",
            d.isk_vegz >= 0 && d.isk_vegz < 9 ? ISK_VEGZ_LISTA[d.isk_vegz] : "");
}

void bankszamlak() {
    NyomtatFile.write(NyKiemelBe);
    NyomtatFile.writeln();
    NyomtatFile.write(NyKiemelBe + "Bankszámlák          : " + NyKiemelKi);
    for (const DBtype& b : evesFajl<DBtype>(DOLGBANKfile, "DOLGBANK.DTA", &DOLGBANKnyitas)) {
        if (b.ssz != DRrek.ssz) continue;
        NyomtatFile.writeln(BalLevagJobbraTolt(b.szla.get(), 26) + " Érvényes: " + b.kezd.get() +
                            "-" + b.vege.get() + " ");
    }
}

std::string jogviszonySor(const JVtype& jv, const JVMtype& m) {
    char ora[32];
    std::snprintf(ora, sizeof ora, "%5.2f", m.Hora);
    const char* mod = jv.EKHOs >= 0 && jv.EKHOs < 2 ? EKHOS_LISTA[jv.EKHOs] : "";
    const char* jelleg = jv.jelleg >= 0 && jv.jelleg < JOGVISZONY_JELLEG_DB
                             ? JOGVISZONY_JELLEGEK[jv.jelleg].nev
                             : "";
    return BalraTolt(std::to_string(jv.ssz), 3) + " " + BalLevagJobbraTolt(m.FEOR.get(), 8) + " " +
           ora + " " + BalLevagJobbraTolt(m.MKor.get(), 30) + " " + BalraTolt(jv.belep.get(), 10) +
           " " + BalraTolt(jv.kilep.get(), 10) + " " + BalLevagJobbraTolt(mod, 20) + " " +
           BalLevagJobbraTolt(jelleg, 20);
}

void jogviszonyok() {
    NyomtatFile.write(NyKiemelBe + "Megnyitott jogviszony(ok)" + NyKiemelKi);
    NyomtatFile.writeln();
    NyomtatFile.write(BETUMERET8 +
                      "SSz FEOR     H.óra Munkakör                        Belépés    Kilépés   "
                      "Foglalkoztatás módja Foglalkoztatás jellege" +
                      NyPica);
    NyomtatFile.writeln();
    NyomtatFile.write(BETUMERET8 + VONAL + NyPica);
    NyomtatFile.writeln();
    std::vector<JVMtype> munkaadatok =
        evesFajl<JVMtype>(JOGVMUNKfile, "JOGVMUNK.DTA", &JOGVMUNKnyitas);
    for (const JVtype& jv : evesFajl<JVtype>(JOGVISZfile, "JOGVISZ.DTA", &JOGVISZnyitas)) {
        if (jv.ssz != DRrek.ssz) continue;
        JVMtype m = ujRekord<JVMtype>(&JVMnullazas);
        for (const JVMtype& r : munkaadatok)
            if (r.ssz == jv.ssz && r.jvssz == jv.jvssz) m = r;
        NyomtatFile.write(BETUMERET8);
        NyomtatFile.writeln(jogviszonySor(jv, m));
        NyomtatFile.write(NyPica);
    }
    NyomtatFile.write(BETUMERET8 + VONAL + NyPica);
    NyomtatFile.writeln();
}

}  // namespace

void DolgozoTorzslap(const TorzslapSzovegek& szovegek) {
    JVnullazas();
    JVrek.ssz = DRrek.ssz;
    NyomtatasKezdes();
    NyomtatFile.write(NyPica);
    NyomtFejlec();
    NyomtatFile.write(NySzelesBe + Kozepre("Dolgozó törzslapja", 40) + NySzelesKi);
    NyomtatFile.writeln();
    NyomtatFile.writeln();
    NyomtatFile.writeln();
    szemelyesAdatok(szovegek);
    bankszamlak();
    jogviszonyok();
    NyomtatFile.writeln();
    NyomtatFile.writeln(JobbraTolt("Kelt: " + ZorqYrek.varos.get() + ", " + MaiDatum, 69));
    NyomtatFile.writeln();
    NyomtatFile.writeln(
        "A fenti adatok a valóságnak megfelelnek. Dolgozó aláírása: "
        "_________________________");
    NyomtatasVege();
}

}  // namespace lbx
