/*
 * Lists the year's relationships and runs the print job of their entry papers. JVlistaBetoltes
 * ends each line with the record's index in the read copy of JOGVISZ.DTA, and BelepNyilNyomtatas
 * takes these indexes back as the ticked lines. The run checks the typed numbers first, then
 * refreshes and reads the files, and calls the document routines for each relationship. The
 * routines get their data through the global JVrek, DRrek and JVMrek, which must be set in this
 * order before a call, and through DokKornyezet.
 */
#include "certificates/entry/BelepNyilNyomtatas.h"

#include <cstddef>
#include <optional>

#include "certificates/termination/KilepoNyomtatas.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Dolgozonkent.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "shell/ceg/ZorqY.h"

namespace lbx::belepnyil {

// The order of the entries is the print order, which is why Edit14 stands before Edit13. The print
// run keeps its copy counts in an array with the same indexes. BELEP_DOK_DB must match the number
// of entries: a shorter table would end in entries with a null field pointer, which b.*mezo must
// not use.
const std::array<DokMezo, BELEP_DOK_DB> BELEP_DOKUMENTUMOK{{
    {BelepDok::KoltsegNyil, &BelepNyilBeallitasok::Edit2, "Adóelőleg nyilatkozat költségekről"},
    {BelepDok::CsalKedvNyil, &BelepNyilBeallitasok::Edit3, "Családi kedvezmény nyilatkozat"},
    {BelepDok::ElsoHazas, &BelepNyilBeallitasok::Edit4, "Első házasok nyilatkozat"},
    {BelepDok::SzemelyiKedvNyil, &BelepNyilBeallitasok::Edit5, "Személyi kedvezmény nyilatkozat"},
    {BelepDok::NyilvantartasbaVetel, &BelepNyilBeallitasok::Edit6,
     "Igazolás a nyilvántartásba vételről"},
    {BelepDok::EvesSzabadsagMegallapitas, &BelepNyilBeallitasok::Edit7,
     "Éves szabadság tájékoztató"},
    {BelepDok::GDPRnyilatkozat, &BelepNyilBeallitasok::Edit8, "GDPR tájékoztató / nyilatkozat"},
    {BelepDok::NincsLetiltasNyil, &BelepNyilBeallitasok::Edit9, "Nyilatkozat a letiltásokról"},
    {BelepDok::Anya4Nyil, &BelepNyilBeallitasok::Edit10, "4 vagy több gyermekes anya nyilatk."},
    {BelepDok::SZJA25nyilatkozat, &BelepNyilBeallitasok::Edit11,
     "25 év alatti kedvezmény nyilatkozat"},
    {BelepDok::GyermekSzabNyilatkozat, &BelepNyilBeallitasok::Edit12,
     "Nyilatkozat gyermek pótszabadságról"},
    {BelepDok::SZJA30nyilatkozat, &BelepNyilBeallitasok::Edit14,
     "30 év alatti anya kedv. nyilatkozat"},
    {BelepDok::AdojovairasNyil, &BelepNyilBeallitasok::Edit13, "Adóalap kiegészítés nyilatkozat"},
}};

namespace {

constexpr const char* NINCS_DOLGOZO =
    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

std::string belepMasolat(const char* fajl) { return pathJoin({masolatEvKonyvtar(EvSzam), fajl}); }

// The paths given here are in the year's data folder, while the reads take theirs from
// belepMasolat. It therefore has to run before the files are read.
void belepFrissites(std::initializer_list<const char*> fajlok) {
    for (const char* f : fajlok) FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), f}), false);
}

// The employees of the read copy by number (the first record of a number).
Dolgozonkent<DRtype> belepDolgozok() {
    return Dolgozonkent<DRtype>(protokollRekordok<DRtype>(belepMasolat("DOLGADAT.DTA"), IOHiba));
}

// Hands back a copy of the record, or nullopt for an unknown number, so the caller can tell a
// missing employee from one with empty fields.
std::optional<DRtype> belepDolgozo(const Dolgozonkent<DRtype>& dolgozok, Integer ssz) {
    if (const DRtype* d = dolgozok.elso(ssz)) return *d;
    return std::nullopt;
}

// Chooses among the records of JVrek's employee, so JVrek must be set first. The result replaces
// JVMrek.
void munkaadatDatumra(const Dolgozonkent<JVMtype>& munkaadatok, const std::string& datum) {
    const std::vector<JVMtype>& sajat = munkaadatok[JVrek.ssz];
    JVMrek = JVMdatumra(sajat.data(), sajat.size(), JVrek, datum);
}

