// The fund and deduction sections of the transfer list: the payments to
// health funds and to voluntary pension funds (printed only), and the
// maintenance obligations and garnishments with their beneficiaries (also
// the "[TARTKOT]" lines of the feed).
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/Kodszovegek.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Kotelezettseg.h"
#include "core/relations/Ervenyesseg.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "transfers/list/MitHovaUtaljak.h"
#include "platform/Ui.h"
#include "transfers/list/MitHovaUtaljak.h"
#include "transfers/list/UtalasFeed.h"
#include "transfers/list/UtalasListaFutas.h"

namespace lbx {

namespace {

std::string letiltasOsszesen(double x) {
    return JobbraTolt("      Összesen :", 90) + OsszegFormaz(12, 0, x);
}

bool penztarKodja(const std::string& s, const char* elotag) { return s.rfind(elotag, 0) == 0; }

struct PenztarFajta {
    const char* fajl;
    const char* fejlec;
    const char* cim;  // excelexp.txt; nullptr: none
    const char* kod1;
    const char* kod2;
    bool onkentes;  // only voluntary memberships (jelleg 1)
    bool (*jar)(const std::string&, const std::string&);
    std::string (*nev)(int);
    NYPtype* puffer;
    int alap;
};

void penztarResz(UtalasListaFutas& f, const std::vector<JRtype>& berd, const PenztarFajta& p) {
    auto fejlec = [&] {
        NyomtatFile.writeln(p.fejlec);
        NyomtatFile.writeln(SZAGGATOTT_102);
    };
    if (f.sor == 0) UtalasListaFejlec(f.e, f.lap, f.sor, f.munkaszam);
    NyomtatFile.writeln();
    fejlec();
    f.sor += 3;
    if (p.cim) excelCim(f.munkaszam, p.cim);
    double reszletes = 0, osszesito = 0;
    for (std::size_t i = 0; i < berd.size(); ++i) {
        UtalasListaFutas::csik(p.alap, i, berd.size());
        f.ujLapHaKell(fejlec, 3);
        JRtype r = berd[i];
        const std::string kod = r.kod.get();
        if (penztarKodja(kod, p.kod1) || penztarKodja(kod, p.kod2)) {
            if (f.iranyitoszamSzur31(r.ssz, r.jvssz)) {
                r.sz_ert = Kerekit(0, f.arany(r.ssz, r.jvssz) * r.sz_ert);
                f.forras.tagsagok(p.fajl, r.ssz, [&](const NYPtype& tag) {
                    if (p.onkentes && tag.jelleg != 1) return false;
                    *p.puffer = tag;
                    if (!p.jar(f.ym, r.kod.raw())) return false;
                    const std::string pk = tag.kod.get();
                    const int szam = pk.size() >= 4 ? std::atoi(pk.substr(2, 2).c_str()) : 0;
                    reszletes += r.sz_ert;
                    f.sorIras("      " + BalLevagJobbraTolt(p.nev(szam), 32) + " " +
                              BalLevagJobbraTolt(f.nev(r.ssz), 21) + " " +
                              BalLevagJobbraTolt(tag.nysz.get(), 30) + " " +
                              OsszegFormaz(10, 0, r.sz_ert));
                    return false;
                });
                osszesito += r.sz_ert;
            }
        }
        f.lapVegeHaKell();
    }
    f.sorIras(SZAGGATOTT_102, 0);
    f.sorIras(letiltasOsszesen(osszesito), 0);
    f.sor += 2;
    if (osszesito != reszletes)
        f.sorIras("      HIBA! A részletező adatok összege nem egyezik meg az összesítővel!");
}

// The account of a beneficiary for the feed: the domestic number, else the
// IBAN, else nothing (the bank writers refuse such an item).
std::string kedvezmenyezettSzamla(const Szamlaszam& banksz, const Szoveg<34>& iban) {
    const std::string b = banksz.get();
    if (!Levag(b).empty() && b != URES_SZAMLASZAM) return b;
    return Levag(iban.get());
}

// The payee account text of the list: the account, else postal code and address.
std::string kedvezmenyezettSzoveg(const Szamlaszam& banksz, const Szoveg<4>& irsz,
                                  const Szoveg<40>& cim) {
    const std::string b = banksz.get();
    if (!Levag(b).empty() && b != URES_SZAMLASZAM) return b;
    return Levag(irsz.get()) + " " + Levag(cim.get());
}

std::size_t szovegHossz(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void kedvezmenyezettSorok(UtalasListaFutas& f, const std::string& hatszam,
                          const std::string& kedvnev, const std::string& a, double osszeg,
                          const TKtype& kot) {
    const std::string t = Levag(hatszam) + " " + Levag(kedvnev) + " " + a;
    if (szovegHossz(t) > 83) {
        f.sorIras("      " + Levag(hatszam) + " " + Levag(kedvnev), 0);
        f.sorIras("      " + BalLevagJobbraTolt("Bankszámlaszám: " + a, 83) + " " +
                      OsszegFormaz(12, 0, osszeg),
                  0);
        f.sor += 2;
    } else {
        f.sorIras("      " + BalLevagJobbraTolt(t, 83) + " " + OsszegFormaz(12, 0, osszeg));
    }
    const std::string vh = Levag(kot.vhugysz.get());
    if (!vh.empty()) f.sorIras("      - VH ügyszám: " + vh);
}

std::uint64_t levonasKulcs(Integer ssz, Integer jvssz, Integer hanyadik) {
    return kulcs2(ssz, jvssz) ^
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(hanyadik)) << 16);
}

bool azonosLevonas(const TKMtype& a, const TKMtype& b) {
    return a.ssz == b.ssz && a.ev == b.ev && a.honap == b.honap && a.hatsz.raw() == b.hatsz.raw() &&
           a.jvssz == b.jvssz && a.hanyadik == b.hanyadik;
}

}  // namespace

