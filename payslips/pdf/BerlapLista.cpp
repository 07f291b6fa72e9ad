/*
 * Lists a month's computations as fixed-width text lines and supplies the records for printing
 * each line's payslip. berlapListaBetoltes reads the refreshed copies, and berlapSorKulcs later
 * recovers the record keys from the first 17 characters of a line. BerlapFuttatasAdatok reads the
 * files of a run once, indexes them and points three shared file variables at the copies until it
 * is destroyed. For a line, sorSzamfejtesei loads JVrek and JVMrek and gives the computations;
 * once one of them is in BJrek, Elokeszites fills the remaining buffers and the two work files.
 * The rest handles the PDF folder and the pause.
 */
#include "payslips/pdf/BerlapLista.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <type_traits>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Figyeles.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/people/Nevek.h"
#include "core/text/Szovegek.h"
#include "platform/Alaphelyzet.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {

const char* const BERLAP_HONAPOK[13] = {
    "Válasszon!", "Január",    "Február",    "Március", "Április",  "Május",   "Június",
    "Július",     "Augusztus", "Szeptember", "Október", "November", "December"};

namespace berlap_lista {

// Empty means the plain sleep of alapAlvas; the reset registered below returns it to that state.
BerlapAlvas alvas;

void alapAlvas(int mp) {
    if (mp > 0) std::this_thread::sleep_for(std::chrono::seconds(mp));
}

const AlaphelyzetResz alvasAlaphelyzet(Reteg::payslips, "berlap szunet", [] { alvas = {}; });

// The same file name leads to the data folder through adat and to the read copy through masolat.
std::string adat(const std::string& nev) { return pathJoin({adatEvKonyvtar(EvSzam), nev}); }
std::string masolat(const std::string& nev) { return pathJoin({masolatEvKonyvtar(EvSzam), nev}); }
// havi("BERJ", 3) gives "BERJ03.DTA".
std::string havi(const char* tove, int honap) {
    return std::string(tove) + ketJegy(honap) + ".DTA";
}
std::string cegMasolat(const std::string& nev) {
    return pathJoin({ProgramKonyvtar, CegKonyvtar, nev});
}

// The records of the key `k` in `index` (none when it has none).
template <class K, class T>
const std::vector<const T*>& kulcsRekordjai(const std::map<K, std::vector<const T*>>& index,
                                            const std::type_identity_t<K>& k) {
    // Static, so that the reference returned for a missing key stays valid after the call.
    static const std::vector<const T*> nincs;
    const auto it = index.find(k);
    return it == index.end() ? nincs : it->second;
}

template <class T>
std::vector<T> masolatRekordok(const std::string& nev) {
    // The copy is refreshed before it is read; the other order would list the state of the
    // previous refresh.
    FileHelyire(adat(nev), false);
    return protokollRekordok<T>(masolat(nev), IOHiba);
}

// A work file of the program folder for the payslip being printed: this copy
// rewrites it for itself and nobody keeps it, so it is rewritten in place
// under its exclusive lock (no new file for each payslip; a reader waits for
// the whole content); a missing one is made whole; one that is to stay empty
// and is empty already is left as it is (most employees have no
// garnishment).
template <class T>
void munkafajlIras(const std::string& nev, const std::vector<T>& recs) {
    const std::string ut = szintUtvonal(Szint::P, nev);
    if (recs.empty() && figyeles::meret(ut) == 0) return;
    RecordFile f(sizeof(T));
    f.assign(ut);
    f.setWorkFile(true);
    ZarasVegen zaras(f);
    if (f.tryOpen() != IOEredmeny::Rendben) {
        f.replaceAll(recs);
        return;
    }
    // Written over from the start and cut after the last record: a file
    // emptied first has its blocks freed and flushed by the file system.
    RecordFile::Lock lock(f);
    f.seek(0);
    for (const T& r : recs) f.write(&r);
    // The file position is just behind the last record written, so that is where the cut falls:
    // three records written over five leave three. When the old content was not longer there is
    // nothing to cut.
    if (f.count() > static_cast<std::int64_t>(recs.size())) f.truncate();
}

// The period of a work data by comparing date texts (the empty mask sorts
// below every date, so an empty exit keeps the end open).
void idoszak(const JVtype& jv, const JVMtype& jvm, std::string& kezd, std::string& vege) {
    // The start becomes the latest of the three starts. The end becomes the earliest one, but
    // JVvege and ErvVege can only shorten an exit date that is filled in; with an empty exit they
    // change nothing.
    kezd = jv.belep.get();
    vege = jv.kilep.get();
    const std::string jk = jv.JVkezd.get(), jvv = jv.JVvege.get();
    const std::string mk = jvm.ErvKezd.get(), mv = jvm.ErvVege.get();
    if (jk > kezd && !uresDatum(jk)) kezd = jk;
    if (mk > kezd && !uresDatum(mk)) kezd = mk;
    if (jvv < vege && !uresDatum(jvv)) vege = jvv;
    if (mv < vege && !uresDatum(mv)) vege = mv;
}

}  // namespace berlap_lista

