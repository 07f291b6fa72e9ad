// The income and contribution table (see JovedelemJarulek.h). Each month's
// files are read once and indexed by relationship.
#include "reports/tables/JovedelemJarulek.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/excel/Excel.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/BJmuveletek.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/collect/Munkaszam.h"
#include "reports/host/RiportFutas.h"
#include "reports/tables/TablaKulcsok.h"
#include "reports/tables/TablaKulcsok.h"

namespace lbx {

namespace {

// The whole text file written anew; false when it could not be.
bool szovegIras(const std::string& utvonal, const std::string& bajtok) {
    // Binary mode keeps the "\r\n" ends that the callers put in the text exactly as they are.
    std::FILE* f = std::fopen(findPath(utvonal).c_str(), "wb");
    if (!f) return false;
    bool irva = std::fwrite(bajtok.data(), 1, bajtok.size(), f) == bajtok.size();
    // Buffered bytes may reach the disk only at closing, so a failed fclose also counts as a
    // failed write.
    if (std::fclose(f) != 0) irva = false;
    return irva;
}

}  // namespace

std::string JovJarUtvonalFajl() {
    return pathJoin({ProgramKonyvtar, CegKonyvtar, "JVXLS_MENT_UTV.txt"});
}

// The tab-separated text that each run writes anew and that ExcelbeMentes takes as its source.
std::string JovJarMunkaFajl() { return pathJoin({ProgramKonyvtar, CegKonyvtar, "xlsmunka.txt"}); }

JovJarErtekek JovJarAlapertekek() {
    JovJarErtekek e;
    e.CBkezdHo = e.CBvegeHo = std::max(1, szamResz(MaiDatum, 5, 2) - 1);
    e.EDatum = MaiDatum;
    // The default folder, which stands unless a line can be read from the saved path file. A
    // missing or wholly empty file leaves it in place.
    e.EUtvonal = pathJoin({MunkaKonyvtar, CegKonyvtar});
    std::ifstream be(findPath(JovJarUtvonalFajl()), std::ios::binary);
    std::string sor;
    if (be && std::getline(be, sor)) {
        // The file is read in binary mode, so the '\r' of its line end is still there and would
        // become part of the path.
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        e.EUtvonal = toUtf8(sor);
    }
    e.Efilenev = JOVJAR_FAJLNEV;
    return e;
}

// Trims the path, drops one closing backslash and stores the result as the line that
// JovJarAlapertekek reads back: "D:\Tablak\" is kept and returned as "D:\Tablak". The text is
// converted with fromUtf8 here and with toUtf8 on reading, and the two must stay a pair.
std::string JovJarUtvonalMentes(const std::string& utvonal) {
    std::string s = Levag(utvonal);
    if (!s.empty() && s.back() == '\\') s.pop_back();
    szovegIras(JovJarUtvonalFajl(), fromUtf8(s) + "\r\n");
    return s;
}

std::string JovJarTallozas(const std::string& utvonal) {
    return JovJarUtvonalMentes(MappaTallozas(utvonal));
}

namespace {

// The 146 positions equal a printed line: 35 before the amounts, then eleven columns of 101
// characters in all with ten blanks between them.
const std::string JJ_VONAL = std::string(4, ' ') + std::string(142, '\x1b');

// One month's records. eredmenyek points into berj, so berj must not change after indexing. mszh
// is filled only when the table is narrowed to a work number.
struct JJhonap {
    std::vector<BJtype> berj;
    std::vector<HMItype> hmid;
    std::vector<MHSZtype> mszh;
    std::unordered_map<std::uint64_t, std::vector<const BJtype*>> eredmenyek;
    std::unordered_map<std::uint64_t, std::pair<int, int>> napok;  // sick-leave, sick-pay days
};

// The computed columns of one relationship or of the totals.
struct JJoszlopok {
    double levonas = 0, netto = 0, munkaltato = 0, egyeni = 0, adojovairas = 0;
    int betegNap = 0, tappenzNap = 0;
};

double kulonAdozo(const BJtype& r) {
    return r.kifizj + r.EFOejsz + r.EFOdu + r.EFOtulm + r.EFOvas + r.EFOfizun;
}

// Works out the money columns from a record that already holds the sum of the whole period. The
// day counts stay 0 here; the caller collects them. The form of the contributions is chosen once,
// by whether the summed TBjarUj is 0.
JJoszlopok szamitas(const BJtype& R) {
    JJoszlopok o;
    const double szja = R.szjam + R.szjak - R.szjakem - R.szjakek;
    if (R.TBjarUj == 0) {
        // Without TBjarUj the pension and health items are deducted one by one, each less its own
        // cskj_ reliefs. In both branches levonas also takes egyeble and LevSzocho, which egyeni
        // leaves out.
        o.levonas = R.nyugdd - R.cskj_nyj + R.egbiztd - R.cskj_tegb - R.cskj_pegb + R.MNYP + szja +
                    R.MEPJD + R.egyeble + R.LevSzocho;
        o.egyeni =
            szja + R.nyugdd - R.cskj_nyj + R.egbiztd - R.cskj_tegb - R.cskj_pegb + R.MNYP + R.MEPJD;
    } else {
        // Beside the TB contribution the 10 % pension contribution of a
        // childcare fee stays its own.
        const double nyugdij = R.nyugdd - R.cskj_nyj;
        o.levonas =
            R.TBjarUj - R.csalkedvjar_t + nyugdij + szja + R.MEPJD + R.egyeble + R.LevSzocho;
        o.egyeni = szja + R.TBjarUj - R.csalkedvjar_t + nyugdij;
    }
    // The separately taxed amounts are not part of brutto, so they are added here: 300000 + 20000
    // - 100500 gives 219500.
    o.netto = R.brutto + kulonAdozo(R) - o.levonas;
    // SzocKedv lowers the employer's sum only while COVSzocKedv is 0. With SzocAdo 39000, EKHOalap
    // 50000 and SzocKedv 5000 the result is 39000 + 10000 - 5000 = 44000; with a nonzero
    // COVSzocKedv it is 49000.
    o.munkaltato = R.SzocAdo + R.euszolgd + parosKerekites(0.2 * R.EKHOalap) -
                   (R.COVSzocKedv != 0 ? 0 : R.SzocKedv);
    return o;
}

// Builds the printed pages and the text of xlsmunka.txt side by side from the same rows. sorok_ is
// 0 while no page is open, and the totals run on over all pages. The parameters are kept by
// reference and must outlive the object.
class JJlista {
  public:
    JJlista(const JovJarErtekek& p, const std::string& msz) : p_(p), msz_(msz) {
        // The months index HONAP_VALASZTO directly; JovedelemEsJarulekTabla has checked their
        // range before this.
        idoszak_ = EvSzam + ". " + Levag(HONAP_VALASZTO[p.CBkezdHo]) + " - " +
                   Levag(HONAP_VALASZTO[p.CBvegeHo]);
        if (!msz.empty()) szukites_ = "Szűkítve \"" + msz + "\" munkaszámra";
        BJnullazas(osszes_);
    }

