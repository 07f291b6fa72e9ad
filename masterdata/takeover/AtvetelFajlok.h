// Whole-file reads and one-step rewrites of the takeover's record files.
#pragma once

#include <string>
#include <vector>

#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"

namespace lbx {

// Every record of a file, the file created empty when missing.
template <class T>
std::vector<T> atvetelOlvasas(const std::string& utvonal) {
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    IOEredmeny r{};
    nyitasProtokoll(f, r);
    std::vector<T> v;
    {
        RecordView nezet = f.view();
        if (nezet.count() > 0) {
            const T* eleje = &nezet.template as<T>(0);
            v.assign(eleje, eleje + nezet.count());
        }
    }
    f.close();
    return v;
}

// The file replaced in one step by `recs`.
template <class T>
void atvetelIras(const std::string& utvonal, const std::vector<T>& recs) {
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    IOEredmeny r{};
    nyitasProtokoll(f, r);
    f.replaceAll(recs);
    f.close();
}

}  // namespace lbx
