// TBJform ("Bérjegyzék"): the month and filters of the pay register, the
// signature sheets and the denomination list (contract:
// shell/registry/szerzodes/BJform.h). Every showing starts from the
// defaults; the menu commands relabel and enable controls around it.
#pragma once

#include <QDialog>

#include "shell/registry/szerzodes/BJform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TBJform : public QDialog {
    Q_OBJECT
  public:
    explicit TBJform(QWidget* parent = nullptr);

    QComboBox* CBHonap;
    QLineEdit* EMHirsz;
    QLabel* StaticText3;
    QLineEdit* Emunkaszam;
    QCheckBox* CBosszMSZ;
    QComboBox* CBfmod;
    QComboBox* CBjelleg;
    QComboBox* CBber;
    QCheckBox* CBreszletes;
    QLineEdit* ENyomtDatum;
    QCheckBox* CBegyszFogl;
    QCheckBox* CBkilepettis;
    QCheckBox* CBnemCsakKPsokat;
    QCheckBox* CBkiirasOsszeggel;

    // The controls' defaults (every showing starts from them).
    void FormActivate();
    // The values chosen.
    lbx::szerzodes::BJertekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void CBkiirasOsszeggelClick(bool bejelolt);
};
