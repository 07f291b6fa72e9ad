// TMunkigForm: the employer's certificate for school start of the
// relationship the menu chose (JVrek, DRrek, JVMrek), with the employer's
// representative, the purpose and the date (certificates/schoolstart/Munkig.h).
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class TMunkigForm : public QDialog {
    Q_OBJECT
  public:
    explicit TMunkigForm(QWidget* parent = nullptr);

    QLineEdit *Edit3, *ENev, *EKepviselo, *EDatum;
    QComboBox *CBfajta, *CBkiadasCelja;
    QPushButton *RendbenGomb, *MegseGomb;

    void FormActivate();
    void EKepviseloExit();
    void RendbenGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
