// Test helper: answers every form request of the shell that no opener is
// registered for, records what was asked (form, fields, shown or only set)
// and gives back the answers the test queued per form.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx::test {

class UrlapFelvevo {
  public:
    UrlapFelvevo();
    ~UrlapFelvevo();

    // The next request of this form gets this answer (megnyilt is set).
    UrlapFelvevo& valasz(const std::string& urlap, bool ok,
                         std::map<std::string, std::string> mezok = {});
    // The next request of this form runs `tennivalo` (it may set globals) first.
    UrlapFelvevo& amikor(const std::string& urlap, std::function<UrlapValasz()> tennivalo);
    // The next request of a form with a contract gets this answer.
    template <UrlapSzerzodes C>
    UrlapFelvevo& valasz(bool ok, typename C::Ki ki = {}) {
        UrlapValasz v;
        v.megnyilt = true;
        v.ok = ok;
        v.ki = std::move(ki);
        valaszok_[C::urlap].push_back([v] { return v; });
        return *this;
    }
    // Forms that behave as not available (nobody registered them).
    UrlapFelvevo& hianyzik(const std::string& urlap);

    const std::vector<UrlapKeres>& keresek() const { return keresek_; }
    // The names of the shown forms in order ("Form" or "Form.Method").
    std::vector<std::string> mutatott() const;
    // The last request of a form; fails the test when there was none.
    const UrlapKeres& utolso(const std::string& urlap) const;
    // The fields of the last request of a form with a contract.
    template <UrlapSzerzodes C>
    typename C::Be utolsoBe() const {
        return szerzodesBe<C>(utolso(C::urlap));
    }

  private:
    std::vector<UrlapKeres> keresek_;
    std::map<std::string, std::deque<std::function<UrlapValasz()>>> valaszok_;
    std::vector<std::string> hianyzok_;
};

}  // namespace lbx::test
