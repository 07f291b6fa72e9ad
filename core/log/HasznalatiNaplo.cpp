/*
 * Writes usage log entries through the shared record HNrek. HNiras fills it with the operator, the
 * open company, the times and the action text, stops there if logging is off, and otherwise
 * appends it to the month's file. The company comes from the function installed with
 * setOpenCompanySource. The count of living HNnyitvaTartas objects decides whether the file stays
 * open between entries.
 */
#include "core/log/HasznalatiNaplo.h"

#include <cstdio>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Naplo.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

namespace {

std::function<OpenCompany()>& source() {
    static std::function<OpenCompany()> s;
    return s;
}

// How many HNnyitvaTartas live.
int hnNyitvaTartok = 0;

}  // namespace

HNnyitvaTartas::HNnyitvaTartas() { ++hnNyitvaTartok; }

HNnyitvaTartas::~HNnyitvaTartas() {
    // The count is tested first because the reset at the end of the file can set it to 0 while an
    // object still lives; it must not go below zero.
    if (hnNyitvaTartok > 0 && --hnNyitvaTartok == 0) HNfile.close();
}

void setOpenCompanySource(std::function<OpenCompany()> s) { source() = std::move(s); }

OpenCompany openCompany() { return source() ? source()() : OpenCompany{}; }

bool naploKikapcsolva() { return installSettings().getBool(setting::NaploKikapcsolva); }

std::string HNfajlNev(std::string_view ev, std::string_view ho) {
    return "HN" + std::string(ev) + std::string(ho) + ".dta";
}

std::string HNido(const DateTime& t) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
    return b;
}

std::string HNnap(const DateTime& t) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d.%02d.%02d", t.year % 10000, t.month % 100, t.day % 100);
    return b;
}

void HNiras(std::string_view mit) {
    lbx::DateTime t = lbx::now();
    std::string ido = lbx::HNido(t);
    lbx::OpenCompany ceg = lbx::openCompany();

    HNnullazas();
    HNrek.kezelo = KezeloKod;
    HNrek.kezelonev.set(JobbraTolt(KezeloNev, 20));
    HNrek.cegkod = ceg.cegkod;
    HNrek.cegnev.set(JobbraTolt(lbx::utf8Substr(ceg.nev, 0, 20), 20));
    HNrek.konyvt.set(JobbraTolt(ceg.konyvtar, 20));
    // datum takes its day from MaiDatum, which also picks the month's file below, while idopont
    // takes it from the clock, so the two can differ.
    HNrek.datum.set(MaiDatum + " " + ido);
    HNrek.idopont.set(lbx::HNnap(t) + " " + ido);
    HNrek.szoveg.set(JobbraTolt(lbx::utf8Substr(mit, 0, 50), 50));
    if (lbx::naploKikapcsolva()) return;

    if (lbx::hnNyitvaTartok > 0) {
        const std::string ut = lbx::pathJoin(
            {MunkaKonyvtar, lbx::HNfajlNev(MaiDatum.substr(0, 4), MaiDatum.substr(5, 2))});
        // A different path means that the month or the data folder has changed since the file was
        // opened.
        if (HNfile.isOpen() && HNfile.path() == ut) {
            try {
                HNfile.append(&HNrek);
                return;
            } catch (const lbx::IOError&) {
                HNfile.close();  // its name is gone: opened (or created) again below
            }
        }
        HNnyitas();
        HNfile.append(&HNrek);
        return;
    }
    HNnyitas();
    lbx::ZarasVegen zaras(HNfile);
    HNfile.append(&HNrek);
}

namespace {
const AlaphelyzetResz hasznalatiNaploAlaphelyzet(Reteg::core, "naplo cegforras", [] {
    source() = {};
    hnNyitvaTartok = 0;
});
}  // namespace

}  // namespace lbx
