// The small notice and text forms: TAkciosForm ("FONTOS INFORMÁCIÓ"),
// TEKHOfigyForm ("EKHO figyelmeztetés"), TEgyebForm ("Állandó egyéb adatok
// beállítása") and TFTPkomm ("FTP kommunikáció").
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TAkciosForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAkciosForm(QWidget* parent = nullptr);

    QLabel* Cim;
    QLabel* Sorok[5];
    QPushButton* BezarasGomb;
    QPushButton* BitBtn1;

    void FormActivate();
    void BezarasGombClick();
    void BitBtn1Click();

  protected:
    void showEvent(QShowEvent* e) override;
};

class TEKHOfigyForm : public QDialog {
    Q_OBJECT
  public:
    explicit TEKHOfigyForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    bool ok = false;

    void FormActivate();
    void Edit1KeyPress();  // Enter in the answer box

  protected:
    void showEvent(QShowEvent* e) override;
};

class TEgyebForm : public QDialog {
    Q_OBJECT
  public:
    explicit TEgyebForm(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QPlainTextEdit* ListBox1;
    QLabel* Label1;
    QPushButton* RogzitesGomb;
    QPushButton* BezarGomb;
    std::string filenev;

    void FormActivate();
    void RogzitesGombClick();
    void BezarGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};

class TFTPkomm : public QDialog {
    Q_OBJECT
  public:
    explicit TFTPkomm(QWidget* parent = nullptr);

    QLineEdit* EKinek;
    QLineEdit* EKitol;
    QPlainTextEdit* Uzenet;
    QPushButton* KuldesGomb;
    QPushButton* BitBtn1;
    bool ok = false;

    void FormActivate();
    void EKinekExit();
    void EKitolExit();
    void KuldesGombClick();
    void BitBtn1Click();

  protected:
    void showEvent(QShowEvent* e) override;
};

namespace lbx {
// Registers the code replacement, the frame hours and the notice and text
// forms.
void kiegeszitoUrlapokRegisztralasa(QWidget* szulo);
}  // namespace lbx
