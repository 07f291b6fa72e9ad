/*
 * Holds the shared pay-item and payroll-result buffers, puts such records back to their defaults,
 * numbers new payrolls and supplies the texts behind the stored codes. The resets without a
 * parameter only pass a global buffer to the overload that takes a reference, so the defaults of
 * each type are set in one place. A payroll reset takes the year from EvSzam, which must therefore
 * be set first. A new serial is worked out from the payrolls already stored. The lists are indexed
 * by values kept in records, so their order is part of the data format.
 */
#include "core/records/Berrekordok.h"

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/RekordSegito.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

JRtype JRrek{};
BJtype BJrek{};
BJtype BJrek2{};

// Assigns member by member and skips the pad members, so a reused record keeps its old padding
// bytes. A field added to JRtype must be added here too, or it carries over the value of the
// previous item.
void JRnullazas(JRtype& r) {
    r.ssz = r.jvssz = r.JVMssz = r.hanyadik = 0;
    r.alapjc = 0;
    r.kod.setRaw("");
    r.nev.setRaw("");
    r.jovtip = 0;
    r.szkeres = r.noveli = 0;
    r.mibol = r.szamol = 0;
    r.foglalk = 0;
    r.ajogc.setRaw("");
    r.ajszaz = r.erteke = r.sz_alap = r.szorzo = r.sz_ert = 0;
    r.ktsg_sz = r.ktsg_ft = 0;
    r.ktsgtip = r.egyseg = 0;
    r.hmin = r.hmax = r.emax = 0;
    r.betsbol = r.tappbol = 0;
    r.Szocalap = r.Koralap = r.NYJalap = r.EGBalap = r.SZJAalp = r.anya4a = 0;
    r.idkezd.setRaw("");
    r.idvege.setRaw("");
    r.idegennev1.setRaw("");
    r.idegennev2.setRaw("");
    r.idegennev3.setRaw("");
    r.dev_ert = r.jovkieg = 0;
    r.devtip.setRaw("HUF");
    r.ktsg_alapokbol_is = r.kodkocka = 0;
    r.PRver.setRaw("");
    r.moddat.setRaw("");
    r.modido.setRaw("");
    r.modterm = 0;
    r.ures1.setRaw("");
    r.ures2.setRaw("");
    r.SZJA25 = r.SZJA30 = r.ures5 = r.ures6 = 0;
    r.ures7 = r.ures8 = r.ures9 = 0;
    for (Szoveg<10>* t : {&r.ures10, &r.ures11, &r.ures12, &r.ures13, &r.ures14, &r.ures15})
        t->setRaw("");
}

