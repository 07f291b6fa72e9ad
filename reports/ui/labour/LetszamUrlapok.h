// Registers TLedolgOraForm and TNevesStatForm and the reports of the report
// host they and the labour dialogs lead to: Oratabla, NevesZaroLetszam,
// NegyedevesStat, EvesStat and DolgSzabLista. Called after
// munkaugyiUrlapokRegisztralasa, whose dialogs hold the values the last
// three read.
#pragma once

class QWidget;
class TNyomtatasok;

namespace lbx {

void letszamUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host);

}  // namespace lbx
