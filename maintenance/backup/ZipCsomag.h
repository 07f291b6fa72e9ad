// The ZIP backup package of the open company year: packing and unpacking.
#pragma once

#include <string>

#include "maintenance/backup/CsomagLista.h"

namespace lbx {

// Writes the package `archiveName` from the package list. The package is
// written beside the old one and replaces it only when it is complete, so a
// failure leaves an older package as it was. Every progress line goes to
// `flista`. True (ok1) when every add from row 3 on succeeded and the package
// was written.
bool BecsomagoljaZIP(const std::string& archiveName, FlistaSorok& flista);

// The package `csomag` copied as `cel` for the support service, every entry
// as it is except the secrets: the mail settings' password (EMC2.DTA) and the
// operators' password hashes (ULST.DTA) are blanked, whatever form they are
// stored in. The office's own package keeps them. Written beside `cel` and
// renamed into place; true when the whole copy was written.
bool TitkokNelkuliMasolat(const std::string& csomag, const std::string& cel);

// True when an entry name may be extracted: a bare file name (no folder
// part, no drive, not "." or "..").
bool csomagBejegyzesNevRendben(const std::string& nev);

// Extracts every entry of the ZIP package `mibol` into the folder `hova`
// (overwriting). A package holding an entry name that is not a bare file
// name is refused before anything is extracted; every entry is read to its
// end and checked. keszvan is set when the routine ends. True when every
// entry was extracted.
bool SzetPakolZIP(const std::string& mibol, const std::string& hova, bool& keszvan,
                  FlistaSorok& flista);

}  // namespace lbx
