// The FTP transfers of the update form on libcurl: connecting with the
// installation's account, sending a file into a remote folder and fetching
// one. No command of the program starts them.
//
// The control and the data connections run only over explicit TLS (AUTH TLS,
// required for both): a server that does not offer it is left before the
// user name or the password is sent. The server's certificate and host name
// are checked against the system's certificates and, when the installation
// names one, an extra file of trusted certificates. The password goes to
// libcurl as an option only: it is in no address, message, state text or log.
#pragma once

#include <functional>
#include <string>

namespace lbx {

namespace setting {
// The FTP account of the update form (the certificates trusted beside the
// system's: TovabbiCAfajl).
inline constexpr const char* FTPfelhasznalo = "FTPfelhasznalo";
inline constexpr const char* FTPjelszo = "FTPjelszo";
}  // namespace setting

inline constexpr long FTP_PORT = 21;
inline constexpr long FTP_KAPCSOLODAS_MP = 10;
inline constexpr int FTP_DARAB = 4096;  // bytes read from the file at a time

struct FTPfiok {
    std::string felhasznalo, jelszo, tanusitvanyok;
};
// The account of the installation settings.
FTPfiok FTPfiokBeallitasbol();

class FTPugyfel {
  public:
    FTPugyfel();
    ~FTPugyfel();
    FTPugyfel(const FTPugyfel&) = delete;
    FTPugyfel& operator=(const FTPugyfel&) = delete;

    // What the form shows: the file in transfer, the state text, the bar.
    std::string EFajlnev, Eszoveg;
    int Csik = 0;
    bool CsikLatszik = false;
    long long masolt = 0;
    // Called after each change of the three above (the form repaints).
    std::function<void()> frissites;

    // Connects and logs in (over TLS only); false, after "Csatlakozási
    // hiba", when that failed. `tanusitvanyok`: extra trusted certificates.
    bool UzenetIndul(const std::string& host, const std::string& felhasznalo,
                     const std::string& jelszo, long port = FTP_PORT,
                     const std::string& tanusitvanyok = {});
    // Sends the local file as `tavoliNev` into `mappa` (created or
    // overwritten). ok stays False on any failure ("Csatlakozási hiba").
    void Feltoltes(const std::string& mappa, const std::string& tavoliNev,
                   const std::string& helyiNev, const std::string& mutatottNev, bool& ok);
    // Fetches `tavoliNev` into the local file: ok False when its size cannot
    // be asked or is 0 or less, or the transfer fails; the local file is
    // replaced only by a complete download.
    void Letoltes(const std::string& tavoliNev, const std::string& helyiNev,
                  const std::string& mutatottNev, bool& ok);

  private:
    void* curl_ = nullptr;
    std::string host_, felhasznalo_, jelszo_, tanusitvanyok_;
    long port_ = FTP_PORT;
    bool kapcsolva_ = false;

    bool beallitas(const std::string& ut);
    void allapot(long long kesz, long long meret, bool vege);
    void mutat();
};

}  // namespace lbx
