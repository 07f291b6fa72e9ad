/*
 * Stands in for the shell's forms by registering one fallback opener that logs each request and
 * replies from per-form queues. Tests queue replies beforehand, run the shell code, then inspect
 * the log through mutatott and utolso.
 */
#include "tests/shell/UrlapFelvevo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Ui.h"

namespace lbx::test {

UrlapFelvevo::UrlapFelvevo() {
    urlapNyitokTorlese();
    urlapPotNyito([this](const UrlapKeres& k) {
        keresek_.push_back(k);
        UrlapValasz v;
        // Requests that only set fields are logged but use up no queued answer.
        if (!k.mutat) return v;
        if (std::find(hianyzok_.begin(), hianyzok_.end(), k.urlap) != hianyzok_.end()) {
            ui().message(NEM_ELERHETO);
            return v;
        }
        auto& q = valaszok_[k.urlap];
        if (!q.empty()) {
            // Taken off the queue before it runs, so a request of the same form made inside it
            // gets the next answer.
            auto t = q.front();
            q.pop_front();
            v = t();
        }
        // Holds even with an empty queue: the form counts as opened, with the default reply.
        v.megnyilt = true;
        return v;
    });
}

// The registered opener captures this object and must not outlive it.
UrlapFelvevo::~UrlapFelvevo() { urlapNyitokTorlese(); }

UrlapFelvevo& UrlapFelvevo::valasz(const std::string& urlap, bool ok,
                                   std::map<std::string, std::string> mezok) {
    UrlapValasz v{true, ok, std::move(mezok)};
    valaszok_[urlap].push_back([v] { return v; });
    return *this;
}

UrlapFelvevo& UrlapFelvevo::amikor(const std::string& urlap,
                                   std::function<UrlapValasz()> tennivalo) {
    valaszok_[urlap].push_back(std::move(tennivalo));
    return *this;
}

UrlapFelvevo& UrlapFelvevo::hianyzik(const std::string& urlap) {
    hianyzok_.push_back(urlap);
    return *this;
}

std::vector<std::string> UrlapFelvevo::mutatott() const {
    std::vector<std::string> v;
    for (const auto& k : keresek_)
        if (k.mutat) v.push_back(k.urlap);
    return v;
}

const UrlapKeres& UrlapFelvevo::utolso(const std::string& urlap) const {
    for (auto it = keresek_.rbegin(); it != keresek_.rend(); ++it)
        if (it->urlap == urlap) return *it;
    // Records a failure without stopping, so a reference must still be returned; the static object
    // keeps it valid.
    ADD_FAILURE() << "no request of " << urlap;
    static UrlapKeres ures;
    return ures;
}

}  // namespace lbx::test
