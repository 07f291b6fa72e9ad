// The garnishment posting of storing: each movement of the run with its
// beneficiary splits (rounded to whole forints, the last split taking the
// rounding difference) goes into the company's files; the obligation's and
// the splits' outstanding amounts are reduced by what reduces them.
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/text/Szovegek.h"
#include "payroll/storing/Rogzites.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

void letiltasNyitas(RecordFile& f, const std::string& nev) {
    f.assign(szintUtvonal(Szint::C, nev));
    nyitasProtokoll(f, IOHiba);
}

bool ugyanaz(const TKMtype& m, Integer ssz, const Szoveg<20>& hatsz) {
    return m.ssz == ssz && m.hatsz.raw() == hatsz.raw();
}

}  // namespace

std::vector<TKMtype> LetiltasKonyveles(const std::vector<TKMtype>& mozgasok,
                                       const std::vector<TKBtype>& bontasok, Integer ssz,
                                       Integer jvssz, Integer hanyadik, int honap) {
    RecordFile tk(sizeof(TKtype)), tkm(sizeof(TKMtype)), tkb(sizeof(TKBtype)),
        tkba(sizeof(TKBtype));
    letiltasNyitas(tkb, "TARTKOTBONTAS2.DTA");
    ZarasVegen z1(tkb);
    letiltasNyitas(tk, "TARTASIKOT.DTA");
    ZarasVegen z2(tk);
    letiltasNyitas(tkm, "TARTKOTMOZG.DTA");
    ZarasVegen z3(tkm);
    letiltasNyitas(tkba, "TKBA" + EvSzam + ".DTA");
    ZarasVegen z4(tkba);

    std::vector<TKBtype> alkalmazott;
    std::vector<TKMtype> uj, arvak;
    {
        RecordFile::Lock zar(tk);
        std::vector<TKtype> kot = tk.readAll<TKtype>();
        for (const TKMtype& m : mozgasok) {
            double osszes = 0, megtartott = 0;
            for (const TKBtype& b : bontasok) {
                if (b.ssz != m.ssz || b.hatsz.raw() != m.hatsz.raw()) continue;
                TKBtype x = b;
                x.jvssz = jvssz;
                x.hanyadik = hanyadik;
                x.ev = evSzamErtek();
                x.honap = honap;
                x.levont = Kerekit(0, x.levont);
                osszes += x.levont;
                if (x.nemcs) megtartott += x.levont;
                alkalmazott.push_back(x);
            }
            if (osszes != 0 && osszes != m.osszeg) {
                // A split of this movement was the last one appended.
                TKBtype& u = alkalmazott.back();
                if (u.ssz != m.ssz || u.hatsz.raw() != m.hatsz.raw()) {
                    ui().message(TKBA_HIBA);
                } else {
                    u.levont = m.osszeg - osszes + u.levont;
                    if (u.nemcs) megtartott = m.osszeg - osszes + megtartott;
                }
            }
            TKMtype x = m;
            x.jvssz = jvssz;
            x.hanyadik = hanyadik;
            bool talalt = false;
            for (std::size_t i = 0; i < kot.size() && !talalt; ++i) {
                TKtype& k = kot[i];
                if (!ugyanaz(m, k.ssz, k.hatsz)) continue;
                talalt = true;
                if (k.hatra != 0) {
                    k.hatra -= m.osszeg - megtartott;
                    tk.seek(static_cast<std::int64_t>(i));
                    tk.write(&k);
                }
            }
            // An obligation deleted since the run: the deduction stays in the
            // result, so its movement is kept all the same.
            if (!talalt) {
                arvak.push_back(x);
                ui().message(ARVA_MOZGAS_ELEJE + JobbLevag(x.hatsz.get()) + ARVA_MOZGAS_VEGE);
            }
            uj.push_back(x);
            x.osszeg = -megtartott;
            if (x.osszeg != 0) uj.push_back(x);
        }
    }
    if (!uj.empty()) tkm.appendAll(uj.data(), uj.size());
    if (!alkalmazott.empty()) tkba.appendAll(alkalmazott.data(), alkalmazott.size());

    RecordFile::Lock zar(tkb);
    std::vector<TKBtype> reszek = tkb.readAll<TKBtype>();
    std::vector<bool> valtozott(reszek.size(), false);
    for (const TKBtype& a : alkalmazott) {
        if (a.ssz != ssz || a.teljes_osszeg == 0) continue;
        for (std::size_t i = 0; i < reszek.size(); ++i) {
            TKBtype& r = reszek[i];
            if (r.ssz == a.ssz && r.sorsz == a.sorsz && r.hatsz.raw() == a.hatsz.raw()) {
                r.hatra_van -= a.levont;
                valtozott[i] = true;
            }
        }
    }
    for (std::size_t i = 0; i < reszek.size(); ++i)
        if (valtozott[i]) {
            tkb.seek(static_cast<std::int64_t>(i));
            tkb.write(&reszek[i]);
        }
    return arvak;
}

}  // namespace lbx
