// What a run shows while it holds the main thread (a list whose lines get
// their state one by one, a name, a progress bar). A name or a bar takes its
// change at once, a list as FutasLista says; the screen takes them through
// the event loop, which a run lets paint at most every FUTAS_FRISSITES_MS, so
// showing costs the same at the 10 000th line as at the first. While it
// paints, nothing typed or clicked is taken: input waits for the run's end,
// and the buttons of the run's window are off for its length
// (FutasGombTartas), so a second press of its start button is no second run.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <utility>
#include <vector>

class QListWidget;
class QPushButton;
class QWidget;

namespace lbx {

// The shortest time between two paints of a run's changes.
inline constexpr int FUTAS_FRISSITES_MS = 50;

// The changes made so far reach the screen: the event loop paints them now
// when the last paint of a run was FUTAS_FRISSITES_MS or more ago, else with
// a later change or when the run is over.
void futasKijelzes();

// For its lifetime (the length of a run) the buttons of `ablak` that were on
// are off, the start button pressed included. At its end what the window
// system held back while the run painted (a second click, a key) reaches
// the window while they are still off and starts nothing; then they are on
// again and the focus is back where it stood. A button that was off before
// the run stays off.
class FutasGombTartas {
  public:
    explicit FutasGombTartas(QWidget* ablak);
    ~FutasGombTartas();
    FutasGombTartas(const FutasGombTartas&) = delete;
    FutasGombTartas& operator=(const FutasGombTartas&) = delete;

  private:
    std::vector<QPointer<QPushButton>> gombok_;
    QPointer<QWidget> fokusz_;
};

// The list of one run, every line of it one line: for the run's time its
// lines are laid out with one size (the last line's); afterwards the list
// is laid out line by line again, as it was. A line's new state waits with
// the run's list and goes onto the list when the screen takes it (each
// change onto a list lays the whole list out again), or as soon as an event
// loop runs (a question in the middle of the run), and at the latest when the
// run lets the list go. The buttons of the list's window are held for as
// long as the run holds its list (FutasGombTartas).
class FutasLista {
  public:
    explicit FutasLista(QListWidget* lista);
    ~FutasLista();
    FutasLista(const FutasLista&) = delete;
    FutasLista& operator=(const FutasLista&) = delete;

    // Line `sor` (when there is one) gets `szoveg` and becomes the current
    // line; shown as futasKijelzes shows it.
    void sor(int sor, const QString& szoveg);

  private:
    void atvitel();  // the waiting states onto the list

    QPointer<QListWidget> lista_;
    bool egyforma_;  // the list's own setting before the run
    std::vector<std::pair<int, QString>> varo_;
    QTimer idozito_;  // the waiting states onto the list when an event loop runs
    FutasGombTartas gombok_;
};

}  // namespace lbx
