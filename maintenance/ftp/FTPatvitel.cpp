// The FTP transfers on libcurl (see FTPatvitel.h).
#include "core/files/KimenoFajl.h"
#include "maintenance/ftp/FTPatvitel.h"

#include <curl/curl.h>

#include <cmath>
#include <cstdio>

#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/net/Tanusitvany.h"

namespace lbx {
namespace {

constexpr const char* FTP_HIBA = "Csatlakozási hiba";

CURL* ftpCurl(void* c) { return static_cast<CURL*>(c); }

// No control character may reach a command line of the protocol.
bool ftpTiszta(const std::string& s) {
    // A line break inside a name would end the FTP command and start another one. The unsigned
    // type matters: as signed values, the bytes of accented letters could be negative and would be
    // refused as control characters.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool ftpHostRendben(const std::string& h) {
    if (h.empty() || !ftpTiszta(h)) return false;
    // These characters would shift the parts of the address: in "a@b" the "a" would be read as a
    // user name and "b" as the host.
    for (char c : h)
        if (c == '/' || c == '@' || c == '?' || c == '#' || c == ' ' || c == '\\') return false;
    return true;
}

// The path of the address: every part between "/" escaped on its own.
bool ftpUtvonal(CURL* c, const std::string& ut, std::string& ki) {
    if (!ftpTiszta(ut)) return false;
    ki.clear();
    std::size_t kezd = 0;
    // The bound is inclusive so that an empty last part ends the loop normally. "a b/c" becomes
    // "a%20b/c"; a closing slash is kept, and an empty path gives an empty result.
    while (kezd <= ut.size()) {
        std::size_t veg = ut.find('/', kezd);
        if (veg == std::string::npos) veg = ut.size();
        const std::string resz = ut.substr(kezd, veg - kezd);
        if (!resz.empty()) {
            // Escaping the whole path at once would turn its slashes into %2F. The text returned
            // belongs to libcurl and must be released with curl_free.
            char* e = curl_easy_escape(c, resz.c_str(), static_cast<int>(resz.size()));
            if (!e) return false;
            ki += e;
            curl_free(e);
        }
        if (veg < ut.size()) ki += "/";
        kezd = veg + 1;
    }
    return true;
}

// Reporting the full size tells libcurl that the data was taken; any smaller number would end the
// transfer with a write error.
size_t ftpEldob(char*, size_t meret, size_t db, void*) { return meret * db; }

struct FtpOlvaso {
    std::FILE* f;
};

size_t ftpOlvasas(char* puffer, size_t meret, size_t db, void* p) {
    auto* o = static_cast<FtpOlvaso*>(p);
    size_t n = meret * db;
    // Handing over less than the buffer holds is allowed; libcurl simply asks again.
    if (n > static_cast<size_t>(FTP_DARAB)) n = FTP_DARAB;
    const size_t olvasott = std::fread(puffer, 1, n, o->f);
    // A return of 0 means end of file to libcurl, so a read error has to be told apart and abort
    // the upload.
    if (olvasott == 0 && std::ferror(o->f)) return CURL_READFUNC_ABORT;
    return olvasott;
}

size_t ftpIras(char* adat, size_t meret, size_t db, void* f) {
    // On a full disk fwrite returns less than it was given, and libcurl then stops the download
    // with an error.
    return std::fwrite(adat, 1, meret * db, static_cast<std::FILE*>(f));
}

// libcurl passes a single pointer to the progress callback, so the client, the size known
// beforehand and the function to call travel together here.
struct FtpHaladas {
    FTPugyfel* u;
    long long meret;
    void (*jelez)(FTPugyfel*, long long, long long);
};

}  // namespace

FTPfiok FTPfiokBeallitasbol() {
    const InstallSettings& s = installSettings();
    return {s.get(setting::FTPfelhasznalo), s.get(setting::FTPjelszo),
            s.get(setting::TovabbiCAfajl)};
}

FTPugyfel::FTPugyfel() : curl_(curl_easy_init()) {}

FTPugyfel::~FTPugyfel() {
    if (curl_) curl_easy_cleanup(ftpCurl(curl_));
}

void FTPugyfel::mutat() {
    if (frissites) frissites();
}

void FTPugyfel::allapot(long long kesz, long long meret, bool vege) {
    masolt = kesz;
    // 250 of 1000 bytes gives 25. With a size of 0 the division is skipped and the bar keeps its
    // value.
    if (meret > 0) Csik = static_cast<int>(std::lround(100.0 * static_cast<double>(kesz) / meret));
    Eszoveg = std::to_string(kesz) + " / " + std::to_string(meret) + " byte";
    if (vege) CsikLatszik = false;
    mutat();
}

bool FTPugyfel::beallitas(const std::string& ut) {
    CURL* c = ftpCurl(curl_);
    // The host is checked at every use, before it is joined into the address.
    if (!c || !ftpHostRendben(host_)) return false;
    std::string utvonal;
    if (!ftpUtvonal(c, ut, utvonal)) return false;
    // The reset keeps the open connection and its TLS session.
    curl_easy_reset(c);
    // The reset has dropped every option of the previous transfer, so all of them are set again
    // from here. Whatever belongs to a single transfer must be set by the caller after this
    // method.
    const std::string url = "ftp://" + host_ + ":" + std::to_string(port_) + "/" + utvonal;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_PROXY, "");  // no proxy, whatever the environment says
    // Encryption is required for both the login and the data: a server that cannot offer it makes
    // the transfer fail instead of continuing in plain text. TLS 1.2 is the lowest version
    // accepted.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to carry the name of the host; the line before it
    // requires a certificate chain that can be verified.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    std::string caHiba;
    if (!TovabbiTanusitvanyok(c, tanusitvanyok_, caHiba)) return false;
    curl_easy_setopt(c, CURLOPT_USERNAME, felhasznalo_.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, jelszo_.c_str());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, FTP_KAPCSOLODAS_MP);
    curl_easy_setopt(c, CURLOPT_FTP_RESPONSE_TIMEOUT, 30L);
    // Together with the next line: a transfer slower than 1 byte per second for 60 seconds is
    // given up, so a stalled line cannot hang the program, while a slow but moving one may take as
    // long as it needs.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Nothing the server answers goes to the program's output.
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &ftpEldob);
    return true;
}

