// The rights check as the forms of the shell reach it: a replaceable check
// (operator, company code, right number) -> allowed. The operators-and-rights
// module installs the real check; until then every right is allowed.
#pragma once

namespace lbx {

using JogEllenorzo = bool (*)(int kezelo, int cegkod, int jog);

void setJogEllenorzo(JogEllenorzo ellenorzo);  // nullptr = everything allowed
// The logged-in operator's right in the open company.
bool KezeloJoga(int jog);

// Right numbers the shell's forms check.
inline constexpr int JOG_HASZNALATI_NAPLO = 2;

}  // namespace lbx
