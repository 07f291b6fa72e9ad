// TDatumBeForm ("Dátum"): the date prompt. The caller sets the caption and
// `Kiindulas` (the date offered, usually the working date), may enable
// `CBreszletes`, shows it modally and reads the answer (Accepted / Rejected),
// the date in the mask (`Datum`) and the check box. The dialog checks
// nothing: the caller checks the date.
#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TDatumBeForm : public QDialog {
    Q_OBJECT
  public:
    explicit TDatumBeForm(QWidget* parent = nullptr);

    QLineEdit* EDatum;  // mask "yyyy.mm.dd", empty "    .  .  "
    QCheckBox* CBreszletes;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    std::string Kiindulas;
    // What the mask holds, blanks included.
    std::string Datum() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
