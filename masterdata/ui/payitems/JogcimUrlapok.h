// Registers the pay-item forms: "TJRform" (fields "melyiket" and "ok"; in
// chooser mode the answer's ok tells whether an item was chosen into
// JRrek), its two commands "TJRform.CegesNyitas" and
// "TJRform.ElozoeviIdegennyelvuBeallMasolas", and "TBertablaForm".
#pragma once

class QWidget;

namespace lbx {
void jogcimUrlapokRegisztralasa(QWidget* szulo);
}
