// TNapiOraForm ("Napi óraszámok megadása"): the hours of each day of the month
// being edited in the monthly working time. The grid rules live in
// payroll/worktime/NapiOrak.h; the form moves the texts of the grid.
#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class TNapiOraForm : public QDialog {
    Q_OBJECT
  public:
    explicit TNapiOraForm(QWidget* parent = nullptr);

    int honap = 1;              // set by the caller
    bool mentheto = false;      // MentesGomb enabled (the record can be stored)
    bool valtoztatott = false;  // the record in memory was changed

    QTableWidget* Lista;
    QPushButton* MentesGomb;
    QPushButton* OratorlesGomb;
    QPushButton* BezarasGomb;

    void ListaBetoltes();

  public slots:
    void MentesGombClick();
    void OratorlesGombClick();
    void BezarasGombClick();
    void ListaSetEditText(QTableWidgetItem* item);

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void oszlopSzelessegek();
    bool teljesitmeny_ = false;
    bool tolt_ = false;
};
