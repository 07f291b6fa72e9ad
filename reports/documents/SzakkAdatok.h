// The loaders of the vocational training contribution dialog (TSzakkForm):
// they refresh the program-folder read copies of the year's files and make
// sure the month splits exist; they compute nothing and write nothing else.
// `csik` receives the dialog's bar position (0 at the start and at the end).
#pragma once

#include <functional>

namespace lbx {

// The copies of DOLGADAT.DTA, JOGVISZ.DTA and JOGVMUNK.DTA; for each month
// MSZH<mm>.DTA opened (created empty when missing) in the data folder, its
// copy refreshed and read through.
void AlapadatFeltoltes(const std::function<void(int)>& csik = {});
// The copies of BERJ<mm>.DTA, BERD<mm>.DTA and HMID<mm>.DTA of every month.
void HaviadatFeltoltes(const std::function<void(int)>& csik = {});

}  // namespace lbx
