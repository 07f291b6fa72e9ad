// The drivers of the return 2558: one import file per ticked relationship of
// the export form's list, monthly (Export2558, relationships that are not
// flat-rate) or quarterly (ExportNegyedeves2558, flat-rate ones). The export
// form calls them with its folder ending in a separator.
#pragma once

#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/r2558/Egy2558.h"

namespace lbx {

// The month v.CBhonap (1-12).
void Export2558(ABEVeVezerlok& v);
// The quarter v.CBhonap (14-17); "Egész év" (13) is refused with a line, its
// ticked items unticked as a run takes them.
void ExportNegyedeves2558(ABEVeVezerlok& v, const AEVtablaTolto& tolto = AEVtablaEvre);

}  // namespace lbx
