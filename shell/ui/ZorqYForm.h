// The company register form `TZorqY` ("Könyvelt cég adatai") and the form of
// archived companies `TArchivZorqYform`. The rules live in shell/ceg; the
// forms show the list, carry the edit controls and route the keys.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "shell/ceg/CegLista.h"
#include "shell/ceg/CegMuveletek.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TArchivZorqYform : public QDialog {
    Q_OBJECT
  public:
    explicit TArchivZorqYform(QWidget* parent = nullptr);

    QListWidget* Lista;
    QPushButton* VisszaallitasGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    void VisszaallitasGombClick();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    std::vector<lbx::ArchivSor> sorok;  // the lines shown and their records
};

class TZorqY : public QDialog {
    Q_OBJECT
  public:
    explicit TZorqY(QWidget* parent = nullptr);

    bool ok = false;
    int listapoz = -1;

    QLineEdit* ECegnev;
    QLineEdit* EIrsz;
    QLineEdit* EVaros;
    QLineEdit* Ecim;
    QLineEdit* EADOSZ;
    QComboBox* CBstatus;
    QLineEdit* Ealkonyvtar;
    QListWidget* Lista;
    QLabel* Label1;
    QLabel* Cegszam;
    QLabel* KeresoLabel;
    QLabel* TajekLabel;
    QPushButton* HozzaadasGomb;
    QPushButton* TorlesGomb;
    QPushButton* ModositGomb;
    QPushButton* BelepoGomb;
    QPushButton* FelGomb;
    QPushButton* Legomb;
    QPushButton* RendezesGomb;
    QPushButton* ArchivalasGomb;
    QPushButton* ArchivListaGomb;
    QPushButton* SegitsegGomb;
    TArchivZorqYform* ArchivForm;

    void FormActivate();
    void ListaClick();
    void BelepoGombClick();
    void HozzaadasGombClick();
    void ModositGombClick();
    void TorlesGombClick();
    void FelGombClick();
    void LegombClick();
    void RendezesGombClick();
    void ArchivalasGombClick();
    void ArchivListaGombClick();
    void SegitsegGombClick();
    void CBstatusChange();
    void ListaKeyPress(const QString& c);

    const std::string& kereso() const { return kereso_.kereso; }

  public slots:
    void reject() override;  // FormCloseQuery

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;  // FormClose
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void CegListaBeolvasas(int kijelolt);
    void kijeloles(int sor);
    void kontrollok(const lbx::CegAdatok& a);
    lbx::CegAdatok adatok() const;
    void javaslat();
    void keresoFeliratok();
    int kijelolt() const;
    std::vector<std::string> listaSorok() const;

    lbx::CegKereso kereso_;
    QString adoszBelepeskor_;
    std::vector<lbx::ZorqYtype> rekordok_;  // the company each line shows
    // The company the controls were filled from, as read (none: emptied);
    // "Módosítás" stores over it.
    std::optional<lbx::ZorqYtype> megnyitott_;
};
