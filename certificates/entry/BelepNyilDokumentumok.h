// The documents of the entry papers. Each prints its copies (none below 1),
// every copy on a page of its own, for the relationship in JVrek, DRrek and
// JVMrek.
#pragma once

#include <string>

#include "certificates/entry/BelepNyilNyomtatas.h"

namespace lbx::belepnyil {

// The employer and declaration boxes: `szelesseg` characters between the
// borders.
std::string DobozTeteje(int szelesseg);
std::string DobozAlja(int szelesseg);
// │, the text cut or padded to the width (its leading blanks kept), │.
std::string DobozSor(const std::string& szoveg, int szelesseg);

void KoltsegNyil(int peldany, const DokKornyezet& k);
void SzemelyiKedvNyil(int peldany, const DokKornyezet& k);
void SZJA25nyilatkozat(int peldany, const DokKornyezet& k);
void AdojovairasNyil(int peldany, const DokKornyezet& k);

}  // namespace lbx::belepnyil
