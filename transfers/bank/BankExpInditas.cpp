// The bank export form's logic (see BankExpInditas.h).
#include "transfers/bank/BankExpInditas.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "transfers/bank/BankBeallitasok.h"
#include "transfers/bank/BankFeladas.h"
#include "transfers/bank/HetiFeladas.h"
#include "transfers/bank/SzelektivFeladas.h"
#include "transfers/list/UtalasFeed.h"

namespace lbx {

int bankExpAlapHonap() {
    // March (3) proposes 2 and January (1) wraps to 12; the test also catches a month read as 0.
    const int m = szamResz(MaiDatum, 5, 2);
    return m <= 1 ? 12 : m - 1;
}

BankExpVezerlok BankExpAktivalas(int melyik, const BankExpVezerlok& elozo) {
    // Starts from a fresh object, so whatever isn't copied from `elozo` below falls back to its
    // initial value, the emptied list included.
    BankExpVezerlok v;
    v.melyik = melyik;
    v.RBnormal = elozo.RBnormal;
    v.CBekezetNelkul = elozo.CBekezetNelkul;
    // In the monthly mode both period dates stay at BANK_URES_DATUM.
    if (melyik == 2) v.EKezd = v.EVege = MaiDatum;
    v.CBlakossagi = v.CBefois = true;
    v.CBjarulek = v.CBtartkot = v.CBkilepettis = false;
    const BankAlap a = AlapBetoltes();
    v.Eszlaszam = a.szamla;
    v.CBbank = a.bank;
    v.EUtvonal = driveToHome(a.utvonal);
    v.ETazon = TazonBetoltes();
    v.EKuldes = v.EJovDat = MaiDatum;
    v.CBhonap = bankExpAlapHonap();
    return v;
}

std::string ETazonExit(const std::string& tazon) {
    std::string t = Levag(tazon);
    // The length is counted in characters, not bytes: an accented letter takes two bytes in UTF-8
    // but counts as one here.
    if (!t.empty() && utf8Length(t) != 3) {
        ui().message(TAZON_HIBA);
        t.clear();
    }
    // Runs for a refused identifier as well, so the stored one is then replaced by an empty line.
    TazonMentes(t);
    return t;
}

std::string bankUtvonalKilepes(const std::string& utvonal) {
    std::string u = Levag(utvonal);
    // The default is filled in before driveToHome because it carries a drive letter itself.
    // UtvonalEllenorzes then gets the converted path and throws IOError when the folder can't be
    // made.
    if (u.empty()) u = BANK_ALAP_UTVONAL;
    u = driveToHome(u);
    UtvonalEllenorzes(u);
    return u;
}

// Joins columns of 4, 2, 26, 16, 26 and 10 characters with single blanks. Lines must stay in
// record order, since the check marks in v.Lista refer to records by position.
std::vector<std::string> ListaBetoltes() {
    std::vector<std::string> sorok;
    for (const UtalasListaTetel& r :
         protokollRekordok<UtalasListaTetel>(dolgozoutalasUtvonal(), IOHiba))
        sorok.push_back(
            BalraTolt(std::to_string(r.ssz), 4) + " " + BalraTolt(std::to_string(r.jvssz), 2) +
            " " + BalLevagJobbraTolt(r.nev.get(), 26) + " " +
            BalLevagJobbraTolt(r.munkakor.get(), 16) + " " +
            BalLevagJobbraTolt(r.szamla.get(), 26) + " " + OsszegFormaz(10, 0, r.osszeg));
    return sorok;
}

std::string ListaElemSzoveg(int kivalasztott, int db) {
    if (kivalasztott >= 1)
        return std::to_string(kivalasztott) + "/" + std::to_string(db) + " tétel";
    return std::to_string(db) + " tétel";
}

std::vector<std::string> LakossagiBetoltes(BankExpVezerlok& v,
                                           const std::function<void()>& feldolgozas) {
    // The old check marks go before the collection starts, so they can't be applied to the records
    // of a new list if the run breaks off.
    v.Lista.clear();
    ui().message(LISTA_FIGYELEM);
    if (feldolgozas) feldolgozas();
    // The two forced options are set on a copy, which leaves the user's own choices in `v` as they
    // were.
    BankExpVezerlok gyujtes = v;
    gyujtes.CBkilepettis = true;
    gyujtes.CBefois = true;
    BankLegyujtes(gyujtes);
    std::vector<std::string> sorok = ListaBetoltes();
    // One mark per line, so that entry n of v.Lista stands for record n.
    v.Lista.assign(sorok.size(), false);
    return sorok;
}

namespace {

void raiffeisen(BankExpVezerlok& v, bool konverzio) {
    const std::string mappa = bankKimenetiMappa(v);
    const std::string forras = pathJoin({mappa, "b_export.txt"});
    const std::string cel = pathJoin({mappa, "Raiffeisen_feladas.121"});
    // RaifKonv removes b_export.txt after converting it, while RaifMasolat leaves it beside the
    // copy.
    if (konverzio)
        RaifKonv(forras, cel);
    else
        RaifMasolat(forras, cel);
}

void haviNormal(BankExpVezerlok& v) {
    switch (v.CBbank) {
        case 1:
        case 2:
        case 3:
            FeladasOTP(v);
            return;
        case 4:
        case 7:
            // Formats 4 and 7 share the GIRO writer and differ only in the second step: 4 copies,
            // 7 converts. That step waits for a true result, so a b_export.txt left by an earlier
            // run isn't passed on after a refused one.
            if (FeladasOTP(v)) raiffeisen(v, v.CBbank == 7);
            return;
        case 5:
            if (FejlesztoiKornyezet()) {
                ui().message(BANK_FEJLESZTOI);
                FeladasBudapestBank(v);
            } else {
                ui().message(BANK_FEJLESZTES);
            }
            return;
        case 6:
            KHwebElectra(v);
            return;
        default:
            ui().message(BANK_VALASSZ);
    }
}

void haviSzelektiv(BankExpVezerlok& v) {
    switch (v.CBbank) {
        case 1:
        case 2:
        case 3:
            SzelektivFeladasGIRO(v);
            return;
        case 4:
        case 7:
            // Unlike the normal batch, the selective one converts for format 4 as well as for 7.
            // Format 5 has no case here and ends in the request to choose a bank.
            if (SzelektivFeladasGIRO(v)) raiffeisen(v, true);
            return;
        case 6:
            SzelektivFeladasKHweb(v);
            return;
        default:
            ui().message(BANK_VALASSZ);
    }
}

}  // namespace

void BankExpRendben(BankExpVezerlok& v) {
    // Done before the save, so "C:\IMPORT\" is stored as "C:\IMPORT" and the writers work with the
    // same text.
    bankUtvonalVegjelNelkul(v);
    AlapMentes(v.CBbank, v.EUtvonal);
    if (v.melyik == 2) {
        // The weekly mode knows only the normal batch in formats 1 to 3; the return below keeps it
        // out of the monthly writers.
        if (!v.RBnormal)
            ui().message(BANK_HETI_SZELEKTIV);
        else if (v.CBbank >= 1 && v.CBbank <= 3)
            HetiFeladasOTP(v);
        else
            ui().message(BANK_VALASSZ);
        return;
    }
    if (v.RBnormal)
        haviNormal(v);
    else
        haviSzelektiv(v);
}

}  // namespace lbx