void BJnullazas(BJtype& r) {
    r.ssz = r.jvssz = r.JVMssz = r.hanyadik = r.modszer = 0;
    // With EvSzam "2024" this gives "24" and PRver becomes "24.00.0000", which exactly fills its
    // 10 characters. The size test matters because size() - 2 is unsigned: for a shorter text it
    // would wrap and substr would throw.
    std::string ev = EvSzam.size() >= 2 ? EvSzam.substr(EvSzam.size() - 2) : EvSzam;
    r.PRver.setRaw(ev + ".00.0000");
    r.kifizdat.setRaw(URES_DATUM);
    r.rogzido.setRaw(URES_IDOBELYEG);
    r.torlido.setRaw(URES_IDOBELYEG);
    r.rogzito = 0;
    r.rogznev.setRaw("");
    r.zdatum.setRaw(URES_DATUM);
    r.szam_mod = 0;
    r.moddat.setRaw(URES_IDOBELYEG);
    r.modterm = 0;
    r.ervkezd.setRaw(URES_DATUM);
    r.ervvege.setRaw(URES_DATUM);

    // Every number from brutto to LevSzocho.
    Double* tol184[] = {&r.brutto,   &r.rendszjov, &r.erdekkep, &r.kifizj,
                        &r.betegsz,  &r.tappenz,   &r.csaltam,  &r.ledolgoz,
                        &r.tavoldij, &r.atlagker,  &r.ingatlan, &r.ingo,
                        &r.felszolg, &r.tanszerz,  &r.SzocAlap, &r.SzocAdo};
    // The pointer tables follow the layout: these 16 numbers fill offsets 184 to 311. The run
    // stops there because SzocKedvKod is an Integer and cannot be reached through a Double
    // pointer.
    for (Double* d : tol184) *d = 0;
    r.SzocKedvKod = 0;
    Double* tol320[] = {
        &r.SzocAlapKedv,  &r.SzocKedv,      &r.EKHOalap,      &r.EKHOdolg, &r.EKHOmunk,
        &r.EKHOtavol,     &r.EKHOures1,     &r.EKHOures2,     &r.anyugdd,  &r.aegbiztd,
        &r.nyugdd,        &r.egbiztd,       &r.MEPJD,         &r.MNYP,     &r.TBalapUj,
        &r.TBjarUj,       &r.JarkiegA,      &r.JarKieg,       &r.euszolgd, &r.euszolgm,
        &r.TBJures1,      &r.TBJures2,      &r.TBJures3,      &r.TBJures4, &r.eredeti_adoalap,
        &r.adoalap,       &r.ktsg_ft,       &r.anya4a,        &r.SZJA25,   &r.SZJA25k,
        &r.SZJA30a,       &r.SZJA30k,       &r.szemkedva,     &r.EHkedv,   &r.CSKbeirt,
        &r.csalkedvjar_a, &r.csalkedvjar_o, &r.csalkedvjar_t, &r.cskj_TBJ, &r.cskj_tegb,
        &r.cskj_pegb,     &r.cskj_nyj,      &r.csalkedv,      &r.szjam,    &r.szjakem,
        &r.SZJAKt25,      &r.SZJAKt30,      &r.SZJAKtSZEM,    &r.SZJAKtEH};
    // Covers the 49 numbers at offsets 320 to 711, up to the single-byte fields that start at 712.
    for (Double* d : tol320) *d = 0;
    Byte* bajtok712[] = {&r.SZJAKtA4A,   &r.SZJAKCSKmod, &r.SZJAKures53, &r.SZJAKures54,
                         &r.SZJAKures55, &r.SZJAKures56, &r.SZJAKures57, &r.SZJAKures58};
    for (Byte* b : bajtok712) *b = 0;
    Double* tol720[] = {&r.kulonal,         &r.szjak,           &r.szjakek,
                        &r.BerenKivAlap,    &r.BerenKivSZJA,    &r.BerenKivSzocho,
                        &r.EgyesMeghatAlap, &r.EgyesMeghatSZJA, &r.EgyesMeghatSzocho,
                        &r.egyeble,         &r.nettohoz,        &r.nettobol,
                        &r.LevSzochoAlap,   &r.LevSzocho};
    for (Double* d : tol720) *d = 0;

    // 0 selects the prompt at the head of efjellLista, so a reset record has no kind of simplified
    // employment chosen.
    r.efjell = 0;
    r.efkezd.setRaw("00");
    r.efvege.setRaw("00");
    Double* efo[] = {&r.EFOora,   &r.EFOnapidij, &r.EFOejsz,  &r.EFOtulm,  &r.EFOvas,
                     &r.EFOfizun, &r.EFOdu,      &r.EFOpotl2, &r.EFOpotl3, &r.EFOpotl4,
                     &r.EFOpotl5, &r.EFOpotl6,   &r.EFOment,  &r.kozteher};
    for (Double* d : efo) *d = 0;
    Double* cov[] = {&r.COVSzocKedvAlap, &r.COVSzocKedv,        &r.COVTBJalapKedv,
                     &r.COVTBJkedv,      &r.COVDegbAlapKedv,    &r.COVDEGBtKedv,
                     &r.COVDEGBpKedv,    &r.COVDnyAlapKedv,     &r.COVDnyKedv,
                     &r.COVMPJkedv,      &r.COVcafetKedvSzocho, &r.COVcafetKedvSZJA};
    for (Double* d : cov) *d = 0;
    // Unlike a pay item, which gets "HUF", a payroll result keeps its currency text empty.
    r.devtip.setRaw("");
    r.devarf = r.KIVAa = r.KIVAk = r.KIVAcB = r.KIVAcE = 0;
    // KIVAkk is a Byte, so it is set apart from the chain of Doubles above.
    r.KIVAkk = 0;
    for (Datum* d : {&r.ures1, &r.ures2, &r.ures3, &r.ures4, &r.ures5, &r.ures6})
        d->setRaw(URES_DATUM);
    Double* tol1176[] = {&r.ApaSzab, &r.ures8,        &r.ures9,  &r.ures10, &r.ures11,
                         &r.ures12,  &r.BSZemeltOssz, &r.ures14, &r.ures15};
    for (Double* d : tol1176) *d = 0;
    r.BSZemeltNap = r.ures17 = r.ures18 = r.ures19 = r.ures20 = 0;
}

void JRnullazas() { JRnullazas(JRrek); }
void BJnullazas() { BJnullazas(BJrek); }
void BJnullazas2() { BJnullazas(BJrek2); }

// Both tests are needed: BJnullazas writes the mask, not an empty text, so a freshly reset record
// would otherwise count as closed. The content is not checked as a date; any other text means
// closed.
bool BJlezart(const BJtype& r) { return !r.zdatum.empty() && r.zdatum.raw() != URES_DATUM; }