std::string berlapListaFejlec(bool egyben, bool mail) {
    // The headings stand over columns whose widths are set in berlapListaBetoltes, so a width
    // changed there has to be changed here too.
    std::string f = egyben ? " SSz. JV. JVM  DB " : " SSz. JV. JVM SZF ";
    f += "Dolgozó neve              Adóazonosító Érv.kezdet Érv.vége   Munkakör             "
         "Számfejtve     Bruttó";
    if (mail) f += " E-mail cím";
    return f;
}

std::vector<BerlapListaSor> berlapListaBetoltes(int honap, bool egyben, bool mail) {
    using namespace berlap_lista;
    std::vector<BerlapListaSor> sorok;
    // Any other month gives an empty list before a file is touched.
    if (honap < 1 || honap > 12) return sorok;
    const auto dolgozok = masolatRekordok<DRtype>("DOLGADAT.DTA");
    const auto jogviszonyok = masolatRekordok<JVtype>("JOGVISZ.DTA");
    const auto munkaadatok = masolatRekordok<JVMtype>("JOGVMUNK.DTA");
    const auto csaladok = masolatRekordok<SZABtype>("CSALSZAB.DTA");
    const auto berj = masolatRekordok<BJtype>(havi("BERJ", honap));
    const std::string elso = EvSzam + "." + ketJegy(honap) + ".01";
    const std::string utolso =
        EvSzam + "." + ketJegy(honap) + "." + ketJegy(HonapNapjai(evSzamErtek(), honap));
    // The records by their keys (the first of a key, or all in file order).
    std::map<std::pair<int, int>, std::vector<const JVMtype*>> munkaadatai;
    // The maps hold pointers into the vectors read above, which therefore must not grow or be
    // reordered while the maps are in use.
    for (const JVMtype& m : munkaadatok) munkaadatai[{m.ssz, m.jvssz}].push_back(&m);
    std::map<int, const DRtype*> dolgozoja;
    // emplace keeps the entry already there, so with a repeated number the first record of the
    // file counts.
    for (const DRtype& d : dolgozok) dolgozoja.emplace(d.ssz, &d);
    std::map<int, const SZABtype*> csaladja;
    for (const SZABtype& c : csaladok) csaladja.emplace(c.ssz, &c);
    std::map<std::tuple<int, int, int>, std::vector<const BJtype*>> szamfejtesei;
    for (const BJtype& b : berj) szamfejtesei[{b.ssz, b.jvssz, b.JVMssz}].push_back(&b);
    for (const JVtype& jv : jogviszonyok) {
        const auto mi = munkaadatai.find({jv.ssz, jv.jvssz});
        if (mi == munkaadatai.end()) continue;
        for (const JVMtype* m : mi->second) {
            const JVMtype& jvm = *m;
            std::string kezd, vege;
            idoszak(jv, jvm, kezd, vege);
            // Keeps the periods that touch the month. For month 03 a period starting on its last
            // day is in, one starting in 04 or ended in 02 is out, and an empty end counts as
            // still running.
            if (kezd > utolso || (!uresDatum(vege) && vege < elso)) continue;
            const auto di = dolgozoja.find(jvm.ssz);
            if (di == dolgozoja.end()) continue;
            const DRtype* dr = di->second;
            std::string cim;
            if (mail) {
                const auto ci = csaladja.find(jvm.ssz);
                const SZABtype* sz = ci == csaladja.end() ? nullptr : ci->second;
                // An address of blanks counts as none, and the work data is then left out of the
                // mail list.
                if (!sz || Levag(sz->Emailcim.get()).empty()) continue;
                cim = sz->Emailcim.get();
            }
            // Widths 5, 3 and 3 with a blank after each put the numbers at offsets 0, 6 and 10 and
            // the next one at 14, exactly where berlapSorKulcs reads them.
            const std::string eleje = BalraTolt(std::to_string(jvm.ssz), 5) + " " +
                                      BalraTolt(std::to_string(jvm.jvssz), 3) + " " +
                                      BalraTolt(std::to_string(jvm.JVMssz), 3) + " ";
            const std::string kozepe = BalLevagJobbraTolt(DolgozoNeve(*dr), 25) + " " +
                                       BalLevagJobbraTolt(dr->adoazon.get(), 12) + " " +
                                       JobbraTolt(utf8Substr(kezd, 0, 10), 10) + " " +
                                       JobbraTolt(utf8Substr(vege, 0, 10), 10) + " " +
                                       BalLevagJobbraTolt(jvm.MKor.get(), 20) + " ";
            const std::string vegeCim = mail ? cim : "";
            int db = 0;
            // Work data without a computation in the month gets no line in either mode, because
            // this loop then finds nothing and db stays 0.
            for (const BJtype* b : kulcsRekordjai(szamfejtesei, {jvm.ssz, jvm.jvssz, jvm.JVMssz})) {
                const BJtype& bj = *b;
                ++db;
                if (egyben) continue;
                sorok.push_back({eleje + BalraTolt(std::to_string(bj.hanyadik), 3) + " " + kozepe +
                                     BalLevagJobbraTolt(utf8Substr(bj.rogzido.get(), 0, 10), 10) +
                                     " " + OsszegFormaz(10, 0, bj.brutto + bj.kifizj) + " " +
                                     vegeCim,
                                 true});
            }
            // The 22 blanks replace the date (10), the amount (10) and a blank after each, so the
            // e-mail address starts in the same column in both modes.
            if (egyben && db >= 1)
                sorok.push_back({eleje + BalraTolt(std::to_string(db), 3) + " " + kozepe +
                                     std::string(22, ' ') + vegeCim,
                                 true});
        }
    }
    return sorok;
}

