// The monthly batch writers and the Raiffeisen conversion (see BankFeladas.h).
#include "transfers/bank/BankFeladas.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/KimenoFajl.h"
#include "core/files/Masolas.h"
#include "core/files/RecordFile.h"
#include "core/gates/Kapuk.h"
#include "core/print/NyomtatFajl.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "reports/transferlist/MHVUdialogus.h"
#include "transfers/list/MitHovaUtaljak.h"
#include "transfers/list/UtalasFeed.h"

namespace lbx {

namespace {

void masolat(const std::string& nev) {
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), nev}), false);
}

// The read copies the transfer list reads.
void legyujtesMasolatok(int honap) {
    const std::string y = adatEvKonyvtar(EvSzam);
    for (const char* nev : {"DOLGEGP.DTA", "DOLGNYP.DTA", "JOGVISZ.DTA", "DOLGADAT.DTA"})
        masolat(nev);
    for (const char* tove : {"BERD", "MSZH", "BERJ"}) {
        // The monthly file is created when missing, before the copy is made, so a month without
        // data still has a source to copy.
        letrehozHaNincs(haviFajl(y, tove, honap));
        masolat(std::string(tove) + ketJegy(honap) + ".DTA");
    }
}

std::vector<char> fajlBajtok(const std::string& utvonal) {
    RecordFile f(1);
    f.assign(findPath(utvonal));
    // A missing file gives an empty result and isn't created, which the open protocol would
    // otherwise do.
    if (!fileExists(f.path())) return {};
    IOEredmeny r{};
    nyitasProtokoll(f, r);
    std::vector<char> b = f.readAllBytes();
    f.close();
    return b;
}

// GIRO and BudapestBank keep the end mark and KH drops it. Only GIRO can flag contribution items
// as state ones and use the Raiffeisen file name in the closing question.
enum class Valtozat { GIRO, KH, BudapestBank };

// The items of the feed's sections whose boxes are checked.
std::vector<BankTetel> szakaszTetelek(const BankExpVezerlok& v, bool nav) {
    // Keeps the feed's order and drops sections other than the three tested here, whatever is
    // checked.
    std::vector<BankTetel> t;
    for (BankFeedSor& s : BankFeedOlvasas(bankexpfUtvonal())) {
        const bool jarulek = s.szakasz == "JARULEKOK";
        if ((jarulek && v.CBjarulek) || (s.szakasz == "TARTKOT" && v.CBtartkot) ||
            (s.szakasz == "LAKOSSAGI" && v.CBlakossagi)) {
            // Set before the item is moved into the result; after the move `s.tetel` must not be
            // relied on.
            s.tetel.allami = nav && jarulek;
            t.push_back(std::move(s.tetel));
        }
    }
    return t;
}

bool haviFeladas(BankExpVezerlok& v, Valtozat valt) {
    BankKoteg k = bankKotegVezerlokbol(v);
    k.vegjel = valt != Valtozat::KH;
    // The debit account and the dates are checked before the long collection.
    if (!BankKotegEllenorzes(k)) return false;
    if (!BankLegyujtes(v)) return false;
    bankUtvonalVegjelNelkul(v);
    const std::string mappa = bankKimenetiMappa(v);
    k.tetelek = szakaszTetelek(v, valt == Valtozat::GIRO && bankNAVvaltozat());
    const BankIrasEredmeny e = BankKotegIras(mappa, k);
    // The false result also tells the callers to skip the Raiffeisen step.
    if (!e.kesz) return false;
    std::string fajl = pathJoin({mappa, "b_export.txt"});
    // For formats 4 and 7 the question names the file that raiffeisen() produces once this
    // function has returned, so the name must stay the same in both places.
    if (valt == Valtozat::GIRO && (v.CBbank == 4 || v.CBbank == 7))
        fajl = pathJoin({mappa, "Raiffeisen_feladas.121"});
    const std::string zaro = valt == Valtozat::GIRO ? "\"" : " \"";
    if (ui().askYes(BANK_KESZ + ("\"" + fajl) + zaro + "   Megjelenítsem?")) NyomtMegmutatas();
    return true;
}

}  // namespace

std::string bankexpfListaUtvonal() { return pathJoin({ProgramKonyvtar, "bankexpf_lista.txt"}); }

