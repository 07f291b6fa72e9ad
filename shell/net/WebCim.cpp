/*
 * Checks the start of an address before handing it to the desktop, so an empty setting or a file
 * path ends in a message.
 */
#include "shell/net/WebCim.h"

#include "platform/Desktop.h"
#include "platform/Ui.h"

namespace lbx {

bool WebCimMegnyitas(const std::string& cim) {
    if (cim.rfind("http://", 0) != 0 && cim.rfind("https://", 0) != 0) {
        ui().message("A kézikönyv internetes címe nincs beállítva.");
        return false;
    }
    bool ok = openWithDesktop(cim);
    if (!ok) ui().message("Nem sikerült megnyitni: " + cim);
    return ok;
}

}  // namespace lbx
