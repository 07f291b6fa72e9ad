// The contract-amendment notice of the group raise, one page per changed
// relationship, with the company's optional text csopmod<year>.txt.
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "masterdata/workdata/Beremeles.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/UpperCase.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {
namespace {

const char* const ERTESITO_BEHUZAS = "      ";

std::string ertesitoKiemelt(const std::string& s) { return NyKiemelBe + s + NyKiemelKi; }

// The lines of csopmod<year>.txt in the company folder; nullopt without it.
std::optional<std::vector<std::string>> csoportosSzoveg() {
    const std::string utvonal =
        findPath(pathJoin({MunkaKonyvtar, CegKonyvtar, "csopmod" + EvSzam + ".txt"}));
    std::ifstream be(utvonal, std::ios::binary);
    if (!be) return std::nullopt;
    std::vector<std::string> sorok;
    std::string nyers;
    while (std::getline(be, nyers)) {
        if (!nyers.empty() && nyers.back() == '\r') nyers.pop_back();
        sorok.push_back(toUtf8(nyers));
    }
    return sorok;
}

void feorSor(const char* cim, const std::string& kod) {
    NyomtatFile.writeln(ERTESITO_BEHUZAS + std::string(cim) + ertesitoKiemelt(JobbraTolt(kod, 8)) +
                        "  Munkaköre: " + ertesitoKiemelt(JVMrek.MKor.get()));
}

}  // namespace

void AtsorolasErtesito(const std::string& regiFeor, double ujber, const BeremelesAdatok& a) {
    NyomtatoFajl& f = NyomtatFile;
    f.writeln(NySzelesBe + Kozepre("MUNKASZERZŐDÉS MÓDOSÍTÁS", 43) + NySzelesKi);
    f.writeln();
    f.writeln();
    f.writeln(Kozepre("közös megegyezéssel", 86));
    f.writeln(NyElite);
    f.writeln("      Amely létrejött egyrészről a(z)");
    f.writeln();
    f.writeln(ERTESITO_BEHUZAS + ertesitoKiemelt(Levag(ZorqYrek.nev.get())));
    f.writeln(ERTESITO_BEHUZAS +
              ertesitoKiemelt(Levag(ZorqYrek.irsz.get()) + " " + Levag(ZorqYrek.varos.get()) + " " +
                              Levag(ZorqYrek.cim.get())));
    f.writeln("      adószáma: " + ertesitoKiemelt(ZorqYrek.adosz.get()));
    f.writeln();
    f.writeln("      mint Munkáltató, másrészről:");
    f.writeln();
    f.writeln("      Név:              " + ertesitoKiemelt(DolgozoNeve()));
    f.writeln("      Szül hely és idő: " + ertesitoKiemelt(Levag(DRrek.szulhely.get())) + " " +
              ertesitoKiemelt(DRrek.szulido.get()));
    f.writeln("      Anyja neve:       " +
              ertesitoKiemelt(Levag(DRrek.avez_nev.get()) + " " + Levag(DRrek.aker_nev.get())));
    f.writeln("      Adóazonosító:     " + ertesitoKiemelt(DRrek.adoazon.get()));
    f.writeln("      TAJ száma:        " + ertesitoKiemelt(DRrek.tajszam.get()));
    f.writeln("      Lakcím:           " + ertesitoKiemelt(AllandoLakcim()));
    const std::string uj = JVMrek.FEOR.get();
    if (upperCase(Levag(regiFeor)) != upperCase(Levag(uj))) {
        f.writeln();
        feorSor("Régi FEOR száma:  ", regiFeor);
        feorSor("Új FEOR száma:    ", uj);
    } else {
        feorSor("FEOR száma :      ", uj);
    }
    f.writeln();
    f.writeln(
        "      mint Munkavállaló között a mai napon. A felek közt jelenleg fennálló munkaszerződés "
        "vonatkozó pontja");
    f.writeln("      a következőképpen módosul:");
    f.writeln();
    f.writeln("      Munkáltató a Munkavállalót " + a.hatalyDatum +
              " napjától  változatlan  munkakörben alkalmazza és alapbérét" + NyPica);
    f.writeln();
    const char* vege = JVMrek.bermod == 1 ? " Ft/óra-ra módosítja." : " Ft-ra módosítja.";
    f.writeln(ertesitoKiemelt(Kozepre(OsszegFormaz(12, 0, ujber) + vege, 86)));
    f.writeln();
    if (std::optional<std::vector<std::string>> szoveg = csoportosSzoveg()) {
        f.write(NyElite);
        for (const std::string& s : *szoveg) f.writeln(ERTESITO_BEHUZAS + s);
        f.write(NyPica);
    }
    f.writeln();
    f.writeln(NyElite + "      A szerződés többi pontja változatlan marad.");
    f.writeln();
    f.writeln();
    f.writeln(JobbraTolt("      Kelt: " + Levag(ZorqYrek.varos.get()) + ", " + a.kelt, 69));
    for (int i = 0; i < 5; ++i) f.writeln();
    f.writeln("               ____________________                      ____________________");
    f.writeln("                    munkáltató                               munkavállaló    ");
    f.write(NyLapdobas);
}

}  // namespace lbx
