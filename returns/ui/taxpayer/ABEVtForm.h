// "ABEV törzsadatok megadása": the taxpayer data of the returns, kept in
// ABEVCONF.DTA and tevdatum.txt by the logic of returns/taxpayer.
#pragma once

#include <QDialog>
#include <map>
#include <string>

#include "returns/taxpayer/ABEVtorzs.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TABEVtForm : public QDialog {
    Q_OBJECT
  public:
    explicit TABEVtForm(QWidget* parent = nullptr);

    // The text controls by name (the title and citizenship lists included:
    // their line edits).
    std::map<std::string, QLineEdit*> E;
    QComboBox* Etitulus1;
    QComboBox* Etitulus2;
    QComboBox* Eallamp;
    QCheckBox* CBkulfoldi;
    QComboBox* CBall_jell;
    QComboBox* CBlev_jell;
    QComboBox* CBth_jell;
    QLineEdit* ETevKezd;
    QLineEdit* ETevVege;
    QPushButton* RogzitesGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void RogzitesGombClick();
    void MegseGombClick();
    void CBall_jellChange(int index);

    // The controls as the logic reads them / the logic's values shown.
    lbx::ABEVtVezerlok vezerlok() const;
    void mutat(const lbx::ABEVtVezerlok& v);

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void irszamKilepes(const char* irsz, const char* varos);
    bool betoltes_ = false;
};
