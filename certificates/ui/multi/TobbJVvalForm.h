// TTobbJVvalForm ("Nyomtatás egy vagy több jogviszonyra"): the check list of
// the year's relationships (or employees) for the document the menu set in
// `mit`, the type-ahead search, the print date and place, and "Rendben",
// which prints the document of every checked line; the form stays open.
#pragma once

#include <QDialog>
#include <vector>

#include "certificates/multi/TobbJV.h"
#include "core/lists/ListaKereses.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TTobbJVvalForm : public QDialog {
    Q_OBJECT
  public:
    explicit TTobbJVvalForm(QWidget* parent = nullptr);

    int mit = 0;
    lbx::TipusKereses kereso;
    int jvpozi = -1;

    QLabel* Label1;
    QListWidget* JVlista;
    QLabel* JVlabel;
    QLabel* KeresoLabel;
    QLabel* TajekLabel;
    QPushButton* MindenGomb;
    QPushButton* SenkitGomb;
    QLineEdit* Ekelt;
    QLineEdit* EHelyseg;
    QCheckBox* CBosszevont;
    QCheckBox* CBmunkaltatoit;
    QCheckBox* CBoraban;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void JVListaBetoltes();
    void JVlistaClick();
    void JVlistaKeyPress(QKeyEvent* k);
    void MindenGombClick();
    void SenkitGombClick();
    void CBosszevontClick();
    void RendbenGombClick();
    void FormClose();
    // The lines as loaded, with the checks the list shows.
    std::vector<lbx::TobbJVsor> sorok() const;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

  private:
    void keresoCimkek();
    void poziCimke();
    std::vector<lbx::TobbJVsor> sorok_;
};
