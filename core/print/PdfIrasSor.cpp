#include "core/print/PdfIrasSor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "core/files/IOEredmeny.h"
#include "core/files/KimenoFajl.h"
#include "core/files/Oldalfajlok.h"
#include "core/files/RecordIo.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"
#include "platform/TovabbitoUi.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

std::function<PdfMunka()> munkaKeszito;
// The PDFs handed over by this process so far: a side file of its own for
// each, even for two PDFs of one name drawn at the same time.
std::atomic<unsigned long> atadasok{0};

const AlaphelyzetResz pdfMunkaAlaphelyzet(Reteg::core, "pdf iro szalak", [] {
    munkaKeszito = {};
    atadasok = 0;
});

bool nemUresFajl(const std::string& ut) {
    struct stat st {};
    return ::stat(ut.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

// One try of the job: its side file created anew and exclusively, then the
// PDF written into it.
bool kiserlet(const PdfMunka& munka, const std::string& resz, const std::string& cel) {
    try {
        ::close(oldalfajlNyitas(resz, cel));
    } catch (const IOError&) {
        return false;  // told as a PDF not made
    }
    return munka(resz);
}

}  // namespace

void setPdfMunkaKeszito(std::function<PdfMunka()> keszito) { munkaKeszito = std::move(keszito); }

std::function<PdfMunka()> pdfMunkaKeszito() { return munkaKeszito; }

PdfMunka PdfMunkaKeszites() { return munkaKeszito ? munkaKeszito() : PdfMunka{}; }

int pdfIroSzalak() {
    const unsigned n = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(n, 1u, 8u));
}

struct PdfIrasSor::Belso {
    struct Feladat {
        std::string cel, resz, jelentett;
        PdfMunka munka;
        int kiserletek = 3;
        std::function<void(bool)> kesz;
        bool megvan = false;  // the writer is done with it
        bool irva = false;
        std::exception_ptr hiba;
    };

    // The port of the run while the queue lives: a prompt waits for the PDFs
    // handed over before it, so that it comes where the one-after-the-other
    // run would bring it.
    class Kozvetito final : public TovabbitoUi {
      public:
        explicit Kozvetito(Belso& b) : b_(b) {}
        void message(const std::string& t) override {
            elotte();
            TovabbitoUi::message(t);
        }
        bool ask(const std::string& t) override {
            elotte();
            return TovabbitoUi::ask(t);
        }
        bool askYes(const std::string& t) override {
            elotte();
            return TovabbitoUi::askYes(t);
        }
        std::optional<std::string> input(const std::string& c, const std::string& p,
                                         const std::string& d) override {
            elotte();
            return TovabbitoUi::input(c, p, d);
        }
        std::optional<std::string> secret(const std::string& c, const std::string& p) override {
            elotte();
            return TovabbitoUi::secret(c, p);
        }
        std::optional<std::string> chooseFolder(const std::string& c,
                                                const std::string& s) override {
            elotte();
            return TovabbitoUi::chooseFolder(c, s);
        }
        std::optional<std::string> chooseFile(const std::string& c, const std::string& s,
                                              const std::string& f, bool save) override {
            elotte();
            return TovabbitoUi::chooseFile(c, s, f, save);
        }
        std::optional<PrinterChoice> choosePrinter(const std::string& c,
                                                   const std::string& p) override {
            elotte();
            return TovabbitoUi::choosePrinter(c, p);
        }
        void beep() override {
            elotte();
            TovabbitoUi::beep();
        }

      private:
        void elotte() {
            if (!b_.helyezes) b_.vegig();
        }
        Belso& b_;
    };

    explicit Belso(int n) : irok(n), kozvetito(*this) {}

    // The writers start with the first PDF handed over to them.
    void indulas() {
        if (szalak.empty())
            for (int i = 0; i < irok; ++i) szalak.emplace_back([this] { iro(); });
    }

    ~Belso() {
        {
            std::lock_guard<std::mutex> z(mutex);
            vege = true;
        }
        van.notify_all();
        for (std::thread& t : szalak) t.join();
        // Left early: what was made is placed, as the one-after-the-other run
        // would have left it, and made durable.
        for (const auto& f : sorban) elhelyez(*f);
        try {
            tartossa([](const std::string&) {});
        } catch (...) {
            // leaving anyway: nobody is told
        }
    }

    // The side file of a job its writer is done with placed under its name
    // when it was written whole (the one placement: renamed over the earlier
    // file of the name, which stays until then), else removed; true when
    // placed. The placed PDF is made durable at the run's end.
    bool elhelyez(const Feladat& f) {
        if (f.irva && !f.hiba && nemUresFajl(f.resz) &&
            io::placeSideFile(-1, f.resz, f.cel, true, false, false) == 0) {
            futasbanElhelyezve(f.cel);
            elhelyezve.push_back(f.cel);
            return true;
        }
        std::remove(f.resz.c_str());
        return false;
    }

