// The four dialogs of the labour reports: THStatForm ("Munkaügyi
// statisztika"), THonapBeForm ("Időszak bekérés"), TEvesStatForm ("Létszám,
// kereset") and TFTform ("Foglalkoztató tábla"). Each activation starts from
// the values of reports/labour/MunkaugyiDialogusok.h; ertekek() reads the
// controls back. The dialogs hold no other logic.
#pragma once

#include <QDialog>

#include "reports/labour/MunkaugyiDialogusok.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The object outlives its runs: report handlers call ertekek() after the dialog has closed, so the
// controls must keep their values.
class THStatForm : public QDialog {
    Q_OBJECT
  public:
    explicit THStatForm(QWidget* parent = nullptr);
    QComboBox* CBhonap;
    QLineEdit* EMSZ;
    QCheckBox* CBezerFt;
    QLineEdit* EDatum;
    QLineEdit* EIRSZ;
    // Public so that the opener can tick and enable it from outside; FormActivate leaves this box
    // and CBkiesoTilt as they are.
    QCheckBox* CBreszletes;
    QCheckBox* CBkiesoTilt;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;
    void FormActivate();
    lbx::HStatErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};

class THonapBeForm : public QDialog {
    Q_OBJECT
  public:
    explicit THonapBeForm(QWidget* parent = nullptr);
    QComboBox* CBhoKezd;
    QComboBox* CBhoVege;
    QLineEdit* EMHirsz;
    QCheckBox* CBkilepettis;
    // Reset to the default at each activation, unlike the box of the same name in THStatForm.
    QCheckBox* CBreszletes;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;
    void FormActivate();
    lbx::HonapBeErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};

class TEvesStatForm : public QDialog {
    Q_OBJECT
  public:
    explicit TEvesStatForm(QWidget* parent = nullptr);
    // Holds the constructor's five items until the first FormActivate swaps in
    // EVES_STAT_IDOSZAKOK; a position has meaning only against the current list.
    QComboBox* CBidoszak;
    // Created disabled; showEvent picks the field to focus by this state.
    QLineEdit* EMSZ;
    QLineEdit* EIrsz;
    QCheckBox* CBezerFt;
    QCheckBox* CBkiesoTilt;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;
    void FormActivate();
    lbx::EvesStatErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};

class TFTform : public QDialog {
    Q_OBJECT
  public:
    explicit TFTform(QWidget* parent = nullptr);
    QComboBox* CBhonaptol;
    QComboBox* CBhonapig;
    // In this and the next two combos position 0 is "Mindenki", that is, no narrowing.
    QComboBox* CBjelleg;
    QComboBox* CBfMod;
    QComboBox* CBbermod;
    QCheckBox* CBgongyolitve;
    QLineEdit* EIRSZ;
    QPushButton* BitBtn1;
    QPushButton* MegseGomb;
    void FormActivate();
    lbx::FTertekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
