/*
 * Keeps operators and their rights in two record files, and decides whether a typed password
 * matches and whether an operator may do something. A name is trimmed, converted to code page
 * 1250, brought to 30 bytes and scrambled on its way into a record; a password is hashed first and
 * then takes the same last steps. Rights are records of operator, company and right, read from the
 * file again for a check. The file objects and the two work records are shared globals, and the
 * rights functions close JLSTfile before they return.
 */
#include "shell/kezelo/Kezelok.h"

#include <openssl/crypto.h>

#include <cstring>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "platform/Codepage.h"
#include "platform/Secrets.h"
#include "core/text/Szovegek.h"
#include "shell/ShellSzoveg.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

ULSTtype ULSTrek{};
JLSTtype JLSTrek{};
lbx::RecordFile ULSTfile(sizeof(ULSTtype));
lbx::RecordFile JLSTfile(sizeof(JLSTtype));

void ULSTnyitas() {
    ULSTfile.assign(lbx::szintUtvonal(lbx::Szint::D, "ULST.DTA"));
    lbx::nyitasProtokoll(ULSTfile, IOHiba);
}

void JLSTnyitas() {
    JLSTfile.assign(lbx::szintUtvonal(lbx::Szint::D, "JLST.DTA"));
    lbx::nyitasProtokoll(JLSTfile, IOHiba);
}

namespace {

// Only the first 30 values take part: the stored texts are 30 characters long.
const unsigned char kKulcsTabla[100] = {
    0x89, 0x3C, 0xA2, 0x6D, 0xB7, 0x97, 0xFA, 0x1D, 0x8B, 0xE5, 0x22, 0x8A, 0x18, 0xFA, 0x9E,
    0x46, 0x0F, 0x9B, 0x7D, 0xA7, 0x78, 0xFD, 0xA6, 0x39, 0x8F, 0x4A, 0x04, 0x16, 0x48, 0x46,
    0x7F, 0x5D, 0x8E, 0x3F, 0x0F, 0x01, 0x12, 0x36, 0x9D, 0x8B, 0x6F, 0xA6, 0xAE, 0xD6, 0xCB,
    0xF8, 0x7B, 0xDF, 0xB4, 0x5A, 0xFB, 0xE0, 0xD1, 0x0A, 0xC5, 0xF0, 0xDE, 0x4B, 0x25, 0xBE,
    0x10, 0x40, 0x44, 0x70, 0x7B, 0xC2, 0x48, 0x18, 0x98, 0x45, 0xE3, 0x4A, 0x74, 0xF1, 0x49,
    0x84, 0x1A, 0x70, 0xDE, 0xF6, 0x6A, 0xF5, 0x79, 0x9D, 0x19, 0xF7, 0x4D, 0x7E, 0x83, 0xA3,
    0xA4, 0x39, 0x8C, 0xC8, 0x6A, 0x1D, 0x7A, 0xFD, 0x9E, 0xA8,
};

// Works modulo 256 on each byte, so subtracting the same table value undoes the addition: 100 plus
// 200 is 300, kept as 44, and 44 minus 200 gives 100 again. The table value depends on the
// position, so a text has to be decoded from its first byte.
std::string kodolas(const std::string& s, int elojel) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size() && i < sizeof kKulcsTabla; ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) + elojel * kKulcsTabla[i]);
    return out;
}

}  // namespace

std::string KezeloKodolas(const std::string& szoveg) { return kodolas(szoveg, 1); }
std::string KezeloDekodolas(const std::string& szoveg) { return kodolas(szoveg, -1); }

std::string JogNev(int jog) {
    // The index is the right number stored in the records, so a name may be reworded but not
    // moved.
    static const char* const nevek[lbx::JOGOK_SZAMA] = {
        "Hozzáférés engedélyezve",
        "Kezelő jogok beállítása",
        "Használati napló",
        "Könyvelt cég műveletek",
        "Adatmentési műveletek",
        "Nyomtató beállítása",
        "",
        "Program frissítés letöltése",
        "Karbantartó feladatok",
        "Alapértelmezések beállítása",
        "Évzáró / évnyitó műveletek",
        "Törzsadatok menübe belépés",
        "Havi teendők menübe belépés",
        "Lekérdezések menübe belépés",
        "Kiegészítők menübe belépés",
        "Dolgozók adatainak módosítása",
        "Jogviszonyok módosítása",
        "Munkaszámok kezelése",
        "ABEV export készítése",
        "Bérszámfejtés",
        "Adott havi utalások rögzítése",
        "Feladás könyvelő progrmanak",
        "Havi zárás",
        "Adatimport",
    };
    return jog >= 0 && jog < lbx::JOGOK_SZAMA ? nevek[jog] : "";
}

namespace {
std::vector<JLSTtype> jogokOlvasasa() {
    JLSTnyitas();
    auto recs = JLSTfile.readAll<JLSTtype>();
    JLSTfile.close();
    return recs;
}
}  // namespace