    // Each line is converted as it is added, so xlsSzoveg() returns bytes ready for szovegIras and
    // must not be converted again.
    void xls(const std::string& sor) { xls_ += fromUtf8(sor) + "\r\n"; }
    const std::string& xlsSzoveg() const { return xls_; }

    void xlsFej() {
        xls("2");
        xls("Dátum: \t" + p_.EDatum + "\tIdőintervallum: " + idoszak_ + "\t" + szukites_);
        // Fourteen headings in the order of the rows: three written by sor() and eleven by
        // xlsOszlopok. A column added in one place has to be added in the others.
        xls("SSz.\tDolgozó neve\tJogv.ssz.\tTeljes bruttó jövedelem\tKülön adózó "
            "összesen+\tLevonások összege\tNettó összesen\tMunkáltatói befizetés\tÖsszes egyéni "
            "adó+járulék\tAdójóv.\tBetegsz.napjai\tBetegsz összege\tTáppénz napjai\tTáppénz "
            "összege");
    }

    void fejlec() {
        NyomtFejlec();
        NyomtatFile.writeln(NySzelesBe + Kozepre("Jövedelem és járulék tábla", 60) + NySzelesKi);
        NyomtatFile.writeln("");
        if (!msz_.empty()) {
            NyomtatFile.writeln(Kozepre(szukites_, 90));
            NyomtatFile.writeln("");
            sorok_ += 2;
        }
        NyomtatFile.writeln("      Dátum: " + p_.EDatum + Kozepre(idoszak_, 80) + " " +
                            " Oldal: " + BalraTolt(std::to_string(oldal_), 2));
        NyomtatFile.writeln("\\\\FONTSIZE=09\\ ");
        const std::string v4(4, '\x1b');
        NyomtatFile.writeln(std::string(114, ' ') + "\x1e" + v4 + " A bruttó jövedelemből " + v4 +
                            "\x16");
        NyomtatFile.writeln(
            "    SSz. Dolgozó neve        Jogv Teljes bruttó  Külön adózó Levonások   Nettó   "
            "Munkáltatói Összes levont Adójóv. Bet.sz. Betegsz Táppénz Táppénz");
        NyomtatFile.writeln(
            "                             ssz.   jövedelem     összesen    összege   összesen  "
            "befizetés   adó+járulék          napjai  összege  napjai összege");
        NyomtatFile.writeln(JJ_VONAL);
        // Counts the eight lines written in every case; the two lines naming the work number were
        // counted above.
        sorok_ += 8;
    }

