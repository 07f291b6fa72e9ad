// TTKMlistaForm: the deduction history of the obligation in TKrek ("Letiltás
// történet"), the correction of its stored outstanding amount and the print
// of its detailed history.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class TExtListBox;

class TTKMlistaForm : public QDialog {
    Q_OBJECT
  public:
    explicit TTKMlistaForm(QWidget* parent = nullptr);

    QLabel* Fejsor;
    TExtListBox* TKMlista;
    QPushButton* EllenorzesGomb;
    QPushButton* NyomtatGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    void EllenorzesGombClick();
    void NyomtatGombClick();
    double osszeg() const { return osszeg_; }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void listaEpites();
    double osszeg_ = 0;
    std::string alsoDatum_;
};
