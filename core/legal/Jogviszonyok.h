// Tests on the current legal relationship: its kind (JVrek.jelleg), the
// pension kind held in its employment code, and whether a stored record
// belongs to it or to the relationships gathered for one employee.
#pragma once

#include <string_view>

#include "core/records/Berrekordok.h"
#include "core/records/Mezok.h"

namespace lbx {

struct CONFIGtype;
struct JVMtype;
struct JVtype;

bool EgyeniVallalkozo();  // sole traders
bool EgyeniVallalkozoVagyHeti36();
bool TarsasVallalkozo();  // company members
// The same tests on a kind of relationship (JVtype.jelleg).
bool EgyeniVallalkozo(Integer jelleg);
bool TarsasVallalkozo(Integer jelleg);
bool FofoglalkozasuTarsas(Integer jelleg);
// A relationship taxed at a flat rate (atalanyadozo 1) that is active in
// the open year: entered by its December 31st, not left before its January 1st.
bool atalanyadozoAzEvben(const JVtype& jv);
// The same for a sole trader's relationship.
bool atalanyadozoEV(const JVtype& jv);
bool FofoglalkozasuTarsas();
bool Tanuloszerzodes();
// Public work (kind 54), and every relationship whose pay mode in JVMrek is
// not monthly or whose base settings split the monthly wage too.
bool BontottBerezes();
// The same test on a work-data record, the basic settings and a kind.
bool BontottBerezes(const JVMtype& jvm, const CONFIGtype& config, Integer jelleg);
// The same test as the payslip asks it; the month does not change the result.
bool Kozfoglalkoztatott(int honap);

// The pension kind is the number in the first two characters of the
// employment code (fkod); both are false when the relationship pays the
// contributions as a pensioner too (nemkedvnyugd).
bool KorhatarElottiEllatas(Boolean nemkedvnyugd, std::string_view fkod);
bool SajatJoguNyugdijas(Boolean nemkedvnyugd, std::string_view fkod);

// Whether a record with (ssz, jvssz) belongs to JVrek: the same employee and,
// for a relationship number other than 0, the same relationship. With
// JVrek.jvssz 0 every relationship gathered in EGYBEJVfile counts; that file
// must be open and is left after the match or at its end.
bool JVhezTartozikBJ();  // BJrek
bool JVhezTartozikBJrekord(const BJtype& bj);
bool JVhezTartozikBERD();  // JRrek; never a code starting with "85"
bool JVhezTartozikJRrekord(const JRtype& jr);
bool JVhezTartozikADATBE();  // ADATBErek
bool JVhezTartozikHMI();     // HMIrek

}  // namespace lbx
