// The ZIP backup package of the open company year: packing and unpacking.
#pragma once

#include <string>

#include "maintenance/backup/CsomagLista.h"
#include "maintenance/backup/Kibontas.h"

namespace lbx {

// Writes the package `archiveName` from the package list. The package is
// written beside the old one and replaces it only when it is complete, so a
// failure leaves an older package as it was. Every progress line goes to
// `flista`. True (ok1) when every add from row 3 on succeeded and the package
// was written.
bool BecsomagoljaZIP(const std::string& archiveName, FlistaSorok& flista);

// True when an entry name may be extracted: a bare file name (no folder
// part, no drive, not "." or "..").
bool csomagBejegyzesNevRendben(const std::string& nev);

// Extracts every entry of the ZIP package `mibol` into the folder `hova`
// (overwriting), one entry at a time, streamed. Refused before anything is
// extracted, with lines naming the package (korlat.nev) and the entries: an
// entry name that is not a bare file name, that the bound does not take or
// that comes twice; stated sizes that add up to more than the bound. An
// entry longer than its stated size stops the extraction; every entry is
// read to its end and checked. keszvan is set when the routine ends. True
// when every entry was extracted.
bool SzetPakolZIP(const std::string& mibol, const std::string& hova, bool& keszvan,
                  FlistaSorok& flista, const KibontasKorlat& korlat = {});

}  // namespace lbx
