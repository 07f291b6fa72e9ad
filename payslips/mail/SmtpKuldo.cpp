#include "payslips/mail/SmtpKuldo.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>

#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"
#include "shell/net/Tanusitvany.h"

namespace lbx {

long smtpValaszMp = SMTP_VALASZ_MP;

namespace smtp_kuldo {

std::once_flag curlIndult;

std::string base64(std::string_view s) {
    static constexpr char abc[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string o;
    o.reserve((s.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < s.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(s[i]) << 16) |
                           (static_cast<unsigned char>(s[i + 1]) << 8) |
                           static_cast<unsigned char>(s[i + 2]);
        o += abc[(v >> 18) & 63];
        o += abc[(v >> 12) & 63];
        o += abc[(v >> 6) & 63];
        o += abc[v & 63];
    }
    if (i < s.size()) {
        unsigned v = static_cast<unsigned char>(s[i]) << 16;
        if (i + 1 < s.size()) v |= static_cast<unsigned char>(s[i + 1]) << 8;
        o += abc[(v >> 18) & 63];
        o += abc[(v >> 12) & 63];
        o += i + 1 < s.size() ? abc[(v >> 6) & 63] : '=';
        o += '=';
    }
    return o;
}

std::string mimeTipus(const std::string& nev) {
    const std::size_t p = nev.rfind('.');
    std::string kit = p == std::string::npos ? "" : nev.substr(p + 1);
    for (char& c : kit) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (kit == "pdf") return "application/pdf";
    if (kit == "zip") return "application/zip";
    if (kit == "txt") return "text/plain";
    return "application/octet-stream";
}

std::string datumFejlec() {
    std::time_t t = std::time(nullptr);
    std::tm g{};
    gmtime_r(&t, &g);
    static constexpr const char* napok[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* honapok[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char b[64];
    std::snprintf(b, sizeof b, "Date: %s, %02d %s %04d %02d:%02d:%02d +0000", napok[g.tm_wday],
                  g.tm_mday, honapok[g.tm_mon], g.tm_year + 1900, g.tm_hour, g.tm_min, g.tm_sec);
    return b;
}

std::string uzenetAzonosito(const std::string& feladoCim) {
    std::random_device rd;
    char b[40];
    std::snprintf(b, sizeof b, "%08x%08x.%lld", rd(), rd(),
                  static_cast<long long>(std::time(nullptr)));
    return "Message-ID: <" + std::string(b) + feladoCim.substr(feladoCim.find('@')) + ">";
}

std::string cimzettFejlec(const char* mezo, const std::string& nev, const std::string& cim) {
    if (nev.empty()) return std::string(mezo) + ": <" + cim + ">";
    return std::string(mezo) + ": " + mimeSzoKodolas(nev, true) + " <" + cim + ">";
}

// What the session reached and the server's last answer before the
// library's QUIT (whose goodbye would hide a refusal). Outgoing lines are
// looked at only for their command word, so the login never reaches here;
// of the answers to the login only the code is kept (a server may repeat
// the credentials in their text).
struct Naplo {
    bool levelKezdve = false;     // MAIL FROM was sent: the login is behind us
    bool belepes = false;         // AUTH was sent and its exchange has not ended
    bool tartalomIndult = false;  // the server asked for the content (354)
    bool kilepes = false;         // QUIT was sent
    std::string utolsoValasz;
};

bool parancs(std::string_view s, std::string_view szo) {
    if (s.size() < szo.size()) return false;
    for (std::size_t i = 0; i < szo.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[i])) != szo[i]) return false;
    return true;
}

int naploFigyelo(CURL*, curl_infotype tipus, char* adat, size_t meret, void* cel) {
    Naplo& n = *static_cast<Naplo*>(cel);
    std::string_view s(adat, meret);
    if (tipus == CURLINFO_HEADER_OUT) {
        if (parancs(s, "AUTH ")) n.belepes = true;
        if (parancs(s, "MAIL FROM:")) n.levelKezdve = true;
        if (parancs(s, "QUIT")) n.kilepes = true;
    } else if (tipus == CURLINFO_HEADER_IN && !n.kilepes) {
        while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
        if (n.belepes) {
            // Of the login's answers only the code of the last one is kept;
            // the exchange ends with the last line of an answer other than 334.
            n.utolsoValasz.clear();
            if ((s.size() < 4 || s[3] != '-') && s.substr(0, 3) != "334") {
                n.belepes = false;
                if (s.size() >= 3 && std::isdigit(static_cast<unsigned char>(s[0])) &&
                    std::isdigit(static_cast<unsigned char>(s[1])) &&
                    std::isdigit(static_cast<unsigned char>(s[2])))
                    n.utolsoValasz.assign(s.substr(0, 3));
            }
        } else if (!s.empty()) {
            n.utolsoValasz.assign(s.substr(0, 300));
            if (s.substr(0, 3) == "354") n.tartalomIndult = true;
        }
    }
    return 0;
}

SmtpEredmeny hiba(SmtpEredmenyFajta f, std::string szoveg) {
    SmtpEredmeny e;
    e.fajta = f;
    e.szoveg = std::move(szoveg);
    return e;
}

// The answer that ends a kept connection, or none at all: the mail did not
// reach the server's judgement, and the connection's state is not known.
bool kapcsolatVege(const Naplo& n) {
    const std::string& v = n.utolsoValasz;
    return v.empty() || (v[0] != '4' && v[0] != '5') || v.rfind("421", 0) == 0;
}

// The connection a run keeps between its mails, its certificates, and the
// sockets of its handle (the library's connections) that are open.
struct Munkamenet {
    CURL* c = nullptr;
    std::shared_ptr<const TanusitvanyTar> tanusitvanyok;
    std::vector<curl_socket_t> soketek;
};

curl_socket_t soketNyitas(void* p, curlsocktype, curl_sockaddr* cim) {
    const curl_socket_t s = ::socket(cim->family, cim->socktype | SOCK_CLOEXEC, cim->protocol);
    if (s != CURL_SOCKET_BAD) static_cast<Munkamenet*>(p)->soketek.push_back(s);
    return s;
}

int soketZaras(void* p, curl_socket_t s) {
    std::vector<curl_socket_t>& v = static_cast<Munkamenet*>(p)->soketek;
    v.erase(std::remove(v.begin(), v.end(), s), v.end());
    return ::close(s);
}

// Ends the handle's connections on the spot: whatever the library still
// writes or awaits on them (the goodbye too) fails at once.
void elvagas(Munkamenet& m) {
    for (curl_socket_t s : m.soketek) ::shutdown(s, SHUT_RDWR);
}

int futasok = 0;  // the runs alive (SmtpFutas)
Munkamenet futasKapcsolat;

// Closes the connection (QUIT, its answer awaited for a bounded time).
void lezaras(Munkamenet& m) {
    if (m.c) curl_easy_cleanup(m.c);
    m = {};
}

// Drops a connection whose state is not known, without its goodbye; the
// certificates stay for the next one.
void eldobas(Munkamenet& m) {
    elvagas(m);
    if (m.c) curl_easy_cleanup(m.c);
    m.c = nullptr;
}

const AlaphelyzetResz futasAlaphelyzet(Reteg::payslips, "smtp", [] {
    lezaras(futasKapcsolat);
    futasok = 0;
    smtpValaszMp = SMTP_VALASZ_MP;
});

struct Atvitel {
    CURLcode r = CURLE_OK;
    Naplo naplo;
    char hibaPuffer[CURL_ERROR_SIZE] = {0};
    long ujKapcsolatok = 0;  // connections made for it (0: the kept one)
    Munkamenet* m = nullptr;
    bool hibaLatva = false;
};

// Watches the session (naploFigyelo) and, the moment the library reports the
// failure of the attempt, ends a connection whose state is not known, so that
// no goodbye waits on it.
int atvitelFigyelo(CURL* c, curl_infotype tipus, char* adat, size_t meret, void* cel) {
    Atvitel& a = *static_cast<Atvitel*>(cel);
    if (!a.hibaLatva && a.hibaPuffer[0]) {
        a.hibaLatva = true;
        if (kapcsolatVege(a.naplo)) elvagas(*a.m);
    }
    return naploFigyelo(c, tipus, adat, meret, &a.naplo);
}

// One attempt of the mail on the session's handle, every option set afresh;
// the handle is left with none of this call's pointers.
void atvitel(Munkamenet& m, const SmtpBeallitas& b, const SmtpUzenet& u, bool ujKapcsolat,
             Atvitel& a) {
    CURL* c = m.c;
    a.m = &m;
    curl_easy_reset(c);
    const bool implicit = b.kapcsolat == SmtpKapcsolat::ImplicitTls;
    const std::string url =
        std::string(implicit ? "smtps://" : "smtp://") + b.host + ":" + std::to_string(b.port);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, implicit ? "smtps" : "smtp");
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Every new connection verifies the server in full: no session resumed.
    curl_easy_setopt(c, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    m.tanusitvanyok->Beallitas(c);
    if (ujKapcsolat) curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, b.kapcsolodasMp);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, smtpValaszMp);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, b.atvitelMp);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, &soketNyitas);
    curl_easy_setopt(c, CURLOPT_OPENSOCKETDATA, &m);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETFUNCTION, &soketZaras);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETDATA, &m);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, a.hibaPuffer);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &atvitelFigyelo);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &a);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    if (!b.felhasznalo.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, b.felhasznalo.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, b.jelszo.c_str());
    }
    const std::string feladoBoritek = "<" + u.feladoCim + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, feladoBoritek.c_str());
    curl_slist* cimzettek = curl_slist_append(nullptr, ("<" + u.cimzettCim + ">").c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, cimzettek);

    curl_slist* fejlecek = nullptr;
    for (const std::string& f :
         {datumFejlec(), cimzettFejlec("From", u.feladoNev, u.feladoCim),
          cimzettFejlec("To", u.cimzettNev, u.cimzettCim), "Subject: " + mimeSzoKodolas(u.targy),
          uzenetAzonosito(u.feladoCim)})
        fejlecek = curl_slist_append(fejlecek, f.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, fejlecek);

    std::string torzs;
    for (const std::string& s : u.sorok) torzs += s + "\r\n";
    curl_mime* mime = curl_mime_init(c);
    curl_mimepart* resz = curl_mime_addpart(mime);
    curl_mime_data(resz, torzs.data(), torzs.size());
    curl_mime_type(resz, "text/plain; charset=UTF-8");
    curl_mime_encoder(resz, "base64");
    for (const std::string& m : u.mellekletek) {
        resz = curl_mime_addpart(mime);
        curl_mime_filedata(resz, m.c_str());
        curl_mime_filename(resz, fileNameOf(m).c_str());
        curl_mime_type(resz, mimeTipus(m).c_str());
        curl_mime_encoder(resz, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime);

    a.r = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_NUM_CONNECTS, &a.ujKapcsolatok);
    // What stays on the handle for the kept connection's end: bounded waits.
    curl_easy_reset(c);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, b.kapcsolodasMp);
    curl_mime_free(mime);
    curl_slist_free_all(fejlecek);
    curl_slist_free_all(cimzettek);
}

