// A program file as a system package installs it: the user can write
// neither the file nor its folder. Run as root, the tests take the part of
// another user for the calls they make under masikFelhasznalokent: the
// thread's file accesses are then checked as those of "nobody", without
// root's override of the file modes.
#pragma once

#include <functional>
#include <string>

#include "tests/support/TestKornyezet.h"

namespace lbx::test {

class RendszerProgram {
  public:
    // Makes <d>/<mappa>/Lonbrix2025; every folder from d on can be entered
    // by anybody.
    RendszerProgram(const TempDir& d, const std::string& mappa);
    // The folder writable again, so the temporary folder can go.
    ~RendszerProgram();
    RendszerProgram(const RendszerProgram&) = delete;
    RendszerProgram& operator=(const RendszerProgram&) = delete;

    const std::string& fajl() const { return fajl_; }
    // Runs f as a user who is not the program file's owner.
    void masikFelhasznalokent(const std::function<void()>& f) const;

  private:
    std::string mappa_;
    std::string fajl_;
};

}  // namespace lbx::test