bool FTPugyfel::UzenetIndul(const std::string& host, const std::string& felhasznalo,
                            const std::string& jelszo, long port,
                            const std::string& tanusitvanyok) {
    host_ = host;
    felhasznalo_ = felhasznalo;
    jelszo_ = jelszo;
    port_ = port;
    tanusitvanyok_ = tanusitvanyok;
    // Cleared first, so after a failed attempt both transfers refuse to run, even if an earlier
    // login had succeeded.
    kapcsolva_ = false;
    if (!beallitas("")) {
        ui().message(FTP_HIBA);
        return false;
    }
    CURL* c = ftpCurl(curl_);
    // With an empty path and no body this only connects and logs in, which tests the host, the
    // certificate and the password without moving a file.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    if (curl_easy_perform(c) != CURLE_OK) {
        ui().message(FTP_HIBA);
        return false;
    }
    kapcsolva_ = true;
    return true;
}

void FTPugyfel::Feltoltes(const std::string& mappa, const std::string& tavoliNev,
                          const std::string& helyiNev, const std::string& mutatottNev, bool& ok) {
    // Set first, so every early return below reports failure; only the last line turns it to true.
    // A missing local file returns without a message.
    ok = false;
    const std::string helyi = findPath(helyiNev);
    if (!fileExists(helyi)) return;
    std::string ut = mappa;
    // "be" and "a.txt" give "be/a.txt"; a folder that ends in a slash gets no second one, and an
    // empty folder adds none.
    if (!ut.empty() && ut.back() != '/') ut += "/";
    ut += tavoliNev;
    // beallitas stands last because it resets the handle, and the upload options set further down
    // must come after it.
    if (!kapcsolva_ || tavoliNev.empty() || !beallitas(ut)) {
        ui().message(FTP_HIBA);
        return;
    }
    std::FILE* f = std::fopen(helyi.c_str(), "rb");
    if (!f) {
        ui().message(FTP_HIBA);
        return;
    }
    std::fseek(f, 0, SEEK_END);
    const long long meret = std::ftell(f);
    // Measuring leaves the position at the end of the file; without going back, the first read
    // would find nothing to send.
    std::fseek(f, 0, SEEK_SET);
    EFajlnev = mutatottNev;
    Csik = 0;
    CsikLatszik = true;
    masolt = 0;
    Eszoveg = mutatottNev + " fájl feltöltésének megkezdése";
    mutat();

    CURL* c = ftpCurl(curl_);
    // libcurl keeps only the addresses of olvaso and h, so both must live until curl_easy_perform
    // returns.
    FtpOlvaso olvaso{f};
    FtpHaladas h{this, meret,
                 [](FTPugyfel* u, long long kesz, long long m) { u->allapot(kesz, m, false); }};
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(meret));
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &ftpOlvasas);
    curl_easy_setopt(c, CURLOPT_READDATA, &olvaso);
    // Progress callbacks are off by default in libcurl; without this line the function below would
    // not be called.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(
        c, CURLOPT_XFERINFOFUNCTION,
        +[](void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulnow) -> int {
            auto* hh = static_cast<FtpHaladas*>(p);
            hh->jelez(hh->u, static_cast<long long>(ulnow), hh->meret);
            // Any value other than 0 would make libcurl abort the transfer.
            return 0;
        });
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &h);
    const CURLcode r = curl_easy_perform(c);
    // Closed before the result is examined, so neither branch leaves the file open.
    std::fclose(f);
    if (r != CURLE_OK) {
        CsikLatszik = false;
        mutat();
        ui().message(FTP_HIBA);
        return;
    }
    allapot(meret, meret, true);
    // allapot has just written the byte counts into Eszoveg, so the final text has to be set after
    // it.
    Eszoveg = "Fájl feltöltése megtörtént";
    mutat();
    ok = true;
}