    // Day counts are not divided by a work number's share, so a narrowed table shows seven blanks
    // in their place and keeps the columns aligned.
    std::string napSzoveg(int n) const {
        return msz_.empty() ? BalraTolt(std::to_string(n), 7) : std::string(7, ' ');
    }

    // Columns 4-14 of the print.
    std::string oszlopok(const BJtype& R, const JJoszlopok& o) const {
        return OsszegFormaz(12, 0, R.brutto) + " " + OsszegFormaz(12, 0, kulonAdozo(R)) + " " +
               OsszegFormaz(9, 0, o.levonas) + " " + OsszegFormaz(9, 0, o.netto) + " " +
               OsszegFormaz(11, 0, o.munkaltato) + " " + OsszegFormaz(13, 0, o.egyeni) + " " +
               OsszegFormaz(7, 0, o.adojovairas) + " " + napSzoveg(o.betegNap) + " " +
               OsszegFormaz(7, 0, R.betegsz) + " " + napSzoveg(o.tappenzNap) + " " +
               OsszegFormaz(7, 0, R.tappenz);
    }
    // Columns 4-14 of xlsmunka.txt; the deductions and the net of the total
    // line are 9 wide.
    std::string xlsOszlopok(const BJtype& R, const JJoszlopok& o, bool osszesen) const {
        const int w = osszesen ? 9 : 12;
        return FixpontosSzoveg(R.brutto, 12, 0) + "\t" + FixpontosSzoveg(kulonAdozo(R), 12, 0) +
               "\t" + FixpontosSzoveg(o.levonas, w, 0) + "\t" + FixpontosSzoveg(o.netto, w, 0) +
               "\t" + FixpontosSzoveg(o.munkaltato, 12, 0) + "\t" +
               FixpontosSzoveg(o.egyeni, 12, 0) + "\t" + FixpontosSzoveg(o.adojovairas, 12, 0) +
               "\t" + napSzoveg(o.betegNap) + "\t" + FixpontosSzoveg(R.betegsz, 12, 0) + "\t" +
               napSzoveg(o.tappenzNap) + "\t" + FixpontosSzoveg(R.tappenz, 12, 0);
    }

    void sor(const JVtype& jv, const DRtype& dr, const BJtype& R, const JJoszlopok& o) {
        NyomtatFile.writeln("    " + BalraTolt(std::to_string(jv.ssz), 4) + " " +
                            BalLevagJobbraTolt(DolgozoNeve(dr), 20) + " " +
                            BalraTolt(std::to_string(jv.jvssz), 4) + " " + oszlopok(R, o));
        xls(std::to_string(jv.ssz) + "\t" + Levag(DolgozoNeve(dr)) + "\t" +
            std::to_string(jv.jvssz) + "\t" + xlsOszlopok(R, o, false));
        ++sorok_;
        // The totals add up the computed columns of the lines instead of calling szamitas on
        // osszes_. The choice by TBjarUj, the rounding and the SzocKedv test belong to each
        // relationship, and one calculation on the sum could give a different result.
        o_.levonas += o.levonas;
        o_.netto += o.netto;
        o_.munkaltato += o.munkaltato;
        o_.egyeni += o.egyeni;
        o_.adojovairas += o.adojovairas;
        o_.betegNap += o.betegNap;
        o_.tappenzNap += o.tappenzNap;
        BJosszeadas(osszes_, R);
    }