// One attempt of the mail; a connection it leaves in a state not known is
// dropped.
std::unique_ptr<Atvitel> kiserlet(Munkamenet& m, const SmtpBeallitas& b, const SmtpUzenet& u,
                                  bool ujKapcsolat) {
    auto a = std::make_unique<Atvitel>();
    if (!m.c) m.c = curl_easy_init();
    if (!m.c) {
        a->r = CURLE_FAILED_INIT;
        return a;
    }
    atvitel(m, b, u, ujKapcsolat, *a);
    if (a->r != CURLE_OK && kapcsolatVege(a->naplo)) eldobas(m);
    return a;
}

// The mail over the session's connection: once more over a new one when the
// kept connection ended before the mail's content went out.
SmtpEredmeny kuldes(Munkamenet& m, const SmtpBeallitas& b, const SmtpUzenet& u) {
    using F = SmtpEredmenyFajta;
    if (!m.c) m.c = curl_easy_init();
    if (!m.c) return hiba(F::Csatlakozas, "A levelező komponens nem indult el.");
    if (!m.tanusitvanyok || m.tanusitvanyok->caFajl() != b.caFajl) {
        std::string caHiba;
        m.tanusitvanyok = TanusitvanyTar::Betoltes(m.c, b.caFajl, caHiba);
        if (!m.tanusitvanyok) return hiba(F::Csatlakozas, caHiba);
    }
    std::unique_ptr<Atvitel> a = kiserlet(m, b, u, false);
    if (a->r != CURLE_OK && a->ujKapcsolatok == 0 && !a->naplo.tartalomIndult &&
        kapcsolatVege(a->naplo))
        a = kiserlet(m, b, u, true);
    if (a->r == CURLE_OK) {
        SmtpEredmeny e;
        e.fajta = F::Elkuldve;
        return e;
    }
    if (a->r == CURLE_FAILED_INIT)
        return hiba(F::Csatlakozas, "A levelező komponens nem indult el.");
    std::string szoveg = a->hibaPuffer[0] ? a->hibaPuffer : curl_easy_strerror(a->r);
    const std::string& v = a->naplo.utolsoValasz;
    if (!v.empty() && (v[0] == '4' || v[0] == '5')) szoveg += " (" + v + ")";
    // The content went out whole or in part and the server said nothing to
    // it: the mail may have arrived.
    if (a->naplo.tartalomIndult && v.rfind("354", 0) == 0 && a->r != CURLE_READ_ERROR)
        return hiba(F::Bizonytalan, szoveg);
    return hiba(a->naplo.levelKezdve ? F::Kuldes : F::Csatlakozas, szoveg);
}

}  // namespace smtp_kuldo

