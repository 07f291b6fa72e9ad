// The Export button of the return export form: the folder check, the offer
// of the stored-data check, and the dispatch of the requested form to its
// builder. The dispatch goes by the kind of the form (the text after the
// two year digits); the 08, 58 and M30 builders serve one year each.
#pragma once

#include <functional>
#include <string>

namespace lbx {
struct ABEVeVezerlok;
}

namespace lbx::abeve {

struct ABEVeAllapot;

// The open year the 08, 58 and M30 builders are made for.
inline constexpr const char* EV_2508 = "2025";
inline constexpr const char* EV_2558 = "2025";
inline constexpr const char* EV_M30 = "2025";

enum class ExportMuvelet {
    Nincs,           // nothing is exported
    NemEzAzEv,       // "<nyomtatvany>: ehhez az évhez nem készíthető export."
    T1011U,          // TT1011form, then Lap21T1011U
    T1041,           // Lap25T1041
    T1042E,          // Lap25T1042E
    Havi2508,        // UjExport2508
    Havi2558,        // Export2558
    Negyedeves2558,  // ExportNegyedeves2558
    M30Export,       // ExportM30
    M30Nyomtatas,    // M30nyomt and the checking reminder
};

// The builder of nyomtatvany in the open year evSzam with month choice
// cbhonap; the M30 runs only after the year (maiDatum) or in the developer
// environment.
ExportMuvelet ExportDiszpecser(const std::string& nyomtatvany, const std::string& evSzam,
                               int cbhonap, const std::string& maiDatum, bool fejleszto);
// The file counter a builder starts from (1 for the 58 return, else 0).
int kezdoSzamlalo(ExportMuvelet m);
// The message of NemEzAzEv.
std::string nemEzAzEvUzenet(const std::string& nyomtatvany);

inline constexpr const char* M30_NYOMTATAS_UZENET =
    "FIGYELEM! A kiállított lapokat - még a kiadásuk előtt - ellenőrizze a dolgozók kartonjai "
    "és a \"Legyűjtések -> Könyveléshez legyűjtések -> Adók, járulékok táblái -> Személyi "
    "jövedelemadó és adókedvezmények tábla\" alapján! Fordítson különös figyelmet a hozott "
    "adatokra, kedvezményekre és az EFO mentesített keretösszegre!";

// The builders the dispatch runs. An empty one says that the form is not
// available yet.
struct ExportEpitok {
    using Epito = std::function<void(ABEVeVezerlok&)>;
    // kind of the notice, start, end, date and place of the notice
    using T1011UEpito =
        std::function<void(ABEVeVezerlok&, int, const std::string&, const std::string&,
                           const std::string&, const std::string&)>;
    T1011UEpito Lap21T1011U;
    Epito Lap25T1041;
    Epito Lap25T1042E;
    Epito UjExport2508;
    Epito Export2558;
    Epito ExportNegyedeves2558;
    Epito ExportM30;
    Epito M30nyomt;
};
// The builders of the program.
ExportEpitok ExportEpitokAlap();

// ExportGombClick: the folder, the optional stored-data check, the builder.
void ExportGombClick(ABEVeAllapot& a, const ExportEpitok& epitok);

}  // namespace lbx::abeve
