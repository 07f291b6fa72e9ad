#include "core/legal/EvesOsszegek.h"

#include <string>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

bool honapban(int honap) { return honap >= 1 && honap <= 12; }

bool beallitott(const std::string& datum) { return !datum.empty() && datum != URES_DATUM; }

}  // namespace

Double Minimalber(int) { return 290800.0; }

Double AktualisMinimalber() { return Minimalber(0); }

Double MinimalOraber(int honap) { return honapban(honap) ? 1672.0 : 0.0; }

Double GarantaltBerminimum(int) { return 348800.0; }

Double GarantaltOraber(int honap) { return honapban(honap) ? 2005.0 : 0.0; }

Double SzemelyiKedvezmeny() { return 96900.0; }

Double LetiltasiHatar(int ev, int honap) {
    if ((ev == 2025 && honap >= 7) || ev > 2025) return 69617.4;
    return 60000.0;
}

Double EFOnapiKozteher(int jelleg, int honap) {
    if (!honapban(honap) || jelleg < 1 || jelleg > 4) return 0.0;
    bool regiTetelek = honap == 1 || (honap == 2 && EvSzam == "2025" &&
                                      BJrek.efkezd.get() == "01" && BJrek.efvege.get() >= "01");
    if (jelleg == 4) return 8700.0;
    if (regiTetelek) return jelleg == 3 ? 2900.0 : 1500.0;
    return jelleg == 3 ? 4400.0 : 2200.0;
}

bool KIVAhonap(int honap) {
    if (CONFIGrek.adomod != 1) return false;
    std::string ho = EvSzam + "." + lbx::ketJegy(honap);
    std::string kezd = CONFIGrek.kivakezd.get();
    std::string vege = CONFIGrek.kivavege.get();
    bool vanKezd = beallitott(kezd), vanVege = beallitott(vege);
    if (vanKezd && kezd.substr(0, 7) > ho) return false;
    if (vanVege && vege.substr(0, 7) < ho) return false;
    long long ev = 0;
    EgeszSzam(SzamBeolvas(EvSzam), ev);
    std::string elsoNap = ho + ".01";
    std::string utolsoNap = ho + "." + lbx::ketJegy(HonapNapjai(static_cast<int>(ev), honap));
    if ((!vanKezd || kezd <= elsoNap) && (!vanVege || vege >= utolsoNap)) return true;
    return lbx::ui().ask("Ebben a hónapban vált a KIVA(" + kezd + "-" + vege +
                         "). KIVÁ-sként kezeljem?");
}

bool ABEV25017Jeloles() { return false; }

bool COVIDkedvezmenyJar(Byte, Byte) { return false; }

bool CafeteriaSzochoMentes() { return false; }

bool KIVAtablaJelzo() { return false; }

}  // namespace lbx
