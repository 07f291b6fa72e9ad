/*
 * Carries out the termination run: it checks the typed counts, refreshes the read copies, collects
 * relationships that may be merged, loads the work data and prints the requested documents.
 * KilepoNyomtatas drives these steps in a fixed order, because each relies on the copies or on the
 * state of JVrek left by the one before. The documents are reached through kilepoRutin and go into
 * at most two print jobs. MasolatSzabaly stands apart from the run and only works out the state of
 * the form's count fields.
 */
#include "certificates/termination/KilepoNyomtatas.h"

#include <cstring>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/records/Beallitasrekordok.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"

namespace lbx {

namespace {

// Ties a caption to a member of KilepoBeallitasok, so one loop can check all counts and name the
// field that fails.
struct Szamlalo {
    const char* felirat;
    std::string KilepoBeallitasok::*mezo;
};

// The counts in the order of MasolatAllapot, then the job-seeker count.
const Szamlalo SZAMLALOK[] = {
    {"Összes kilépő igazolás", &KilepoBeallitasok::Edit1},
    {"Adatlap a mv. megszűnésekor", &KilepoBeallitasok::Edit2},
    {"Igazolás a levont járulékokról", &KilepoBeallitasok::Edit3},
    {"Munkáltatói ig. a mv.megszűnésekor", &KilepoBeallitasok::Edit5},
    {"Igazolás a tartási kötelezettségekről", &KilepoBeallitasok::Edit6},
    {"EKHO igazolás", &KilepoBeallitasok::Edit7},
    {"Igazolás a dolgozó kijelentéséről", &KilepoBeallitasok::Edit8},
    {"Foglalkoztatási igazolás + nyilatkozat", &KilepoBeallitasok::Edit9},
    {"Jöv. igazolás (ÚJ, 2012-es) OEP-B/2", &KilepoBeallitasok::Edit10},
    {"Igazolólap álláskeresési járadékhoz", &KilepoBeallitasok::Edit11},
};

// A text PeldanySzam refuses leaves n at 0 and so counts as no copies.
int peldany(const std::string& szoveg) {
    int n = 0;
    PeldanySzam(szoveg, n);
    return n;
}

// Compares with the serial still in JVrek, so it has to run before a merge sets jvssz to 0. The
// serial test keeps the chosen relationship itself out, in the previous year's file too.
bool jelolt(const JVtype& r) {
    if (JVrek.jelleg == 47 || JVrek.jelleg == 48) return false;
    return r.ssz == JVrek.ssz && r.jvssz != JVrek.jvssz &&
           r.fkod.raw().substr(0, 13) == JVrek.fkod.raw().substr(0, 13);
}

std::string elozoEv() { return std::to_string(evSzamErtek() - 1); }

// The previous year's JOGVISZ.DTA of the data folder, when there is one.
std::string tavalyiAdatfajl() { return pathJoin({adatEvKonyvtar(elozoEv()), "JOGVISZ.DTA"}); }
bool vanTavalyiAdatfajl() { return fileExists(findPath(tavalyiAdatfajl())); }

void masolatok() {
    ABEVCONFfile.assign(szintUtvonal(Szint::Y, "ABEVCONF.DTA"));
    ABEVCONFnyitas();
    {
        ZarasVegen zaras(ABEVCONFfile);
        ABEVCONFfile.seek(0);
        // An empty file leaves ABEVCONFrek as it was.
        if (!ABEVCONFfile.eof()) ABEVCONFfile.read(&ABEVCONFrek);
    }
    const std::string ev = adatEvKonyvtar(EvSzam);
    FileHelyire(pathJoin({ev, "DOLGNYP.DTA"}), false);
    if (vanTavalyiAdatfajl()) FileHelyire(tavalyiAdatfajl(), false);
    FileHelyire(pathJoin({ev, "JOGVISZ.DTA"}), false);
    FileHelyire(pathJoin({ev, "JOGVMUNK.DTA"}), false);
    FileHelyire(pathJoin({ev, "ADATLAP" + EvSzam + ".DTA"}), false);
    for (int ho = 1; ho <= 12; ++ho) {
        // Three kinds of file over twelve months make 36. Each is opened by the protocol and
        // closed again before FileHelyire is given its path.
        for (auto [f, tove] : {std::pair<RecordFile*, const char*>{&BERJfile, "BERJ"},
                               {&BERDfile, "BERD"},
                               {&HMIDfile, "HMID"}}) {
            f->assign(haviFajl(ev, tove, ho));
            IOEredmeny r{};
            nyitasProtokoll(*f, r);
            f->close();
            FileHelyire(f->path(), false);
        }
    }
}

// Loads the work data valid on the last day of the open year from the read copy. The inner block
// closes the file before JOGVMUNKfile is pointed at the Szint::Y path, where it stays afterwards.
void munkaadatok() {
    JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
    JOGVMUNKnyitas();
    {
        ZarasVegen zaras(JOGVMUNKfile);
        JVMbetoltesDatumra(EvSzam + ".12.31");
    }
    JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"));
}

void hivas(KilepoDok d, const std::string& szam, const KilepoBeallitasok& b) {
    const int n = peldany(szam);
    if (n < 1) return;
    if (KilepoRutin r = kilepoRutin(d)) r(n, b);
}

void adatlap(const KilepoBeallitasok& b) {
    // Tested before the date, so nobody sees the message about availability without having asked
    // for the sheet.
    if (peldany(b.Edit2) < 1) return;
    // Before the starting day an ordinary run leaves the sheet out; a developer environment shows
    // a reminder and prints it all the same.
    if (MaiDatum < ADATLAP_KEZDET) {
        if (!FejlesztoiKornyezet()) {
            ui().message("A kilépő adatlap előreláthatóan 2025.01.02 után lesz elérhető");
            return;
        }
        ui().message(
            "Kivenni a dátumkorlátozást a kilépő adatlapról! Ügyfelek nem tudják indítani!");
    }
    hivas(KilepoDok::Adatlap, b.Edit2, b);
}

}  // namespace

MasolatAllapot MasolatSzabaly(const std::string& osszes, Integer EKHOs) {
    MasolatAllapot a;
    a.szovegek.fill(osszes);
    // Index 5 is Edit7, the EKHO count. With "2" and EKHOs 0 the result is "2" everywhere except
    // "0" here, and all fields are disabled.
    a.szovegek[5] = EKHOs == 1 ? osszes : "0";
    long long ertek = 0;
    const bool nulla = EgeszSzam(SzamBeolvas(osszes), ertek) && ertek == 0;
    a.engedelyezett.fill(nulla);
    return a;
}

// On false, peldany keeps the value it had.
bool PeldanySzam(const std::string& szoveg, int& peldany) {
    long long ertek = 0;
    if (!EgeszSzam(SzamBeolvas(szoveg), ertek)) return false;
    peldany = static_cast<int>(ertek);
    return true;
}

JVtype EgybeJVcsokkentett(const JVtype& jv) {
    JVtype r;
    // Fields not copied below must reach the file as zero bytes, so the whole record is cleared
    // first. setRaw with raw carries the text fields over in their stored form.
    std::memset(&r, 0, sizeof r);
    r.ssz = jv.ssz;
    r.jvssz = jv.jvssz;
    r.aktiv = jv.aktiv;
    r.fkod.setRaw(jv.fkod.raw());
    r.jelleg = jv.jelleg;
    r.belep.setRaw(jv.belep.raw());
    r.kilep.setRaw(jv.kilep.raw());
    r.JVkezd.setRaw(jv.JVkezd.raw());
    r.JVvege.setRaw(jv.JVvege.raw());
    r.tavdij = jv.tavdij;
    r.mszmod.setRaw(jv.mszmod.raw());
    r.kulf_biz = jv.kulf_biz;
    r.csalkedv = jv.csalkedv;
    r.banktilt = jv.banktilt;
    r.EKHOs = jv.EKHOs;
    return r;
}

// Reads the read copies, so masolatok has to run first. With two candidates this year and one last
// year the file gets four records and the result is 3, as record 0 is not counted.
int EgybeJVosszeallitas() {
    const std::vector<JVtype> idei =
        protokollRekordok<JVtype>(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVISZ.DTA"}), IOHiba);
    // A company without a previous year contributes nothing, and no file or
    // folder is made for it.
    const std::string tavalyiMasolat =
        findPath(pathJoin({masolatEvKonyvtar(elozoEv()), "JOGVISZ.DTA"}));
    std::vector<JVtype> tavalyi;
    // Both the data file and its copy must exist, so a copy left behind without its data file is
    // not used.
    if (vanTavalyiAdatfajl() && fileExists(tavalyiMasolat))
        tavalyi = protokollRekordok<JVtype>(tavalyiMasolat, IOHiba);
    std::vector<JVtype> egybe{JVrek};
    for (const JVtype& r : idei)
        if (jelolt(r)) egybe.push_back(r);
    for (const JVtype& r : tavalyi)
        if (jelolt(r)) egybe.push_back(EgybeJVcsokkentett(r));
    EgybeJVmegnyitas();
    {
        ZarasVegen zaras(EGYBEJVfile);
        EGYBEJVfile.replaceAll(egybe);
    }
    return static_cast<int>(egybe.size()) - 1;
}

void KilepoNyomtatas(const KilepoBeallitasok& b) {
    // All counts are checked before any file is touched, so a refused entry leaves copies,
    // egybeJV.dta and JVrek unchanged.
    for (const Szamlalo& s : SZAMLALOK) {
        int n = 0;
        if (!PeldanySzam(b.*s.mezo, n)) {
            ui().message("A(z) \"" + std::string(s.felirat) +
                         "\" mezőben csak egész szám állhat (" + b.*s.mezo + ")!");
            return;
        }
    }
    masolatok();
    // The question appears only when there is a candidate. On yes, jvssz 0 makes the documents
    // take every relationship in egybeJV.dta; on no, the file stays written but the chosen serial
    // remains in force.
    if (EgybeJVosszeallitas() > 0 &&
        ui().ask("Mivel több megegyező azonosítójú jogviszonya van a dolgozónak, összevonhatom "
                 "ezek értékeit?"))
        JVrek.jvssz = 0;
    munkaadatok();

    // Edit7 is left out because the EKHO certificate has its own job; if it alone is requested, no
    // portrait job is opened. Edit1 prints nothing by itself.
    bool van = false;
    for (const std::string* s :
         {&b.Edit2, &b.Edit3, &b.Edit5, &b.Edit6, &b.Edit8, &b.Edit9, &b.Edit10, &b.Edit11})
        if (peldany(*s) >= 1) van = true;
    if (van) {
        RiportFutas futas(false);
        adatlap(b);
        hivas(KilepoDok::JarulekIg, b.Edit3, b);
        hivas(KilepoDok::Munkaltatoi, b.Edit5, b);
        hivas(KilepoDok::TartasiKot, b.Edit6, b);
        // Given inside the first job, so it appears only when other documents are printed as well.
        if (peldany(b.Edit7) > 0)
            ui().message(
                "FIGYELEM! Az EKHO igazoláshoz el kell forgatnom a papírt, ezért az külön kerül "
                "nyomtatásra, miután a többi igazolás megjelent!");
        hivas(KilepoDok::Kijelentes, b.Edit8, b);
        hivas(KilepoDok::Foglalkoztatasi, b.Edit9, b);
        hivas(KilepoDok::Allaskeresesi, b.Edit11, b);
        hivas(KilepoDok::UjEgbizt, b.Edit10, b);
        futas.vege();
    }
    // The first job has been ended by vege and its object has gone out of scope before the
    // landscape one begins.
    if (peldany(b.Edit7) > 0) {
        RiportFutas futas(true);
        hivas(KilepoDok::EKHO, b.Edit7, b);
        futas.vege();
    }
    ui().message(
        "FIGYELEM!\nA kiállított nyomtatványokat ellenőrizze kiadás előtt a bérkartonnal, egyéb "
        "ellenőrző listákkal!");
}

}  // namespace lbx
