// The obligation forms in the registry of form openers: the obligation list
// of an employee (the employee in DRrek) and the list of the year's applied
// splits (its fields: shell/registry/szerzodes/TKbontListaForm.h).
#pragma once

class QWidget;

namespace lbx {

namespace kotelezettsegUrlap {
inline constexpr const char* TTKform = "TTKform";  // no fields
}  // namespace kotelezettsegUrlap

void kotelezettsegUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
