// Commands of the menus "Kiegészítők" and "Beállítások".
#include <string>

#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "core/records/Jogviszony.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/CegKezeloValtas.h"
#include "shell/menu/ParancsSegedek.h"

namespace lbx::parancs {
namespace {

// Customers whose code is in the setting get the form. The others get the message, except in the
// developer environment, where nothing is shown.
void EgyediBovitoModulok() {
    if (ugyfelKodBeallitasban(setting::EgyediPDFugyfelKodok))
        mutat("TBerLapokEgyediPDFform");
    else if (!FejlesztoiKornyezet())
        ui().message(
            "Ebben a menüpontban egyedi bővítőmodulok érhetőek el. Ilyen jellegű igény esetén "
            "vegye fel a kapcsolatot Ügyfélszolgálatunkkal!");
}

// A text setting of the company folder in TEgyebForm.
void szovegBeallitas(const std::string& magyarazat, const std::string& felirat,
                     const std::string& fajl, void (*elotte)() = nullptr) {
    // The explanation comes first, then the optional preparation, then the editor, so a file made
    // by `elotte` exists by the time the form opens.
    ui().message(magyarazat);
    if (elotte) elotte();
    mutat("TEgyebForm", {{"Caption", felirat}, {"filenev", fajl}});
    // TEgyebForm is shared by several texts, so its general caption is put back once this one is
    // closed.
    UrlapBeallitas("TEgyebForm", {{"Caption", "Szöveg beállítás"}});
}

// Commands of the operator and company change; the menu follows the rights of
// whoever is logged in afterwards, in whichever company is open.
void valtas(void (*parancs)()) {
    // The command returns nothing, so the refresh also runs when the operator changed nothing.
    parancs();
    MenuAllapotFrissites();
}

}  // namespace

void kiegeszitoBeallitasParancsok(Tabla& t) {
    t["resjelenltivnyomtats1Click"] = [] { mutat("TJelNyForm"); };
    // Two bank exports share TBankExpForm; `melyik` tells it which one was asked for, 1 here and 2
    // in the next command.
    t["Exportbankprogramfel1Click"] = [] {
        mutat("TBankExpForm", {{"melyik", "1"}, {"RBnormal", "1"}});
    };
    t["Hetibrexportbankprogramba1Click"] = [] {
        mutat("TBankExpForm", {{"melyik", "2"}, {"RBnormal", "1"}});
    };
    t["XLSexportmunkaszmonknt1Click"] = [] { mutat("TXLSexportForm"); };
    t["EgyediBovitoModulok"] = EgyediBovitoModulok;
    t["Nettbrkalkultor1Click"] = [] { mutat("TNetKalkForm"); };

    t["Msikkezelbejelentlezse1Click"] = [] { valtas(Msikkezelbejelentlezse1Click); };
    t["Sajtjelszmdostsa1Click"] = [] { valtas(Sajtjelszmdostsa1Click); };
    t["Kezelkbelltsa1Click"] = [] { valtas(Kezelkbelltsa1Click); };
    t["Knyveltcgmveletek1Click"] = [] { valtas(Knyveltcgmveletek1Click); };
    t["Hasznlatinapl1Click"] = [] { mutat("THNform"); };
    t["Cgheztartozalapjogcmek1Click"] = [] {
        // JVrek is global and may still hold a relationship from an earlier command, so it is
        // cleared before the form opens.
        JVnullazas();
        mutat("TJRform", {{"ok", "1"}, {"melyiket", "1"}});
    };
    t["Alaprtelmezsekbelltsa1Click"] = [] { mutat("TAlapBeallForm"); };
    t["ABEVJAVAbelltsok1Click"] = [] { mutat("TABEVtForm"); };
    t["Kontrozsibelltsok1Click"] = [] { mutat("TTKbeallForm"); };
    t["Brszmfejtlapzradk1Click"] = [] {
        szovegBeallitas(
            "Ebben a menüpontban olyan szöveget adhat meg, amely minden bérszámfejtő lap alján "
            "nyomtatásra kerül.",
            "Záradék szövege (bérszámfejtő lapra)", "zaradek.txt");
    };
    // The file name carries the year, so each year has its own text: with 2026 open it is
    // csopmod2026.txt. EvSzam is read when the command runs, not when the table is built, so a
    // change of year needs no rebuilding.
    t["Munkaszerzdskiegsztszveg1Click"] = [] {
        szovegBeallitas(
            "Ebben a menüpontban olyan szöveget adhat meg, amely a csoportos munkaszerződés "
            "módosításon (az alapértelmezett szövegen túl) nyomtatásra kerül.",
            "Munkaszerződés csoportos módosítása", "csopmod" + EvSzam + ".txt");
    };
    t["Emailbenkldszenetszvege1Click"] = [] {
        szovegBeallitas(
            "Ebben a menüpontban olyan szöveget adhat meg, amely a bérlapok e-mail ben történő "
            "küldésekor az e-mail szövege lesz.",
            "E-mail szövege (automata küldéshez)", "berlap_email.txt", [] {
                // The default text is made only when the company has no file yet; otherwise an
                // edited text would be overwritten at each opening.
                if (!fileExists(findPath(szintUtvonal(Szint::C, "berlap_email.txt"))))
                    RutinFuttatas("BerlapEmailSzovegAlap");
            });
    };
    t["Emailkldsbelltsai1Click"] = [] { mutat("TSMTPbeallForm"); };
    t["Sznsmakivlasztsa1Click"] = [] { mutat("TSzinSemaForm"); };
    t["Adatmentes1Click"] = [] { mutat("TMForm"); };
    // The name opened here is the handler's own, not that of a form class, so the registry has to
    // know it under exactly this string.
    t["Nyomtatbelltsa1Click"] = [] { mutat("Nyomtatbelltsa1Click"); };
}

}  // namespace lbx::parancs