void FTPugyfel::Letoltes(const std::string& tavoliNev, const std::string& helyiNev,
                         const std::string& mutatottNev, bool& ok) {
    // Starts as true here, the reverse of Feltoltes, so each failing branch has to clear it
    // itself.
    ok = true;
    EFajlnev = helyiNev;
    mutat();
    EFajlnev = mutatottNev;
    mutat();
    if (!kapcsolva_ || tavoliNev.empty() || !beallitas(tavoliNev)) {
        ok = false;
        ui().message(FTP_HIBA);
        return;
    }
    CURL* c = ftpCurl(curl_);
    // This first request asks only for the size and brings no data. An unknown size (-1) and an
    // empty remote file are both refused, without a message and before any local file is created.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(c, CURLOPT_FILETIME, 1L);
    curl_off_t meret = -1;
    if (curl_easy_perform(c) != CURLE_OK ||
        curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &meret) != CURLE_OK ||
        meret <= 0) {
        ok = false;
        return;
    }
    // Called again to clear the no-body setting of the size request, which would otherwise keep
    // the content from arriving.
    beallitas(tavoliNev);
    const std::string talalt = findPath(helyiNev);
    // An existing file is replaced where findPath located it; otherwise helyiNev is used as given.
    const std::string cel = fileExists(talalt) ? talalt : helyiNev;
    const std::string resz = kimenoOldalfajl(cel);  // this process's side file
    // The data goes into the side file, so a transfer that breaks off leaves the existing target
    // as it was.
    std::FILE* f = std::fopen(resz.c_str(), "wb");
    if (!f) {
        ok = false;
        return;
    }
    Csik = 0;
    CsikLatszik = true;
    masolt = 0;
    mutat();
    FtpHaladas h{this, static_cast<long long>(meret),
                 [](FTPugyfel* u, long long kesz, long long m) { u->allapot(kesz, m, false); }};
    // Replaces the discarding callback that beallitas installed.
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &ftpIras);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, f);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(
        c, CURLOPT_XFERINFOFUNCTION,
        +[](void* p, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t) -> int {
            auto* hh = static_cast<FtpHaladas*>(p);
            hh->jelez(hh->u, static_cast<long long>(dlnow), hh->meret);
            return 0;
        });
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &h);
    const CURLcode r = curl_easy_perform(c);
    // fclose writes out what is still buffered, so a full disk may show only here. Its result
    // therefore counts as much as that of the transfer.
    const bool zarva = std::fclose(f) == 0;
    bool helyen = r == CURLE_OK && zarva;
    if (helyen) {
        try {
            kimenoOldalfajlElhelyezes(resz, cel);  // synced, placed whole
        } catch (const IOError&) {
            helyen = false;
        }
    }
    if (!helyen) {
        // Whatever failed, the side file is removed and the bar hidden. The message appears only
        // for a failed transfer; an error in closing or placing the file is reported through ok
        // alone.
        std::remove(resz.c_str());
        CsikLatszik = false;
        mutat();
        ok = false;
        if (r != CURLE_OK) ui().message(FTP_HIBA);
        return;
    }
    allapot(static_cast<long long>(meret), static_cast<long long>(meret), true);
}

}  // namespace lbx
