// The preview form "Nyomtatási eredmény": one page of the print file at a
// time, paging, zoom, printing on a chosen printer (or, with no printer
// installed, into a PDF), saving as text, raw printing, and PDF output
// without showing the form.
#pragma once

#include <QDialog>
#include <QImage>
#include <QSize>
#include <memory>
#include <string>

#include "core/ui/NyomtatRajzolo.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPrinter;
class QProgressBar;
class QPushButton;
class QScrollArea;
class TDOSnyForm;

class TNyomt : public QDialog {
    Q_OBJECT
  public:
    // FormCreate: builds the controls, sizes the form to its page, and
    // installs itself as the program's preview and PDF renderer.
    explicit TNyomt(QWidget* parent = nullptr);
    ~TNyomt() override;

    bool& elforgatas;  // landscape: the reports' flag NyomtElforgatas

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QScrollArea* ScrollBox1;
    QLabel* NyomtLista;
    QPushButton* ElsoOldal;
    QPushButton* ElozoOldal;
    QPushButton* KovetkezoOldal;
    QPushButton* UtolsoOldal;
    QPushButton* UgrasGomb;
    QLabel* Label2;
    QCheckBox* EgyOldal;
    QLabel* StaticText1;
    QLineEdit* Eszazalek;
    QPushButton* NyomtatGomb;
    QPushButton* FilebaNyomtatGomb;
    QPushButton* DOSnyomtGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    void FormClose();
    void EszazalekExit();
    void ElsoOldalClick();
    void ElozoOldalClick();
    void KovetkezoOldalClick();
    void UtolsoOldalClick();
    void UgrasGombClick();
    void NyomtatGombClick();
    void FilebaNyomtatGombClick();
    void DOSnyomtGombClick();
    void BezarasGombClick();

    // Renders the current page onto NyomtLista.
    void TextMegnez();
    // Prints the print file on the device with the current sizes (all
    // pages, or the current one when "aktuális oldal" is ticked).
    bool Kikuldes(QPagedPaintDevice& eszkoz);
    // The print file as the PDF mappa/fajlnev, every page, at the sizes of
    // the print settings; Ok tells whether the file was written (when not,
    // `uzenet` gets the operator's message, see PdfIras).
    void KikuldesPDFbe(QObject* Sender, const std::string& mappa, const std::string& fajlnev,
                       bool& Ok, std::string* uzenet = nullptr);
    // The printer setup dialog and Kikuldes; with no printer installed,
    // the offer of a PDF file instead.
    void NyomtatasBeallitassal();

    int oldal() const { return oldal_; }
    // The current page: its sheets one under the other.
    const QImage& oldalKep() const { return kep_; }
    const lbx::Betumeretek& meretek() const { return meretek_; }
    TDOSnyForm* dosNyomtatas() const { return dos_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void zoomAlkalmaz();
    double beirtSzazalek() const;  // the size field's number within 100 and 200
    void kepMeretezes();
    // The current page, its label ("Ez a N. oldal" or "N. oldal") and its image.
    void oldalra(int oldal, bool ezA);
    void elrendezes();
    int lapozoSzelesseg() const;   // the paging buttons in a row, from the left edge
    int gombSorSzelesseg() const;  // the row of the paging buttons and those on the right
    std::string nyomtatFajl() const;
    void haladas(std::size_t pos);

    int oldal_ = 1;
    int oldalszam_ = 1;
    double szazalek_ = 100;
    bool meretLepes_ = false;  // Up or Down in the size field is being applied
    lbx::Betumeretek meretek_;
    QSize lap_;   // a sheet of the page image
    QImage kep_;  // the current page: one sheet or more
    std::unique_ptr<QPrinter> nyomtato_;
    TDOSnyForm* dos_ = nullptr;
};

// The one preview of the program (the first one made).
extern TNyomt* Nyomt;
