// TTKbontListaForm: the applied splits of the open year ("Tartási
// kötelezettség bontások listázása"), filtered by year and month, and
// TTKBontLapForm, the read-only sheet of one ("Tárolt bontás adatlapja").
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TExtListBox;

class TTKBontLapForm : public QDialog {
    Q_OBJECT
  public:
    explicit TTKBontLapForm(QWidget* parent = nullptr);

    QLineEdit *EDssz, *EAzon, *EJVssz, *EHBssz, *EHatsz, *EEv, *EHonap, *ENemcs, *EMegj, *ESzaz,
        *ESzert, *EFixFt, *EKedvn, *EKirsz, *EKcim, *EBanksz, *EIBAN;
    QPushButton* BezarasGomb;

    void Betoltes();

  protected:
    void showEvent(QShowEvent* e) override;
};

class TTKbontListaForm : public QDialog {
    Q_OBJECT
  public:
    explicit TTKbontListaForm(QWidget* parent = nullptr);

    TTKBontLapForm* TKBontLapForm;
    QLabel* Fejsor;
    TExtListBox* Lista;
    QLabel* Label2;
    QLineEdit* EEv;
    QLineEdit* EHonap;
    QPushButton* BezarasGomb;

    void FormActivate();
    void ListaBetoltes();
    void ListaClick();
    void ListaDblClick();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

  private:
    void cimke();
    int ListaPoz = -1;
};
