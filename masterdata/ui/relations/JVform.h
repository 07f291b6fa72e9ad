// TJVform ("Jogviszonyok kezelése"): the legal relationships of the employee
// in DRrek. The sheet, the work data and the other employers open through the
// registry of form openers; the rules live in masterdata/relations/JVlista.h.
#pragma once

#include <QDialog>
#include <vector>

#include "masterdata/relations/JVlista.h"

class QLabel;
class QListWidget;
class QPushButton;

class TJVform : public QDialog {
    Q_OBJECT
  public:
    explicit TJVform(QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* Lista;
    QPushButton* HozzaadGomb;
    QPushButton* ModositGomb;
    QPushButton* TorlesGomb;
    QPushButton* JVmasolasGomb;
    QPushButton* KiegAdatGomb;
    QPushButton* TobbesListaGomb;
    QPushButton* FoglGomb;
    QPushButton* SegitsegGomb;
    QPushButton* BezarasGomb;

    void ListaBetoltes();

  public slots:
    void ListaClick();
    void HozzaadGombClick();
    void ModositGombClick();
    void TorlesGombClick();
    void JVmasolasGombClick();
    void KiegAdatGombClick();
    void TobbesListaGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    // The line selected and the record it shows; null without one.
    const lbx::JVsor* kijeloltSor() const;
    // The selected line's relationship into JVrek, found again by its
    // numbers (jvMegnyitas), and its record number now; -1 (after `uzenet`)
    // without a line, -1 with the list reloaded when it is gone.
    long long kijelolt(const char* uzenet);
    // Shows the sheet with the position; true when it saved.
    bool lap(long long pozicio);

    std::vector<lbx::JVsor> sorok_;  // the lines shown and their records
};

// TTFform: the other employers of one relationship (dolgozo / jogviszony), or
// the database with 0 and 0.
class TTFform : public QDialog {
    Q_OBJECT
  public:
    explicit TTFform(QWidget* parent = nullptr);

    int dolgozo = 0;
    int jogviszony = 0;
    QLabel* Label1;
    QLabel* PoziLabel;
    QListWidget* Lista;
    QPushButton* HozzaadGomb;
    QPushButton* ModositGomb;
    QPushButton* TorlesGomb;
    QPushButton* BezarasGomb;

    void ListaFeltoltes();

  public slots:
    void HozzaadGombClick();
    void ModositGombClick();
    void TorlesGombClick();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    long long kijelolt() const;
    int pozi = 0;
};

// TJVfoglForm: the stored time data of the relationship in JVrek, one line
// per run of equal day codes.
class TJVfoglForm : public QDialog {
    Q_OBJECT
  public:
    explicit TJVfoglForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* Lista;
    QPushButton* BezarasGomb;

    void ListaBetoltes();

  protected:
    void showEvent(QShowEvent* e) override;
};
