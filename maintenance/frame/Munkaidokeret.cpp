// Working-time-frame hours (see Munkaidokeret.h).
#include "maintenance/frame/Munkaidokeret.h"

#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "maintenance/repair/JavitoSegedek.h"
#include "masterdata/workdata/JVMlista.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx::jvmora {
namespace {

// A field as a number: empty counts as 0; false for a text that is no number.
bool keretSzam(const std::string& szoveg, double& ertek) {
    const std::string t = Levag(szoveg);
    ertek = 0;
    if (t.empty()) return true;
    // One point, one comma and one minus at most are let through, wherever they stand. Whether the
    // text then makes a number is decided by SzamErtek, whose ConversionError becomes a plain
    // false. "8x" fails at the letter, "1-2-3" at the second minus.
    int pont = 0, vesszo = 0, minusz = 0;
    for (char c : t) {
        if (c == '.')
            ++pont;
        else if (c == ',')
            ++vesszo;
        else if (c == '-')
            ++minusz;
        else if (!((c >= '0' && c <= '9') || c == ' ' || c == '\'' || c == '%'))
            return false;
    }
    if (pont > 1 || vesszo > 1 || minusz > 1) return false;
    try {
        ertek = SzamErtek(t);
    } catch (const ConversionError&) {
        return false;
    }
    return true;
}

bool keretEgesz(const std::string& szoveg, int& ertek) {
    double d = 0;
    long long e = 0;
    if (!keretSzam(szoveg, d)) return false;
    // An empty field passes keretSzam as 0 and is answered here, before SzamBeolvas would have to
    // read an empty text.
    if (Levag(szoveg).empty()) {
        ertek = 0;
        return true;
    }
    if (!EgeszSzam(SzamBeolvas(szoveg), e)) return false;
    ertek = static_cast<int>(e);
    return true;
}

std::string keretDatum(int ev, int ho, int nap) {
    // Month and day are padded to two digits, as in 2025.03.01, so that comparing two such texts
    // gives the order of the dates. The comparisons in TarolasUjkent rely on this.
    return std::to_string(ev) + "." + ketJegy(ho) + "." + ketJegy(nap);
}

const JVtype* keretJogviszony(const std::vector<JVtype>& jv, const JVMtype& v) {
    // The result points into jv, which must outlive it; null when no relationship has both keys of
    // the work data.
    for (const JVtype& r : jv)
        if (r.ssz == v.ssz && r.jvssz == v.jvssz) return &r;
    return nullptr;
}

std::string keretModositva(int db) {
    return "Módosítottam " + std::to_string(db) + " munkaidő kiegészítő adat beállítását.";
}

}  // namespace

std::string OratSzamol(int kezdo, int zaro, const std::string& napiOra) {
    // The default calendar is used for this one year only; any other year stops before
    // HaviAlapNaptar is called.
    if (EvSzam != "2025") {
        ui().message("Ehhez az évhez nincs alapértelmezett naptár, ezért az óraszám 0.");
        return "0";
    }
    int napok = 0;
    for (int m = kezdo; m <= zaro; ++m) {
        HMItype naptar{};
        HaviAlapNaptar(m, naptar);
        napok += naptar.munkanap;
    }
    double napi = 0;
    // A daily figure that is no number counts as 0, so the total becomes "0" without a message.
    if (!keretSzam(napiOra, napi)) napi = 0;
    // The days are summed first and the product is rounded once, not month by month. Two months of
    // 20 and 21 working days at 8 hours give 41 × 8 = 328.
    return std::to_string(static_cast<long long>(Kerekit(0, napi * napok)));
}

int RendbenGombClick(const KeretAdatok& a) {
    int honapok = 0, orak = 0;
    double napi = 0;
    // The fields are checked one after the other, and the first bad one ends the call with its own
    // message before any file is touched.
    if (!keretEgesz(a.EMKido, honapok)) {
        ui().message("A hány havi keret értéke csak egész szám lehet!");
        return -1;
    }
    if (!keretSzam(a.EnapiOra, napi)) {
        ui().message("A napi óraszám csak szám lehet!");
        return -1;
    }
    if (!keretEgesz(a.Eoraszam, orak)) {
        ui().message("Az összes munkanapi óraszám csak egész szám lehet!");
        return -1;
    }
    // The months matter only for new records; overwriting the existing ones does not use them, so
    // they may stay unchosen there.
    if (a.ujkent && (a.kezdoHo < 1 || a.kezdoHo > 12 || a.zaroHo < 1 || a.zaroHo > 12)) {
        ui().message("Válassza ki az időkeret kezdő és záró hónapját!");
        return -1;
    }
    const std::string fajl = javito::evFajl("JOGVMUNK.DTA");
    // Called before the path is resolved, so that the safety copy below has a source file.
    letrehozHaNincs(fajl);
    const std::string forras = findPath(fajl);
    // The name takes the month and day out of the working date: 2025.03.14 gives
    // JOGVMUNK_0314.MEN. The year is not in it, and runs on the same working date use the same
    // name.
    const std::string masolat = pathJoin(
        {folderOf(forras), "JOGVMUNK_" + resz(MaiDatum, 5, 2) + resz(MaiDatum, 8, 2) + ".MEN"});
    if (!FileMasolas(forras, false, masolat)) {
        ui().message(
            "Nem sikerült biztonsági másolatot készíteni a(z) JOGVMUNK.DTA fájlról, ezért nem "
            "változtattam semmit.");
        return -1;
    }
    return a.ujkent ? TarolasUjkent(a.kezdoHo, a.zaroHo, honapok, napi, orak)
                    : Modositas(honapok, napi, orak);
}

