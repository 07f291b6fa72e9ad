// The statutory tables of the Excel export form, each registered as a step
// "TXLSexportForm.<writer>" reading the fields EUtvonal, Efilenev,
// CBexcelLatszik ("1" ticked) and CBidoszak.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace lbx {

struct UrlapKeres;
struct XLSexportErtekek;

// The form's fields of a request.
XLSexportErtekek xlsErtekek(const UrlapKeres& k);
// Registers `iro` as the step "TXLSexportForm.<nev>" over the form's fields.
void xlsLepes(const std::string& nev, bool (*iro)(const XLSexportErtekek&));

void xlsTablakRegisztralasa(QWidget* szulo);

}  // namespace lbx
