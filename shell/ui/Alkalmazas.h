// The application object: every error that no handler of the program caught
// is shown by the application-wide handler and the program goes on; every
// hint is drawn in "Sans Serif" 10 points bold and stays for 15 seconds.
#pragma once

#include <QApplication>

class TAlkalmazas : public QApplication {
  public:
    TAlkalmazas(int& argc, char** argv);
    bool notify(QObject* cel, QEvent* e) override;
};
