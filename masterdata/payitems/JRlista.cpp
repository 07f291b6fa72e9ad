// The pay-item list form's modes, lines and list operations.
#include "masterdata/payitems/JRlista.h"

#include <algorithm>
#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogcimek.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/people/Nevek.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/RekordSegito.h"
#include "core/relations/Ervenyesseg.h"
#include "core/text/Szovegek.h"
#include "masterdata/payitems/JRfajlok.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/UpperCase.h"
#include "platform/Ui.h"

namespace lbx {

// Supplies the pay-item list form with the file of each mode, the text of its lines, and the
// operations that change the rows. The shared BERDfile is pointed at a file first, by
// FileNevBeallBertablaMokolo or Lista2Betoltes, and loading, opening, deleting and swapping then
// work on whatever it is assigned to. A loaded line carries a copy of its record, which the later
// operations use to find the row again. JVrek and JVMrek decide which rows belong to the current
// work data, both in mode 2 and in the blocked list, so they must be set before those are read.
const char* const ALAPTABLA_CIMEK[44] = {
    "Munkaviszony alapbeállítások BT",
    "Mellékállású mv. alapbeállítások BT",
    "Nyugdíjas munkaviszonyban BT",
    "Társas vállalkozó alapbeállítások BT",
    "Mellékfogl. társas váll. alapbeállítások BT",
    "Nyugdíjas tag alapbeállítások BT",
    "Egyéni vállalkozó alapbeállítások BT",
    "Mellékfogl. EV alapbeállítások BT",
    "Megbízásos önálló alapbeállítások BT",
    "Megbízásos nem önálló alapbeállítások BT",
    "START kártyás alapbeállítások BT",
    "EKHO-s alapbeállítások BT",
    "Tanuló szerződés BT",
    "Prémium kifizetés BT",
    "Jutalom kifizetés BT",
    "Osztalék számfejtés BT",
    "Ingatlan bérbeadás 10% BT",
    "Ingatlan bérbeadás tételes BT",
    "Tiszteletdíj BT",
    "Segítő családtag BT",
    "Bedolgozó BT",
    "GYES melletti munkavégzés BT",
    "Egyházi személy BT",
    "Felhasználói szerződés BT",
    "Ösztöndíjas foglalkoztatás BT",
    "Kiegészítő tev. EV BT",
    "Társas vállalkozás mellett EV BT",
    "START-os társas váll. BT",
    "36 órát el nem érő mellett EV BT",
    "Közfoglalkoztatott BT",
    "Szöv. tag vállalkozási jellegű BT",
    "Szoc.szövetkezeti tag munkavégzésre irányuló BT",
    "Osztalék előleg BT",
    "Megbízásos EKHO BT",
    "Bér + szerzői jogdíj BT",
    "Külföldi állampolgár adóköteles jöv. BT",
    "Külföldi állampolgár adómentes jöv. BT",
    "Hallgatói munkadíj minimálbértől adóköteles BT",
    "Hallgatói szerződés alapján létrejött munkaviszony BT",
    "Szakképzési munkaszerződéssel történő foglalkoztatás BT",
    "Társas vállalkozó EKHO-val BT",
    "KIVA alatti osztalék BT",
    "Köznevelési foglalkoztatotti jogviszony BT",
    "Köznevelési nyugdíjas foglalkoztatotti jogviszony BT",
};

namespace {

// All three numbers must agree; a row of the same person under another relationship or other work
// data does not count as own.
bool sajatSor(const JRtype& r) {
    return r.ssz == JVrek.ssz && r.jvssz == JVrek.jvssz && r.JVMssz == JVMrek.JVMssz;
}

// Cutting comes before padding, so a long text cannot push the columns after it to the right.
std::string vagvaTolt(std::string_view s, int n) { return JobbraTolt(utf8Substr(s, 0, n), n); }

std::string szamok(const JRtype& r) {
    return std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + "/" + std::to_string(r.JVMssz);
}

// The number given to a line is the record's place in the file, not in the filtered list: if just
// records 0 and 3 are own, the lines end in [0] and [3].
std::vector<JRlistaElem> elemek(const std::vector<JRtype>& recs, bool szurt) {
    std::vector<JRlistaElem> out;
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (!szurt || sajatSor(recs[i]))
            out.push_back(JRlistaElemKeszites(recs[i], static_cast<int>(i)));
    return out;
}

}  // namespace

std::string JRmodFajl(int melyiket) {
    if (melyiket <= 0) return kozpontiJogcimFajl();
    if (melyiket == 1) return cegesJogcimFajl();
    if (melyiket == 2) return szintUtvonal(Szint::Y, "BERTABLA.DTA");
    // Mode 3 gives table 1 and mode 46 gives table 44; higher modes fall back to table 0.
    return alapBertablaFajl(melyiket <= 46 ? melyiket - 2 : 0);
}

std::string JRformCaption(int melyiket) {
    if (melyiket <= 0) return "Központi (alap) jogcímek kezelése \"" + JRmodFajl(0) + "\"";
    if (melyiket == 1) return "Céges alap jogcímek kezelése";
    if (melyiket == 2)
        return "Bértábla (" + std::to_string(JVrek.ssz) + ") " + DolgozoNeve() + " " +
               std::to_string(JVrek.jvssz) + "/" + std::to_string(JVMrek.JVMssz) +
               ". jogviszony (" + std::to_string(JVrek.jelleg) + ")";
    // The title index is one less than the table number: mode 3 takes title 0 with "01", mode 46
    // takes title 43 with "44". The upper limit also keeps the index inside the 44 titles.
    if (melyiket <= 46)
        return ALAPTABLA_CIMEK[melyiket - 3] + NullaTolt(std::to_string(melyiket - 2), 2) + EvSzam +
               ".DTA";
    return {};
}

void FileNevBeallBertablaMokolo(int melyiket) { BERDfile.assign(JRmodFajl(melyiket)); }

std::string JRnaploToldalek(int melyiket, const JRtype& r) {
    if (melyiket == 1) return "(Céges alap)";
    if (melyiket == 2) return "BT(" + szamok(r) + ")";
    return {};
}

std::string JRhatasSzoveg(const JRtype& r) {
    // The order of the tests decides: an increasing item is "Növeli" whatever its code or payer.
    // The 4301 and 4302 codes get their own text just when the item is not increasing and foglalk
    // is set.
    const char* s = r.noveli                                  ? "Növeli"
                    : !r.foglalk                              ? "Dolg.tól vonom"
                    : kodKezdete(rekKod(r), {"4301", "4302"}) ? "Szocho ked. "
                                                              : "Fogl. fizeti";
    return vagvaTolt(s, 12);
}

std::string JRlistaSor(const JRtype& r, int rekordszam) {
    const std::string vege = "      [" + std::to_string(rekordszam) + "]";
    if (fejsorJogcim(r)) {
        const std::string nev = r.nev.get();
        // The first character of a heading's name is its marker and is left out of the shown text.
        return utf8Substr(rekKod(r) + " " + utf8Substr(nev, 1, nev.size()), 0, 59) +
               std::string(62, ' ') + vege;
    }
    // The code must remain the first eight characters, because Lista2Szures compares lines by that
    // part.
    return rekKod(r) + " " + " " + BalLevagJobbraTolt(r.nev.get(), 40) + " " +
           OsszegFormaz(10, 2, r.erteke) + " " + vagvaTolt(listaElem(egysegLista, r.egyseg), 6) +
           " " + JRhatasSzoveg(r) + " " + JobbraTolt(r.idkezd.get(), 10) + " " +
           JobbraTolt(r.idvege.get(), 10) + vege;
}

JRlistaElem JRlistaElemKeszites(const JRtype& r, int rekordszam) {
    return {JRlistaSor(r, rekordszam), fejsorJogcim(r), r};
}

std::vector<JRlistaElem> JRlistaBetoltes(int melyiket) {
    return elemek(osszesRekord<JRtype>(BERDfile, &BERDnyitas), melyiket == 2);
}

std::vector<JRlistaElem> Lista2Betoltes() {
    const int jelleg = JVrek.jelleg;
    if (JVrek.EKHOs == 0) {
        BertablaFileBeallitas(jelleg);
    } else {
        int nn = 0;
        if (JVrek.EKHOs == 1) {
            // Relationship kinds 0 and 2 use table 12, kind 1 table 41 and kind 4 table 34, the
            // three EKHO tables in the titles above; other kinds use table 0. With an EKHO status
            // other than 0 or 1, nn also stays 0, so table 0 is loaded after the message.
            nn = jelleg == 0 || jelleg == 2 ? 12 : jelleg == 1 ? 41 : jelleg == 4 ? 34 : 0;
        } else {
            ui().message("Nem tudom betölteni a bértáblát(jelleg=" + std::to_string(jelleg) +
                         "/EKHO státusz=" + std::to_string(JVrek.EKHOs) + ")!\n" +
                         JogviszonyJellegNev() + "\n Hívja a forgalmazót!");
        }
        BERDfile.assign(alapBertablaFajl(nn));
    }
    // BERDfile stays assigned to the default table after this, so the mode's own file has to be
    // assigned again before the main list is read or changed.
    return elemek(osszesRekord<JRtype>(BERDfile, &BERDnyitas), false);
}

std::vector<JRlistaElem> Lista3Betoltes() {
    return elemek(osszesRekord<JRtype>(BERTILTOfile, &BERTILTOnyitas), true);
}

void Lista2Szures(std::vector<JRlistaElem>& lista2, const std::vector<JRlistaElem>& fo,
                  const std::vector<JRlistaElem>& tiltott) {
    auto kod = [](const JRlistaElem& e) { return utf8Substr(e.sor, 0, 8); };
    // Removes each default line whose code occurs in the other list, including repeated lines of
    // the same code.
    auto kivesz = [&](const std::vector<JRlistaElem>& masik) {
        for (const JRlistaElem& m : masik)
            std::erase_if(lista2, [&](const JRlistaElem& e) { return kod(e) == kod(m); });
    };
    kivesz(fo);
    kivesz(tiltott);
    if (CONFIGrek.adomod == 1 && !CONFIGrek.kombi)
        std::erase_if(lista2, [](const JRlistaElem& e) { return e.sor.rfind("2121", 0) == 0; });
}

bool JRkeresesIlleszkedik(std::string_view sor, std::string_view keresett) {
    const std::string s = upperCase(sor), k = upperCase(keresett);
    const std::size_t hol = s.find(k);
    // The find position is in bytes, so the text before it is measured in characters, which
    // matters with accented letters. The first occurrence alone counts: in "1257    Bér 57" a
    // search for "57" hits at character 2 and fails, although it occurs again later. An empty
    // search text is found at 0 and does not match either.
    return hol != std::string::npos && utf8Length(s.substr(0, hol)) >= 4;
}

int JRkeresesKovetkezo(const std::vector<std::string>& sorok, int tol, std::string_view keresett) {
    // The line at tol is itself tested, so going on from a hit at 7 needs tol 8. A negative tol
    // starts at the first line.
    for (int i = std::max(tol, 0); i < static_cast<int>(sorok.size()); ++i)
        if (JRkeresesIlleszkedik(sorok[i], keresett)) return i;
    return -1;
}

bool JRbetoltes(int rekordszam) {
    BERDnyitas();
    ZarasVegen zaras(BERDfile);
    // Tested before seeking, so JRrek keeps its contents when the number is out of range; the
    // guard above closes the file on this return as well.
    if (rekordszam < 0 || rekordszam >= BERDfile.count()) return false;
    BERDfile.seek(rekordszam);
    BERDfile.read(&JRrek);
    return true;
}

int JRmegnyitas(const JRlistaElem& valasztott) {
    // Reads the file afresh, so the line is matched with the rows as they are now and not as they
    // were when the list was shown.
    const std::vector<JRtype> recs = osszesRekord<JRtype>(BERDfile, &BERDnyitas);
    const std::int64_t hely = mutatottMegnyitasa(
        recs, valasztott.rekord, ListaAzonosito(valasztott.sor), azonosBajtok<JRtype>, JRrek);
    if (hely < 0) ui().message(JR_ELTUNT_MEGNYITAS);
    return static_cast<int>(hely);
}

TorlesEredmeny JRtorles(int melyiket, const JRlistaElem& valasztott) {
    BERDnyitas();
    ZarasVegen zaras(BERDfile);
    // Held from the read to the rewrite: the position found stays valid, and replaceAll cannot
    // wipe out a row that another workstation adds in between.
    RecordFile::Lock zar(BERDfile);
    std::vector<JRtype> recs = BERDfile.readAll<JRtype>();
    const std::int64_t hely = mutatottHelye(recs, valasztott.rekord, azonosBajtok<JRtype>);
    if (hely < 0) {
        // Released before the message, so other workstations need not wait until the user closes
        // it.
        zar.elengedes();
        ui().message(
            "A jogcímet időközben törölték vagy módosították, ezért nem töröltem. Frissítse a "
            "listát!");
        return TorlesEredmeny::eltunt;
    }
    const JRtype& r = recs[static_cast<std::size_t>(hely)];
    // The log entry must come before the erase, since r refers to the element being removed.
    HNiras("Jogcím törlés: " + Levag(r.kod.get()) + " " + JRnaploToldalek(melyiket, r));
    recs.erase(recs.begin() + hely);
    BERDfile.replaceAll(recs);
    return TorlesEredmeny::torolve;
}

bool JRcsere(const JRlistaElem& felso, const JRlistaElem& also) {
    BERDnyitas();
    ZarasVegen zaras(BERDfile);
    const JRtype& a = felso.rekord;
    const bool kesz = mutatottCsere<JRtype>(BERDfile, [&](const std::vector<JRtype>& recs) {
        // Neighbours are judged among rows with the same three numbers. If records 4 and 6 belong
        // to 12/1/1 and record 5 to 13/1/1, then 4 and 6 count as adjacent and can be exchanged
        // while 5 stays in place.
        return szomszedosHelyek(recs, a, also.rekord, azonosBajtok<JRtype>, [&](const JRtype& r) {
            return r.ssz == a.ssz && r.jvssz == a.jvssz && r.JVMssz == a.JVMssz;
        });
    });
    if (!kesz)
        ui().message(
            "A jogcímet időközben törölték vagy módosították, ezért nem cseréltem fel. Frissítse "
            "a listát!");
    return kesz;
}

bool JRtiltas(const std::string& kod) {
    RecordFile ceges(sizeof(JRtype));
    ceges.assign(cegesJogcimFajl());
    try {
        letezoNyitas(ceges);
    } catch (const IOError&) {
        ui().message("Nem tudom megnyitni a céges jogcímlistát (" + ceges.path() +
                     "), a tétel nem került a tiltó listára!");
        return false;
    }
    const std::vector<JRtype> lista = ceges.readAll<JRtype>();
    ceges.close();
    const std::string k = kod8(kod);
    auto it =
        std::find_if(lista.begin(), lista.end(), [&](const JRtype& r) { return rekKod(r) == k; });
    if (it == lista.end()) return false;
    JRtype t = *it;
    // The copied company row takes the current numbers, by which sajatSor recognises it in the
    // blocked list and when it is unblocked.
    t.ssz = JVrek.ssz;
    t.jvssz = JVrek.jvssz;
    t.JVMssz = JVMrek.JVMssz;
    // Another workstation may have blocked the row since this list was read:
    // looked for under the lock that appends it, so it is blocked only once.
    BERTILTOnyitas();
    ZarasVegen zaras(BERTILTOfile);
    RecordFile::Lock zar(BERTILTOfile);
    const std::vector<JRtype> tiltottak = BERTILTOfile.readAll<JRtype>();
    if (std::none_of(tiltottak.begin(), tiltottak.end(),
                     [&](const JRtype& r) { return rekKod(r) == k && sajatSor(r); }))
        BERTILTOfile.append(&t);
    // An item that was already blocked also answers true, because the wanted state is there.
    return true;
}

bool JRtiltasFeloldas(const std::string& kod) {
    BERTILTOnyitas();
    ZarasVegen zaras(BERTILTOfile);
    // The lock covers both the read and the rewrite, so that rows blocked elsewhere meanwhile are
    // not lost when the whole file is written back.
    RecordFile::Lock zar(BERTILTOfile);
    std::vector<JRtype> recs = BERTILTOfile.readAll<JRtype>();
    const std::string k = kod8(kod);
    auto it = std::find_if(recs.begin(), recs.end(),
                           [&](const JRtype& r) { return rekKod(r) == k && sajatSor(r); });
    if (it == recs.end()) return false;
    recs.erase(it);
    BERTILTOfile.replaceAll(recs);
    return true;
}

void CegesNyitas() {
    const std::vector<JRtype> kozponti = jogcimFajlOlvasas(kozpontiJogcimFajl());
    // Repoints the shared BERDfile, which remains assigned to the company list after the call. The
    // old contents are replaced as a whole, so items found in the company list alone disappear.
    BERDfile.assign(cegesJogcimFajl());
    BERDnyitas();
    BERDfile.replaceAll(kozponti);
    BERDfile.close();
    ui().message("A céges listát felülírtam a központival.");
}

void ElozoeviIdegennyelvuBeallMasolas() {
    // EvSzam has to begin with a number, since std::stoi throws otherwise; "2024" gives "2023".
    const std::string elozo = std::to_string(std::stoi(EvSzam) - 1);
    const std::vector<JRtype> tavalyi = jogcimFajlOlvasas(cegesJogcimFajl(elozo));
    RecordFile idei(sizeof(JRtype));
    idei.assign(cegesJogcimFajl());
    IOEredmeny eredmeny{};
    nyitasProtokoll(idei, eredmeny);
    {
        RecordFile::Lock zar(idei);
        std::vector<JRtype> recs = idei.readAll<JRtype>();
        bool valtozott = false;
        for (JRtype& r : recs) {
            // Codes are compared in their raw stored form, so a difference in padding or letter
            // case means no match, and that row keeps its names.
            auto it = std::find_if(tavalyi.begin(), tavalyi.end(),
                                   [&](const JRtype& t) { return t.kod.raw() == r.kod.raw(); });
            if (it == tavalyi.end()) continue;
            // Each of the three names is taken over separately, and an empty one from last year
            // leaves this year's in place: if last year has just the first name filled, the second
            // and third stay as they are.
            for (auto [cel, forras] : {std::pair{&r.idegennev1, &it->idegennev1},
                                       std::pair{&r.idegennev2, &it->idegennev2},
                                       std::pair{&r.idegennev3, &it->idegennev3}})
                if (!Levag(forras->get()).empty()) *cel = *forras;
            // Set by a matching code, even if no name was copied; without any match the file is
            // not rewritten.
            valtozott = true;
        }
        if (valtozott) idei.replaceAll(recs);
    }
    idei.close();
    ui().message("Másolás végrehajtva.");
}

}  // namespace lbx
