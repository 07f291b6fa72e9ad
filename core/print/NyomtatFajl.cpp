/*
 * Turns report text from UTF-8 into the print file and hands the finished file on through two
 * replaceable callbacks, one that shows it and one that makes a PDF of it. A printout runs
 * NyomtatasKezdes, writes through the shared NyomtatFile, then runs NyomtatasVege. Until that
 * close, text may still sit in the stdio buffer and the tail of an earlier, longer report may
 * still be in the file. The file object, the landscape flag and both callbacks are globals, put
 * back by the reset at the end.
 */
#include "core/print/NyomtatFajl.h"

#include <unistd.h>

#include <cerrno>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/print/Nyconf.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

lbx::NyomtatoFajl NyomtatFile;

const std::string NyKiemelBe = "\x01";
const std::string NyKiemelKi = "\x02";
const std::string NySuritBe = "\x03";
const std::string NySuritKi = "\x04";
const std::string NyElite = "\x06";
const std::string NyPica = "\x07";
const std::string NySzelesBe = "\x08";
const std::string NySzelesKi = "\x09";
const std::string NyLapdobas = "\x0c";

bool NyomtElforgatas = false;

namespace {
// The print file ends where its last write did (it is written over in place).
bool vegenLevag(std::FILE* f) {
    // The flush puts buffered bytes into the file before its length is cut through the descriptor.
    // With 100 bytes written over a 250-byte file, ftell gives 100 and the old last 150 bytes go.
    if (std::fflush(f) != 0) return false;
    const long hossz = std::ftell(f);
    return hossz >= 0 && ::ftruncate(::fileno(f), hossz) == 0;
}
}  // namespace

NyomtatoFajl::~NyomtatoFajl() {
    // A file left open is still cut and closed, but failures are dropped, since a destructor must
    // not throw; only close() reports them.
    if (!f_) return;
    vegenLevag(f_);
    std::fclose(f_);
}

void NyomtatoFajl::assign(std::string path) {
    // close() may throw; path_ then keeps its old value.
    if (f_) close();
    path_ = std::move(path);
}

std::string NyomtatoFajl::path() const {
    return path_.empty() ? pathJoin({ProgramKonyvtar, "nyomtat.txt"}) : normalizePath(path_);
}

// An existing print file is written over from its start and cut where the
// new text ends at the close, not emptied first: a file system frees and
// flushes the blocks of a file emptied by its opening, at every report and
// every payslip of a run.
void NyomtatoFajl::rewrite() {
    if (f_) close();
    // Kept from the opening on, so that later errors name the file really opened even if
    // ProgramKonyvtar changes meanwhile.
    opened_ = path();
    f_ = std::fopen(opened_.c_str(), "r+b");
    if (!f_) f_ = std::fopen(opened_.c_str(), "wb");
    if (!f_) throw IOError(ioResultFromErrno(errno), opened_);
}

void NyomtatoFajl::put(const std::string& bytes) {
    if (!f_) throw IOError(IOEredmeny::NincsMegnyitva, path());
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size())
        throw IOError(ioResultFromErrno(errno), opened_);
}

void NyomtatoFajl::write(std::string_view utf8) { put(fromUtf8(utf8)); }

void NyomtatoFajl::writeln(std::string_view utf8) { put(fromUtf8(utf8) + "\r\n"); }

void NyomtatoFajl::close() {
    if (!f_) return;
    std::FILE* f = f_;
    // Cleared before anything can fail: the object counts as closed even when an exception leaves
    // here, and a second close() does nothing.
    f_ = nullptr;
    const bool levagva = vegenLevag(f);
    // Saved because fclose may overwrite errno. The file is closed either way, and a failed fclose
    // is reported ahead of a failed cut.
    const int hiba = levagva ? 0 : errno;
    if (std::fclose(f) != 0) throw IOError(ioResultFromErrno(errno), opened_);
    if (!levagva) throw IOError(ioResultFromErrno(hiba), opened_);
}

namespace {
std::function<void()> megmutato;
std::function<bool(const std::string&, std::string*)> pdfKeszito;
}  // namespace

void NyomtMegmutatas() {
    if (megmutato) megmutato();
}

void setNyomtMegmutato(std::function<void()> mutato) { megmutato = std::move(mutato); }

bool KikuldesPDFbe(const std::string& mappa, const std::string& fajlnev, std::string* uzenet) {
    if (uzenet) uzenet->clear();
    if (!pdfKeszito) return false;
    return pdfKeszito(pathJoin({mappa, fajlnev}), uzenet);
}

void setPdfKeszito(std::function<bool(const std::string&)> keszito) {
    // An empty function wrapped in the lambda below would count as an installed maker, and calling
    // it would throw std::bad_function_call.
    if (!keszito) {
        pdfKeszito = {};
        return;
    }
    pdfKeszito = [k = std::move(keszito)](const std::string& ut, std::string*) { return k(ut); };
}

void setPdfKeszitoUzenettel(std::function<bool(const std::string&, std::string*)> keszito) {
    pdfKeszito = std::move(keszito);
}

bool PdfKeszitesJelentve(const std::string& mappa, const std::string& fajlnev, int kiserletek) {
    std::string uzenet;
    // Each try clears uzenet, so the operator sees the last try's reason. With kiserletek 0
    // nothing is tried and the failure is still told.
    for (int i = 0; i < kiserletek; ++i)
        if (KikuldesPDFbe(mappa, fajlnev, &uzenet)) return true;
    ui().message(uzenet.empty() ? "A PDF fájl nem készült el: " + pathJoin({mappa, fajlnev})
                                : uzenet);
    return false;
}

void NyomtatasKezdes() {
    // The settings come before rewrite(), so an exception while reading them leaves the previous
    // print file untouched.
    NYCONFfile.assign(lbx::szintUtvonal(lbx::Szint::C, "NYCONF.DTA"));
    NYCONFnyitas();
    NYCONFfile.seek(0);
    if (NYCONFfile.count() > 0)
        NYCONFfile.read(&NYCONFrek);
    else
        NYCONFnullazas();
    NYCONFfile.close();
    NyomtatFile.rewrite();
}

void NyomtatasVege() { NyomtatFile.close(); }

namespace {
const AlaphelyzetResz nyomtatFajlAlaphelyzet(Reteg::core, "nyomtatasi fajl", [] {
    // assign also closes a file still open; the empty path brings back the default name.
    NyomtatFile.assign({});
    NyomtElforgatas = false;
    megmutato = {};
    pdfKeszito = {};
});
}  // namespace

}  // namespace lbx
