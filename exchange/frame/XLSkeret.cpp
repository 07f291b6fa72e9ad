// The frame of the spreadsheet exports (see XLSkeret.h).
#include "exchange/frame/XLSkeret.h"

#include "core/files/IOEredmeny.h"
#include "core/files/KimenoFajl.h"
#include "core/text/Szovegek.h"
#include "platform/CsikFutas.h"
#include "platform/Desktop.h"
#include "platform/Ui.h"
#include "platform/Workbook.h"

namespace lbx {

void csik(std::int64_t pozicio, std::int64_t meret) {
    // An empty input would otherwise divide by zero; the bar then stays where it was.
    if (meret <= 0) return;
    // The cast comes before the division because integers would drop the fraction: 3 of 8 must
    // give 37.5 before rounding, not 0.
    ui().progressStep(static_cast<int>(
        parosKerekites(static_cast<double>(pozicio) / static_cast<double>(meret) * 100)));
}

std::string XLSutvonal(const XLSexportErtekek& p) { return p.EUtvonal + "/" + p.Efilenev; }

bool XLSexportFuttatas(const XLSexportErtekek& p, const std::function<bool()>& toltes,
                       const std::function<void(Workbook&)>& iras) {
    CsikFutas futas(XLS_CSIK_SZOVEG, 100);
    Workbook wb;
    try {
        // A filler that returns false ends the run without a message and before anything is saved.
        if (!toltes()) return false;
        iras(wb);
    } catch (const IOError& e) {
        // The bar is closed before the message is shown, here and after the save.
        futas.zaras();
        ui().message(e.what());
        return false;
    }
    const std::string utvonal = XLSutvonal(p);
    std::string uzenet;
    // The save runs outside the try block: its failure comes back as false, with the text in
    // uzenet.
    const bool mentve = kimenoMunkafuzet(wb, utvonal, &uzenet);
    futas.zaras();
    if (!mentve) {
        ui().message(uzenet);
        return false;
    }
    ui().message("A kimeneti fájl mentése megtörtént.");
    if (p.CBexcelLatszik) openWithDesktop(utvonal);
    return true;
}

void XLSfejlec(Workbook& wb, int sor, int elsoOszlop, const std::vector<std::string>& szovegek) {
    for (std::size_t i = 0; i < szovegek.size(); ++i)
        wb.setText(sor, elsoOszlop + static_cast<int>(i), szovegek[i]);
}

}  // namespace lbx
