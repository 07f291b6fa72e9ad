// The document routines of the termination run, one entry per document in
// the order of KilepoDok; nullptr where a document is not available.
#include "certificates/termination/Adatlap.h"
#include "certificates/termination/Allaskeresesi.h"
#include "certificates/termination/EKHOigazolas.h"
#include "certificates/termination/FoglalkoztatasiIgazolas.h"
#include "certificates/termination/JarulekIgazolas.h"
#include "certificates/termination/KijelentesIgazolas.h"
#include "certificates/termination/KilepoNyomtatas.h"
#include "certificates/termination/MunkaltatoiIgazolas.h"
#include "certificates/termination/TartasiKotelezettseg.h"
#include "certificates/termination/UjEgbiztIgazolas.h"

namespace lbx {

namespace {

// The routines of this namespace share the KilepoRutin signature so that kilepoRutin can hand them
// out as plain function pointers. Each passes on just the form entries its document takes.
void kijelentes(int peldany, const KilepoBeallitasok& b) {
    KijelentesIgazolas(peldany, b.kiallitas());
}

// eredmeny starts as nullopt and is filled only for the two kinds below. The sheet is called once
// with the number of copies inside the parameter, so the year's sum is made once for all of them.
void adatlap(int peldany, const KilepoBeallitasok& b) {
    AdatlapParam p{peldany, b.kiallitas(), std::nullopt};
    // A relationship of kind 47 or 48 has no month rows on the sheet: its
    // figures are the year's sum of its own results.
    if (JVrek.jelleg == 47 || JVrek.jelleg == 48) {
        BJtype ossz;
        // BJrekOssz replaces the whole content of ossz, so it needs no clearing here, but it also
        // overwrites the global BJrek.
        BJrekOssz(ossz);
        p.eredmeny = ossz;
    }
    AdatlapNyomt(p);
}

// CBmunkaltatoi decides whether the employer's lines appear, which also shifts the item numbers of
// the certificate.
void jarulekIg(int peldany, const KilepoBeallitasok& b) {
    JarulekIgNyomt(peldany, b.kiallitas(), b.CBmunkaltatoi);
}

void munkaltatoi(int peldany, const KilepoBeallitasok& b) {
    MunkaltatoiNyomt(peldany, b.kiallitas());
}

void tartasiKot(int peldany, const KilepoBeallitasok& b) {
    TartasiKotNyomt(peldany, b.kiallitas());
}

void allaskeresesi(int peldany, const KilepoBeallitasok& b) {
    AllaskeresesiNyomt(peldany, b.kiallitas(), b.CBosszesJVM);
}

void foglalkoztatasi(int peldany, const KilepoBeallitasok& b) {
    Foglalkoztatasi_igazolas(peldany, b.kiallitas(), b.CBosszesJVM);
}

void ujEgbizt(int peldany, const KilepoBeallitasok& b) { UjEgbiztIgazolas(peldany, b.kiallitas()); }

void ekho(int peldany, const KilepoBeallitasok& b) { EKHOigazolas(peldany, b.kiallitas()); }

}  // namespace

// The order of the cases has no effect on printing; the sequence of calls in KilepoNyomtatas sets
// that. A new KilepoDok value needs its case here and a call there.
KilepoRutin kilepoRutin(KilepoDok d) {
    switch (d) {
        case KilepoDok::Adatlap:
            return adatlap;
        case KilepoDok::JarulekIg:
            return jarulekIg;
        case KilepoDok::Munkaltatoi:
            return munkaltatoi;
        case KilepoDok::TartasiKot:
            return tartasiKot;
        case KilepoDok::Kijelentes:
            return kijelentes;
        case KilepoDok::Foglalkoztatasi:
            return foglalkoztatasi;
        case KilepoDok::Allaskeresesi:
            return allaskeresesi;
        case KilepoDok::UjEgbizt:
            return ujEgbizt;
        case KilepoDok::EKHO:
            return ekho;
    }
    // Reached only for a value without a case; hivas tests for nullptr and skips the document.
    return nullptr;
}

}  // namespace lbx
