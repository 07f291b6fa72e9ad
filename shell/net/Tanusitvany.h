// The certificates a TLS connection of the program trusts: the system's, and
// besides them those of an extra file (the installation's TovabbiCAfajl).
#pragma once

#include <memory>
#include <string>

struct x509_store_st;

namespace lbx {

// Sets the trusted certificates of the libcurl handle `curl` (a CURL*): the
// system's bundle and the PEM certificates of `caFajl`. An empty `caFajl`
// leaves the system's alone. False, with `hiba`, when the file cannot be read.
bool TovabbiTanusitvanyok(void* curl, const std::string& caFajl, std::string& hiba);

// The same certificates read and parsed once, for the connections of a run:
// the system's bundle and folder and the PEM certificates (and revocation
// lists) of the extra file. A handle set from it trusts exactly what
// TovabbiTanusitvanyok would have it trust, with the library's own checks
// (the peer and its host name stay the handle's settings).
class TanusitvanyTar {
  public:
    // Null with `hiba` when `caFajl` cannot be read; an empty `caFajl` gives
    // a set that leaves the system's alone. `curl` names the system's bundle.
    static std::shared_ptr<const TanusitvanyTar> Betoltes(void* curl, const std::string& caFajl,
                                                          std::string& hiba);
    ~TanusitvanyTar();
    TanusitvanyTar(const TanusitvanyTar&) = delete;
    TanusitvanyTar& operator=(const TanusitvanyTar&) = delete;

    const std::string& caFajl() const { return caFajl_; }
    // Sets the trusted certificates of the handle; the set must live as long
    // as the handle may connect with these settings.
    void Beallitas(void* curl) const;

  private:
    TanusitvanyTar() = default;
    std::string caFajl_;
    std::string osszes_;            // the bytes handed over when they do not parse
    x509_store_st* tar_ = nullptr;  // the parsed certificates, shared by reference
};

// The installation's extra certificate file (empty: none).
std::string TovabbiCAfajl();

}  // namespace lbx
