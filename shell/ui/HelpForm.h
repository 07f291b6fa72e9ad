// The help text window: shows a text file of the program folder, or a
// fallback text when there is none.
#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class THelpForm : public QDialog {
    Q_OBJECT
  public:
    explicit THelpForm(QWidget* parent = nullptr);

    // Name of the text file, relative to the program folder.
    std::string helpfilenev;

    QPlainTextEdit* Lista;
    QCheckBox* CBtorolheto;  // hidden unless the caller shows it
    QLabel* Label1;          // shown together with CBtorolheto
    QPushButton* BezarasGomb;

    void FormActivate();

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void elrendezes();
};
