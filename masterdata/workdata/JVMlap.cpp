// The work-data sheet's fields by relationship kind, its loading and the
// field rules while editing.
#include "masterdata/workdata/JVMlap.h"

#include <cmath>

#include "core/legal/Jogviszonyok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "masterdata/accounts/SzamlaSegito.h"
#include "platform/Ui.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {
namespace {

const char* const ESETI_UZENET =
    "A munkaidőnél eseti mmukavégzést állítottam, ellenőrizze a 08 lap kitöltésének "
    "engedélyezését is!";

bool jvmEfo(int jelleg) { return jelleg == 47 || jelleg == 48; }

}  // namespace

JVMmezok MezokBeallitasa(int jelleg) {
    JVMmezok m;
    if (jelleg == 4) m.fixDatumok = true;
    if (jvmEfo(jelleg) || jelleg == 50 || jelleg == 51) {
        m.midoBermod = false;
        m.midoBermodNulla = true;
    }
    if (jelleg == 55) m.tamogatas = true;
    return m;
}

bool aevMezokEngedelyezve() { return EgyeniVallalkozo() && JVrek.atalanyadozo == 1; }

std::string feorCimke() { return EgyeniVallalkozo() ? "TEÁOR" : "FEOR"; }

JVMlapAdatok jvmLapBetoltes(const JVMtype& r) {
    JVMlapAdatok a;
    a.ervKezd = r.ErvKezd.get();
    a.ervVege = r.ErvVege.get();
    a.fmod = r.fmod;
    a.feor = r.FEOR.get();
    a.mkor = r.MKor.get();
    a.korkedv = static_cast<int>(r.korkedv);
    a.vegzIgeny = r.vegzIgeny;
    a.mhirsz = Levag(r.mhirsz.get()).empty() ? ZorqYrek.irsz.get() : r.mhirsz.get();
    a.mhnev = Levag(r.mhnev.get()).empty() ? ZorqYrek.nev.get() : r.mhnev.get();
    a.mido = r.mido;
    a.mkeret = std::to_string(r.mkeret);
    a.mkido = std::to_string(r.mkido);
    a.mkszam = r.mkszam;
    a.mkkezd = std::to_string(r.mkkezd);
    a.napiOra = szamSzoveg(Kerekit(2, r.NapiOra));
    a.hora = szamSzoveg(Kerekit(2, r.Hora));
    a.bermod = r.bermod;
    a.ktsghely = r.ktsghely.raw() == URES_DATUM ? "" : r.ktsghely.get();
    a.tamNFA = r.TamNFA != 0;
    a.nemBizt08 = r.nemBizt08 != 0;
    a.nincsMido08 = r.NincsMido08 != 0;
    a.nemBiztJelzes = r.NemBiztJelzes != 0;
    a.tamKezd = r.TamKezd.get();
    a.gyedKezd = r.GYEDkezd.get();
    a.gyedVege = r.GYEDvege.get();
    a.gyesKezd = r.GYESkezd.get();
    a.gyesVege = r.GYESvege.get();
    a.fixKezd = r.FixKezd.get();
    a.fixVege = r.FixVege.get();
    a.aevSzaz = szamSzoveg(Kerekit(2, r.AEVszaz));
    return a;
}

std::string kiegeszitoSzazalek(const std::string& szazalek) {
    return szamSzoveg(100 - szamMezo(szazalek));
}

bool keretEngedelyezve(int bermod) { return bermod == 3; }

MidoValtozas CBmidoChange(int mido, int bermod) {
    MidoValtozas v;
    if (mido == 1 && bermod < 3) v.napiOra = "08,00";
    if (mido == 3) {
        v.napiOra = v.hora = v.mkeret = v.mkido = "0";
        v.m08Tiltas = true;
    }
    if (JVrek.jelleg == 4 && SajatJoguNyugdijas(JVrek.nemkedvnyugd, JVrek.fkod.get()))
        v.m08Tiltas = true;
    if (JVrek.jelleg == 17) v.m08Tiltas = true;
    if (JVrek.jelleg == 4 && mido == 0) {
        v.mido = 3;
        ui().message(ESETI_UZENET);
    }
    return v;
}

void CBmidoExit(int mido) {
    const int j = JVrek.jelleg;
    if (mido == 3 && j != 3 && j != 19 && j != 25 && j != 27 && j != 55) ui().message(ESETI_UZENET);
}

std::optional<int> feorBeosztas(const std::string& feor) {
    if (EgyeniVallalkozo()) return std::nullopt;
    const std::string kod = Levag(feor);
    if (kod.empty()) return std::nullopt;
    return kod[0] < '5' ? 1 : 0;
}

int CBfmodExit(int fmod, const std::string& feor) {
    const std::optional<int> kell = feorBeosztas(feor);
    if (!kell || *kell == fmod) return fmod;
    if (ui().ask(*kell == 1 ? "A FEOR alapján szellemi dolgozó, javítsam?"
                            : "A FEOR alapján fizikai dolgozó, javítsam?"))
        return *kell;
    return fmod;
}

std::optional<std::string> ENapiOraChange(const std::string& napiOra) {
    if (!SzamSzoveg(Levag(napiOra))) return std::nullopt;
    double x = 0;
    try {
        x = SzamErtek(napiOra);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    if (!(x < 20)) return std::nullopt;
    // The system's rounding: a half goes to the even neighbour.
    const long long heti = std::llround(std::nearbyint(5 * x));
    return NullaTolt(std::to_string(heti), 2);
}

void ENapiOraExit(const std::string& napiOra) {
    if (szamMezo(napiOra) == 0)
        ui().message(
            "Amennyiben ezt a mezőt 0 értéken hagyja, a 08M-08 lapra nem kerül átadásra adat!");
}

std::string ervDatumExit(const std::string& datum, bool kezdet) {
    if (!jvmEfo(JVrek.jelleg) || datum == URES_DATUM || Levag(datum).empty()) return datum;
    if (ui().ask(kezdet ? "EFO esetén nem kell megadni érvényesség kezdete/vége dátumot! "
                          "Törölhetem?"
                        : "EFO esetén nem kell megadni érvényesség Vegeete/vége dátumot! "
                          "Törölhetem?"))
        return URES_DATUM;
    return datum;
}

}  // namespace lbx
