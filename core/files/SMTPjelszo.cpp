#include "core/files/SMTPjelszo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/JelszoKodolas.h"
#include "core/files/RecordFile.h"
#include "core/records/Beallitasrekordok.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Secrets.h"

namespace lbx {
namespace {

// The labels of the derived keys: the password's and one per scrambled text.
constexpr std::string_view JELSZO_CEL = "EMC2JELSZO.DTA SMTPpwd";
constexpr std::string_view HOST_CEL = "EMC2.DTA SMTPhostNev";
constexpr std::string_view USER_CEL = "EMC2.DTA SMTPuserNev";
constexpr std::string_view NEV_CEL = "EMC2.DTA MailKuldoNev";
constexpr std::string_view CIM_CEL = "EMC2.DTA MailKuldoCim";
// The unsalted key of the older sealed form.
constexpr std::string_view REGI_JELSZO_CEL = "EMC2.DTA SMTPpwd";
constexpr std::size_t MEZO = 50;

std::string kulcs() { return installSettings().get(setting::JelszoKulcs); }

std::string oldalFajl() { return szintUtvonal(Szint::C, SMTP_JELSZO_FAJL); }

std::string parokOlvasas() {
    RecordFile f(SMTP_JELSZO_PAR);
    f.assign(oldalFajl());
    if (f.tryOpen() != IOEredmeny::Rendben) return {};
    const std::vector<char> b = f.readAllBytes();
    f.close();
    return std::string(b.begin(), b.end());
}

void parokIras(const std::string& parok) {
    const std::string ut = findPath(oldalFajl());
    const std::size_t n = parok.size() / SMTP_JELSZO_PAR;
    RecordFile f(SMTP_JELSZO_PAR);
    f.assign(ut);
    // A new file is the owner's only before its pairs are in it.
    const bool uj = !fileExists(ut) && f.createWith([&](RecordFile& u) {
        sajatFajlJogok(u.foundPath());
        u.appendAll(parok.data(), n);
    });
    if (!uj) {
        sajatFajlJogok(ut);
        f.replaceAll(parok.data(), n);
    }
    f.close();
    sajatFajlJogok(ut);
}

std::string so(const SMTPtype& r) {
    std::string s;
    s += static_cast<char>(r.salt51);
    s.append(reinterpret_cast<const char*>(r.salt258), sizeof r.salt258);
    s.append(reinterpret_cast<const char*>(r.salt273), sizeof r.salt273);
    return s;
}

void soBeallitas(SMTPtype& r, const std::string& s) {
    r.salt51 = static_cast<Byte>(s[0]);
    std::memcpy(r.salt258, s.data() + 1, sizeof r.salt258);
    std::memcpy(r.salt273, s.data() + 1 + sizeof r.salt258, sizeof r.salt273);
}

bool vanSo(const std::string& s) { return s.find_first_not_of('\0') != std::string::npos; }

// Never all zero bytes: the gaps of an older record are.
std::string ujSo() {
    std::string s;
    do s = randomBytes(SMTP_SO_BAJTOK);
    while (!vanSo(s));
    return s;
}

// The scramble of one text under its own key (the same call both ways).
std::string keveres(std::string_view szoveg, std::string_view cel, const std::string& s) {
    std::array<unsigned char, MEZO> k{};
    hkdfSha256(kulcs(), s, cel, k.data(), k.size());
    std::string ki(szoveg.substr(0, MEZO));
    for (std::size_t i = 0; i < ki.size(); ++i)
        ki[i] = static_cast<char>(static_cast<unsigned char>(ki[i]) ^ k[i]);
    return ki;
}

template <std::size_t N>
void keveresTarolas(Szoveg<N>& t, std::string_view szoveg, std::string_view cel,
                    const std::string& s) {
    std::memset(t.karakterek, 0, N);
    t.setRaw(keveres(szoveg, cel, s));
}

struct Nyitas {
    std::string nyilt;  // the 50 plain bytes
    std::string par;    // the pair that opened them
};

std::optional<Nyitas> nyitas(const SMTPtype& rek, const std::string& parok, bool uj) {
    const std::string titkos(rek.SMTPpwd.karakterek, MEZO);
    const std::string s = uj ? so(rek) : std::string();
    for (std::size_t i = 0; i + SMTP_JELSZO_PAR <= parok.size(); i += SMTP_JELSZO_PAR) {
        const std::string p = parok.substr(i, SMTP_JELSZO_PAR);
        std::optional<std::string> nyilt =
            openAesGcm(kulcs(), uj ? JELSZO_CEL : REGI_JELSZO_CEL,
                       p.substr(0, GCM_NONCE_BYTES) + titkos + p.substr(GCM_NONCE_BYTES), s);
        if (nyilt) return Nyitas{*nyilt, p};
    }
    return std::nullopt;
}

struct Olvasott {
    SMTPforma forma = SMTPforma::Kodolt;
    SMTPszovegek sz;
    std::string par;  // the pair that opens the record's password
};

Olvasott olvasas(const SMTPtype& rek, const std::string& parok) {
    Olvasott o;
    std::optional<Nyitas> n;
    const std::string s = so(rek);
    if (rek.jelszoForma != SMTP_JELSZO_LEZART)
        o.forma = SMTPforma::Kodolt;
    else if (vanSo(s) && (n = nyitas(rek, parok, true)))
        o.forma = SMTPforma::Lezart;
    else if ((n = nyitas(rek, parok, false)))
        o.forma = SMTPforma::RegiLezart;
    else
        o.forma = SMTPforma::Nyitatlan;
    const bool uj = o.forma == SMTPforma::Lezart || (o.forma == SMTPforma::Nyitatlan && vanSo(s));
    auto szoveg = [&](const Szoveg<50>& t, std::string_view cel) {
        return uj ? keveres(t.raw(), cel, s) : JelszoKodolas(t.raw());
    };
    o.sz.host = szoveg(rek.SMTPhostNev, HOST_CEL);
    o.sz.felhasznalo = szoveg(rek.SMTPuserNev, USER_CEL);
    o.sz.kuldoNev = szoveg(rek.MailKuldoNev, NEV_CEL);
    o.sz.kuldoCim = szoveg(rek.MailKuldoCim, CIM_CEL);
    if (o.forma == SMTPforma::Kodolt) {
        o.sz.jelszo = JelszoKodolas(rek.SMTPpwd.raw());
    } else if (n) {
        o.sz.jelszo = n->nyilt;
        while (!o.sz.jelszo.empty() && o.sz.jelszo.back() == '\0') o.sz.jelszo.pop_back();
        o.par = n->par;
    }
    return o;
}

bool atalakitando(const Olvasott& o) {
    if (o.forma == SMTPforma::RegiLezart) return true;
    const SMTPszovegek& sz = o.sz;
    return o.forma == SMTPforma::Kodolt &&
           !(sz.host + sz.felhasznalo + sz.jelszo + sz.kuldoNev + sz.kuldoCim).empty();
}

}  // namespace

void sajatFajlJogok(const std::string& utvonal) {
    struct stat st {};
    if (::stat(utvonal.c_str(), &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
        ::chmod(utvonal.c_str(), S_IRUSR | S_IWUSR);
}

SMTPszovegek SMTPszovegekOlvasas(const SMTPtype& rek, SMTPforma* forma) {
    Olvasott o = olvasas(rek, parokOlvasas());
    if (forma) *forma = o.forma;
    return o.sz;
}

void SMTPszovegekTarolas(SMTPtype& rek, const SMTPszovegek& sz) {
    const std::string parok = parokOlvasas();
    std::string s, regiPar;
    if (EMC2file.isOpen()) {
        sajatFajlJogok(EMC2file.foundPath());
        if (EMC2file.count() > 0) {
            SMTPtype tarolt{};
            EMC2file.seek(0);
            EMC2file.read(&tarolt);
            const Olvasott o = olvasas(tarolt, parok);
            if (o.forma == SMTPforma::Lezart) s = so(tarolt);
            // Kept beside the new pair until the record is written.
            regiPar = o.par;
        }
    }
    if (s.empty()) s = ujSo();
    soBeallitas(rek, s);

    std::string nyilt(std::string_view(sz.jelszo).substr(0, MEZO));
    nyilt.resize(MEZO, '\0');
    const std::string lezart = sealAesGcm(kulcs(), JELSZO_CEL, nyilt, s);
    parokIras(lezart.substr(0, GCM_NONCE_BYTES) +
              lezart.substr(GCM_NONCE_BYTES + MEZO, GCM_TAG_BYTES) + regiPar);

    keveresTarolas(rek.SMTPhostNev, sz.host, HOST_CEL, s);
    keveresTarolas(rek.SMTPuserNev, sz.felhasznalo, USER_CEL, s);
    keveresTarolas(rek.MailKuldoNev, sz.kuldoNev, NEV_CEL, s);
    keveresTarolas(rek.MailKuldoCim, sz.kuldoCim, CIM_CEL, s);
    rek.SMTPpwd.hossz = static_cast<std::uint8_t>(MEZO);
    std::memcpy(rek.SMTPpwd.karakterek, lezart.data() + GCM_NONCE_BYTES, MEZO);
    rek.jelszoForma = SMTP_JELSZO_LEZART;
}

bool SMTPatalakitas() {
    if (EMC2file.count() == 0) return false;
    // Looked at without the lock first: a record in this form is only read.
    SMTPtype r{};
    EMC2file.seek(0);
    EMC2file.read(&r);
    if (!atalakitando(olvasas(r, parokOlvasas()))) return false;
    return EMC2file.exclusively([] {
        if (EMC2file.count() == 0) return false;
        EMC2file.seek(0);
        EMC2file.read(&SMTPrek);
        const Olvasott o = olvasas(SMTPrek, parokOlvasas());
        if (!atalakitando(o)) return false;
        SMTPszovegekTarolas(SMTPrek, o.sz);
        EMC2file.seek(0);
        EMC2file.write(&SMTPrek);
        return true;
    });
}

}  // namespace lbx