// JVMssz is left out of the match, so the serial runs on across the work-data numbers of a
// relationship. Stored serials 1 and 3 give 4; gaps are not filled.
int UjHanyadik(const std::vector<BJtype>& berj, Integer ssz, Integer jvssz) {
    return lbx::kovetkezoSorszam(
        berj, [&](const BJtype& r) { return r.ssz == ssz && r.jvssz == jvssz; }, &BJtype::hanyadik);
}

// Loads all the records on each call and reserves nothing: two calls with no payroll stored in
// between return the same serial.
int UjHanyadik(Integer ssz, Integer jvssz) {
    return UjHanyadik(lbx::osszesRekord<BJtype>(BERJfile, &BERJnyitas), ssz, jvssz);
}

// The index is what records store, so inserting or reordering entries would change the meaning of
// existing data. The declared size must grow with the list, as a missing entry would be a null
// pointer.
const std::array<const char*, 14> mibolLista = {
    "Bruttó",
    "Nettó",
    "SZJA",
    "Szociális hozzájárulási adó alap",
    "Adóalap",
    "Dolgozói nyugdíjbizosítási. alap",
    "Dolgozói egbizt./TB alap",
    "Összes jövedelem",
    "Szociális hozzájárulási adó összege",
    "Természetbeni egbizt összege",
    "Pénzbeli egbizt összege",
    "Nyugdíjjárulék összege",
    "Társadalombizt. járulék alap",
    "KIVA alap",
};

// Numbered independently of mibolLista: "KIVA alap" is 22 here but 13 there, so the two codes must
// not be interchanged.
const std::array<const char*, 25> szamolLista = {
    "Bruttó (nap arányos)",
    "Nettó (kiindulási)",
    "SZJA",
    "Jogcím",
    "Szocadó alap",
    "Adóalap",
    "Dolgozói nyjbizt.alap",
    "Dolgozói egbizt. alap",
    "Állandó érték",
    "Ledolgozott után járó jöv.",
    "Ledolgozottból számolt óradíj",
    "Nettó (maradék)",
    "Egy órára eső bruttó (174óra)",
    "Egy órára eső br. (munkaóra/hó)",
    "Napi távolléti díj",
    "Átlagkereset",
    "Napi átlagkereset",
    "Egy órára eső átlagkereset",
    "Adóalap - adóalap kiegészítés nélkül",
    "Egy órára eső távolléti díj",
    "Naptári nap arányosítás (kieső nélkül)",
    "Társadalombizt. járulék alap",
    "KIVA alap",
    "Tényleges munkaidőkeret órái fiz. ün. nélkül",
    "Ledolgozott munkanapokkal szorozva állandó érték",
};

// Entry 0, no declaration given, is what a reset pay item shows.
const std::array<const char*, 5> ktsgtipLista = {
    "Nyilatkozatot nem adott a magánszemély",
    "A 10% költséghányad alkalamzásával került megállapításra",
    "SZJA tv. 3.sz.melléklet II. fejezet alapján bizonylat nélkül elszámolható ktsg.",
    "Tételes költség került alkalmazásra",
    "SZJA 17.§ (5) bek. alapján 0 fizetendő SZJA, ő is bérbevesz másikat",
};

const std::array<const char*, 2> jovtipLista = {"rendszeres", "nem rendszeres"};
const std::array<const char*, 2> egysegLista = {"Ft", "%"};
const std::array<const char*, 2> noveliLista = {"növel", "csökkent"};
const std::array<const char*, 2> foglalkLista = {"foglalkoztató", "dolgozó"};
const std::array<const char*, 2> ktsgAlapokbolLista = {
    "nem vonandó le más alapokból",
    "levonása a szochó, dolg.egbizt/TBJ és dolg.nyugd.bizt alapból",
};

// efjell holds the position, not the two-digit code in the text: "05 Turisztikai idénymunka" is
// stored as 2.
const std::array<const char*, 5> efjellLista = {
    "Válasszon!",       "03 Mezőgazdasági idénymunka", "05 Turisztikai idénymunka",
    "06 Alkalmi munka", "07 Filmipari statiszta",
};

// True picks entry 0. A reset item has both flags false and so reads "csökkent" and "dolgozó".
const char* noveliSzoveg(Boolean noveli) { return noveliLista[noveli ? 0 : 1]; }
const char* foglalkSzoveg(Boolean foglalk) { return foglalkLista[foglalk ? 0 : 1]; }

namespace {
// Clears the buffers whole, padding included, but without the defaults of the resets: devtip is
// not "HUF" and PRver carries no year until JRnullazas or BJnullazas has run.
const AlaphelyzetResz berrekordokAlaphelyzet(Reteg::core, "rekordpufferek", [] {
    JRrek = {};
    BJrek = {};
    BJrek2 = {};
});
}  // namespace

}  // namespace lbx
