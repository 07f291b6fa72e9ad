// The file variables of the data layer, one per data file, and their openers.
// Openers follow the open-or-create protocol (core/files/Nyitas.h); the caller
// assigns the name first (HNnyitas assigns it itself) and closes the file after.
#pragma once

#include "core/files/RecordFile.h"

namespace lbx {

extern lbx::RecordFile DOLGADATfile;     // DOLGADAT.DTA, 1512 bytes
extern lbx::RecordFile CSALSZABfile;     // CSALSZAB.DTA, 5048 bytes
extern lbx::RecordFile SSZCONFfile;      // SSZCONF.DTA, 76 bytes
extern lbx::RecordFile JOGVISZfile;      // JOGVISZ.DTA, 616 bytes
extern lbx::RecordFile JOGVMUNKfile;     // JOGVMUNK.DTA, 448 bytes
extern lbx::RecordFile BERJfile;         // BERJ<mm>.DTA, 1256 bytes
extern lbx::RecordFile BERDfile;         // BERD<mm>.DTA, 680 bytes
extern lbx::RecordFile BERTILTOfile;     // BERTILTO.DTA, 680 bytes
extern lbx::RecordFile JRMUNKAfile;      // JRMUNKA.DTA, 680 bytes
extern lbx::RecordFile HMIDfile;         // HMID<mm>.DTA, 1824 bytes
extern lbx::RecordFile HETIBERfile;      // HETIBER.DTA, 152 bytes
extern lbx::RecordFile KIESOMUNfile;     // KIESOMUN.DTA, 28 bytes
extern lbx::RecordFile DOLGKEPZfile;     // dolgkepz.dta, 396 bytes
extern lbx::RecordFile TFfile;           // TOBBESFOGL.DTA, 292 bytes
extern lbx::RecordFile FEORTABLfile;     // FEORTABL.DTA, 140 bytes
extern lbx::RecordFile MSZAMOKfile;      // MSZAMOK.DTA, 192 bytes
extern lbx::RecordFile MSZHfile;         // MSZH<mm>.DTA, 32 bytes
extern lbx::RecordFile IRSZAMfile;       // irszam.dta, 50 bytes
extern lbx::RecordFile ABEVCONFfile;     // ABEVCONF.DTA, 1424 bytes
extern lbx::RecordFile EMC2file;         // EMC2.DTA, 276 bytes
extern lbx::RecordFile KONTfile;         // KONT<yyyy>.DTA, 157 bytes
extern lbx::RecordFile ADATLAPDEFfile;   // ADATLAP<yyyy>.DEF, 1712 bytes
extern lbx::RecordFile ADATLAPfile;      // ADATLAP<yyyy>.DTA, 136 bytes
extern lbx::RecordFile DOLGBANKfile;     // DOLGBANK.DTA, 248 bytes
extern lbx::RecordFile CAFBANKfile;      // CAFBANK.DTA, 304 bytes
extern lbx::RecordFile TARTASIKOTfile;   // TARTASIKOT.DTA, 472 bytes
extern lbx::RecordFile TARTKOTMOZGfile;  // TARTKOTMOZG.DTA, 56 bytes
extern lbx::RecordFile TKBfile;          // TARTKOTBONTAS2.DTA, 416 bytes
extern lbx::RecordFile TKBAfile;         // TKBA<yyyy>.DTA, 416 bytes
extern lbx::RecordFile DOLGNYPfile;      // DOLGNYP.DTA, 184 bytes
extern lbx::RecordFile DOLGEGPfile;      // DOLGEGP.DTA, 184 bytes
extern lbx::RecordFile UTALfile;         // UTAL<yyyy>.DTA, 2232 bytes
extern lbx::RecordFile NYCONFfile;       // NYCONF.DTA, 28 bytes
extern lbx::RecordFile AEVNYITOfile;     // AEVNYITO.DTA, 1656 bytes
extern lbx::RecordFile CONFIGfile;       // CONFIG.DTA, 456 bytes
extern lbx::RecordFile SERVCONFfile;     // SERVCONF.DTA, 112 bytes
extern lbx::RecordFile HNfile;           // HN<yyyy><mm>.dta, 176 bytes
extern lbx::RecordFile EGYBEJVfile;      // egybeJV.dta (JVtype), gathered relationships

void DOLGADATnyitas();
void CSALSZABnyitas();
void SSZCONFnyitas();
void JOGVISZnyitas();
void JOGVMUNKnyitas();
void BERJnyitas();
void BERDnyitas();
void BERTILTOnyitas();
void JRMUNKAnyitas();
void HMIDnyitas();
void HETIBERnyitas();
void KIESOMUNnyitas();
void DOLGKEPZnyitas();
void TOBBESFOGLnyitas();
void FEORTABLnyitas();
void MSZAMOKnyitas();
void MSZHnyitas();
void IRSZAMnyitas();
void ABEVCONFnyitas();
void EMCnyitas();
void KONTnyitas();
void ADATLAPDEFnyitas();
void ADATLAPnyitas();
void DOLGBANKnyitas();
void CAFBANKnyitas();
void TARTASIKOTnyitas();
void TARTKOTMOZGnyitas();
void TARTKOTBONTAS2nyitas();
void TKBAnyitas();
void DOLGNYPnyitas();
void DOLGEGPnyitas();
void UTALnyitas();
void NYCONFnyitas();
void AEVNYITOnyitas();
void CONFIGnyitas();
void SERVCONFnyitas();
void HNnyitas();

}  // namespace lbx
