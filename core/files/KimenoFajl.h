// The files a run hands to another program in an output folder: bank batches
// and their c/t markers, the Raiffeisen copies, the tax authority's import
// files, the posting file. Each is written beside its name and renamed into
// place by the record layer's rewrite (RecordFile::replaceAll), so it holds
// its old content or the whole new one, and a missing one stays missing
// until its whole content is in place. Every such write goes through here,
// so how these files are made durable is decided in one place.
#pragma once

#include <string>
#include <string_view>

namespace lbx {

class RecordFile;

// `bajtok` as the whole file (a file of one-byte records, open or not, its
// lock held or not; open afterwards).
void kimenoFajlIras(RecordFile& f, std::string_view bajtok);
// The same for the file at `utvonal` (found without regard to letter case),
// closed afterwards.
void kimenoFajlIras(const std::string& utvonal, std::string_view bajtok);
// A file that must not exist yet, created exclusively with its whole content;
// false (nothing written) when the name exists. Open afterwards.
bool kimenoFajlLetrehozas(RecordFile& f, std::string_view bajtok);

}  // namespace lbx