bool KezeloJogEllenorzes(int kezelo, int ceg, int jog) {
    if (kezelo == lbx::RENDSZER_KEZELO) return true;
    if (kezelo < 1 || kezelo > lbx::MAX_KEZELO) return false;
    const std::vector<JLSTtype> jogok = jogokOlvasasa();
    auto illik = [&](const JLSTtype& r, int c, int j) {
        return r.kezelo == kezelo && r.ceg == c && r.jog == j;
    };
    bool eredmeny = true;
    if (jog != 0) {
        bool mindenCeg = false;
        for (const auto& r : jogok) mindenCeg = mindenCeg || illik(r, 0, 0);
        if (mindenCeg)
            for (const auto& r : jogok)
                if (illik(r, 0, jog)) eredmeny = r.engedely != 0;
    }
    // A refusal taken from the company 0 records is final. Otherwise the company's own record
    // decides, and the value stays true when there is none.
    if (eredmeny) {
        for (const auto& r : jogok) {
            if (jog != 0) {
                if (illik(r, ceg, jog)) {
                    eredmeny = r.engedely != 0;
                    break;
                }
                continue;
            }
            if (illik(r, ceg, 0)) eredmeny = r.engedely != 0;
            // An allowing record for company 0 outranks the company's own refusal, whichever comes
            // first in the file: with company 5 refused and company 0 allowed, the operator still
            // reaches company 5.
            if (ceg != 0 && illik(r, 0, 0) && r.engedely) {
                eredmeny = true;
                break;
            }
        }
    }
    return eredmeny;
}

bool KezeloHozzaferes(int kezelo, int ceg) { return KezeloJogEllenorzes(kezelo, ceg, 0); }

void KezeloJogBeallitas(int kezelo, int ceg, int jog, bool engedely) {
    JLSTnyitas();
    // Looked up and written (or appended) under one lock.
    lbx::RecordFile::Lock zar(JLSTfile);
    // The index in this list serves as the record number for the seek below, so it holds the whole
    // file in file order.
    auto jogok = JLSTfile.readAll<JLSTtype>();
    // Also clears the filler bytes in ures, which no later line sets.
    std::memset(&JLSTrek, 0, sizeof JLSTrek);
    JLSTrek.ceg = ceg;
    JLSTrek.kezelo = kezelo;
    JLSTrek.jog = jog;
    JLSTrek.engedely = engedely ? 1 : 0;
    std::size_t i = 0;
    while (i < jogok.size() &&
           !(jogok[i].kezelo == kezelo && jogok[i].ceg == ceg && jogok[i].jog == jog))
        ++i;
    if (i < jogok.size()) {
        JLSTfile.seek(static_cast<std::int64_t>(i));
        JLSTfile.write(&JLSTrek);
    } else {
        JLSTfile.append(&JLSTrek);
    }
    JLSTfile.close();
}

int kezeloJelszoKoltseg = KEZELO_JELSZO_KOLTSEG;

