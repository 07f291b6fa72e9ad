// The transfer-list dialog's logic (see MHVUdialogus.h).
#include "reports/transferlist/MHVUdialogus.h"

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"

namespace lbx {

// Positions count from 0, so in "2024.03.15" the month starts at 5: 3 - 1 = 2 gives February.
// January gives 0, which becomes 1, and a month part above 13 is held at 12.
int MHVUalapHonap() {
    const int ho = szamResz(MaiDatum, 5, 2) - 1;
    return ho <= 0 ? 1 : (ho > 12 ? 12 : ho);
}

MHVUertekek MHVUalapertekek(int honap) {
    MHVUertekek e;
    e.CBHonap = honap;
    CBHonapChange(e);
    CBefoisClick(e);
    return e;
}

void CBHonapChange(MHVUertekek& e) {
    const int ho = e.CBHonap >= 1 && e.CBHonap <= 12 ? e.CBHonap : 12;
    // For February 2024 the end is "2024.02.29"; the start reuses its first eight characters,
    // "2024.02.", and adds "01", so both dates share one year and month.
    e.EEFOszZaro = EvSzam + "." + ketJegy(ho) + "." + ketJegy(HonapNapjai(evSzamErtek(), ho));
    e.EEFOszKezdo = e.EEFOszZaro.substr(0, 8) + "01";
}

bool MHVUdatumHonapon(MHVUertekek& e, const std::string& datum) {
    if (resz(datum, 0, 7) == EvSzam + "." + ketJegy(e.CBHonap)) return true;
    ui().message("A dátum csak hónapon belül módosítható!");
    CBHonapChange(e);
    return false;
}

void CBefoisClick(MHVUertekek& e) { e.EEFOszZaroEnabled = e.CBefois; }

void CBcsakLakossagClick(MHVUertekek& e) {
    e.CBezerftEnabled = !e.CBcsakLakossag;
    e.CBcsakallamiEnabled = !e.CBcsakLakossag;
    if (!e.CBcsakallamiEnabled && e.CBcsakallami) {
        // Cleared before the other handler runs, which then finds it false and does not call back;
        // this order ends the mutual calls.
        e.CBcsakallami = false;
        CBcsakallamiClick(e);
    }
}

void CBcsakallamiClick(MHVUertekek& e) {
    e.CBezerftEnabled = true;
    e.CBcsakLakossagEnabled = !e.CBcsakallami;
    if (!e.CBcsakLakossagEnabled && e.CBcsakLakossag) {
        e.CBcsakLakossag = false;
        CBcsakLakossagClick(e);
    }
}

void CBosszMSZClick(MHVUertekek& e) {
    // CBezerft can be ticked only while CBosszMSZ is off and the work number is empty.
    if (!e.CBosszMSZ && e.Emunkaszam.empty()) {
        e.CBezerftEnabled = true;
    } else {
        e.CBezerft = false;
        e.CBezerftEnabled = false;
    }
}

}  // namespace lbx
