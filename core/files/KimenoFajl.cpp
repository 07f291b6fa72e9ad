// The writes of handed-over files (see KimenoFajl.h).
#include "core/files/KimenoFajl.h"

#include "core/files/RecordFile.h"
#include "platform/Paths.h"

namespace lbx {

void kimenoFajlIras(RecordFile& f, std::string_view bajtok) {
    f.replaceAll(bajtok.data(), bajtok.size());
}

void kimenoFajlIras(const std::string& utvonal, std::string_view bajtok) {
    RecordFile f(1);
    f.assign(findPath(utvonal));
    kimenoFajlIras(f, bajtok);
    f.close();
}

bool kimenoFajlLetrehozas(RecordFile& f, std::string_view bajtok) {
    return f.createWith([&](RecordFile& uj) { uj.appendAll(bajtok.data(), bajtok.size()); });
}

}  // namespace lbx
