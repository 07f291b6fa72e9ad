// THaviTenyUtalasForm ("Havi tényleges utalások rögzítése"): one month of the
// transfer table as a list of its lines. It builds the month from the stored
// payroll, rebuilds the table from January, opens the row sheet and starts
// the yearly table and the obligation list. Each showing starts without a
// month, every button but "Bezárás" disabled.
#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class THTUlapForm;

class THaviTenyUtalasForm : public QDialog {
    Q_OBJECT
  public:
    explicit THaviTenyUtalasForm(QWidget* parent = nullptr);

    QListWidget* Lista;
    QLabel* StaticText1;
    QComboBox* HonapCombo;
    QPushButton* FeltoltesGomb;
    QPushButton* ModositasGomb;
    QPushButton* NyomtatGomb;
    QPushButton* Button1;
    QPushButton* AlapraGomb;
    QPushButton* BezarasGomb;
    QProgressBar* Csik;
    THTUlapForm* HTUlapForm;

    // The month build (lbx::TablaFeltoltes) with the form's bar; the list
    // is reloaded when the form shows a month. False when it stopped.
    bool TablaFeltoltes(int honap, bool alapra, const std::string& munkaszam,
                        const std::string& iranyitoszam);
    void ListaBetoltes();

    void FormCreate();
    void FormActivate();
    void FormClose();
    void HonapComboChange();
    void ModositasGombClick();
    void FeltoltesGombClick();
    void AlapraGombClick();
    void NyomtatGombClick();
    void Button1Click();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    int honap() const;
    void gombok();
    void listaToltes();
};
