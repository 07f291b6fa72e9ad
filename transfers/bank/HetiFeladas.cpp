// The weekly advances' feed and list (see HetiFeladas.h).
#include "transfers/bank/HetiFeladas.h"

#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Masolas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaido.h"
#include "core/relations/Ervenyesseg.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/collect/SzamlakraBontas.h"
#include "reports/host/RiportFutas.h"
#include "transfers/bank/BankFeladas.h"
#include "transfers/bank/BankRekordok.h"
#include "transfers/common/OlvasoMasolatok.h"
#include "transfers/list/UtalasFeed.h"
#include "transfers/list/UtalasListaFutas.h"

namespace lbx {

namespace {

const std::string MARGO(7, ' ');

std::string vonal70() { return MARGO + KarakterIsmetles(U'\x1b', 70); }

void hetiFejlec(int lap) {
    NyomtFejlec();
    NyomtatFile.writeln(MARGO + "Feladás bank programnak        Dátum: " + MaiDatum +
                        " Oldal: " + BalraTolt(std::to_string(lap), 3));
    NyomtatFile.writeln();
    NyomtatFile.writeln(MARGO +
                        "Név                            Bankszámla                  Összeg [Ft]");
    NyomtatFile.writeln(vonal70());
}

// The account a transfer goes to: the domestic number, or the IBAN of an
// account record without one (as the monthly retail transfers take it).
std::string szamlaSzoveg(const DBtype& db) {
    const std::string s = db.szla.get();
    if (!Levag(s).empty() && s != URES_SZAMLASZAM) return s;
    return db.iban.get();
}

// The last day of the payment's month, the year's February by EvSzam.
std::string honapUtolsoNapja(const std::string& datum) {
    const int ho = std::atoi(datum.substr(5, 2).c_str());
    return datum.substr(0, 8) + ketJegy(HonapNapjai(std::atoi(EvSzam.c_str()), ho));
}

}  // namespace

int HetiFeedEpites(const std::string& kezd, const std::string& vege) {
    const std::vector<HBtype> hetiber = utalasMasolatRekordok<HBtype>("HETIBER.DTA");
    const std::vector<JVtype> jogviszonyok = utalasMasolatRekordok<JVtype>("JOGVISZ.DTA");
    const std::vector<DRtype> dolgozok = utalasMasolatRekordok<DRtype>("DOLGADAT.DTA");
    const std::vector<DBtype> szamlak = utalasMasolatRekordok<DBtype>("DOLGBANK.DTA");
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), "DOLGEGP.DTA"}), false);
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), "DOLGNYP.DTA"}), false);

    std::unordered_map<std::uint64_t, const JVtype*> jvIndex;
    for (const JVtype& j : jogviszonyok) jvIndex.emplace(kulcs2(j.ssz, j.jvssz), &j);
    std::unordered_map<Integer, const DRtype*> drIndex;
    for (const DRtype& d : dolgozok) drIndex.emplace(d.ssz, &d);
    std::unordered_map<Integer, std::vector<const DBtype*>> dbIndex;
    for (const DBtype& d : szamlak) dbIndex[d.ssz].push_back(&d);

    RiportFutas futas;
    futas.vegen(utalasFeedZaras);
    utalasFeedNyitas();
    feedSzakasz("[LAKOSSAGI]");
    int lap = 1, sor = 0, tetelek = 0;
    for (std::size_t i = 0; i < hetiber.size(); ++i) {
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(hetiber.size()));
        if (sor == 0) {
            hetiFejlec(lap);
            sor = HETI_FEJLEC_SOROK;
        }
        const HBtype& hb = hetiber[i];
        const std::string datum = hb.datum.raw();
        auto jv = jvIndex.find(kulcs2(hb.ssz, hb.jvssz));
        auto dr = drIndex.find(hb.ssz);
        if (datum >= kezd && datum <= vege && jv != jvIndex.end() && dr != drIndex.end() &&
            hb.utalva != 0 && !jv->second->banktilt) {
            const std::string honapVege = honapUtolsoNapja(datum);
            std::vector<DBtype> jok;
            if (auto s = dbIndex.find(hb.ssz); s != dbIndex.end())
                for (const DBtype* db : s->second)
                    if (BankszamlaErvenyes(*db, honapVege)) jok.push_back(*db);
            const std::vector<double> reszek = SzamlakraBontas(Kerekit(0, hb.utalva), jok);
            const std::string nev = DolgozoNeve(*dr->second);
            for (std::size_t k = 0; k < jok.size(); ++k) {
                if (reszek[k] == 0) continue;
                const std::string szamla = szamlaSzoveg(jok[k]);
                feedUtalas(nev, szamla, reszek[k]);
                NyomtatFile.writeln(MARGO + BalLevagJobbraTolt(nev, 30) + " " +
                                    BalLevagJobbraTolt(szamla, 26) + " " +
                                    OsszegFormaz(12, 0, reszek[k]));
                ++sor;
                ++tetelek;
            }
        }
        const bool utolso = i + 1 == hetiber.size();
        if (RiportFutas::lapVege(sor, Betumeret::Pica) || utolso) {
            NyomtatFile.writeln(vonal70());
            if (utolso) {
                feedSzakasz("[VEGE]");
                NyomtatFile.writeln(MARGO + "Vége a legyűjtésnek");
            }
            NyomtatFile.write(NyPica + NyLapdobas);
            sor = 0;
            ++lap;
        }
    }
    utalasFeedZaras();
    NyomtatasVege();
    return tetelek;
}

void HetiFeladasOTP(BankExpVezerlok& v) {
    BankKoteg k = bankKotegVezerlokbol(v);
    k.fej.tazon.clear();
    k.vegjel = true;
    // The debit account and the dates are checked before the feed is built.
    if (!BankKotegEllenorzes(k)) return;
    UtvonalEllenorzes(bankKimenetiMappa(v));
    HetiFeedEpites(v.EKezd, v.EVege);
    bankUtvonalVegjelNelkul(v);
    const std::string mappa = bankKimenetiMappa(v);
    if (v.CBlakossagi)
        for (BankFeedSor& s : BankFeedOlvasas(bankexpfUtvonal()))
            if (s.szakasz == "LAKOSSAGI") k.tetelek.push_back(std::move(s.tetel));
    if (!BankKotegIras(mappa, k).kesz) return;
    if (ui().askYes(BANK_KESZ + ("\"" + pathJoin({mappa, "b_export.txt"})) + "\" Megjelenítsem?"))
        NyomtMegmutatas();
}

}  // namespace lbx
