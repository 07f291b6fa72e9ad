// The colour scheme choice and the three looks of the user interface: the
// system look, the dark "Carbon" and the calm blue "Sapphire Kamri" (Qt
// styles with their palettes). A chosen scheme is shown at once; "Mégse"
// (or Esc) puts the stored one back.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

class TSzinSemaForm : public QDialog {
    Q_OBJECT
  public:
    explicit TSzinSemaForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void RendbenGombClick();
    void MegseGombClick();

    // Applies a stored choice to the whole user interface; other values
    // change nothing.
    static void Beallitas(int valasztas);
    // The main form's logo, hidden under "Carbon".
    static void setSajatLogo(QWidget* logo);
    // Name of the look applied last ("Windows", "Carbon", "Sapphire Kamri").
    static QString alkalmazottStilus();

    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void radioClick(int valasztas);
    int valasztas() const;
    bool aktivalva_ = false;
};
