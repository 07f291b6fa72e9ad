// The obligation forms in the registry of form openers: the obligation list
// of an employee (the employee in DRrek) and the list of the year's applied
// splits. The names and fields other subsystems hand over are kept here.
#pragma once

class QWidget;

namespace lbx {

namespace kotelezettsegUrlap {
inline constexpr const char* TTKform = "TTKform";                    // no fields
inline constexpr const char* TTKbontListaForm = "TTKbontListaForm";  // field below
inline constexpr const char* Caption = "Caption";                    // the window caption
}  // namespace kotelezettsegUrlap

void kotelezettsegUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
