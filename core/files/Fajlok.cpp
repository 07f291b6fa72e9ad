#include "core/files/Fajlok.h"

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "platform/Paths.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

lbx::RecordFile DOLGADATfile(1512);
lbx::RecordFile CSALSZABfile(5048);
lbx::RecordFile SSZCONFfile(76);
lbx::RecordFile JOGVISZfile(616);
lbx::RecordFile JOGVMUNKfile(448);
lbx::RecordFile BERJfile(1256);
lbx::RecordFile BERDfile(680);
lbx::RecordFile BERTILTOfile(680);
lbx::RecordFile JRMUNKAfile(680);
lbx::RecordFile HMIDfile(1824);
lbx::RecordFile HETIBERfile(152);
lbx::RecordFile KIESOMUNfile(28);
lbx::RecordFile DOLGKEPZfile(396);
lbx::RecordFile TFfile(292);
lbx::RecordFile FEORTABLfile(140);
lbx::RecordFile MSZAMOKfile(192);
lbx::RecordFile MSZHfile(32);
lbx::RecordFile IRSZAMfile(50);
lbx::RecordFile ABEVCONFfile(1424);
lbx::RecordFile EMC2file(276);
lbx::RecordFile KONTfile(157);
lbx::RecordFile ADATLAPDEFfile(1712);
lbx::RecordFile ADATLAPfile(136);
lbx::RecordFile DOLGBANKfile(248);
lbx::RecordFile CAFBANKfile(304);
lbx::RecordFile TARTASIKOTfile(472);
lbx::RecordFile TARTKOTMOZGfile(56);
lbx::RecordFile TKBfile(416);
lbx::RecordFile TKBAfile(416);
lbx::RecordFile DOLGNYPfile(184);
lbx::RecordFile DOLGEGPfile(184);
lbx::RecordFile UTALfile(2232);
lbx::RecordFile NYCONFfile(28);
lbx::RecordFile AEVNYITOfile(1656);
lbx::RecordFile CONFIGfile(456);
lbx::RecordFile SERVCONFfile(112);
lbx::RecordFile HNfile(176);
lbx::RecordFile EGYBEJVfile(616);

namespace {
lbx::IOEredmeny sajatEredmeny{};  // the result of the openers that keep it to themselves
}

void DOLGADATnyitas() { lbx::nyitasProtokoll(DOLGADATfile, IOHiba); }
void CSALSZABnyitas() { lbx::nyitasProtokoll(CSALSZABfile, IOHiba); }
void JOGVISZnyitas() { lbx::nyitasProtokoll(JOGVISZfile, IOHiba); }
void JOGVMUNKnyitas() { lbx::nyitasProtokoll(JOGVMUNKfile, IOHiba); }
void BERJnyitas() { lbx::nyitasProtokoll(BERJfile, IOHiba); }
void BERDnyitas() { lbx::nyitasProtokoll(BERDfile, IOHiba); }
void BERTILTOnyitas() { lbx::nyitasProtokoll(BERTILTOfile, IOHiba); }
void JRMUNKAnyitas() { lbx::nyitasProtokoll(JRMUNKAfile, IOHiba); }
void HMIDnyitas() { lbx::nyitasProtokoll(HMIDfile, IOHiba); }
void HETIBERnyitas() { lbx::nyitasProtokoll(HETIBERfile, IOHiba); }
void KIESOMUNnyitas() { lbx::nyitasProtokoll(KIESOMUNfile, IOHiba); }
void DOLGKEPZnyitas() { lbx::nyitasProtokoll(DOLGKEPZfile, IOHiba); }
void TOBBESFOGLnyitas() { lbx::nyitasProtokoll(TFfile, IOHiba); }
void FEORTABLnyitas() { lbx::nyitasProtokoll(FEORTABLfile, IOHiba); }
void MSZAMOKnyitas() { lbx::nyitasProtokoll(MSZAMOKfile, IOHiba); }
void MSZHnyitas() { lbx::nyitasProtokoll(MSZHfile, IOHiba); }
void IRSZAMnyitas() { lbx::nyitasProtokoll(IRSZAMfile, IOHiba); }
void ADATLAPDEFnyitas() { lbx::nyitasProtokoll(ADATLAPDEFfile, IOHiba); }
void ADATLAPnyitas() { lbx::nyitasProtokoll(ADATLAPfile, IOHiba); }
void DOLGBANKnyitas() { lbx::nyitasProtokoll(DOLGBANKfile, IOHiba); }
void CAFBANKnyitas() { lbx::nyitasProtokoll(CAFBANKfile, IOHiba); }
void TARTASIKOTnyitas() { lbx::nyitasProtokoll(TARTASIKOTfile, IOHiba); }
void TARTKOTMOZGnyitas() { lbx::nyitasProtokoll(TARTKOTMOZGfile, IOHiba); }
void TARTKOTBONTAS2nyitas() { lbx::nyitasProtokoll(TKBfile, IOHiba); }
void TKBAnyitas() { lbx::nyitasProtokoll(TKBAfile, IOHiba); }
void DOLGNYPnyitas() { lbx::nyitasProtokoll(DOLGNYPfile, IOHiba); }
void DOLGEGPnyitas() { lbx::nyitasProtokoll(DOLGEGPfile, IOHiba); }
void UTALnyitas() { lbx::nyitasProtokoll(UTALfile, sajatEredmeny); }
void AEVNYITOnyitas() { lbx::nyitasProtokoll(AEVNYITOfile, IOHiba); }

void HNnyitas() {
    std::string nev = "HN" + MaiDatum.substr(0, 4) + MaiDatum.substr(5, 2) + ".dta";
    HNfile.assign(lbx::pathJoin({MunkaKonyvtar, nev}));
    lbx::nyitasProtokoll(HNfile, IOHiba);
}

namespace {
const AlaphelyzetResz fajlokAlaphelyzet(Reteg::core, "adatfajlok", [] {
    for (RecordFile* f :
         {&DOLGADATfile,   &CSALSZABfile,    &SSZCONFfile,  &JOGVISZfile,  &JOGVMUNKfile,
          &BERJfile,       &BERDfile,        &BERTILTOfile, &JRMUNKAfile,  &HMIDfile,
          &HETIBERfile,    &KIESOMUNfile,    &DOLGKEPZfile, &TFfile,       &FEORTABLfile,
          &MSZAMOKfile,    &MSZHfile,        &IRSZAMfile,   &ABEVCONFfile, &EMC2file,
          &KONTfile,       &ADATLAPDEFfile,  &ADATLAPfile,  &DOLGBANKfile, &CAFBANKfile,
          &TARTASIKOTfile, &TARTKOTMOZGfile, &TKBfile,      &TKBAfile,     &DOLGNYPfile,
          &DOLGEGPfile,    &UTALfile,        &NYCONFfile,   &AEVNYITOfile, &CONFIGfile,
          &SERVCONFfile,   &HNfile,          &EGYBEJVfile})
        f->assign({});
    sajatEredmeny = {};
});
}  // namespace

}  // namespace lbx
