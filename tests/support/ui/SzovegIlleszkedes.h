// Whether the texts of a window show whole at the size it has: each label's,
// button's, check box's, radio button's and group box's text, each entry of
// its lists, of its open drop-down lists and of its closed drop-downs (each
// item as it shows when chosen), each column header and column of its
// tables, and the full mask of each masked field, measured by the widget's
// own font, against the widget's width (a list's against its viewport, a
// column's against its section).
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace lbx::test {

// One line per text that does not fit, naming the widget's kind, its text
// (cut to 40 characters) and the widths ("label \"Név\" cut (80 of 95)").
// Drop-downs are opened (and closed again) to measure their lists.
std::vector<std::string> levagottSzovegek(QWidget* ablak);

}  // namespace lbx::test