namespace {

const char* kB64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kSo = 6, kKulcs = 15, kIteracio = 20000;

std::string hexBajtok(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::string bajtokHex(const std::string& b) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (unsigned char c : b) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

// Collects bits in v and emits a character for every 6; bits shifted out at the top were already
// used. The one byte 0x4D gives 19 and then the rest 01 filled up to 16, so "TQ". The 6 and 15
// byte inputs used here divide evenly and leave no rest.
std::string b64(const std::string& b) {
    std::string out;
    unsigned v = 0;
    int bitek = 0;
    for (unsigned char c : b) {
        v = (v << 8) | c;
        bitek += 8;
        while (bitek >= 6) {
            bitek -= 6;
            out += kB64[(v >> bitek) & 63];
        }
    }
    if (bitek > 0) out += kB64[(v << (6 - bitek)) & 63];
    return out;
}

bool b64vissza(const std::string& s, std::size_t hossz, std::string& out) {
    out.clear();
    unsigned v = 0;
    int bitek = 0;
    for (char c : s) {
        const char* p = std::strchr(kB64, c);
        // strchr also finds the closing zero of the alphabet, so a zero byte needs its own test or
        // it would count as value 64.
        if (!p || c == '\0') return false;
        v = (v << 6) | static_cast<unsigned>(p - kB64);
        bitek += 6;
        if (bitek >= 8) {
            bitek -= 8;
            out += static_cast<char>((v >> bitek) & 255);
        }
    }
    return out.size() == hossz;
}

// "p1$<iterations>$<salt hex>$<hash hex>" -> its parts.
bool szetszed(const std::string& h, std::string& so, std::string& kulcs) {
    // The search starts at 3 to pass the "$" of "p1$". In "p1$100000$aabb$ccdd" a is 9 and b is
    // 14, so the salt is "aabb" and the key "ccdd".
    auto a = h.find('$', 3), b = h.rfind('$');
    if (a == std::string::npos || b <= a) return false;
    so = hexBajtok(h.substr(a + 1, b - a - 1));
    kulcs = hexBajtok(h.substr(b + 1));
    return true;
}

}  // namespace

std::string kezeloJelszoHash(const std::string& jelszo) {
    // The cost has to fit one digit and must not be 0, because hashAlak accepts only 1 to 9 there.
    int koltseg = kezeloJelszoKoltseg < 1 ? 1 : kezeloJelszoKoltseg > 9 ? 9 : kezeloJelszoKoltseg;
    std::string so, kulcs;
    szetszed(hashPassword(jelszo, koltseg * kIteracio, kSo, kKulcs), so, kulcs);
    return "#" + std::to_string(koltseg) + b64(so) + b64(kulcs);
}

namespace {
bool hashAlak(const std::string& tarolt, std::string& so, std::string& kulcs) {
    return tarolt.size() == 30 && tarolt[0] == '#' && tarolt[1] >= '1' && tarolt[1] <= '9' &&
           b64vissza(tarolt.substr(2, 8), kSo, so) && b64vissza(tarolt.substr(10), kKulcs, kulcs);
}
}  // namespace

bool kezeloJelszoEgyezik(const std::string& jelszo, const std::string& tarolt) {
    std::string so, kulcs;
    if (!hashAlak(tarolt, so, kulcs)) return false;
    // The count comes from the stored digit, not from the current setting, so changing
    // kezeloJelszoKoltseg leaves older hashes checkable. A stored "5" gives 100000 iterations.
    int iteracio = (tarolt[1] - '0') * kIteracio;
    return verifyPassword(
        jelszo, "p1$" + std::to_string(iteracio) + "$" + bajtokHex(so) + "$" + bajtokHex(kulcs));
}

std::string kezeloNeve(const ULSTtype& rek) {
    // The scrambling was done on code page bytes, so it is undone before the conversion to UTF-8.
    return Levag(toUtf8(KezeloDekodolas(rek.nev.raw())));
}

namespace {
std::string harmincra(const std::string& cp1250) {
    // Cuts by bytes, which are whole characters in code page 1250; after the conversion to UTF-8
    // the same cut could split a letter. A finished hash is exactly 30 long and passes unchanged.
    std::string s = cp1250.substr(0, 30);
    s.resize(30, ' ');
    return s;
}
}  // namespace

void kezeloNevBeallitas(ULSTtype& rek, const std::string& nev) {
    rek.nev.setRaw(KezeloKodolas(harmincra(fromUtf8(Levag(nev)))));
}

void kezeloJelszoBeallitas(ULSTtype& rek, const std::string& jelszo) {
    rek.jelszo.setRaw(KezeloKodolas(harmincra(kezeloJelszoHash(shell::jelszoLevag(jelszo)))));
}

bool kezeloJelszoRegiAlak(const ULSTtype& rek) {
    std::string so, kulcs;
    return !hashAlak(KezeloDekodolas(rek.jelszo.raw()), so, kulcs);
}

bool kezeloJelszoHelyes(const ULSTtype& rek, const std::string& jelszo) {
    const std::string tarolt = KezeloDekodolas(rek.jelszo.raw());
    const std::string beirt = shell::jelszoLevag(jelszo);
    if (!kezeloJelszoRegiAlak(rek)) return kezeloJelszoEgyezik(beirt, tarolt);
    // the earlier form: an empty stored password matches only an empty one
    const std::string regi = shell::jelszoLevag(toUtf8(tarolt));
    // CRYPTO_memcmp reads the same length from both sides, so the sizes are compared first. Its
    // running time does not depend on where the texts differ.
    return regi.size() == beirt.size() &&
           CRYPTO_memcmp(regi.data(), beirt.data(), regi.size()) == 0;
}

void kezeloJelszoUresEllenorzes(const std::string& jelszo) {
    int koltseg = kezeloJelszoKoltseg < 1 ? 1 : kezeloJelszoKoltseg > 9 ? 9 : kezeloJelszoKoltseg;
    // The 28 letters are valid base64, so the text passes hashAlak and the full key derivation
    // runs; with another length the check would return at once. The cost is limited as in
    // kezeloJelszoHash, to match new hashes. The result is dropped on purpose.
    const std::string semmi = "#" + std::to_string(koltseg) + std::string(28, 'A');
    kezeloJelszoEgyezik(shell::jelszoLevag(jelszo), semmi);
}

namespace {
// Puts the globals of this file back to their starting values; a new one with lasting state
// belongs here too.
const AlaphelyzetResz kezelokAlaphelyzet(Reteg::shell, "kezelok", [] {
    ULSTrek = {};
    JLSTrek = {};
    ULSTfile.assign({});
    JLSTfile.assign({});
    kezeloJelszoKoltseg = KEZELO_JELSZO_KOLTSEG;
});
}  // namespace

}  // namespace lbx
