// The pay-item sheet's rules.
#include "masterdata/payitems/JRlap.h"

#include <algorithm>

#include "core/files/Fajlok.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogcimek.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/RekordSegito.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "masterdata/payitems/JRfajlok.h"
#include "platform/Codepage.h"
#include "platform/Ui.h"

namespace lbx {

// Holds the rules of the pay-item sheet: corrections made while a record is edited, filling it
// from a list one level up, and storing it. The correction functions change their arguments in
// place and tell the user through ui(). JRkodKilepes and JRvalasztasBetoltes load the shared
// JRrek, and JRlapRogzites later takes the edited copy, checks it, and makes it the new JRrek
// before writing. BERDfile has to be assigned to the mode's file beforehand, because the functions
// here open it but do not choose it.
bool JRktsgtipKorrekcio(JRtype& r) {
    if (r.ktsgtip == 4 && !kodKezdete(rekKod(r), {"1257"}))
        r.ktsgtip = 1;
    else if (r.ktsgtip == 5)
        r.ktsgtip = 3;
    else
        return false;
    ui().message(
        "A költségelszámolás beállítása nem felel meg az idei évi lehetőségeknek. Korrigáltam. "
        "Kérem ellenőrizze, majd rögzítse a változást.");
    return true;
}

bool JRkivaFigyelmeztetes(const std::string& kod) {
    if (!kodKezdete(kod, {"45"})) return false;
    ui().message(JR_KIVA_FIGYELMEZTETES);
    return true;
}

bool JRszamol24Javitas(int szamol, bool& noveli, int& mibol) {
    // An increasing item based on 0 or 1 passes untouched. With szamol 24, noveli false and mibol
    // 1, the message comes and the pair becomes true and 0.
    if (szamol != 24 || (noveli && (mibol == 0 || mibol == 1))) return false;
    ui().message(
        "A \"számítás\" ilyen beállításánál csak bruttóhoz vagy nettóhoz adandó lehet beállítva. "
        "Javítom automatikusan, de ellenőrizze rögzítés előtt valamennyi mezőt!");
    noveli = true;
    mibol = 0;
    return true;
}

void JRktsgKilepes(const std::string& kod, JRkoltseg& k) {
    if (!kodKezdete(kod, {"125"})) return;
    // Type 3 keeps the amount and the other types keep the percentage, so the field that does not
    // belong is cleared first. Type 1 then gets its fixed values: 25 percent and amount 500 bring
    // the amount message and end as 10 and 0.
    if (k.ktsgtip == 3 && k.szazalek != 0) {
        k.szazalek = 0;
        ui().message("Csak százalékos esetben lehet megadva érték!");
    }
    if (k.ktsgtip != 3 && k.osszeg != 0) {
        ui().message("Csak tételes esetben lehet megadva összeg!");
        k.osszeg = 0;
    }
    if (k.ktsgtip == 1) {
        k.szazalek = 10;
        k.osszeg = 0;
    }
    if (kodKezdete(kod, {"1257"}) && k.ktsgtip == 4) {
        k.szazalek = 0;
        k.osszeg = 0;
    }
}

JRkodEredmeny JRkodKilepes(const std::string& kod, int melyiket) {
    // The padded code is stored first and read back through rekKod, so the comparisons below use
    // the same form for both sides. In mode 0, or when no list holds the code, JRrek simply keeps
    // it.
    JRrek.kod.set(kod8(kod));
    const std::string k = rekKod(JRrek);
    JRkodEredmeny e = JRkodEredmeny::Semmi;
    if (!Levag(k).empty() && melyiket >= 1) {
        const std::vector<JRtype> sajat = osszesRekord<JRtype>(BERDfile, &BERDnyitas);
        const bool letezik = std::any_of(sajat.begin(), sajat.end(), [&](const JRtype& r) {
            // The numbers compared come from JRrek, not from JVrek, so they must be in JRrek
            // before the code is left in modes 2 and above.
            return rekKod(r) == k &&
                   (melyiket == 1 ||
                    (r.ssz == JRrek.ssz && r.jvssz == JRrek.jvssz && r.JVMssz == JRrek.JVMssz));
        });
        if (letezik) {
            ui().message(JOGCIM_LETEZIK);
            JRrek.kod.set("");
            return JRkodEredmeny::Letezik;
        }
        const std::vector<JRtype> forras =
            jogcimFajlOlvasas(melyiket == 1 ? kozpontiJogcimFajl() : cegesJogcimFajl());
        auto it = std::find_if(forras.begin(), forras.end(),
                               [&](const JRtype& r) { return rekKod(r) == k; });
        if (it != forras.end()) {
            // The copy replaces the numbers in JRrek too; JRlapRogzites sets them again for the
            // mode when storing.
            JRrek = *it;
            e = JRkodEredmeny::Atveve;
        }
    }
    JRkivaFigyelmeztetes(k);
    return e;
}

std::vector<JRlistaElem> JRvalasztoSorok() {
    RecordFile ceges(sizeof(JRtype));
    ceges.assign(cegesJogcimFajl());
    IOEredmeny eredmeny{};
    nyitasProtokoll(ceges, eredmeny);
    std::vector<JRtype> lista;
    {
        // The emptiness test and the fill share one lock, so two workstations opening the chooser
        // together cannot both append the central list.
        RecordFile::Lock zar(ceges);
        lista = ceges.readAll<JRtype>();
        if (lista.empty()) {
            lista = jogcimFajlOlvasas(kozpontiJogcimFajl());
            if (!lista.empty()) ceges.appendAll(lista.data(), lista.size());
        }
    }
    ceges.close();
    std::vector<JRlistaElem> sorok;
    for (const JRtype& r : lista) sorok.push_back(JRvalasztoElem(r));
    return sorok;
}

JRlistaElem JRvalasztoElem(const JRtype& r) {
    const std::string nev = r.nev.get();
    if (fejsorJogcim(r)) return {utf8Substr(rekKod(r) + " " + utf8Substr(nev, 1), 0, 59), true};
    // The code has to stay at the front of the line, since JRvalasztasBetoltes finds the record
    // again from the first eight characters.
    return {utf8Substr(rekKod(r) + " " + nev, 0, 59) + " " + OsszegFormaz(12, 2, r.erteke) + " " +
                listaElem(egysegLista, r.egyseg),
            false};
}

bool JRvalasztasBetoltes(const std::string& sor) {
    const std::string k = kod8(utf8Substr(sor, 0, 8));
    const std::vector<JRtype> lista = jogcimFajlOlvasas(cegesJogcimFajl());
    auto it =
        std::find_if(lista.begin(), lista.end(), [&](const JRtype& r) { return rekKod(r) == k; });
    if (it == lista.end()) return false;
    JRrek = *it;
    return true;
}

JRrogzitesEredmeny JRlapRogzites(const JRtype& r, JRtype megnyitott, int pozicio, int melyiket) {
    // The list passed here is empty, so duplicates are looked for later, against the real rows.
    // Answering yes to a question runs the check again with the last argument true, so that a
    // remaining refusal is still caught.
    JogcimEllenorzesEredmeny e = JogcimTarolasEllenorzes(r, {}, false, false);
    if (e.fajta == JogcimEllenorzesFajta::Kerdes) {
        if (!ui().ask(e.uzenet)) return {true, e.mezo, false};
        e = JogcimTarolasEllenorzes(r, {}, false, true);
    }
    if (!e.rendben()) {
        ui().message(e.uzenet);
        return {true, e.mezo, false};
    }

    // Kept so that JRrek can be put back if the opened row turns out to be gone.
    const JRtype elotte = JRrek;
    JRrek = r;
    const bool sajat = melyiket == 2;
    JRrek.ssz = sajat ? JVrek.ssz : 0;
    JRrek.jvssz = sajat ? JVrek.jvssz : 0;
    JRrek.JVMssz = sajat ? JVMrek.JVMssz : 0;
    if (JogcimEGBalapKorrekcio(JRrek)) ui().message(JOGCIM_EGBALAP_UZENET);
    // Built after the numbers are set, because in mode 2 the suffix prints them, for example
    // "BT(12/1/1)".
    const std::string toldalek = JRnaploToldalek(melyiket, JRrek);
    const std::string kod = Levag(JRrek.kod.get());

    BERDnyitas();
    ZarasVegen zaras(BERDfile);
    if (pozicio < 0) {
        {
            // Reading, the duplicate check and the append happen under one lock; otherwise another
            // workstation could add the same code between the check and the write.
            RecordFile::Lock zar(BERDfile);
            const std::vector<JRtype> lista = BERDfile.readAll<JRtype>();
            if (JogcimTarolasEllenorzes(JRrek, lista, true, true).fajta ==
                JogcimEllenorzesFajta::Letezik) {
                BERDfile.close();
                ui().message(JOGCIM_LETEZIK);
                return {};
            }
            HNiras("Jogcím felvitele: " + kod + " " + toldalek);
            BERDfile.append(&JRrek);
        }
        BERDfile.close();
        if (kodKezdete(kod, {"1257"}))
            ui().message(
                "FIGYELEM!\nA 1257 jogcím abban az esetben használható, ha a bérbeadónak nem "
                "keletkezik SZJA fizetési kötelezettsége, mert ő is bérbevesz ingatlant az SZJA "
                "tv. 17.§ (5) bek. alapján.");
        return {false, JogcimMezo::Nincs, true};
    }
    // A negative result means the opened row was not found unchanged. JRrek then returns to its
    // earlier contents and the sheet stays open.
    if (megnyitottFelulirasa(BERDfile, megnyitott, pozicio, JRrek, [&](std::int64_t) {
            HNiras("Jogcím módosítása: " + kod + " " + toldalek);
        }) < 0) {
        JRrek = elotte;
        ui().message(JR_ELTUNT_MENTES);
        return {true, JogcimMezo::Nincs, false};
    }
    return {false, JogcimMezo::Nincs, true};
}

}  // namespace lbx