BerlapSorKulcs berlapSorKulcs(const std::string& sor) {
    // A line starting "   12   1   2   3" gives 12, 1, 2 and 3. In a list made with `egyben` the
    // last number is the count of computations and must not be used as a serial number.
    return {szamResz(sor, 0, 5), szamResz(sor, 6, 3), szamResz(sor, 10, 3), szamResz(sor, 14, 3)};
}

std::string berlapSorAllapot(const std::string& sor, std::size_t n, const char* allapot) {
    // Counts characters and not bytes, so an accented letter is not split. With n below 17 the
    // status would overwrite part of the key that berlapSorKulcs reads.
    return utf8Substr(sor, 0, n) + allapot;
}

BerlapFuttatasAdatok::BerlapFuttatasAdatok(int ho) : honap(ho) {
    using namespace berlap_lista;
    // The copies are refreshed before anything is read. BERD is refreshed as well, although this
    // object reads its pay items from the data folder.
    for (const std::string& n : {havi("BERJ", honap), havi("BERD", honap), havi("HMID", honap),
                                 std::string("CSALSZAB.DTA"), std::string("DOLGADAT.DTA"),
                                 std::string("JOGVISZ.DTA"), std::string("JOGVMUNK.DTA")})
        FileHelyire(adat(n), false);
    // The deduction movements are kept at another level than the yearly files, so they are
    // refreshed by their own path and read through cegMasolat.
    FileHelyire(szintUtvonal(Szint::C, "TARTKOTMOZG.DTA"), false);
    berj = protokollRekordok<BJtype>(masolat(havi("BERJ", honap)), IOHiba);
    berd = protokollRekordok<JRtype>(adat(havi("BERD", honap)), IOHiba);
    hmid = protokollRekordok<HMItype>(masolat(havi("HMID", honap)), IOHiba);
    dolgozok = protokollRekordok<DRtype>(masolat("DOLGADAT.DTA"), IOHiba);
    jogviszonyok = protokollRekordok<JVtype>(masolat("JOGVISZ.DTA"), IOHiba);
    munkaadatok = protokollRekordok<JVMtype>(masolat("JOGVMUNK.DTA"), IOHiba);
    csaladok = protokollRekordok<SZABtype>(masolat("CSALSZAB.DTA"), IOHiba);
    mozgasok = protokollRekordok<TKMtype>(cegMasolat("TARTKOTMOZG.DTA"), IOHiba);
    // The indexes point into the public vectors; changing the size or order of one of those during
    // the run would leave them dangling. Copying is disabled in the class for the same reason.
    for (const BJtype& r : berj) berjIndex_[{r.ssz, r.jvssz, r.JVMssz}].push_back(&r);
    for (const JRtype& r : berd) berdIndex_[{r.ssz, r.jvssz, r.JVMssz, r.hanyadik}].push_back(&r);
    for (const HMItype& r : hmid)
        hmidIndex_.emplace(Kulcs4{r.ssz, r.jvssz, r.JVMssz, r.hanyadik}, &r);
    for (const DRtype& r : dolgozok) dolgozoIndex_.emplace(r.ssz, &r);
    for (const JVtype& r : jogviszonyok) jogviszonyIndex_.emplace(Kulcs2{r.ssz, r.jvssz}, &r);
    for (const JVMtype& r : munkaadatok)
        munkaadatIndex_.emplace(Kulcs3{r.ssz, r.jvssz, r.JVMssz}, &r);
    for (const SZABtype& r : csaladok) csaladIndex_.emplace(r.ssz, &r);
    for (const TKMtype& r : mozgasok) mozgasIndex_[{r.ssz, r.jvssz}].push_back(&r);
    // The old paths are noted before the variables are redirected. This comes after all the
    // reading: the destructor does not run for a constructor that throws, so a failed read must
    // not leave the variables on the copies.
    jvm_ = JOGVMUNKfile.path();
    szab_ = CSALSZABfile.path();
    hmi_ = HMIDfile.path();
    JOGVMUNKfile.assign(masolat("JOGVMUNK.DTA"));
    CSALSZABfile.assign(masolat("CSALSZAB.DTA"));
    HMIDfile.assign(masolat(havi("HMID", honap)));
}

