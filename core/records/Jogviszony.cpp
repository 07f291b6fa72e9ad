/*
 * Keeps the relationship record being worked on in the global JVrek and carries it to disk.
 * JVnullazas gives a new record its start values; once the fields are filled in, jvTarolas stamps
 * the record, clears its padding, and either appends it or writes it over the one that was opened,
 * with a copy to the journal. The record itself is not a parameter, so JVrek, and for a new record
 * DRrek too, must be right before the call. The tables at the end give the texts and codes for the
 * indexes the record stores.
 */
#include "core/records/Jogviszony.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/records/Dolgozo.h"
#include "core/records/Nullazas.h"
#include "core/records/RekordSegito.h"
#include "platform/Clock.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

JVtype JVrek{};

void JVnullazas() {
    JVtype& r = JVrek;
    using namespace lbx;
    // The padding bytes are not touched here; jvTarolas clears them just before the record is
    // written.
    nullak(r.ssz, r.jvssz, r.jelleg, r.kulf_biz, r.EvesSzoc, r.banktilt, r.RegiTanSzerzFajta,
           r.tobbesJV, r.COVIDkutasKedv, r.NincsMinTBJalap, r.EKHOs, r.EKHOnemSportolo, r.EKHOhatar,
           r.Hivsportolo, r.SZJA25kedv, r.SZJA25osszeg, r.SZJA30kedv, r.SZJA30osszeg, r.EHfajta,
           r.EHosszeg, r.SzemKedvTip, r.SzemKedvOssz, r.COVIDkedvKezd, r.COVIDkedvVege,
           r.nemkedvnyugd, r.atalanyadozo, r.JVtipus, r.TVhataly, r.ures4, r.ures5, r.ures6,
           r.ures7, r.ures8, r.ures9, r.ures10);
    uresek(r.mszmod, r.JarFizASZ, r.JarFizNev, r.EHtarsazon, r.EHtarsNev);
    // Not only the date fields take the mask: ures11 to ures14, moddat and modido are plain texts
    // of ten and get it too, instead of blanks. jvBelyegzes replaces the last two at storing.
    maszkok(r.belep, r.kilep, r.JVkezd, r.JVvege, r.SZJA25kezd, r.SZJA25vege, r.SZJA30kezd,
            r.SZJA30vege, r.EHkezd, r.EHvege, r.ures11, r.ures12, r.ures13, r.ures14, r.moddat,
            r.modido);
    r.aktiv = 1;
    // Zeros in the shape of a real code, not an empty text. Two active records of one employee
    // left at this value count as having the same code in jvTarolas.
    r.fkod.setRaw("00-000-000000-000");
    r.tavdij = 100.0;
    // The start value is item 1 of CSALKEDV_LISTA (allowance against tax and contributions), not
    // item 0.
    r.csalkedv = 1;
}

void JogviszonyTipusKod(std::string& kod) {
    // Set before the range check, so a kind outside the table leaves three blanks and not the
    // caller's old text.
    kod = "   ";
    if (JVrek.jelleg < 0 || JVrek.jelleg >= lbx::JOGVISZONY_JELLEG_DB) return;
    std::string k = lbx::JOGVISZONY_JELLEGEK[JVrek.jelleg].kod;
    // "20" gets one blank and "113" none. No code in the table may be longer than three
    // characters: 3 - k.size() is unsigned and would wrap to a huge count.
    kod = k + std::string(3 - k.size(), ' ');
}

std::string JogviszonyJellegNev() {
    if (JVrek.jelleg < 0 || JVrek.jelleg >= lbx::JOGVISZONY_JELLEG_DB) return {};
    return lbx::JOGVISZONY_JELLEGEK[JVrek.jelleg].nev;
}

namespace {

// substr throws when the start lies beyond the end of the text. Here a short text gives a shorter
// or empty piece instead: darab("2025", 5, 2) is empty.
std::string darab(const std::string& s, std::size_t from, std::size_t n) {
    return from < s.size() ? s.substr(from, n) : std::string();
}

// Without this the gaps between the fields would reach the disk with whatever the buffer held, and
// an opened record is later found again by its bytes. A pad added to JVtype belongs in this list
// as well.
void paddingNullazas(JVtype& r) {
    nullaBajtok(r.pad35, r.pad84, r.pad157, r.pad165, r.pad177, r.pad289, r.pad297, r.pad306,
                r.pad343, r.pad375, r.pad469, r.pad483, r.pad508, r.pad610);
}

// Kinds of which an employee may have several active records with the same employment code: the
// cash health benefits (47), simplified employment (48) and the two kinds of property letting (50,
// 51). The numbers are indexes into JOGVISZONY_JELLEGEK, not insurance codes.
bool kodIsmetelhet(Integer jelleg) {
    return jelleg == 47 || jelleg == 48 || jelleg == 50 || jelleg == 51;
}

}  // namespace