bool smtpHostRendben(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    for (char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '.'))
            return false;
    return true;
}

bool smtpCimRendben(std::string_view cim) {
    const std::size_t kukac = cim.find('@');
    if (kukac == std::string_view::npos || kukac == 0 || cim.find('@', kukac + 1) != cim.npos)
        return false;
    if (cim.size() > 254) return false;
    const std::string_view helyi = cim.substr(0, kukac);
    const std::string_view domain = cim.substr(kukac + 1);
    for (char c : helyi) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F) return false;
        if (std::string_view("\"(),:;<>[\\]").find(c) != std::string_view::npos) return false;
    }
    if (!smtpHostRendben(domain) || domain.front() == '.' || domain.back() == '.' ||
        domain.front() == '-' || domain.find("..") != domain.npos)
        return false;
    return true;
}

std::string mimeSzoKodolas(std::string_view utf8, bool mindig) {
    bool sima = !mindig && utf8.find("=?") == std::string_view::npos;
    for (char c : utf8) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F) sima = false;
    }
    if (sima || utf8.empty()) return std::string(utf8);
    // 45 bytes give 60 base64 characters: with "=?UTF-8?B?" and "?=" 72.
    std::string o;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t j = i;
        while (j < utf8.size()) {
            std::size_t k = j + 1;
            while (k < utf8.size() && (static_cast<unsigned char>(utf8[k]) & 0xC0) == 0x80) ++k;
            if (k - i > 45) break;
            j = k;
        }
        if (j == i) j = i + 1;
        if (!o.empty()) o += ' ';
        o += "=?UTF-8?B?" + smtp_kuldo::base64(utf8.substr(i, j - i)) + "?=";
        i = j;
    }
    return o;
}

