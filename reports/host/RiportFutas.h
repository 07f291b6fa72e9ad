// The run every report of the report host follows, as one scope object:
//
//     RiportFutas futas;              // or RiportFutas futas(true) for landscape
//     futas.fajl(BERJfile);           // closed when the run ends, however it ends
//     ... BERJnyitas(); walk the file, futas.csik(i + 1, n) after each record ...
//     if (futas.lapVege(sorok, Betumeret::Elite)) ...
//     futas.vege();                   // closes the print file, shows the preview
//
// Making the object sets the landscape flag NyomtElforgatas when asked, calls
// NyomtatasKezdes (NYCONFrek read, the print file emptied) and starts the
// host's bar at 0 (the Ui port's progress, 0-100). Leaving the scope, by
// vege() or by an exception part-way, closes every registered file and the
// print file, runs the registered restore steps, finishes the bar and clears
// the landscape flag; only vege() shows the preview, after the bar has been
// finished (the preview never opens under the run's window), so a run stopped by an
// I/O error shows no half-written file (the error goes on to the caller and
// the application's handler reports it).
//
// The run also carries the host's label (the part of the run under way),
// answers KIVAhonap once per month (a question it asks is not asked again in
// the same run) and gives the page capacities of the print settings on real
// numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/CsikFutas.h"

namespace lbx {

class RecordFile;

// The text of the host's label while nothing else is named.
inline constexpr const char* RIPORT_CIMKE_ALAP = "Feldolgozás";

// The pitch a report prints in; it scales the lines per page.
enum class Betumeret { Pica, Elite, Surit };

class RiportFutas {
  public:
    explicit RiportFutas(bool fekvo = false);
    ~RiportFutas();
    RiportFutas(const RiportFutas&) = delete;
    RiportFutas& operator=(const RiportFutas&) = delete;

    // Closes f when the run ends; returns f.
    RecordFile& fajl(RecordFile& f);
    // A step run when the run ends (the last registered first), such as
    // pointing a file variable back at the data folder.
    void vegen(std::function<void()> lepes);

    // The bar at pozicio / meret x 100, an exact half to even; nothing for an
    // empty file. The Ui port is told only when the position changes.
    void csik(std::int64_t pozicio, std::int64_t meret);
    int csikAllas() const { return csik_; }

    // The host's label beside the bar ("Feldolgozás" while nothing else is
    // named), such as the part of a run under way. The display is told only
    // when the text changes; the run puts "Feldolgozás" back when it ends.
    void cimke(const std::string& szoveg);

    // KIVAhonap(honap), asked once per month in this run.
    bool kivaHonap(int honap);

    // Lines per page of NYCONFrek at the pitch: maxsor at Pica, maxsor x
    // normal size / elite (condensed) size at Elite (Surit).
    static double lapKapacitas(Betumeret b);
    // The page ends after the line that takes the counter past the capacity.
    static bool lapVege(int sorok, Betumeret b) { return sorok > lapKapacitas(b); }

    // NyomtatasVege, then the preview; the rest as on leaving.
    void vege();

    // The run under way (the innermost), or nullptr.
    static RiportFutas* aktualis();

  private:
    void zaras() noexcept;
    void csikZaras() noexcept;

    std::optional<CsikFutas> csikAblak_;
    std::vector<RecordFile*> fajlok_;
    std::vector<std::function<void()>> lepesek_;
    std::map<int, bool> kiva_;
    RiportFutas* elozo_;
    int csik_ = 0;
    std::string cimke_ = RIPORT_CIMKE_ALAP;
    bool zarva_ = false;
};

// Shows the text of the host's label: the report host installs its own for
// the time it runs a report; with none (a run outside the host) the label
// goes nowhere. Returns the display it replaces.
using RiportCimkeKijelzo = std::function<void(const std::string&)>;
RiportCimkeKijelzo riportCimkeKijelzes(RiportCimkeKijelzo kijelzo);

// Moves the bar of the run under way (see RiportFutas::csik); outside a run
// the Ui port's progress is stepped directly.
void riportCsik(std::int64_t pozicio, std::int64_t meret);

// The bold closing note of a report that went on past a "Súlyos hiba!":
// one line of NyomtatFile.
void HianyosListaMegjegyzes();
inline constexpr const char* HIANYOS_LISTA_SZOVEG =
    "FIGYELEM! A lista hiányos: a jelzett hiba miatt nem minden adat szerepel benne.";

}  // namespace lbx