// Loads the first record into ABEVCONFrek; if the file is empty, the record keeps what it held
// before.
void belepAbevconf() {
    ABEVCONFfile.assign(szintUtvonal(Szint::Y, "ABEVCONF.DTA"));
    ABEVCONFnyitas();
    {
        ZarasVegen zaras(ABEVCONFfile);
        ABEVCONFfile.seek(0);
        if (!ABEVCONFfile.eof()) ABEVCONFfile.read(&ABEVCONFrek);
    }
    // A blank town is replaced by the company's own, in memory only; nothing is written back to
    // the file.
    if (Levag(ABEVCONFrek.all_varos.get()).empty())
        ABEVCONFrek.all_varos.set(Levag(ZorqYrek.varos.get()));
}

// Puts the number into n and returns true, or shows the field's caption with the typed text and
// returns false, on which the print run stops.
bool belepEgesz(const std::string& szoveg, const char* felirat, int& n) {
    if (PeldanySzam(szoveg, n)) return true;
    ui().message("A(z) \"" + std::string(felirat) + "\" mezőben csak egész szám állhat (" + szoveg +
                 ")!");
    return false;
}

}  // namespace

// JOGVMUNKfile is shared, so it is pointed at the read copy just for this load and then set back
// to its usual path. The inner block makes the guard close the file before the name is changed.
void MunkaadatDatumra(const std::string& datum) {
    JOGVMUNKfile.assign(belepMasolat("JOGVMUNK.DTA"));
    JOGVMUNKnyitas();
    {
        ZarasVegen zaras(JOGVMUNKfile);
        JVMbetoltesDatumra(datum);
    }
    JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"));
}

BelepFutasAdatok BelepFutasAdatokBeolvasasa() {
    BelepFutasAdatok a;
    a.munkaadatok =
        Dolgozonkent<JVMtype>(protokollRekordok<JVMtype>(belepMasolat("JOGVMUNK.DTA"), IOHiba));
    a.tagsagok =
        Dolgozonkent<NYPtype>(protokollRekordok<NYPtype>(belepMasolat("DOLGNYP.DTA"), IOHiba));
    // The file the leave look-up reads, opened as it opens it.
    CSALSZABnyitas();
    ZarasVegen zaras(CSALSZABfile);
    a.szabadsagok = Dolgozonkent<SZABtype>(CSALSZABfile.readAll<SZABtype>());
    return a;
}

// With the run's records the choice is made in memory; without them the file is opened for each
// call. In both cases the result is left in JVMrek.
void MunkaadatDatumra(const DokKornyezet& k, const std::string& datum) {
    if (k.adatok)
        munkaadatDatumra(k.adatok->munkaadatok, datum);
    else
        MunkaadatDatumra(datum);
}

std::vector<NYPtype> BelepTagsagok(const DokKornyezet& k, Integer ssz) {
    if (k.adatok) return k.adatok->tagsagok[ssz];
    std::vector<NYPtype> t = protokollRekordok<NYPtype>(belepMasolat("DOLGNYP.DTA"), IOHiba);
    // The file holds the memberships of all employees, so the others are dropped here to match
    // what the run's records give for one number.
    std::erase_if(t, [ssz](const NYPtype& p) { return p.ssz != ssz; });
    return t;
}

// Copies the text unchecked; a wrong number is refused later by the print run. With "3" in Edit1,
// Edit2 to Edit12 and Edit14 become "3" while Edit13 keeps its own text.
void MasolatSzabaly(BelepNyilBeallitasok& b) {
    for (const DokMezo& d : BELEP_DOKUMENTUMOK)
        if (d.dok != BelepDok::AdojovairasNyil) b.*d.mezo = b.Edit1;
}

// "0" enables the fields, "2" does not, and neither does a text that is no whole number, because
// the conversion must succeed before the value counts.
bool MasolatMezokEngedelyezve(const std::string& osszes) {
    long long ertek = 0;
    return EgeszSzam(SzamBeolvas(osszes), ertek) && ertek == 0;
}