BerlapFuttatasAdatok::~BerlapFuttatasAdatok() {
    JOGVMUNKfile.assign(jvm_);
    CSALSZABfile.assign(szab_);
    HMIDfile.assign(hmi_);
}

const std::vector<const BJtype*>& BerlapFuttatasAdatok::szamfejtesek(int ssz, int jvssz,
                                                                     int JVMssz) const {
    return berlap_lista::kulcsRekordjai(berjIndex_, {ssz, jvssz, JVMssz});
}

void BerlapFuttatasAdatok::jogviszonyBetoltes(const BerlapSorKulcs& k) {
    // Both buffers are reset before their search, so a key that is not found cannot leave the
    // previous line's record in them.
    JVnullazas();
    if (const auto it = jogviszonyIndex_.find({k.ssz, k.jvssz}); it != jogviszonyIndex_.end())
        JVrek = *it->second;
    JVMnullazas();
    // Searched with the number now in JVrek and not with k.ssz, so the work data depends on the
    // relationship having been found.
    if (const auto it = munkaadatIndex_.find({JVrek.ssz, k.jvssz, k.JVMssz});
        it != munkaadatIndex_.end())
        JVMrek = *it->second;
}

std::vector<const BJtype*> BerlapFuttatasAdatok::sorSzamfejtesei(const BerlapSorKulcs& k,
                                                                 bool egyben) {
    // Has to come first: the search below takes its key from JVMrek, which this call fills.
    jogviszonyBetoltes(k);
    std::vector<const BJtype*> v;
    // `egyben` must match the mode the list was made in, since there k.hanyadik is a count and is
    // not compared. The pointers stay valid as long as this object lives.
    for (const BJtype* szf : szamfejtesek(JVMrek.ssz, JVMrek.jvssz, JVMrek.JVMssz))
        if (egyben || szf->hanyadik == k.hanyadik) v.push_back(szf);
    return v;
}

