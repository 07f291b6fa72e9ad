// Typing kept across a message box: what the operator types while a box
// that a field's handler opened is on screen goes on into the form once the
// box is closed, instead of being lost in the box (or answering it).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace lbx {

// While it lives, printable keys sent to a message box outside the window
// of `urlap` are held back (Enter, Esc, Tab and the arrows still work the
// box); at its end they are typed into the control that then has the focus
// in that window, after what is already queued for it. `belepett` is the
// edit the keyboard was moving into: typed into it, the keys replace its
// text as they would have right after a Tab.
class GepelesMegorzo : public QObject {
  public:
    explicit GepelesMegorzo(QWidget* urlap, QWidget* belepett = nullptr);
    ~GepelesMegorzo() override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    struct Billentyu {
        int key;
        Qt::KeyboardModifiers mod;
        QString szoveg;
    };
    QPointer<QWidget> ablak_;
    QPointer<QWidget> belepett_;
    std::vector<Billentyu> tartott_;
};

// kilepeskor (Vezerlok.h) whose messages keep the typing that follows.
void kilepeskorGepelesMegorzes(QWidget* w, std::function<void()> f);

}  // namespace lbx