void UtvonalEllenorzes(const std::string& mappa) {
    std::string m = normalizePath(mappa);
    if (m.empty() || folderExists(findPath(m))) return;
    // mkdir gets the path without a trailing slash, but a lone "/" is kept.
    if (m.size() > 1 && m.back() == '/') m.pop_back();
    // Makes one level only: a missing parent folder ends in IOError. EEXIST is accepted because
    // another process may have made the folder since the test above.
    if (::mkdir(m.c_str(), 0777) != 0 && errno != EEXIST)
        throw IOError(ioResultFromErrno(errno), m);
}

bool bankNAVvaltozat() { return ugyfelKodBeallitasban(setting::NAVtetelUgyfelKodok); }

bool BankLegyujtes(const BankExpVezerlok& v) {
    // The copies must be in place before MitHovaUtaljak runs, because the transfer list reads them
    // and not the live files.
    legyujtesMasolatok(v.CBhonap);
    UtvonalEllenorzes(bankKimenetiMappa(v));

    MHVUertekek e = MHVUalapertekek(v.CBhonap);
    e.CBHonap = v.CBhonap;
    e.EMHirsz.clear();
    e.CBkilepettis = v.CBkilepettis;
    e.CBefois = v.CBefois;
    e.EUtalasNap = v.EJovDat;
    // Called once the month is set. The fields assigned after it hold their values whatever this
    // call changes in `e`.
    CBHonapChange(e);
    e.CBhokozi = true;
    e.CBosszMSZ = false;
    e.Emunkaszam.clear();
    e.CBezerft = true;
    e.CBcsakLakossag = false;
    e.CBcsakallami = false;

    RiportFutas futas;
    utalasFeedNyitas();
    // Registered right after the opening, before the collection can leave early with false.
    futas.vegen(utalasFeedZaras);
    int lap = 1;
    if (!MitHovaUtaljak(e, "", "", e.CBHonap, lap)) return false;
    NyomtatFile.writeln("      Vége a legyűjtésnek");
    NyomtatFile.write(NyPica + NyLapdobas);
    // The feed is closed before it is read back below, so that the copy gets its complete content.
    utalasFeedZaras();
    const std::vector<char> feed = fajlBajtok(bankexpfUtvonal());
    bankFajlIras(bankexpfListaUtvonal(), std::string_view(feed.data(), feed.size()));
    return true;
}

bool FeladasOTP(BankExpVezerlok& v) { return haviFeladas(v, Valtozat::GIRO); }
bool KHwebElectra(BankExpVezerlok& v) { return haviFeladas(v, Valtozat::KH); }
bool FeladasBudapestBank(BankExpVezerlok& v) { return haviFeladas(v, Valtozat::BudapestBank); }

// Rewrites the text line by line with CR LF and drops each line that contains the end mark
// anywhere. Example: "A\n", an end mark line and "B" without a line end become "A\r\nB\r\n".
void RaifKonv(const std::string& Source, const std::string& Dest) {
    const std::vector<char> b = fajlBajtok(Source);
    std::string ki;
    std::size_t i = 0;
    while (i < b.size()) {
        std::size_t j = i;
        while (j < b.size() && b[j] != '\n') ++j;
        const std::string sor(b.begin() + static_cast<std::ptrdiff_t>(i),
                              b.begin() + static_cast<std::ptrdiff_t>(j));
        // Steps over the LF. After a last line without one, `i` passes the end and the loop stops;
        // a file ending in LF gives no extra empty line.
        i = j + 1;
        std::string tartalom = sor;
        if (!tartalom.empty() && tartalom.back() == '\r') tartalom.pop_back();
        if (tartalom.find(BANK_VEGJEL) != std::string::npos) continue;
        ki += tartalom + "\r\n";
    }
    kimenoFajlIras(Dest, ki);
    // Removed only after the result is written, so an exception from the write leaves the source
    // for another attempt.
    std::remove(findPath(Source).c_str());
}

void RaifMasolat(const std::string& Source, const std::string& Dest) {
    // fajlBajtok returns nothing for a missing file, so without this test an existing Dest would
    // be overwritten with empty content.
    if (!fileExists(findPath(Source))) return;
    const std::vector<char> b = fajlBajtok(Source);
    kimenoFajlIras(Dest, std::string_view(b.data(), b.size()));
}

}  // namespace lbx