void BerlapFuttatasAdatok::csaladBetoltes(int ssz) {
    SZABnullazas();
    if (ssz == 0) return;
    if (const auto it = csaladIndex_.find(ssz); it != csaladIndex_.end()) SZABrek = *it->second;
}

bool BerlapFuttatasAdatok::Elokeszites() {
    using berlap_lista::munkafajlIras;
    // The caller has put the computation in BJrek. HMIrek is reset at once, so it stays empty when
    // no working time is found or the efjell branch is taken.
    HMInullazas();
    const auto dr = dolgozoIndex_.find(BJrek.ssz);
    const bool van = dr != dolgozoIndex_.end();
    if (van) {
        DRrek = *dr->second;
    } else {
        DRnullazas();
        // A missing employee does not stop the preparation: the work files are still rewritten for
        // this computation, and the caller learns of it from the return value.
        ui().message(DOLGOZO_HIANYZIK);
    }
    const int ev = evSzamErtek();
    std::vector<TKMtype> tkm;
    const std::vector<const TKMtype*>& mozg =
        berlap_lista::kulcsRekordjai(mozgasIndex_, {BJrek.ssz, BJrek.jvssz});
    // With efjell set there are no pay items, and a movement must also match the computation's
    // serial number. Otherwise the pay items of the exact computation are written, and all
    // movements of the relationship in the month are taken whatever their serial number.
    if (BJrek.efjell != 0) {
        munkafajlIras<JRtype>("JRMUNKA.DTA", {});
        for (const TKMtype* t : mozg)
            if (t->hanyadik == BJrek.hanyadik && t->honap == honap && t->ev == ev)
                tkm.push_back(*t);
    } else {
        std::vector<JRtype> jr;
        const Kulcs4 kulcs{BJrek.ssz, BJrek.jvssz, BJrek.JVMssz, BJrek.hanyadik};
        for (const JRtype* r : berlap_lista::kulcsRekordjai(berdIndex_, kulcs)) jr.push_back(*r);
        munkafajlIras("JRMUNKA.DTA", jr);
        const auto h = hmidIndex_.find(kulcs);
        // Missing working time is reported just for modszer 0; for other values HMIrek quietly
        // stays reset. The return value does not depend on it.
        if (h != hmidIndex_.end())
            HMIrek = *h->second;
        else if (BJrek.modszer == 0)
            ui().message(MUNKAIDO_HIANYZIK);
        for (const TKMtype* t : mozg)
            if (t->honap == honap && t->ev == ev) tkm.push_back(*t);
    }
    // Written even when no movement was found, so that the previous payslip's movements do not
    // appear on this one.
    munkafajlIras("TKMID.DTA", tkm);
    return van;
}

// nevek_ is built from mappa_ and relies on that member being declared first.
BerlapPdfMappa::BerlapPdfMappa(const std::string& mappa)
    : mappa_(findPath(mappa)), nevek_(mappa_) {}

void BerlapPdfMappa::regiTorles(const std::string& nev) const {
    const std::optional<std::string> regi = nevek_.find(nev);
    // An equal name is the PDF just placed and must stay. If the folder held "LAP.PDF" and the new
    // file is "Lap.pdf", the old one is removed.
    if (regi && *regi != nev) std::remove(pathJoin({mappa_, *regi}).c_str());
}

bool berlapKonyvtarRendben(const std::string& mappa) {
    // The folder is looked up again after the check, because the operator may have declined to
    // create it or the creation may have failed.
    if (KonyvtarEllenorzes(mappa + "/", true) && folderExists(findPath(mappa))) return true;
    ui().message("\"" + mappa + "\" nem létezik");
    return false;
}

void berlapTkmidUrites() { berlap_lista::munkafajlIras<TKMtype>("TKMID.DTA", {}); }

// Passing an empty function brings back the plain sleep.
void setBerlapAlvas(BerlapAlvas a) { berlap_lista::alvas = std::move(a); }

void berlapAlvas(int masodperc) {
    if (berlap_lista::alvas)
        berlap_lista::alvas(masodperc);
    else
        berlap_lista::alapAlvas(masodperc);
}

}  // namespace lbx
