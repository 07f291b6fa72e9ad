// The monthly transfer list command (see MHVU.h).
#include "transfers/list/MHVU.h"

#include <array>

#include "core/files/Atsorolas.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Kotelezettseg.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "transfers/list/MitHovaUtaljak.h"
#include "transfers/list/UtalasFeed.h"
#include "transfers/table/UtalasTabla.h"

namespace lbx {

namespace {

void mhvuMasolat(const std::string& nev) {
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), nev}), false);
}

// The months 1 to 12 of the transfer table that hold an amount.
std::array<bool, 13> feltoltottHonapok() {
    // Thirteen places let the month number index directly; place 0 stays false. One row with a
    // nonzero amount is enough to mark a month as filled.
    std::array<bool, 13> van{};
    for (const HTUtype& r : protokollRekordok<HTUtype>(UTALfile.path(), IOHiba))
        for (int m = 1; m <= 12; ++m)
            if (ertek(r, m, HTU_HAVI) != 0) van[m] = true;
    return van;
}

void mhvuUresLista() {
    RecordFile lista(sizeof(UtalasListaTetel));
    lista.assign(dolgozoutalasUtvonal());
    lista.replaceAll(nullptr, 0);
    lista.close();
}

}  // namespace

std::vector<MSZtype> MSZAMmunkarendezes(int honap) {
    const std::string y = adatEvKonyvtar(EvSzam);
    const std::vector<MSZtype> osszes =
        protokollRekordok<MSZtype>(pathJoin({y, "MSZAMOK.DTA"}), IOHiba);
    const std::vector<MHSZtype> reszek =
        protokollRekordok<MHSZtype>(haviFajl(y, "MSZH", honap), IOHiba);
    std::vector<MSZtype> munka;
    // A share file of A, B, A with only A in MSZAMOK.DTA gives just A: B is not found there, and
    // the second A is already in munka.
    for (const MHSZtype& r : reszek) {
        bool megvan = false;
        for (const MSZtype& m : munka)
            if (m.kod.raw() == r.kod.raw()) megvan = true;
        if (megvan) continue;
        for (const MSZtype& m : osszes)
            if (m.kod.raw() == r.kod.raw()) {
                munka.push_back(m);
                break;
            }
    }
    // MHVU runs one list for each element in this order, so the sort decides the order of the
    // pages.
    quicksortRendezes(munka, [](const MSZtype& m) { return m.kod.raw(); });
    RecordFile f(sizeof(MSZtype));
    f.assign(pathJoin({masolatEvKonyvtar(EvSzam), "MSZAMmunkafile.DTA"}));
    f.replaceAll(munka);
    f.close();
    return munka;
}

bool MHVU(const MHVUertekek& e) {
    const int m = e.CBHonap;
    // Leaves before a copy is refreshed or the feed is opened.
    if (HonapNullaTiltas(m)) return false;
    const std::string y = adatEvKonyvtar(EvSzam);
    mhvuMasolat("DOLGEGP.DTA");
    for (int h = 1; h <= 12; ++h) {
        // Made in the data folder first, so that the copy of the next line has a source for each
        // month.
        letrehozHaNincs(haviFajl(y, "BERJ", h));
        mhvuMasolat("BERJ" + ketJegy(h) + ".DTA");
    }
    const std::array<bool, 13> van = feltoltottHonapok();
    int hianyzik = 0;
    // Only months before the chosen one count: for month 4 with just month 2 filled, 1 and 3 are
    // missing and the plural text appears. It is a warning only; the run goes on.
    for (int h = 1; h < m; ++h)
        if (!van[h]) ++hianyzik;
    if (hianyzik == 1)
        ui().message(std::string(UTAL_TABLA_HIANY_EGY) + "\r" + UTAL_TABLA_HIANY_KEREM);
    else if (hianyzik > 1)
        ui().message(std::string(UTAL_TABLA_HIANY_TOBB) + "\r" + UTAL_TABLA_HIANY_KEREM);
    for (const char* nev : {"JOGVISZ.DTA", "DOLGADAT.DTA", "DOLGEGP.DTA", "DOLGNYP.DTA"})
        mhvuMasolat(nev);
    mhvuMasolat("BERD" + ketJegy(m) + ".DTA");
    letrehozHaNincs(haviFajl(y, "MSZH", m));
    mhvuMasolat("MSZH" + ketJegy(m) + ".DTA");

    RiportFutas futas;
    // The feed must be open before MitHovaUtaljak, which writes its sections into it.
    utalasFeedNyitas();
    futas.vegen(utalasFeedZaras);
    int lap = 1;
    bool ok = true;
    if (!e.CBosszMSZ) {
        ok = MitHovaUtaljak(e, e.Emunkaszam, e.EMHirsz, m, lap);
    } else {
        const std::vector<MSZtype> munka = MSZAMmunkarendezes(m);
        // A work number that fails ends the loop. lap is passed by reference, so page numbers run
        // on from one work number to the next.
        for (std::size_t i = 0; i < munka.size() && ok; ++i) {
            futas.cimke("MSZ: " + Levag(munka[i].kod.get()) + " (" + std::to_string(i + 1) + "/" +
                        std::to_string(munka.size()) + ")");
            ok = MitHovaUtaljak(e, munka[i].kod.get(), e.EMHirsz, m, lap);
            // The page break stands only between work numbers; the last page gets its break after
            // the closing line below.
            if (ok && i + 1 < munka.size()) {
                NyomtatFile.write(NyPica + NyLapdobas);
                ++lap;
            }
        }
        futas.cimke(RIPORT_CIMKE_ALAP);
    }
    // Pages and feed lines of work numbers already done may exist by now. The feed is opened anew
    // and the list emptied, so the bank writers that read them cannot send part of a run.
    // Returning before futas.vege() leaves out the preview.
    if (!ok) {
        utalasFeedNyitas();
        mhvuUresLista();
        return false;
    }
    NyomtatFile.writeln("      Vége a legyűjtésnek");
    NyomtatFile.write(NyPica + NyLapdobas);
    utalasFeedZaras();
    futas.vege();
    return true;
}

}  // namespace lbx
