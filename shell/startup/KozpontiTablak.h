// The central tables shipped with the program (central pay-item list, default
// wage tables, posting settings and the tables the user supplies), put into
// the program folder at start-up.
#pragma once

#include <string>
#include <vector>

// The names: kozpontiTablaNevek (core/files/Katalogus.h).

namespace lbx {

// The shipped tables of a year, as the build and the installation put them:
// share/lonbrix/<ev> beside the folder of the program file.
std::string szallitottTablakKonyvtara(const std::string& programFajl, const std::string& ev);

// Copies each shipped table of `forras` into the program folder when it is
// missing there, or when it holds no byte while the shipped one does, or when
// it is older than the shipped one; a table at least as new as the shipped
// one is never replaced, and an empty shipped table never replaces anything.
// The copy keeps the shipped file's time, so a later edit of it counts as
// newer. Written through the record layer (a whole-file replace). Returns the
// names copied; a missing source folder copies nothing.
std::vector<std::string> KozpontiTablakTelepitese(const std::string& forras,
                                                  const std::string& programKonyvtar,
                                                  const std::string& ev);

}  // namespace lbx