void jvBelyegzes(const std::string& programDatum) {
    DateTime d = now();
    char datum[16];
    std::snprintf(datum, sizeof datum, "%04d.%02d.%02d", d.year, d.month, d.day);
    JVrek.moddat.setRaw(datum);
    std::string ido = IdoSzoveg();
    // At 14:35 with the program date "2025.03.31" this gives "1435.25.03", which fills the ten
    // characters of modido exactly. Year and month come from the program date, whereas moddat
    // holds the computer's own date.
    JVrek.modido.setRaw(darab(ido, 0, 2) + darab(ido, 3, 2) + "." + darab(programDatum, 2, 2) +
                        "." + darab(programDatum, 5, 2));
}

// `megnyitott` is a copy made at the call, so stamping and clearing JVrek cannot alter the bytes
// by which the opened record is found again.
JVTarolas jvTarolas(std::int64_t pozicio, JVtype megnyitott, const std::string& programDatum) {
    jvBelyegzes(programDatum);
    paddingNullazas(JVrek);

    RecordFile naplo(sizeof(JVtype));
    naplo.assign(szintUtvonal(Szint::Y, "JVBK.DTA"));
    nyitasProtokoll(naplo, IOHiba);
    JOGVISZnyitas();

    // Stays as it is only when an opened record was overwritten; the other outcomes set their own
    // value below.
    JVTarolas eredmeny = JVTarolas::Modositva;
    if (pozicio == -1) {
        // The next serial and the append under one lock.
        RecordFile::Lock zar(JOGVISZfile);
        // Set before the scan, which selects the employee's records by it. It stays in JVrek even
        // when the record is then refused, as do the stamp and the cleared padding.
        JVrek.ssz = DRrek.ssz;
        Integer kovetkezo = 1;
        bool marLetezik = false;
        for (const JVtype& r : JOGVISZfile.readAll<JVtype>()) {
            if (r.ssz != JVrek.ssz) continue;
            // Inactive records count too, so a number still held by one is not given out again.
            // Gaps are not filled: after 1, 2 and 5 the next is 6.
            if (r.jvssz + 1 > kovetkezo) kovetkezo = r.jvssz + 1;
            // The exemption is judged by the kind of the new record, not by that of the stored
            // one.
            if (r.aktiv && r.fkod.raw() == JVrek.fkod.raw() && !kodIsmetelhet(JVrek.jelleg)) {
                marLetezik = true;
                // Leaving early means `kovetkezo` may not have seen all records, which does no
                // harm because a refused record takes no number.
                break;
            }
        }
        if (marLetezik) {
            eredmeny = JVTarolas::MarLetezik;
        } else {
            // The number must be in JVrek before either append, so that the record file and the
            // journal get the same bytes.
            JVrek.jvssz = kovetkezo;
            JOGVISZfile.append(&JVrek);
            eredmeny = JVTarolas::Felveve;
        }
        // Still inside the scope of `zar`, so the journal keeps the order in which new records
        // were appended. A refused record leaves no trace there.
        if (eredmeny != JVTarolas::MarLetezik) naplo.append(&JVrek);
    } else if (megnyitottFelulirasa(JOGVISZfile, megnyitott, pozicio, JVrek,
                                    [&](std::int64_t) { naplo.append(&JVrek); }) < 0) {
        // A negative result means the opened record was not found again; JVrek was not written
        // over any other.
        eredmeny = JVTarolas::Eltunt;
    }
    // In the branch for a new record the lock has already ended with its block, before the file it
    // belongs to is closed.
    naplo.close();
    JOGVISZfile.close();
    return eredmeny;
}