SmtpEredmeny SmtpKuldes(const SmtpBeallitas& b, const SmtpUzenet& u) {
    using namespace smtp_kuldo;
    using F = SmtpEredmenyFajta;
    if (!smtpHostRendben(b.host)) return hiba(F::Csatlakozas, "Hibás SMTP szerver név.");
    if (b.port < 1 || b.port > 65535) return hiba(F::Csatlakozas, "Hibás SMTP port.");
    if (!smtpCimRendben(u.feladoCim))
        return hiba(F::Kuldes, "Hibás feladó e-mail cím: \"" + u.feladoCim + "\"");
    if (!smtpCimRendben(u.cimzettCim))
        return hiba(F::Kuldes, "Hibás címzett e-mail cím: \"" + u.cimzettCim + "\"");
    for (const std::string& m : u.mellekletek)
        if (!fileExists(m)) return hiba(F::Kuldes, "A melléklet nem olvasható: " + m);

    std::call_once(curlIndult, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Outside a run the mail's own connection ends with the call.
    Munkamenet sajat;
    struct Zaras {
        Munkamenet* m;
        ~Zaras() {
            if (m) lezaras(*m);
        }
    } zaras{futasok > 0 ? nullptr : &sajat};
    return kuldes(zaras.m ? sajat : futasKapcsolat, b, u);
}

std::string smtpHibaSzoveg(const SmtpEredmeny& e) {
    switch (e.fajta) {
        case SmtpEredmenyFajta::Elkuldve:
            return "";
        case SmtpEredmenyFajta::Csatlakozas:
            return SMTP_CSATLAKOZASI_HIBA + e.szoveg;
        case SmtpEredmenyFajta::Kuldes:
            return SMTP_KULDESI_HIBA + e.szoveg;
        case SmtpEredmenyFajta::Bizonytalan:
            return SMTP_BIZONYTALAN + ("(" + e.szoveg + ")");
    }
    return SMTP_KULDESI_HIBA + e.szoveg;
}

SmtpFutas::SmtpFutas() { ++smtp_kuldo::futasok; }

SmtpFutas::~SmtpFutas() {
    if (smtp_kuldo::futasok > 0 && --smtp_kuldo::futasok == 0)
        smtp_kuldo::lezaras(smtp_kuldo::futasKapcsolat);
}

}  // namespace lbx