void UtalasListaPenztarak(UtalasListaFutas& f) {
    const std::vector<JRtype> berd =
        protokollRekordok<JRtype>(haviFajl(masolatEvKonyvtar(EvSzam), "BERD", f.honap), IOHiba);
    penztarResz(f, berd,
                {"DOLGEGP.DTA",
                 "      Utalások önsegélyező pénztárnak  Dolgozó neve          Nyilvántartási szám "
                 "             Érték Ft",
                 "Önsegélyező pénztárak", "3202", "3203", false, EgeszsegpenztarJogcimJar,
                 EgeszsegpenztarNev, &EGPrek, 20});
    penztarResz(
        f, berd,
        {"DOLGNYP.DTA",
         "      Utalások kieg. nyugd.pénztárnak  Dolgozó neve          Nyilvántartási szám "
         "             Érték Ft",
         nullptr, "2202", "2203", true, NyugdijpenztarJogcimJar, NyugdijpenztarNev, &NYPrek, 40});
}

void UtalasListaLetiltasok(UtalasListaFutas& f) {
    auto fejlec = [] {
        NyomtatFile.writeln("      Tartási kötelezettségek / letiltások");
        NyomtatFile.writeln(SZAGGATOTT_102);
    };
    if (f.sor == 0) UtalasListaFejlec(f.e, f.lap, f.sor, f.munkaszam);
    NyomtatFile.writeln();
    fejlec();
    f.sor += 3;
    excelCim(f.munkaszam, "Letiltások");
    feedSzakasz("[TARTKOT]");

    const std::string munka = pathJoin({ProgramKonyvtar, CegKonyvtar, "TARKMUNKA.TMP"});
    if (!FileMasolas(szintUtvonal(Szint::C, "TARTKOTMOZG.DTA"), false, munka)) {
        RecordFile w(sizeof(TKMtype));
        w.assign(munka);
        w.replaceAll(nullptr, 0);
        w.close();
    }
    std::vector<TKMtype> mozgasok = protokollRekordok<TKMtype>(munka, IOHiba);
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> mozgasIndex;
    for (std::size_t i = 0; i < mozgasok.size(); ++i)
        mozgasIndex[levonasKulcs(mozgasok[i].ssz, mozgasok[i].jvssz, mozgasok[i].hanyadik)]
            .push_back(i);
    TKnullazas();
    const TKtype uresKot = TKrek;
    auto kotelezettseg = [&](const TKMtype& m) {
        TKtype k = uresKot;
        f.forras.kotelezettsegek(m.ssz, [&](const TKtype& t) {
            if (t.hatsz.raw() != m.hatsz.raw()) return false;
            k = t;
            return true;
        });
        return k;
    };

    const Integer ev = std::atoi(EvSzam.c_str());
    double osszes = 0;
    bool valtozott = false;
    for (std::size_t i = 0; i < mozgasok.size(); ++i) {
        UtalasListaFutas::csik(60, i, mozgasok.size());
        f.ujLapHaKell(fejlec, 3);
        const TKMtype m = mozgasok[i];
        if (m.honap == f.honap && m.ev == ev) {
            DRtype dr;
            const bool vanDolgozo = f.dolgozo(m.ssz, dr);
            if (!vanDolgozo) ui().message(FELDOLGOZAS_HIBA);
            const std::string nev = vanDolgozo ? DolgozoNeve(dr) : "";
            if (f.iranyitoszamSzur31(m.ssz, m.jvssz)) {
                const double r = f.arany(m.ssz, -1);
                bool volt = false;
                auto nevSor = [&] {
                    f.sorIras("      " + NyKiemelBe + BalLevagJobbraTolt(nev, 36) + NyKiemelKi);
                };
                if (m.osszeg != 0)
                    f.forras.bontasok(m.ssz, [&](const TKBtype& b) {
                        if (b.ev != m.ev || b.honap != m.honap || b.hatsz.raw() != m.hatsz.raw() ||
                            b.jvssz != m.jvssz || b.hanyadik != m.hanyadik)
                            return false;
                        const double x = Kerekit(0, r * b.levont);
                        if (x == 0) return false;
                        const TKtype kot = kotelezettseg(m);
                        if (!volt) nevSor();
                        volt = true;
                        kedvezmenyezettSorok(f, b.hatsz.get(), b.kedvn.get(),
                                             kedvezmenyezettSzoveg(b.banksz, b.kirsz, b.kcim), x,
                                             kot);
                        osszes += x;
                        feedUtalas(b.kedvn.get(), kedvezmenyezettSzamla(b.banksz, b.iban), x);
                        return false;
                    });
                if (volt) {
                    for (std::size_t j : mozgasIndex[levonasKulcs(m.ssz, m.jvssz, m.hanyadik)])
                        if (azonosLevonas(mozgasok[j], m) && mozgasok[j].osszeg != 0) {
                            mozgasok[j].osszeg = 0;
                            valtozott = true;
                        }
                } else {
                    const double x = Kerekit(0, r * m.osszeg);
                    if (x != 0) {
                        const TKtype kot = kotelezettseg(m);
                        nevSor();
                        kedvezmenyezettSorok(f, m.hatsz.get(), kot.kedvn.get(),
                                             kedvezmenyezettSzoveg(kot.banksz, kot.kirsz, kot.kcim),
                                             x, kot);
                        osszes += x;
                        feedUtalas(kot.kedvn.get(), kedvezmenyezettSzamla(kot.banksz, kot.iban), x);
                    }
                }
            }
        }
        f.lapVegeHaKell();
    }
    if (valtozott) {
        RecordFile w(sizeof(TKMtype));
        w.assign(munka);
        w.replaceAll(mozgasok);
        w.close();
    }
    if (f.sor == 0) {
        UtalasListaFejlec(f.e, f.lap, f.sor, f.munkaszam);
        NyomtatFile.writeln();
        fejlec();
        f.sor += 3;
    }
    f.sorIras(SZAGGATOTT_102, 0);
    f.sorIras(letiltasOsszesen(osszes), 0);
    f.sorIras("", 0);
    f.sor += 3;
}

}  // namespace lbx