// The position in this table is the value stored in `jelleg`, so items must not be reordered or
// removed; a new kind goes at the end and raises JOGVISZONY_JELLEG_DB. The codes are not unique
// (kinds 0, 2 and 5 all have "20"), so a kind cannot be worked out from its code.
const JogviszonyJelleg JOGVISZONY_JELLEGEK[JOGVISZONY_JELLEG_DB] = {
    {"Főfoglalkozású munkaviszony (20) 0", "20"},
    {"Főfoglalkozású tag, társas vállalkozó (30) 1", "30"},
    {"Mellékfogl. alkalmazott munkaviszony (20) 2", "20"},
    {"Mellékfogl. tag társas váll. munkaviszony mellett - (35 ) 3", "35"},
    {"Munkavégzésre irányuló egyéb jogviszony (41) 4", "41"},
    {"Nyugdíjas munkaviszonyban (20) 5", "20"},
    {"Nyugdíjas tag (53) 6", "53"},
    {"Egyéni vállalkozó (21) 7", "21"},
    {"Országgyűlési képviselő (19) 8", "19"},
    {"Közalkalmazott (71) 9", "71"},
    {"Közszolgálati jogviszony (72) 10", "72"},
    {"Bírósági szolg. jogv. (73) 11", "73"},
    {"Igazságügyi alkalmazotti szolg. jogv. (70) 12", "70"},
    {"Hivatásos nevelőszülő (80) 13", "80"},
    {"Fegyveres szervek hiv. állományú tagja (90) 14", "90"},
    {"Fegyveres szervek szerződéses áll. tagja (89) 15", "89"},
    {"Ösztöndíjas fogl. jogviszony (44) 16", "44"},
    {"Szöv. tag munkaviszony (15) 17", "15"},
    {"Szöv. tag váll. jellegű jogviszony (16) 18", "16"},
    {"Tanulószerződés (46) 19", "46"},
    {"Munkanélküli járadékban részesülő (25) 20", "25"},
    {"Nyugdíj előtti munkanélk. segélyben részesülő (42) 21", "42"},
    {"Munkaviszony mellett EV (26) 22", "26"},
    {"Közép-, felsőfokú nappali tag. tanuló EV (36) 23", "36"},
    {"EV társas vállalkozás mellett (38) 24", "38"},
    {"Társas vállalkozó főfogl. társas vállalk. mellett (34) 25", "34"},
    {"Társas váll. -nappali tagozaton tanuló (37) 26", "37"},
    {"Társas váll. -egyéni váll. mellett (39) 27", "39"},
    {"Bedolgozó (47) 28", "47"},
    {"Felhasználási szerződésen alapuló megbízási jogv. (65) 29", "65"},
    {"EV-nek nem minősülő váll. jogviszony (75) 30", "75"},
    {"Segítő családtag - megszűnt  (24) 31", "24"},
    {"Választott tisztségviselő (76) 32", "76"},
    {"Társadalmi megbízatású polgármester (77) 33", "77"},
    {"Gyermeknevelési támogatás (92) 34", "92"},
    {"Ápolási díj (94) 35", "94"},
    {"Egyházi személy, szerzetes rend tagja (91) 36", "91"},
    {"Bizt. megszűnését követő pénzbeli ellátás (97) 37", "97"},
    {"GYES-ben részesülő személy (93) 38", "93"},
    {"GYED-ben részesülő személy (83) 39", "83"},
    {"Prémiumévek programban résztvevő (68) 40", "68"},
    {"Különleges fogl. állományban lévő személy (69) 41", "69"},
    {"Mezőgazd. term. nyugdíj előtti támogatásában rész. (50) 42", "50"},
    {"A magánszeméllyel összefüggő százalékos EHO (11) 43", "11"},
    {"Munkarehabilitációs díj (81) 44", "81"},
    {"Más fogl. fennálló jogv. miatt járulékköt.jöv. (82) 45", "82"},
    {"Katonai szolg. telj. önkéntes tartalékos katona (88) 46", "88"},
    {"Eü. pénzbeli ellátás(AM könyv) (98) 47", "60"},
    {"Egyszerűsített foglalkoztatás (60) 48", "60"},
    {"Egyéb (41) 49", "41"},
    {"Ingatlan bérbeadás 10%-os (41) 50", "41"},
    {"Ingatlan bérbeadás tételes (41) 51", "41"},
    {"Kiegészítő tev. EV (21) 52", "21"},
    {"Heti 36 órát el nem érő fogl. mellett EV (22) 53", "22"},
    {"Közfoglalkoztatási jogviszony (23) 54", "23"},
    {"Szociális szövetkezeti tag munkavégzésre irányuló jogviszony (17) 55", "17"},
    {"Bér jellegű + szerzői jogdíj (65) 56", "41"},
    {"külföldi állampolgár adóköteles jövedelem (0) 57", "00"},
    {"külföldi állampolgár adómentes jövedelem (0)  58", "00"},
    {"Hallgatói munkadíj (113 nincs TB, minimálbértől adóköteles) 59", "113"},
    {"Hallgatói munkaszerződés alapján létrejött munkaviszony (113) 60", "113"},
    {"Szakképzési munkaszerződéssel történő foglalkoztatás (120) 61", "120"},
    {"Köznevelési foglalkoztatotti jogviszony (171) 62", "171"},
    {"Köznevelési nyugdíjas foglalkoztatotti jogviszony (171) 63", "171"},
};

