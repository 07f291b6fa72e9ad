/*
 * Carries pay-item records from the previous year into the open one. BertablaKonverzio asks for
 * confirmation, reads the central list once and goes through the numbered tables. For each table
 * last year's file is read, its records pass through JogcimRekKonvertalas, and items found in the
 * central list then take its values. The result is laid over this year's table under a lock.
 * EvSzam must hold a number, as the years are computed from it with std::stoi.
 */
#include "masterdata/payitems/JogcimKonvertalas.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogcimek.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"
#include "masterdata/payitems/JRfajlok.h"
#include "platform/Ui.h"

namespace lbx {

void JogcimRekKonvertalas(const JRtype& forras, JRtype& cel, bool kod8503) {
    // The source is copied and cel assigned only at the end, so passing one record as both does
    // not lose values halfway.
    const JRtype f = forras;
    // A field not copied below stays as JRnullazas leaves it, so a new field of JRtype is carried
    // over only once it is added here.
    JRtype c = ujRekord<JRtype>(&JRnullazas);
    c.ssz = f.ssz;
    c.jvssz = f.jvssz;
    c.JVMssz = f.JVMssz;
    c.hanyadik = f.hanyadik;
    c.alapjc = f.alapjc;
    c.kod = f.kod;
    c.nev = f.nev;
    c.jovtip = f.jovtip;
    c.szkeres = f.szkeres;
    c.noveli = f.noveli;
    c.mibol = f.mibol;
    c.szamol = f.szamol;
    c.foglalk = f.foglalk;
    c.ajogc = f.ajogc;
    c.ajszaz = f.ajszaz;
    c.erteke = f.erteke;
    c.sz_alap = f.sz_alap;
    c.szorzo = f.szorzo;
    c.sz_ert = f.sz_ert;
    c.ktsg_sz = f.ktsg_sz;
    c.ktsg_ft = f.ktsg_ft;
    c.ktsgtip = f.ktsgtip;
    c.egyseg = f.egyseg;
    c.hmin = f.hmin;
    c.hmax = f.hmax;
    c.emax = f.emax;
    c.betsbol = f.betsbol;
    c.tappbol = f.tappbol;
    c.Szocalap = f.Szocalap;
    c.Koralap = f.Koralap;
    c.NYJalap = f.NYJalap;
    c.EGBalap = f.EGBalap;
    c.SZJAalp = f.SZJAalp;
    c.anya4a = f.anya4a;
    c.idegennev1 = f.idegennev1;
    c.idegennev2 = f.idegennev2;
    c.idegennev3 = f.idegennev3;
    c.dev_ert = f.dev_ert;
    c.jovkieg = f.jovkieg;
    c.devtip = f.devtip;
    c.ktsg_alapokbol_is = f.ktsg_alapokbol_is;
    c.kodkocka = f.kodkocka;

    const int y = std::stoi(EvSzam);
    const std::string ev = std::to_string(y);
    const std::string kezd = f.idkezd.get();
    // With 2025 open, a start of 2024.05.01 becomes 2025.01.01, while 2025.03.01 is kept.
    if (!kitoltottDatum(f.idkezd) || kezd <= ev + ".01.01")
        c.idkezd.set(ev + ".01.01");
    else
        c.idkezd = f.idkezd;
    const std::string vege = f.idvege.get();
    // With 2025 open, ends of 2024.12.31 and 2023.12.31 become 2025.12.31; 2024.06.30 stays, so an
    // item closed in mid-year is not reopened.
    if (!kitoltottDatum(f.idvege) || vege == std::to_string(y - 1) + ".12.31" ||
        vege == std::to_string(y - 2) + ".12.31")
        c.idvege.set(ev + ".12.31");
    else
        c.idvege = f.idvege;

    if (kod8503 && kodKezdete(rekKod(c), {"8503"})) c.kod.set("8503    ");
    cel = c;
}

namespace {

// One table: last year's records converted over this year's, from the start.
void bertablaAtemeles(int nn, const std::vector<JRtype>& kozponti) {
    const std::string elozo = std::to_string(std::stoi(EvSzam) - 1);
    const std::vector<JRtype> forras = jogcimFajlOlvasas(alapBertablaFajl(nn, elozo));

    RecordFile cel(sizeof(JRtype));
    cel.assign(alapBertablaFajl(nn));
    IOEredmeny eredmeny{};
    nyitasProtokoll(cel, eredmeny);
    {
        // Held from the reading to the rewriting, so the rows written back are based on what the
        // file held under the same lock.
        RecordFile::Lock zar(cel);
        std::vector<JRtype> uj = cel.readAll<JRtype>();
        // Counts rows written, not rows read: a dropped item leaves no gap. Three rows written
        // over a table of five leave the fourth and fifth as they were.
        std::size_t irt = 0;
        for (const JRtype& r : forras) {
            JRtype k;
            JogcimRekKonvertalas(r, k, false);
            const std::string kod = rekKod(k);
            if (kodKezdete(kod, {"4103", "43"})) continue;
            auto it = std::find_if(kozponti.begin(), kozponti.end(),
                                   [&](const JRtype& c) { return rekKod(c) == kod; });
            if (it != kozponti.end()) {
                k.erteke = it->erteke;
                k.mibol = it->mibol;
                k.szamol = it->szamol;
                k.egyseg = it->egyseg;
                k.hmin = it->hmin;
                k.hmax = it->hmax;
                k.emax = it->emax;
                k.Szocalap = it->Szocalap;
                k.Koralap = it->Koralap;
                k.NYJalap = it->NYJalap;
                k.EGBalap = it->EGBalap;
                k.SZJAalp = it->SZJAalp;
                k.idkezd.set(EvSzam + ".01.01");
                k.idvege.set(EvSzam + ".12.31");
            }
            if (irt < uj.size())
                uj[irt] = k;
            else
                uj.push_back(k);
            ++irt;
        }
        if (irt > 0) cel.replaceAll(uj);
    }
    cel.close();
}

}  // namespace

bool BertablaKonverzio() {
    if (!ui().ask("Egészen biztosan?")) return false;
    const std::vector<JRtype> kozponti = jogcimFajlOlvasas(kozpontiJogcimFajl());
    for (int nn = 1; nn <= 44; ++nn) bertablaAtemeles(nn, kozponti);
    ui().message("Az átemelés megtörtént.");
    return true;
}

}  // namespace lbx