    // The PDFs placed since the last time made durable in one pass (no sync
    // of each PDF as it is placed); `hiba` gets each that may not have
    // reached the disk. A name that holds no file any more (removed or
    // renamed by someone else meanwhile) is no failure of this run.
    void tartossa(const std::function<void(const std::string&)>& hiba) {
        if (elhelyezve.empty()) return;
        std::vector<std::string> fajlok;
        std::set<std::string> volt;
        for (std::string& n : elhelyezve)
            if (volt.insert(n).second) fajlok.push_back(std::move(n));
        elhelyezve.clear();
        std::set<std::string> rosszak, rosszMappak;
        futasTartossaTetele(fajlok, [&](std::size_t i, int err) {
            if (err != ENOENT) rosszak.insert(fajlok[i]);
        });
        futasMappaiSzinkron(fajlok,
                            [&](const std::string& m, IOEredmeny) { rosszMappak.insert(m); });
        for (const std::string& f : fajlok)
            if (rosszak.count(f) || rosszMappak.count(folderOf(f))) hiba(f);
    }

    void iro() {
        for (;;) {
            std::shared_ptr<Feladat> f;
            {
                std::unique_lock<std::mutex> z(mutex);
                van.wait(z, [&] { return vege || !varo.empty(); });
                if (varo.empty()) return;  // at the end, once every job is done
                f = std::move(varo.front());
                varo.pop_front();
            }
            bool irva = false;
            std::exception_ptr hiba;
            try {
                for (int i = 0; i < f->kiserletek && !irva; ++i)
                    irva = kiserlet(f->munka, f->resz, f->cel);
            } catch (...) {
                hiba = std::current_exception();
            }
            f->munka = {};  // the print file's bytes go now
            {
                std::lock_guard<std::mutex> z(mutex);
                f->irva = irva;
                f->hiba = hiba;
                f->megvan = true;
            }
            megirtak.notify_all();
        }
    }

    // The oldest PDF handed over placed under its name, and its callback run.
    void elsoHelyezese() {
        std::shared_ptr<Feladat> f = sorban.front();
        {
            std::unique_lock<std::mutex> z(mutex);
            megirtak.wait(z, [&] { return f->megvan; });
        }
        sorban.pop_front();
        if (f->hiba) {
            std::remove(f->resz.c_str());
            std::rethrow_exception(f->hiba);
        }
        const bool jo = elhelyez(*f);
        struct Jelzo {
            bool& b;
            ~Jelzo() { b = false; }
        } jelzo{helyezes};
        helyezes = true;
        if (!jo) kozvetito.TovabbitoUi::message("A PDF fájl nem készült el: " + f->jelentett);
        if (f->kesz) f->kesz(jo);
    }

    void vegig() {
        while (!sorban.empty()) elsoHelyezese();
    }

    void lezaras() {
        vegig();
        tartossa([this](const std::string& cel) {
            kozvetito.TovabbitoUi::message("A PDF fájl nem készült el: " + cel);
        });
    }

    std::mutex mutex;
    std::condition_variable van, megirtak;
    std::deque<std::shared_ptr<Feladat>> varo;    // not yet taken by a writer
    std::deque<std::shared_ptr<Feladat>> sorban;  // handed over, not yet placed
    int irok;
    std::vector<std::thread> szalak;
    std::vector<std::string> elhelyezve;  // placed, not yet made durable
    Kozvetito kozvetito;
    // Each folder swept at its first PDF, also where the PDFs are made one
    // after the other, each placed by itself.
    OldalfajlFutas oldalfajlFutas;
    bool vege = false;
    bool helyezes = false;  // placing: the port is not held back meanwhile
};

PdfIrasSor::PdfIrasSor(int szalak)
    : b_(std::make_unique<Belso>(szalak > 0 ? szalak : pdfIroSzalak())) {}

PdfIrasSor::~PdfIrasSor() = default;

void PdfIrasSor::atadas(const std::string& mappa, const std::string& nev,
                        std::function<void(bool)> kesz, int kiserletek,
                        const std::string& jelentett) {
    // What a killed run left in the folder goes with the first PDF into it.
    elhagyottOldalfajlokFutasban(mappa);
    PdfMunka munka = PdfMunkaKeszites();
    if (!munka) {
        b_->vegig();
        bool jo = false;
        if (jelentett.empty()) {
            jo = PdfKeszitesJelentve(mappa, nev, kiserletek);
        } else {
            for (int i = 0; i < kiserletek && !jo; ++i) jo = KikuldesPDFbe(mappa, nev);
            if (!jo) ui().message("A PDF fájl nem készült el: " + jelentett);
        }
        if (kesz) kesz(jo);
        return;
    }
    // As many print files waiting as the writers can take twice over.
    while (b_->sorban.size() >= 2 * static_cast<std::size_t>(b_->irok)) b_->elsoHelyezese();
    b_->indulas();
    auto f = std::make_shared<Belso::Feladat>();
    f->cel = pathJoin({mappa, nev});
    f->jelentett = jelentett.empty() ? f->cel : jelentett;
    // A side file of its own, named as the record layer names its side
    // files (this process and machine): another copy may draw a PDF of the
    // same name into the folder, and a later PDF of the same name may be
    // drawn at the same time.
    f->resz = letrehozasOldalfajl(f->cel + "." + std::to_string(++atadasok));
    f->munka = std::move(munka);
    f->kiserletek = kiserletek;
    f->kesz = std::move(kesz);
    b_->sorban.push_back(f);
    {
        std::lock_guard<std::mutex> z(b_->mutex);
        b_->varo.push_back(std::move(f));
    }
    b_->van.notify_one();
}

void PdfIrasSor::vegig() { b_->vegig(); }

void PdfIrasSor::lezaras() { b_->lezaras(); }

}  // namespace lbx