const char* const CSALKEDV_LISTA[3] = {"Igénybe veszi csak SZJA-ra", "Igénybe veszi SZJA+JÁRULÉK",
                                       "Letiltva, nem veszi igénybe"};
const char* const COVIDKUTASKEDV_LISTA[3] = {
    "A jogviszony nem jogosult", "Jogosult teljes időszakban", "Jogosult tól-ig hónapban"};
// Items 2 and 3 are each one text made of several adjacent literals; only the commas separate
// items. Item 1 marks a missing setting, while JVnullazas starts a record at item 0.
const char* const NINCSMINTBJALAP_LISTA[4] = {
    "alkalmazni kell", "NINCS BEÁLLÍTVA! HIBA!",
    "nem kell alkalmazni (a munkaviszonyban álló és CSED-ben, GYED-ben, GYOD-ban, örökbefogadói "
    "díjban, GYES-ben, GYET-ben, ápolási díjban részesülő természetes személy esetében)",
    "nem kell alkalmazni (a munkaviszonyban álló és köznevelési intézményben nappali rendszerű "
    "iskolai oktatás keretében vagy nappali oktatás munkarendje szerint folyó oktatásban, "
    "szakképző intézményben nappali rendszerű szakmai oktatásban, továbbá felsőoktatási "
    "intézményben nappali rendszerű oktatás keretében tanulmányokat folytató tanuló, hallgató "
    "esetében)"};
// Unlike the index lists around it, this one serves a text field, mszmod, so an item has to fit
// its length of 60.
const char* const MEGSZUNES_MODOK[9] = {"Próbaidő alatt azonnali hatályú",
                                        "Közös megegyezéssel",
                                        "Felmondás (Munkáltató részéről)",
                                        "Felmondás (Munkavállaló részéről)",
                                        "Azonnali hatályú felmondás",
                                        "Munkavállaló halála",
                                        "Munkáltató jogutód nélküli megszűnése",
                                        "Határozott idő lejárt",
                                        "Jogviszonyváltás"};
// Item 0 is a prompt, not a contract kind: a record fresh from JVnullazas shows it until a choice
// is made. EKHOHATAR_LISTA works the same way.
const char* const JVTIPUS_LISTA[3] = {"Állítsa be!", "határozott idejű", "határozatlan idejű"};
const char* const TVHATALY_LISTA[3] = {"Normál, Mt. hatálya alatt", "Köznevelési tv. pedagógus",
                                       "Köznevelési tv. NOKS"};
const char* const EKHOS_LISTA[2] = {"Normál foglalkoztatás", "EKHO-s foglalkoztatás"};
const char* const EKHOHATAR_LISTA[4] = {"Válasszon!", "60 millió Ft", "250 millió Ft",
                                        "500 millió Ft"};
const char* const NEM_IGEN[2] = {"NEM", "IGEN"};
const char* const ELSOHAZAS_LISTA[3] = {"Nem", "Igen, egyedül", "Megosztva"};
const char* const SZEMKEDV_LISTA[2] = {"Nem jogosult", "Igénybe veszi (minimálbér egyharmada)"};

namespace {
// Puts the buffer back to the state of its definition, which is not a new record: tavdij is not
// 100 and aktiv is not set until JVnullazas runs.
const AlaphelyzetResz jogviszonyAlaphelyzet(Reteg::core, "rekordpufferek", [] { JVrek = {}; });
}  // namespace

}  // namespace lbx
