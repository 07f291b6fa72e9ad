#include "platform/InstallSettings.h"

#include <cstdlib>
#include <fstream>

#include "platform/Secrets.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

InstallSettings& installSettings() {
    static InstallSettings s;
    return s;
}

void InstallSettings::reset() {
    values_.clear();
    file_.clear();
}

bool InstallSettings::load(const std::string& file) {
    values_.clear();
    file_ = file;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        values_[line.substr(0, eq)] = line.substr(eq + 1);
    }
    if (ensureSecrets()) return save();
    return true;
}

bool InstallSettings::ensureSecrets() {
    bool added = false;
    if (get(setting::JelszoKulcs).size() != 49) {
        values_[setting::JelszoKulcs] = randomPrintable(49);
        added = true;
    }
    if (get(setting::KodTitok).empty()) {
        values_[setting::KodTitok] = randomPrintable(32);
        added = true;
    }
    return added;
}

bool InstallSettings::save() const {
    if (file_.empty()) return false;
    std::string tmp = file_ + ".new";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) return false;
        for (const auto& [k, v] : values_) out << k << '=' << v << '\n';
        if (!out.flush()) return false;
    }
    return std::rename(tmp.c_str(), file_.c_str()) == 0;
}

std::string InstallSettings::get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

int InstallSettings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.empty()) return fallback;
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    return end && *end == '\0' ? static_cast<int>(v) : fallback;
}

void InstallSettings::set(const std::string& key, const std::string& value) {
    values_[key] = value;
}

namespace {
const AlaphelyzetResz alaphelyzet(Reteg::platform, "telepitesi beallitasok", [] {
    installSettings().reset();
});
}  // namespace

}  // namespace lbx
