// One call per family of payroll forms.
#include "payroll/ui/Urlapok.h"

#include "payroll/ui/absence/AbsenceUrlapok.h"
#include "payroll/ui/browse/TaroltUrlapok.h"
#include "payroll/ui/engine/EngineUrlapok.h"
#include "payroll/ui/printing/NyomtatasUrlapok.h"
#include "payroll/ui/simplified/EgyszUrlapok.h"
#include "payroll/ui/soletrader/AtalanyUrlapok.h"
#include "payroll/ui/storing/RogzitesUrlapok.h"
#include "payroll/ui/weekly/HetiUrlapok.h"
#include "payroll/ui/worklist/MunkalistaUrlapok.h"
#include "payroll/ui/worktime/MunkaidoUrlapok.h"

namespace lbx {

void payrollUrlapokRegisztralasa(QWidget* szulo) {
    munkaidoUrlapokRegisztralasa(szulo);
    payrollEngineUrlapokRegisztralasa(szulo);
    rogzitesUrlapokRegisztralasa(szulo);
    munkalistaUrlapokRegisztralasa(szulo);
    tavolletiUrlapokRegisztralasa(szulo);
    taroltUrlapokRegisztralasa(szulo);
    hetiBerUrlapokRegisztralasa(szulo);
    atalanyUrlapokRegisztralasa(szulo);
    egyszUrlapokRegisztralasa(szulo);
    berlistaNyomtatasUrlapokRegisztralasa(szulo);
}

}  // namespace lbx