int Modositas(int honapok, double napi, int orak) {
    int db = 0;
    zaroltModositas<JVMtype>(javito::evFajl("JOGVMUNK.DTA"),
                                     [&](std::vector<JVMtype>& recs) {
                                         for (std::size_t i = 0; i < recs.size(); ++i) {
                                             javito::haladas(i + 1, recs.size());
                                             JVMtype& r = recs[i];
                                             // Both values must match exactly, and no dates are
                                             // looked at, so closed periods and earlier records of
                                             // a relationship are changed too.
                                             if (r.mkido != honapok || r.NapiOra != napi) continue;
                                             r.mkeret = orak;
                                             ++db;
                                         }
                                         return db > 0;
                                     });
    ui().progressStep(0);
    ui().message(keretModositva(db));
    return db;
}

int TarolasUjkent(int s, int e, int honapok, double napi, int orak) {
    const int ev = szamResz(EvSzam, 0, 4);
    const std::string ujKezd = keretDatum(ev, s, 1);
    // The old record ends on the day before month s. For 2025, s = 3 gives 2025.02.28; s = 1 has
    // no earlier month in the year and gives 2024.12.31.
    const std::string regiVege =
        s == 1 ? keretDatum(ev - 1, 12, 31) : keretDatum(ev, s - 1, HonapNapjai(ev, s - 1));
    const std::string ujVege = keretDatum(ev, e, HonapNapjai(ev, e));
    const std::vector<JVtype> jogviszonyok = javito::beolvas<JVtype>(javito::evFajl("JOGVISZ.DTA"));
    int db = 0;
    zaroltModositas<JVMtype>(
        javito::evFajl("JOGVMUNK.DTA"), [&](std::vector<JVMtype>& recs) {
            // The new records are collected first, so the pass never meets them.
            struct Uj {
                JVMtype rek;
                Integer regiJVMssz;
            };
            std::vector<Uj> ujak;
            for (std::size_t i = 0; i < recs.size(); ++i) {
                javito::haladas(i + 1, recs.size());
                JVMtype& v = recs[i];
                const JVtype* jv = keretJogviszony(jogviszonyok, v);
                // Work data without its relationship is left alone, as there is no leaving date to
                // judge it by.
                if (!jv) continue;
                const std::string kilep = jv->kilep.raw();
                // Somebody leaving on the first day of the new period still counts as active; one
                // day earlier does not.
                const bool aktiv = uresDatum(kilep) || kilep >= ujKezd;
                bool utolso = true;
                // Only the last record of a relationship in file order may be continued. An
                // earlier one already has a successor, and a second continuation would overlap it.
                for (std::size_t j = i + 1; j < recs.size() && utolso; ++j)
                    if (javito::jvKulcs(recs[j], v)) utolso = false;
                const std::string vege = v.ErvVege.raw();
                // The start must lie strictly before the new period and the end must be open or
                // already equal to regiVege. This makes a repeated run harmless: the old record is
                // no longer the last one, and the new one starts on ujKezd itself.
                if (!aktiv || v.bermod != 3 || v.mkido != honapok || v.NapiOra != napi ||
                    !(v.ErvKezd.raw() < ujKezd) || !(uresDatum(vege) || vege == regiVege) ||
                    !utolso)
                    continue;
                // v refers into recs, so this closes the stored record itself; the copy made next
                // gets its own dates.
                v.ErvVege.set(regiVege);
                ++db;
                JVMtype n = v;
                n.mkeret = orak;
                n.ErvKezd.set(ujKezd);
                // Without a leaving date the new record stays open-ended. Otherwise it ends at the
                // earlier of the leaving date and the end of month e: for e = 4 in 2025, leaving
                // on 2025.04.10 ends it that day, leaving on 2025.06.30 ends it on 2025.04.30.
                if (uresDatum(kilep))
                    n.ErvVege.setRaw(URES_DATUM);
                else
                    n.ErvVege.set(kilep < ujVege ? kilep : ujVege);
                n.mkkezd = s;
                // The old JVMssz is kept beside the record, because the new one replaces it below
                // and the wage rows are still to be found by the old one.
                ujak.push_back({n, v.JVMssz});
            }
            if (ujak.empty()) return db > 0;
            // The wage-table copies go first; the work data follow in one step.
            std::vector<JRtype> bertabla = javito::beolvas<JRtype>(javito::evFajl("BERTABLA.DTA"));
            std::vector<JRtype> masolatok;
            for (Uj& u : ujak) {
                UjJVMkulcsok(recs, u.rek);
                // The number is asked for with recs as it stands now. Every new record is appended
                // before the next turn, so numbers already given out in this run are seen.
                u.rek.JVMssz = ujJVMssz(recs, u.rek.ssz, u.rek.jvssz);
                for (const JRtype& r : bertabla)
                    if (r.ssz == u.rek.ssz && r.jvssz == u.rek.jvssz && r.JVMssz == u.regiJVMssz) {
                        // The source rows stay with the old record, and copies carry the new
                        // number. If record 2 is continued by record 3, each wage row of 2 appears
                        // again under 3.
                        masolatok.push_back(r);
                        masolatok.back().JVMssz = u.rek.JVMssz;
                    }
                // Appending may move the whole vector, so no reference into recs from the first
                // loop may be used from here on.
                recs.push_back(u.rek);
            }
            // All copies are appended in one call, before the callback returns and the work data
            // is handed back. Turned round, a failure here could leave new work data without its
            // wage table.
            hozzafuz(javito::evFajl("BERTABLA.DTA"), masolatok);
            return true;
        });
    ui().progressStep(0);
    ui().message(db == 0 ? "Nem volt módosítható jogviszony kiegészítő adat." : keretModositva(db));
    return db;
}

}  // namespace lbx::jvmora
