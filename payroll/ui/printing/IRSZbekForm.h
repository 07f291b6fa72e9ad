// TIRSZbekForm ("Irányítószám szűrés"): the postal-code prefix, the copies,
// the listing order and the computation kind of the ticked-lines payslips.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TIRSZbekForm : public QDialog {
    Q_OBJECT
  public:
    explicit TIRSZbekForm(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QLabel* StaticText2;
    QLineEdit* EIRSZ;
    QLabel* StaticText3;
    QLineEdit* Eosszpeld;
    QLabel* StaticText4;
    QRadioButton* RBnemRendez;
    QRadioButton* RBnevsorba;
    QRadioButton* RBsorszam;
    QLabel* StaticText5;
    QComboBox* CBlapfajta;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // The caller's preparation: the order buttons and the kind combo.
    void rendezesEngedely(bool be);
    void lapfajtaEngedely(bool be);

  protected:
    void showEvent(QShowEvent* e) override;
};
