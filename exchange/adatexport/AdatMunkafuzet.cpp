// The frame of the data export's workbooks (see AdatExportXLSX.h).
#include <string>

#include "core/files/KimenoFajl.h"
#include "exchange/adatexport/AdatExportXLSX.h"
#include "exchange/frame/XLSkeret.h"
#include "platform/CsikFutas.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Workbook.h"

namespace lbx::adatexport {

// Runs a sheet-filling callback under a progress strip, then saves the workbook as folder plus
// name and reports through two flags. Both flags are cleared first, so an exception out of the
// callback leaves them false and no save is attempted. A refused save shows its message and still
// sets kesz, with mentve false.
void adatMunkafuzet(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                    bool& mentve, const std::function<void(Workbook&)>& iras) {
    kesz = mentve = false;
    CsikFutas futas(XLS_CSIK_SZOVEG, 100);
    Workbook wb;
    iras(wb);
    std::string uzenet;
    mentve = kimenoMunkafuzet(wb, pathJoin({utvonal, fajlnev}), &uzenet);
    futas.zaras();
    if (!mentve) ui().message(uzenet);
    kesz = true;
}

void aposztrofCella(Workbook& wb, int sor, int oszlop, const std::string& szoveg, std::size_t n) {
    std::string s = "'";
    std::size_t karakterek = 1;
    for (std::size_t i = 0; i < szoveg.size(); ++i) {
        const bool uj = (static_cast<unsigned char>(szoveg[i]) & 0xC0) != 0x80;
        // A byte that does not continue a UTF-8 character starts a new one. The apostrophe counts
        // towards n, so n = 11 keeps ten characters of the text.
        if (uj && karakterek++ == n) break;
        s += szoveg[i];
    }
    wb.setTyped(sor, oszlop, s);
}

void fejlecSor(Workbook& wb, const std::vector<std::string>& fejlec,
               const std::vector<double>& szelessegek) {
    XLSfejlec(wb, 0, 0, fejlec);
    for (std::size_t i = 0; i < szelessegek.size(); ++i)
        wb.setColumnWidth(static_cast<int>(i), static_cast<int>(i), szelessegek[i]);
    wb.setBold(0, 0, 0, static_cast<int>(fejlec.size()) - 1);
}

}  // namespace lbx::adatexport
