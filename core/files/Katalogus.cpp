#include "core/files/Katalogus.h"

#include "core/files/Fajlok.h"

namespace lbx {

const std::vector<KatalogusElem>& katalogus() {
    static const std::vector<KatalogusElem> k = {
        {"DOLGADAT.DTA", Szint::Y, 1512, &DOLGADATfile, &DOLGADATnyitas, false},
        {"CSALSZAB.DTA", Szint::Y, 5048, &CSALSZABfile, &CSALSZABnyitas, false},
        {"SSZCONF.DTA", Szint::Y, 76, &SSZCONFfile, &SSZCONFnyitas, true},
        {"JOGVISZ.DTA", Szint::Y, 616, &JOGVISZfile, &JOGVISZnyitas, false},
        {"JOGVMUNK.DTA", Szint::Y, 448, &JOGVMUNKfile, &JOGVMUNKnyitas, false},
        {"BERJ<mm>.DTA", Szint::Y, 1256, &BERJfile, &BERJnyitas, false},
        {"BERD<mm>.DTA", Szint::Y, 680, &BERDfile, &BERDnyitas, false},
        {"BERTILTO.DTA", Szint::Y, 680, &BERTILTOfile, &BERTILTOnyitas, false},
        {"JRMUNKA.DTA", Szint::P, 680, &JRMUNKAfile, &JRMUNKAnyitas, false},
        {"HMID<mm>.DTA", Szint::Y, 1824, &HMIDfile, &HMIDnyitas, false},
        {"HETIBER.DTA", Szint::Y, 152, &HETIBERfile, &HETIBERnyitas, false},
        {"KIESOMUN.DTA", Szint::P, 28, &KIESOMUNfile, &KIESOMUNnyitas, false},
        {"dolgkepz.dta", Szint::C, 396, &DOLGKEPZfile, &DOLGKEPZnyitas, false},
        {"TOBBESFOGL.DTA", Szint::Y, 292, &TFfile, &TOBBESFOGLnyitas, false},
        {"FEORTABL.DTA", Szint::D, 140, &FEORTABLfile, &FEORTABLnyitas, false},
        {"MSZAMOK.DTA", Szint::Y, 192, &MSZAMOKfile, &MSZAMOKnyitas, false},
        {"MSZH<mm>.DTA", Szint::Y, 32, &MSZHfile, &MSZHnyitas, false},
        {"irszam.dta", Szint::P, 50, &IRSZAMfile, &IRSZAMnyitas, false},
        {"ABEVCONF.DTA", Szint::Y, 1424, &ABEVCONFfile, &ABEVCONFnyitas, true},
        {"EMC2.DTA", Szint::C, 276, &EMC2file, &EMCnyitas, true},
        {"KONT<yyyy>.DTA", Szint::Y, 157, &KONTfile, &KONTnyitas, false},
        {"ADATLAP<yyyy>.DEF", Szint::D, 1712, &ADATLAPDEFfile, &ADATLAPDEFnyitas, false},
        {"ADATLAP<yyyy>.DTA", Szint::Y, 136, &ADATLAPfile, &ADATLAPnyitas, false},
        {"DOLGBANK.DTA", Szint::Y, 248, &DOLGBANKfile, &DOLGBANKnyitas, false},
        {"CAFBANK.DTA", Szint::Y, 304, &CAFBANKfile, &CAFBANKnyitas, false},
        {"TARTASIKOT.DTA", Szint::C, 472, &TARTASIKOTfile, &TARTASIKOTnyitas, false},
        {"TARTKOTMOZG.DTA", Szint::C, 56, &TARTKOTMOZGfile, &TARTKOTMOZGnyitas, false},
        {"TARTKOTBONTAS2.DTA", Szint::C, 416, &TKBfile, &TARTKOTBONTAS2nyitas, false},
        {"TKBA<yyyy>.DTA", Szint::C, 416, &TKBAfile, &TKBAnyitas, false},
        {"DOLGNYP.DTA", Szint::Y, 184, &DOLGNYPfile, &DOLGNYPnyitas, false},
        {"DOLGEGP.DTA", Szint::Y, 184, &DOLGEGPfile, &DOLGEGPnyitas, false},
        {"UTAL<yyyy>.DTA", Szint::Y, 2232, &UTALfile, &UTALnyitas, false},
        {"NYCONF.DTA", Szint::C, 28, &NYCONFfile, &NYCONFnyitas, true},
        {"AEVNYITO.DTA", Szint::Y, 1656, &AEVNYITOfile, &AEVNYITOnyitas, false},
        {"CONFIG.DTA", Szint::Y, 456, &CONFIGfile, &CONFIGnyitas, true},
        {"SERVCONF.DTA", Szint::P, 112, &SERVCONFfile, &SERVCONFnyitas, true},
        {"HN<yyyy><mm>.dta", Szint::D, 176, &HNfile, &HNnyitas, false},
    };
    return k;
}

}  // namespace lbx

#include <cstdio>

namespace lbx {

const KatalogusElem* katalogusElem(const std::string& minta) {
    for (const auto& e : katalogus())
        if (minta == e.minta) return &e;
    return nullptr;
}

std::string katalogusNev(const KatalogusElem& e, int honap) {
    std::string n = e.minta;
    char mm[8];
    std::snprintf(mm, sizeof mm, "%02d", honap);
    auto put = [&n](const std::string& ph, const std::string& v) {
        for (auto p = n.find(ph); p != std::string::npos; p = n.find(ph))
            n.replace(p, ph.size(), v);
    };
    std::string ev = e.szint == Szint::D && std::string(e.minta).rfind("HN", 0) == 0
                         ? MaiDatum.substr(0, 4)
                         : EvSzam;
    put("<yyyy>", ev);
    put("<mm>", mm);
    return n;
}

void katalogusMegnyitas(int honap) {
    for (const auto& e : katalogus()) {
        if (e.nyito != &HNnyitas) e.fajl->assign(szintUtvonal(e.szint, katalogusNev(e, honap)));
        e.nyito();
        e.fajl->close();
    }
}

std::vector<std::string> kozpontiTablaNevek(const std::string& ev) {
    std::vector<std::string> nevek{"JOGC" + ev + ".DTA"};
    for (int nn = 1; nn <= ALAPTABLAK_SZAMA; ++nn)
        nevek.push_back("BT" + std::string(nn < 10 ? "0" : "") + std::to_string(nn) + ev + ".DTA");
    nevek.push_back("KONT" + ev + ".DTA");
    nevek.push_back("FEORTABL.DTA");
    nevek.push_back("irszam.dta");
    nevek.push_back("ADATLAP" + ev + ".DEF");
    return nevek;
}

}  // namespace lbx
