#include "core/files/SMTPjelszo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/IOEredmeny.h"
#include "core/files/JelszoKodolas.h"
#include "core/files/RecordFile.h"
#include "core/files/TelepitesTarolas.h"
#include "core/records/Beallitasrekordok.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Secrets.h"
#include "platform/UpperCase.h"

namespace lbx {
namespace {

// The labels of the derived keys: the password's and one per scrambled text.
constexpr std::string_view JELSZO_CEL = "EMC2JELSZO.DTA SMTPpwd";
constexpr std::string_view HOST_CEL = "EMC2.DTA SMTPhostNev";
constexpr std::string_view USER_CEL = "EMC2.DTA SMTPuserNev";
constexpr std::string_view NEV_CEL = "EMC2.DTA MailKuldoNev";
constexpr std::string_view CIM_CEL = "EMC2.DTA MailKuldoCim";
// The unsalted key of the oldest sealed form.
constexpr std::string_view REGI_JELSZO_CEL = "EMC2.DTA SMTPpwd";
constexpr std::size_t MEZO = 50;

// The secret of this form, and the key every older form was read with.
std::string titok() { return installSettings().get(setting::LevelTitok); }
std::string kulcs() { return installSettings().get(setting::JelszoKulcs); }

std::string oldalFajl() { return szintUtvonal(Szint::C, SMTP_JELSZO_FAJL); }

std::string oldalFajlMellette(const std::string& emc2) {
    return pathJoin({folderOf(emc2), SMTP_JELSZO_FAJL});
}

std::string parokOlvasas(const std::string& oldal) {
    RecordFile f(SMTP_JELSZO_PAR);
    f.assign(oldal);
    if (f.tryOpen() != IOEredmeny::Rendben) return {};
    const std::vector<char> b = f.readAllBytes();
    f.close();
    return std::string(b.begin(), b.end());
}

void parokIras(const std::string& oldal, const std::string& parok) {
    const std::string ut = findPath(oldal);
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
std::string keveres(std::string_view szoveg, std::string_view cel, const std::string& t,
                    const std::string& s) {
    std::array<unsigned char, MEZO> k{};
    hkdfSha256(t, s, cel, k.data(), k.size());
    std::string ki(szoveg.substr(0, MEZO));
    for (std::size_t i = 0; i < ki.size(); ++i)
        ki[i] = static_cast<char>(static_cast<unsigned char>(ki[i]) ^ k[i]);
    return ki;
}

template <std::size_t N>
void keveresTarolas(Szoveg<N>& t, std::string_view szoveg, std::string_view cel,
                    const std::string& titkos, const std::string& s) {
    std::memset(t.karakterek, 0, N);
    t.setRaw(keveres(szoveg, cel, titkos, s));
}

struct Nyitas {
    std::string nyilt;  // the 50 plain bytes
    std::string par;    // the pair that opened them
};

std::optional<Nyitas> nyitas(const SMTPtype& rek, const std::string& parok, const std::string& t,
                             std::string_view cel, const std::string& s) {
    const std::string titkos(rek.SMTPpwd.karakterek, MEZO);
    for (std::size_t i = 0; i + SMTP_JELSZO_PAR <= parok.size(); i += SMTP_JELSZO_PAR) {
        const std::string p = parok.substr(i, SMTP_JELSZO_PAR);
        std::optional<std::string> nyilt = openAesGcm(
            t, cel, p.substr(0, GCM_NONCE_BYTES) + titkos + p.substr(GCM_NONCE_BYTES), s);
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
    // The key of the scrambled texts; empty: JelszoKodolas.
    std::string szovegKulcs;
    if (rek.jelszoForma == SMTP_JELSZO_LEZART) {
        if (vanSo(s) && (n = nyitas(rek, parok, titok(), JELSZO_CEL, s)))
            o.forma = SMTPforma::Lezart;
        else if (vanSo(s) && (n = nyitas(rek, parok, kulcs(), JELSZO_CEL, s)))
            o.forma = SMTPforma::KulcsLezart;
        else if ((n = nyitas(rek, parok, kulcs(), REGI_JELSZO_CEL, {})))
            o.forma = SMTPforma::RegiLezart;
        else
            o.forma = SMTPforma::Nyitatlan;
        // The tag of the password tells the key; texts under a key that did
        // not open it would only be noise.
        if (o.forma == SMTPforma::Nyitatlan) return o;
        if (o.forma == SMTPforma::KulcsLezart)
            szovegKulcs = kulcs();
        else if (o.forma == SMTPforma::Lezart)
            szovegKulcs = titok();
    }
    auto szoveg = [&](const Szoveg<50>& t, std::string_view cel) {
        return szovegKulcs.empty() ? JelszoKodolas(t.raw()) : keveres(t.raw(), cel, szovegKulcs, s);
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
    if (o.forma == SMTPforma::RegiLezart || o.forma == SMTPforma::KulcsLezart) return true;
    const SMTPszovegek& sz = o.sz;
    return o.forma == SMTPforma::Kodolt &&
           !(sz.host + sz.felhasznalo + sz.jelszo + sz.kuldoNev + sz.kuldoCim).empty();
}

// SMTPszovegekTarolas for the record file `f` (open or not) whose side file
// is `oldal`; `parok` are the pairs that may open its stored record.
void tarolas(RecordFile& f, const std::string& oldal, const std::string& parok, SMTPtype& rek,
             const SMTPszovegek& sz) {
    std::string regiPar;
    if (f.isOpen()) {
        sajatFajlJogok(f.foundPath());
        if (f.count() > 0) {
            SMTPtype tarolt{};
            f.seek(0);
            f.read(&tarolt);
            // Kept beside the new pair until the record is written.
            regiPar = olvasas(tarolt, parok).par;
        }
    }
    // Every save has a salt of its own: no two texts ever share a key.
    const std::string s = ujSo();
    soBeallitas(rek, s);

    const std::string t = titok();
    std::string nyilt(std::string_view(sz.jelszo).substr(0, MEZO));
    nyilt.resize(MEZO, '\0');
    const std::string lezart = sealAesGcm(t, JELSZO_CEL, nyilt, s);
    parokIras(oldal, lezart.substr(0, GCM_NONCE_BYTES) +
                         lezart.substr(GCM_NONCE_BYTES + MEZO, GCM_TAG_BYTES) + regiPar);

    keveresTarolas(rek.SMTPhostNev, sz.host, HOST_CEL, t, s);
    keveresTarolas(rek.SMTPuserNev, sz.felhasznalo, USER_CEL, t, s);
    keveresTarolas(rek.MailKuldoNev, sz.kuldoNev, NEV_CEL, t, s);
    keveresTarolas(rek.MailKuldoCim, sz.kuldoCim, CIM_CEL, t, s);
    rek.SMTPpwd.hossz = static_cast<std::uint8_t>(MEZO);
    std::memcpy(rek.SMTPpwd.karakterek, lezart.data() + GCM_NONCE_BYTES, MEZO);
    rek.jelszoForma = SMTP_JELSZO_LEZART;
}

// SMTPatalakitas for the open record file `f`, read into `rek`; `tovabbi`
// is a further side file whose pairs may open the record (empty: none).
bool atalakitas(RecordFile& f, SMTPtype& rek, const std::string& oldal,
                const std::string& tovabbi) {
    if (f.count() == 0) return false;
    auto parok = [&] {
        return parokOlvasas(oldal) + (tovabbi.empty() ? "" : parokOlvasas(tovabbi));
    };
    // Looked at without the lock first: a record in this form is only read.
    SMTPtype r{};
    f.seek(0);
    f.read(&r);
    if (!atalakitando(olvasas(r, parok()))) return false;
    return f.exclusively([&] {
        if (f.count() == 0) return false;
        f.seek(0);
        f.read(&rek);
        const std::string p = parok();
        const Olvasott o = olvasas(rek, p);
        if (!atalakitando(o)) return false;
        tarolas(f, oldal, p, rek, o.sz);
        f.seek(0);
        f.write(&rek);
        return true;
    });
}

enum class Atalakitas {
    Nem,         // missing, empty, in this form, or opened by no key
    Megtortent,  // rewritten in this form
    Maradt,      // could not be opened or rewritten now (held, refused, a failing disk)
};

// Throws IOError when a read or write of an opened file fails.
Atalakitas fajlAtalakitas(const std::string& utvonal, const std::string& tovabbi) {
    RecordFile f(sizeof(SMTPtype));
    f.assign(utvonal);
    const IOEredmeny r = f.tryOpen();
    if (r == IOEredmeny::NincsFajl || r == IOEredmeny::NincsUtvonal) return Atalakitas::Nem;
    if (r != IOEredmeny::Rendben) return Atalakitas::Maradt;
    SMTPtype rek{};
    return atalakitas(f, rek, oldalFajlMellette(f.foundPath()), tovabbi) ? Atalakitas::Megtortent
                                                                         : Atalakitas::Nem;
}

bool emc2Nev(const std::filesystem::path& p) {
    return equalIgnoringCase(p.filename().string(), "EMC2.DTA");
}

}  // namespace

void sajatFajlJogok(const std::string& utvonal) {
    struct stat st {};
    if (::stat(utvonal.c_str(), &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
        ::chmod(utvonal.c_str(), S_IRUSR | S_IWUSR);
}

void sajatFajlElokeszites(const std::string& utvonal) {
    const std::string ut = findPath(utvonal);
    const int fd = ::open(ut.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
    else
        sajatFajlJogok(ut);
}

SMTPszovegek SMTPszovegekOlvasas(const SMTPtype& rek, SMTPforma* forma) {
    Olvasott o = olvasas(rek, parokOlvasas(oldalFajl()));
    if (forma) *forma = o.forma;
    return o.sz;
}

void SMTPszovegekTarolas(SMTPtype& rek, const SMTPszovegek& sz) {
    tarolas(EMC2file, oldalFajl(), parokOlvasas(oldalFajl()), rek, sz);
}

bool SMTPatalakitas() { return atalakitas(EMC2file, SMTPrek, oldalFajl(), {}); }

bool SMTPfajlAtalakitas(const std::string& utvonal, const std::string& tovabbiOldalfajl) {
    return fajlAtalakitas(utvonal, tovabbiOldalfajl) == Atalakitas::Megtortent;
}

SMTPtelepitesEredmeny SMTPtelepitesAtalakitas(const std::string& adatMappa) {
    namespace fs = std::filesystem;
    SMTPtelepitesEredmeny db;
    auto fajl = [&](const fs::path& p, const std::string& tovabbi) {
        // A copy an earlier restore left readable to others is the owner's only again.
        sajatFajlJogok(p.string());
        Atalakitas a = Atalakitas::Maradt;
        try {
            a = fajlAtalakitas(p.string(), tovabbi);
        } catch (const IOError&) {
            // Left for the next start.
        }
        switch (a) {
            case Atalakitas::Megtortent:
                ++db.atalakitva;
                break;
            case Atalakitas::Maradt:
                ++db.maradt;
                break;
            case Atalakitas::Nem:
                break;
        }
    };
    std::error_code e;
    for (const fs::directory_entry& ceg : fs::directory_iterator(adatMappa, e)) {
        if (!ceg.is_directory(e)) continue;
        std::error_code e2;
        for (const fs::directory_entry& b : fs::directory_iterator(ceg.path(), e2)) {
            if (b.is_regular_file(e2) && emc2Nev(b.path())) fajl(b.path(), {});
            if (!b.is_directory(e2)) continue;
            // A restored copy in a year folder: its pair may be the company's.
            std::error_code e3;
            for (const fs::directory_entry& y : fs::directory_iterator(b.path(), e3))
                if (y.is_regular_file(e3) && emc2Nev(y.path()))
                    fajl(y.path(), findPath(pathJoin({ceg.path().string(), SMTP_JELSZO_FAJL})));
        }
    }
    return db;
}

bool SMTPinditasiAtalakitas(const std::string& adatMappa) {
    InstallSettings& s = installSettings();
    const std::string mappa = normalizePath(adatMappa);
    if (!s.madeAtLoad(setting::LevelTitok) && s.get(setting::LevelAtalakitva) == mappa)
        return false;
    if (SMTPtelepitesAtalakitas(mappa).maradt > 0) return true;
    std::string hiba;
    if (!s.file().empty() &&
        telepitesiBeallitasTarolas(s.file(), setting::LevelAtalakitva, mappa, hiba))
        s.set(setting::LevelAtalakitva, mappa);
    return true;
}

}  // namespace lbx
