// The read copies the transfers work on: a data file of the open company
// year refreshed under the program folder (no messages: a missing file is
// made empty by the open-or-create protocol) and read whole from there; and
// a file mapped where it is.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "platform/Paths.h"

namespace lbx {

template <class T>
std::vector<T> utalasMasolatRekordok(const std::string& nev) {
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), nev}), false);
    return protokollRekordok<T>(pathJoin({masolatEvKonyvtar(EvSzam), nev}), IOHiba);
}

// Every record of a file as a mapping (no copy), opened by the protocol.
template <class T>
class RekordNezet {
  public:
    explicit RekordNezet(const std::string& utvonal) {
        RecordFile f(sizeof(T));
        f.assign(utvonal);
        nyitasProtokoll(f, IOHiba);
        v_ = f.view();
        f.close();
    }
    std::size_t size() const { return v_.count(); }
    const T& operator[](std::size_t i) const { return v_.as<T>(i); }
    const T* begin() const { return size() ? &v_.as<T>(0) : nullptr; }
    const T* end() const { return begin() + size(); }

  private:
    RecordView v_;
};

}  // namespace lbx