std::vector<std::string> JVlistaBetoltes() {
    belepFrissites({"JOGVISZ.DTA", "JOGVMUNK.DTA", "DOLGADAT.DTA"});
    const std::vector<JVtype> jvk = protokollRekordok<JVtype>(belepMasolat("JOGVISZ.DTA"), IOHiba);
    const Dolgozonkent<DRtype> dolgozok = belepDolgozok();
    const Dolgozonkent<JVMtype> munkaadatok(
        protokollRekordok<JVMtype>(belepMasolat("JOGVMUNK.DTA"), IOHiba));
    std::vector<std::string> sorok;
    for (std::size_t i = 0; i < jvk.size(); ++i) {
        JVrek = jvk[i];
        const std::optional<DRtype> d = belepDolgozo(dolgozok, JVrek.ssz);
        std::string nev;
        if (d)
            nev = DolgozoNeve(*d);
        else
            ui().message(NINCS_DOLGOZO);
        munkaadatDatumra(munkaadatok, "");
        // The index in brackets counts from 0, so the third relationship ends in "[2]". The print
        // run uses it as a position in the same file, so no record may be skipped or reordered
        // here.
        sorok.push_back(BalraTolt(std::to_string(JVrek.ssz), 4) + " " +
                        BalLevagJobbraTolt(nev, 25) + " " + JVrek.belep.get() + " " +
                        JVrek.kilep.get() + " " + BalLevagJobbraTolt(JVMrek.MKor.get(), 30) + " [" +
                        std::to_string(i) + "]");
    }
    return sorok;
}

void BelepNyilNyomtatas(const BelepNyilBeallitasok& b,
                        const std::function<void(const std::string&)>& nevKijelzes) {
    // All copy counts are converted before any file is read, so a mistyped field stops the run
    // with nothing printed.
    std::array<int, BELEP_DOK_DB> peldanyok{};
    for (std::size_t i = 0; i < BELEP_DOKUMENTUMOK.size(); ++i)
        if (!belepEgesz(b.*BELEP_DOKUMENTUMOK[i].mezo, BELEP_DOKUMENTUMOK[i].felirat, peldanyok[i]))
            return;
    DokKornyezet k;
    if (!belepEgesz(b.EBalmargo, "Nyomtatáskor bal margó", k.margo)) return;
    // This number is converted only to refuse a wrong text; the copies printed come from the
    // fields of the documents.
    int osszes = 0;
    if (!belepEgesz(b.Edit1, "Összes nyomtatvány", osszes)) return;
    // The margin becomes a string length in k.m(), where a negative number would turn into a huge
    // unsigned one.
    if (k.margo < 0) k.margo = 0;
    k.gdprKonyv = b.CBgdprKonyv;

    belepAbevconf();
    k.kiallitas = {Levag(ABEVCONFrek.all_varos.get()), b.Ekelt};
    belepFrissites({"DOLGNYP.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA", "DOLGADAT.DTA"});
    if (b.jeloltek.empty()) {
        ui().message("Először válasszon jogviszonyt!");
        return;
    }
    const std::vector<JVtype> jvk = protokollRekordok<JVtype>(belepMasolat("JOGVISZ.DTA"), IOHiba);
    const Dolgozonkent<DRtype> dolgozok = belepDolgozok();
    // Read once for the run: each line takes its employee's records.
    const BelepFutasAdatok adatok = BelepFutasAdatokBeolvasasa();
    // k only points to the records, so adatok has to live until the last document is printed.
    k.adatok = &adatok;
    RiportFutas futas(false);
    for (const int rsz : b.jeloltek) {
        // Indexes that do not fit the file as it is now are passed over. The negative test comes
        // first because the cast would hide the sign.
        if (rsz < 0 || static_cast<std::size_t>(rsz) >= jvk.size()) continue;
        JVrek = jvk[static_cast<std::size_t>(rsz)];
        const std::optional<DRtype> d = belepDolgozo(dolgozok, JVrek.ssz);
        if (!d) {
            ui().message(NINCS_DOLGOZO);
            continue;
        }
        DRrek = *d;
        if (nevKijelzes) nevKijelzes(DolgozoNeve());
        // The work data of the year's last day is the starting point for each relationship. A
        // document that needs another date loads it itself, and JVMrek then stays that way for the
        // documents after it.
        MunkaadatDatumra(k, EvSzam + ".12.31");
        for (std::size_t i = 0; i < BELEP_DOKUMENTUMOK.size(); ++i) {
            // The count is tested before the routine is looked up, and a document without a
            // routine is passed over even if copies were asked for.
            if (peldanyok[i] < 1) continue;
            if (DokRutin r = dokRutin(BELEP_DOKUMENTUMOK[i].dok)) r(peldanyok[i], k);
        }
    }
    futas.vege();
}

}  // namespace lbx::belepnyil
