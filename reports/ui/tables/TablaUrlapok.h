// The forms of the tables and the calculator: TIJTform, TCafAdoForm with its
// report CafAdotablaUj, TJovJarForm with its report JovedelemEsJarulekTabla,
// and TNetKalkForm.
#pragma once

class QWidget;
class TNyomtatasok;

namespace lbx {

void tablaUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host);

}  // namespace lbx