    // Closes the page with the totals so far, which are not reset. The same line goes into the
    // work file, so that text also has a running total at every page break.
    void lapVege() {
        NyomtatFile.writeln(JJ_VONAL);
        NyomtatFile.writeln("         " + JobbraTolt("Összesen:", 20) + "      " +
                            oszlopok(osszes_, o_));
        xls("Összesen:\t\t\t" + xlsOszlopok(osszes_, o_, true));
        NyomtatFile.write(NyLapdobas);
        ++oldal_;
        sorok_ = 0;
    }

    int sorok() const { return sorok_; }

  private:
    const JovJarErtekek& p_;
    std::string msz_, idoszak_, szukites_, xls_;
    int oldal_ = 1, sorok_ = 0;
    BJtype osszes_;
    JJoszlopok o_;
};

// Every month file made in the data folder, the read copies refreshed.
void jjMasolatok() {
    const std::string y = adatEvKonyvtar(EvSzam);
    for (const char* nev : {"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"})
        FileHelyire(pathJoin({y, nev}), true);
    struct Havi {
        const char* tove;
        RecordFile* f;
        void (*nyitas)();
    };
    const Havi havi[] = {{"MSZH", &MSZHfile, &MSZHnyitas},
                         {"HMID", &HMIDfile, &HMIDnyitas},
                         {"BERD", &BERDfile, &BERDnyitas},
                         {"BERJ", &BERJfile, &BERJnyitas}};
    // All twelve months are prepared, whatever period was asked for. Each file is opened and
    // closed through its own opener before FileHelyire gets its path.
    for (int m = 1; m <= 12; ++m) {
        for (const Havi& h : havi) {
            h.f->assign(haviFajl(y, h.tove, m));
            h.nyitas();
            h.f->close();
        }
        for (const char* tove : {"HMID", "BERJ", "BERD", "MSZH"})
            FileHelyire(haviFajl(y, tove, m), true);
    }
}

}  // namespace

namespace {

// The run itself: the print file (the preview when nyomtat) and xlsmunka.txt.
void JovJarFuttatas(const JovJarErtekek& p, const std::string& msz, bool nyomtat) {
    const std::string irsz = p.EIRSZ;
    RiportFutas futas(true);

    // Has to come before the reads below, which take BERJ and MSZH from the copy folder.
    jjMasolatok();
    JJlista lista(p, msz);
    lista.xlsFej();

    const std::string y = adatEvKonyvtar(EvSzam), m = masolatEvKonyvtar(EvSzam);
    const TablaTorzs torzs = TablaTorzsOlvasas();
    const std::vector<JVtype>& jv = torzs.jv;
    const std::vector<JVMtype>& jvm = torzs.jvm;
    // Thirteen places let the month number serve as the index; place 0 stays empty. The vector is
    // not resized later.
    std::vector<JJhonap> honapok(13);
    for (int h = p.CBkezdHo; h <= p.CBvegeHo; ++h) {
        JJhonap& jh = honapok[h];
        jh.berj = protokollRekordok<BJtype>(haviFajl(m, "BERJ", h), IOHiba);
        jh.hmid = protokollRekordok<HMItype>(haviFajl(y, "HMID", h), IOHiba);
        if (!msz.empty()) jh.mszh = protokollRekordok<MHSZtype>(haviFajl(m, "MSZH", h), IOHiba);
        for (const BJtype& b : jh.berj)
            jh.eredmenyek[jogviszonyKulcs(b.ssz, b.jvssz)].push_back(&b);
        // A relationship may have several HMID rows in a month; their sick-leave and sick-pay days
        // are added together.
        for (const HMItype& hm : jh.hmid) {
            auto& n = jh.napok[jogviszonyKulcs(hm.ssz, hm.jvssz)];
            n.first += hm.szamlalo[hmiSzamlalo::betegszab];
            n.second += hm.szamlalo[hmiSzamlalo::tappenz];
        }
    }
    // Day 31 is used for every month. For February 2024 this gives "2024.02.31", which as text is
    // not before any real date of that month.
    const std::string datum = EvSzam + "." + ketJegy(p.CBvegeHo) + ".31";

    for (std::size_t i = 0; i < jv.size(); ++i) {
        const JVtype& v = jv[i];
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(jv.size()));
        if (lista.sorok() == 0) lista.fejlec();
        const DRtype* d = torzs.dolgozo(v.ssz);
        // A missing employee is reported and skipped, and the list goes on; the page check at the
        // end of the loop still runs, so the last page gets closed.
        if (!d) {
            ui().message(
                "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
        } else if (irsz.empty() ||
                   JVMdatumra(jvm.data(), jvm.size(), v, datum).mhirsz.get().rfind(irsz, 0) == 0) {
            BJtype R;
            BJnullazas(R);
            JJoszlopok o;
            const std::uint64_t k = jogviszonyKulcs(v.ssz, v.jvssz);
            for (int h = p.CBkezdHo; h <= p.CBvegeHo; ++h) {
                const JJhonap& jh = honapok[h];
                double arany = 1;
                if (!msz.empty()) {
                    // In a narrowed table a relationship counts with 0 unless the month's split
                    // names the work number; its line is still printed. The first matching row
                    // decides, and its percentage becomes a factor: Arany 40 gives 0.4.
                    arany = 0;
                    for (const MHSZtype& s : jh.mszh)
                        if (s.ssz == v.ssz && s.jvssz == v.jvssz &&
                            MunkaszamEgyezik(s.kod.get(), msz)) {
                            arany = s.Arany / 100;
                            break;
                        }
                }
                if (auto e = jh.eredmenyek.find(k); e != jh.eredmenyek.end())
                    for (const BJtype* b : e->second) BJaranyosHozzaadas(R, *b, arany);
                if (auto n = jh.napok.find(k); n != jh.napok.end()) {
                    o.betegNap += n->second.first;
                    o.tappenzNap += n->second.second;
                }
            }
            // Runs after all months are added, on the weighted sum. The fields are copied one by
            // one because assigning the whole struct would wipe the day counts gathered in o.
            const JJoszlopok sz = szamitas(R);
            o.levonas = sz.levonas;
            o.netto = sz.netto;
            o.munkaltato = sz.munkaltato;
            o.egyeni = sz.egyeni;
            lista.sor(v, *d, R, o);
        }
        // The heading counts as 8 lines, so the 40th relationship brings the count to 48 and
        // closes the page; with a work number the heading is 10 lines and the 38th does so. The
        // last relationship closes its page at any count.
        if (lista.sorok() > 47 || i + 1 == jv.size()) lista.lapVege();
    }

    const std::string munka = JovJarMunkaFajl();
    // The work file is written on every run, before the preview. If that fails, the exception
    // leaves before futas.vege() and before the Excel step.
    if (!szovegIras(munka, lista.xlsSzoveg())) throw IOError(ioResultFromErrno(errno), munka);
    if (nyomtat) futas.vege();
}

}  // namespace

void JovedelemEsJarulekTabla(const JovJarErtekek& p, const std::string& munkaszam, bool nyomtat,
                             bool excelbe, const std::string& utvonal) {
    // The range test comes first because the months later serve as indexes; month 0 is within
    // range but is refused on the next line.
    if (p.CBkezdHo < 0 || p.CBkezdHo > 12 || p.CBvegeHo < 0 || p.CBvegeHo > 12) return;
    if (HonapNullaTiltas(p.CBkezdHo) || HonapNullaTiltas(p.CBvegeHo)) return;
    const std::string msz = Levag(munkaszam);
    JovJarFuttatas(p, msz, nyomtat);
    if (excelbe) {
        // The question about overwriting comes after the table has been made. A refusal leaves the
        // existing file as it was, and xlsmunka.txt remains from this run.
        if (fileExists(utvonal) &&
            !ui().ask("A(z) \"" + utvonal + "\" fájl már létezik. Felülírjam?"))
            return;
        ExcelbeMentes(JovJarMunkaFajl(), utvonal);
    }
}

}  // namespace lbx
