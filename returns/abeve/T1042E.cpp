// The 25T1042E sheet.
#include "returns/abeve/T1042E.h"

#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozonkent.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "returns/abeve/JVlista.h"
#include "returns/abeve/T1041.h"
#include "returns/anyk/ImportFajl.h"
#include "returns/anyk/Masolatok.h"
#include "returns/taxpayer/ABEVtorzs.h"

namespace lbx::abeve {

namespace {

// Builds the 25T1042E sheet: one import file with an employer block and one page for each ticked
// line whose employee is found. Lap25T1042E looks up each relationship in the results file of the
// month chosen on the form to get its code, then hands the collected lines to bejelentoLezaras,
// which 25T1041 uses as well. ABEVCONFbeolvasas must run before the employer block reads
// ABEVCONFrek.
void munkaltatoBlokk1042(MezoSorok& s) {
    const ABEVCONFtype& a = ABEVCONFrek;
    if (vanAdoszam(a.adoszam.raw())) s.mezo(3497, adoszamErtek(a.adoszam));
    if (!levag(a.adoazon).empty()) s.mezo(3495, szoveg(a.adoazon));
    s.mezo(1913, levag(a.uinev));
    s.mezo(3454, levag(a.telefon));
}

}  // namespace

std::string efjellKod(Integer efjell) {
    // Index 0 and an index beyond the list give an empty code. Otherwise the code is the first two
    // characters of the list item.
    if (efjell < 1 || efjell >= static_cast<Integer>(efjellLista.size())) return {};
    return allando(efjellLista[static_cast<std::size_t>(efjell)]).substr(0, 2);
}

void Lap25T1042E(ABEVeVezerlok& v) {
    v.Lista1.push_back("ÁNYK konfiguráció beolvasása");
    ABEVCONFbeolvasas();
    MezoSorok s;
    munkaltatoBlokk1042(s);
    const std::vector<JVlistaTetel> tetelek = kijeloltTetelek(v, JOGVISZMbetoltes());
    const Dolgozonkent<DRtype> dolgozok(
        protokollRekordok<DRtype>(masolatEvUtvonal("DOLGADAT.DTA"), IOHiba));
    const std::vector<BJtype> eredmenyek =
        protokollRekordok<BJtype>(masolatEvUtvonal("BERJ" + ketJegy(v.CBhonap) + ".DTA"), IOHiba);
    // The lookup yields positions in eredmenyek, so the two must be kept together and the vector
    // left unchanged.
    const Jogviszonyonkent<BJtype> eredmenyHol(eredmenyek);

    std::string nevlista;
    int p = 0;
    for (const JVlistaTetel& t : tetelek) {
        const JVtype* jv = &t.jv;
        const DRtype* dr = dolgozok.elso(jv->ssz);
        if (!dr) {
            v.Lista1.push_back(kihagyottSor("25T1042E", jv->ssz));
            continue;
        }
        ++p;
        std::string kod;
        // If several results belong to the relationship, the first one decides. Without a result
        // kod stays empty and the page is still made.
        if (const std::vector<std::size_t>& h = eredmenyHol(jv->ssz, jv->jvssz); !h.empty())
            kod = efjellKod(eredmenyek[h.front()].efjell);
        const std::string nev = DolgozoNeve(*dr);
        s.mezo(3155, p, fromUtf8(nev));
        s.mezo(3650, p, levag(dr->adoazon));
        s.mezo(3257, p, levag(dr->tajszam));
        if (jv->kulf_biz == 1) s.mezo(3438, p, JEL_X);
        // Each page is marked as a new notice; there is no change branch here as in kezdesMezok.
        s.mezo(3202, p, "U");
        s.mezo(3646, p, kod);
        s.mezo(3647, p, datumErtek(jv->belep));
        s.mezo(3648, p, std::to_string(t.napok));
        nevlista +=
            allando("Új bejelentés 25T1042E ") + szoveg(dr->adoazon) + " " + fromUtf8(nev) + "\r\n";
        v.Lista1.push_back("25T1042E " + dr->adoazon.get() + " " + nev);
    }
    // With no page made, the run ends before any file is written, even though s already holds the
    // employer block.
    if (p == 0) {
        ui().message(NINCS_KIJELOLT_EXPORT);
        return;
    }
    bejelentoLezaras(v, bejelentoFejlec(AnykNyomtatvany::T1042E, "25T1042E", "23Pótlap", p), s,
                     nevlista);
}

}  // namespace lbx::abeve
