// The weekly-pay list form's logic: relationship and payment lists, ticks,
// the settlement sheet and the read copy's sort (see HetiListak.h).
#include "payroll/weekly/HetiListak.h"

#include <algorithm>

#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "payroll/weekly/HetiBer.h"
#include "payroll/weekly/HetiFajlok.h"
#include "platform/CsikFutas.h"
#include "platform/Ui.h"
#include "shell/ceg/ZorqY.h"

namespace lbx::heti {

namespace {

// The kind's item text up to its first "(".
std::string jellegSzoveg(Integer jelleg) {
    // The kind comes straight from a record and indexes the table, so a value outside 0 to
    // JOGVISZONY_JELLEG_DB - 1 gives an empty text.
    if (jelleg < 0 || jelleg >= JOGVISZONY_JELLEG_DB) return "";
    std::string s = JOGVISZONY_JELLEGEK[jelleg].nev;
    std::size_t z = s.find('(');
    return z == std::string::npos ? s : s.substr(0, z);
}

// The work data valid on the date into JVMrek, from JOGVMUNKfile as it is
// pointed (opened for the look-up when it is closed).
void munkaadatDatumra(const std::string& datum) {
    // KijeloltekNyomtatasa holds the file open on the read copy for its whole run, so a file found
    // open must stay open. Only an open made here is closed again.
    const bool nyitva = JOGVMUNKfile.isOpen();
    if (!nyitva) JOGVMUNKnyitas();
    JVMbetoltesDatumra(datum);
    if (!nyitva) JOGVMUNKfile.close();
}

// Day 31 serves for short months too: as text it sorts after every real date of the month and
// before the next month's first day.
std::string honapVege(int honap) { return HBhonapKod(honap) + ".31"; }

}  // namespace

std::string HBhonapKod(int honap) { return EvSzam + "." + ketJegy(honap); }

bool HBlistabaJogviszony(const JVtype& jv, int honap) {
    const std::string ym = HBhonapKod(honap);
    const std::string kilep = jv.kilep.raw();
    // Whole months are compared, so one shared day is enough. For month 3, an entry on the 20th of
    // March or a leaving on the 1st of March still counts, while a leaving in February does not.
    // An empty leaving date means still employed and is tested before the comparison.
    return jv.aktiv && evHonap(jv.belep.raw()) <= ym && (uresDatum(kilep) || evHonap(kilep) >= ym);
}

// Builds one row per relationship of the month. The work-data look-up goes through the shared
// buffers, so each relationship is put into JVrek first and the caller's JVrek is put back at the
// end; JVMrek keeps the last look-up.
std::vector<JVlistaSor> JVlistaBetoltes(int honap) {
    std::vector<JVlistaSor> sorok;
    const std::vector<JVtype> jvk = evMasolat<JVtype>("JOGVISZ.DTA");
    const std::vector<DRtype> drk = evMasolat<DRtype>("DOLGADAT.DTA");
    JVMmasolatra jvm;
    const JVtype mentett = JVrek;
    for (std::size_t i = 0; i < jvk.size(); ++i) {
        const JVtype& jv = jvk[i];
        if (!HBlistabaJogviszony(jv, honap)) continue;
        const DRtype* dr = sszSzerint(drk, jv.ssz);
        // The user is told, but the relationship stays in the list with a blank name.
        if (!dr) ui().message(NINCS_DOLGOZO);
        JVrek = jv;
        JVMbetoltesDatumra(honapVege(honap));
        JVlistaSor s;
        // The number in brackets is the position in the whole read copy, skipped records included:
        // if record 1 of 0 to 2 is filtered out, the rows end in [0] and [2].
        s.szoveg = BalraTolt(szam(jv.ssz), 4) + " " +
                   BalLevagJobbraTolt(dr ? DolgozoNeve(*dr) : std::string(), 30) + " " +
                   JobbraTolt(JVMrek.FEOR.get(), 8) + " " +
                   BalLevagJobbraTolt(JVMrek.MKor.get(), 20) + " " + jv.belep.get() + " " +
                   jv.kilep.get() + " " + BalLevagJobbraTolt(jellegSzoveg(jv.jelleg), 40) + " [" +
                   szam(static_cast<long long>(i)) + "]";
        s.rekordszam = static_cast<int>(i);
        s.ssz = jv.ssz;
        s.jvssz = jv.jvssz;
        sorok.push_back(std::move(s));
    }
    JVrek = mentett;
    return sorok;
}

// The result runs parallel to the rows: element i belongs to sorok[i]. One payment within the
// month is enough for a tick, hence the break.
std::vector<bool> SzamfejtettekJelolese(const std::vector<JVlistaSor>& sorok, int honap) {
    const std::vector<HBtype> hb = hetiberMasolat();
    std::vector<bool> jel(sorok.size(), false);
    for (std::size_t i = 0; i < sorok.size(); ++i)
        for (const HBtype& r : hb)
            if (r.ssz == sorok[i].ssz && r.jvssz == sorok[i].jvssz &&
                HonapbanVan(r.datum.raw(), honap)) {
                jel[i] = true;
                break;
            }
    return jel;
}

// Loads the row's relationship into JVrek, which HBlistaSorok, HBkereses and HBkivalasztvaSzoveg
// then work from. On failure JVrek is left as it was.
bool HBjogviszonyBetoltes(const JVlistaSor& sor) {
    const std::vector<JVtype> jvk = evMasolat<JVtype>("JOGVISZ.DTA");
    auto ez = [&sor](const JVtype& r) { return r.ssz == sor.ssz && r.jvssz == sor.jvssz; };
    const std::size_t n = static_cast<std::size_t>(sor.rekordszam);
    // The copy has just been refreshed, so the remembered position may now hold another record. It
    // is used only if in range and if both key numbers match; otherwise the whole list is
    // searched.
    if (sor.rekordszam >= 0 && n < jvk.size() && ez(jvk[n])) {
        JVrek = jvk[n];
        return true;
    }
    const auto it = std::find_if(jvk.begin(), jvk.end(), ez);
    if (it == jvk.end()) {
        ui().message(HB_JOGVISZONY_ELTUNT);
        return false;
    }
    JVrek = *it;
    return true;
}

std::vector<std::string> HBlistaSorok(int honap) {
    std::vector<std::string> sorok;
    const std::vector<HBtype> hb = hetiberMasolat();
    CsikFutas csik("Folyamatban", static_cast<int>(hb.size()));
    for (std::size_t i = 0; i < hb.size(); ++i) {
        const HBtype& r = hb[i];
        ui().progressStep(static_cast<int>(i + 1));
        if (r.ssz != JVrek.ssz || r.jvssz != JVrek.jvssz || !HonapbanVan(r.datum.raw(), honap))
            continue;
        // The deduction column adds levonasok and levonas into one amount. The closing bracket
        // holds the record's position among all payments, not the row's place in this list.
        sorok.push_back(
            BalraTolt(szam(r.sorszam), 3) + " " + r.datum.get() + " " +
            OsszegFormaz(14, 0, r.elszam) + " " + OsszegFormaz(14, 0, r.levonasok + r.levonas) +
            " " + OsszegFormaz(14, 0, r.utalva) + " " + OsszegFormaz(14, 0, HBkifizetendo(r)) +
            " " + OsszegFormaz(14, 0, r.visszavonva) + " " + JobbraTolt(r.vvdatum.get(), 10) + " " +
            r.megjegyz.get() + "       [" + szam(static_cast<long long>(i)) + "]");
    }
    return sorok;
}

// Besides the caption, this leaves DRrek and JVMrek filled for the chosen relationship. The
// employee copy is read as it stands, without the refresh evMasolat makes.
std::string HBkivalasztvaSzoveg(int honap) {
    const std::vector<DRtype> drk =
        protokollRekordok<DRtype>(evMasolatUtvonal("DOLGADAT.DTA"), IOHiba);
    const DRtype* dr = sszSzerint(drk, JVrek.ssz);
    // Clearing the buffer keeps the previous employee's name out of the caption.
    if (dr)
        DRrek = *dr;
    else
        DRnullazas();
    {
        // The inner block closes the work-data file and gives back its former name before the
        // caption is put together; JVMrek keeps the loaded record.
        JVMmasolatra jvm;
        JVMbetoltesDatumra(honapVege(honap));
    }
    return "(" + szam(JVrek.ssz) + ") " + JobbLevag(DolgozoNeve()) + ", " + JVMrek.MKor.get();
}

// The serial number is looked up within the relationship in JVrek, and the first match is returned
// as a copy.
std::optional<HBtype> HBkereses(Integer sorszam) {
    for (const HBtype& r : hetiberMasolat())
        if (r.ssz == JVrek.ssz && r.jvssz == JVrek.jvssz && r.sorszam == sorszam) return r;
    return std::nullopt;
}

// Prints from the shared buffers: HBrek, DRrek, JVrek and ZorqYrek must be filled and printing
// started. The work data is loaded here for the payment's own date.
void HBlapNyomt() {
    munkaadatDatumra(HBrek.datum.raw());
    const std::string M(14, ' ');
    const auto sor = [](const std::string& s) { NyomtatFile.writeln(s); };
    const auto osszeg = [](double x) { return OsszegFormaz(14, 0, x); };
    const double e = HBrek.elszam;
    sor("");
    NyomtFejlec();
    sor(NySzelesBe + "         Heti bérelőleg elszámolása" + NySzelesKi);
    sor("");
    sor(M + "Kifizető neve    :" + ZorqYrek.nev.get());
    sor(M + "Kifizető adószáma:" + ZorqYrek.adosz.get());
    sor(M + "Kifizető címe    :" + Levag(ZorqYrek.irsz.get()) + " " + Levag(ZorqYrek.varos.get()) +
        " " + Levag(ZorqYrek.cim.get()));
    sor("");
    sor(M + "Dátum : " + HBrek.datum.get());
    sor("");
    sor(M + "Munkavállaló neve    : " + DolgozoNeve());
    sor(M + "Munkavállaló adóazon.: " + DRrek.adoazon.get());
    // the job title under its own label (the occupation code is no job title)
    sor(M + "Munkaköre            : " + JVMrek.MKor.get());
    sor("");
    sor(M + "Elszámolt összeg     : " + osszeg(e));
    // Only a full computation shows these lines, worked out from the settled amount: 100000 gives
    // 15000, 10000, 7000 and 1500. The total below comes from HBnetto, not from adding up the
    // printed lines.
    if (HBrek.teljes) {
        sor(M + "SZJA előleg          : " + osszeg(e * 15 / 100));
        sor(M + "Nyugdíj járulék      : " + osszeg(e * 10 / 100));
        sor(M + "Eg.bizt. járulék     : " + osszeg(e * 7 / 100));
        sor(M + "Munkaerőpiaci jár.   : " + osszeg(e * 1.5 / 100));
    }
    sor(M + "Levonás              : " + osszeg(HBrek.levonas));
    sor(M + vonal(37));
    sor(M + "Összesen             : " + osszeg(HBnetto(HBrek)));
    sor(M + vonal(37));
    sor(M + "Bankszámlára utalva  : " + osszeg(HBrek.utalva));
    const double kp = HBkifizetendo(HBrek);
    sor(M + "Pénztárból fizetendő : " + osszeg(kp));
    sor("");
    // The receipt sentence mentions cash only when some is due.
    sor(M + (kp > 0 ? "Elszámolást és a pénztárból kifizetendő összeget átvettem."
                    : "Elszámolást átvettem."));
    sor("");
    sor(M + "                                __________________________");
    sor(M + "                                      munkavállaló");
    sor("");
}

namespace {
// One payment's sheets: an advance twice with the rule between.
void lapParja() {
    HBlapNyomt();
    if (!HBrek.teljes) {
        for (int i = 0; i < 4; ++i) NyomtatFile.writeln();
        NyomtatFile.writeln(vonal(95));
        HBlapNyomt();
    }
    // The page feed comes once per payment, so both copies of an advance precede it.
    NyomtatFile.write(NyLapdobas);
}
}  // namespace

// Only HBrek is set here; the employee and relationship buffers must already belong to this
// payment.
void HBelszamoloLapNyomtatas(const HBtype& r) {
    HBrek = r;
    NyomtatasKezdes();
    lapParja();
    NyomtatasVege();
}

void KijeloltekNyomtatasa(const std::vector<int>& jvRekordok, const std::string& datum,
                          const std::string& irsz) {
    const std::vector<DRtype> drk = evMasolat<DRtype>("DOLGADAT.DTA");
    const std::vector<JVtype> jvk = evMasolat<JVtype>("JOGVISZ.DTA");
    const std::vector<HBtype> hb = hetiberMasolat();
    // Kept for the whole run, so the look-ups here and in HBlapNyomt share one open file.
    JVMmasolatra jvm;
    NyomtatasKezdes();
    CsikFutas csik("Folyamatban", static_cast<int>(jvRekordok.size()));
    for (std::size_t k = 0; k < jvRekordok.size(); ++k) {
        const int n = jvRekordok[k];
        ui().progressStep(static_cast<int>(k + 1));
        if (n < 0 || static_cast<std::size_t>(n) >= jvk.size()) continue;
        JVrek = jvk[static_cast<std::size_t>(n)];
        JVMbetoltesDatumra(datum);
        // A postal code filters by its beginning: "10" lets "1052" through but not "2100". An
        // empty one lets everything through.
        if (!irsz.empty() && JVMrek.mhirsz.get().rfind(irsz, 0) != 0) continue;
        for (const HBtype& r : hb) {
            // The date must match exactly in the form get() gives; several payments of one
            // relationship on that day each get their own sheets.
            if (r.ssz != JVrek.ssz || r.jvssz != JVrek.jvssz || r.datum.get() != datum) continue;
            const DRtype* dr = sszSzerint(drk, r.ssz);
            if (dr) {
                DRrek = *dr;
            } else {
                ui().message(NINCS_DOLGOZO);
                DRnullazas();
            }
            HBrek = r;
            lapParja();
        }
    }
    NyomtatasVege();
}

// Sorts the payments' read copy by date, employee, relationship and serial number. HETIBERfile is
// pointed at the copy only for the sort, and HBrek is lent as its buffer.
void HetiberRendezes() {
    const std::string elozo = HETIBERfile.path();
    HETIBERfile.assign(hetiberMasolatUtvonal());
    try {
        // The key is compared as text, so numbers are zero-filled to five digits: 5 becomes 00005
        // and sorts before 00012, whereas plain "12" would come before "5".
        rendezFajl<HBtype>(HETIBERfile, &HETIBERnyitas, HBrek, 1, [](const HBtype& r) {
            return r.datum.raw() + NullaTolt(szam(r.ssz), 5) + NullaTolt(szam(r.jvssz), 5) +
                   NullaTolt(szam(r.sorszam), 5);
        });
    } catch (...) {
        // The former name is put back on failure too, or later users of HETIBERfile would work on
        // the copy.
        HETIBERfile.assign(elozo);
        throw;
    }
    HETIBERfile.assign(elozo);
}

}  // namespace lbx::heti
