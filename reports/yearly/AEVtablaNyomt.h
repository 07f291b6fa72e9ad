// The yearly tax and contribution table of a lump-sum-taxed sole trader: the
// relationship in JVrek (its employee in DRrek), from AEVevesTabla filled
// through December; one landscape page at elite pitch with the bases by
// month, quarter and year, then the bases, taxes, allowances and quarterly
// payables by month.
#pragma once

namespace lbx {

// Prints only when the fill of the table reports it done.
void AEVtablaNyomt();

}  // namespace lbx
