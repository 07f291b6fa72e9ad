// Registers the labour report dialogs (THStatForm, THonapBeForm,
// TEvesStatForm, TFTform), TSZABmodForm and the reports of reports/labour/
// that run in the report host. Each dialog's opener leaves its values in
// `ki` (HStatErtekek, ...) and as string fields of the control names; the
// reports read the dialog's last values through munkaugyiDialogusok().
#pragma once

class QWidget;
class TNyomtatasok;
class THStatForm;
class THonapBeForm;
class TEvesStatForm;
class TFTform;

namespace lbx {

// The dialogs made by munkaugyiUrlapokRegisztralasa (nullptr before it).
struct MunkaugyiDialogusokMutatok {
    THStatForm* hstat = nullptr;
    THonapBeForm* honapBe = nullptr;
    TEvesStatForm* evesStat = nullptr;
    TFTform* ft = nullptr;
};
const MunkaugyiDialogusokMutatok& munkaugyiDialogusok();

void munkaugyiUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host);

}  // namespace lbx
