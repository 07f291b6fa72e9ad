#include "platform/ui/QtUi.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QTranslator>
#include <clocale>
#include <cstring>

namespace lbx {

namespace {

// Texts of Qt's own dialogs that its Hungarian translation does not hold
// (the file dialog's type column).
class PotForditas : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* kontextus, const char* forras, const char*, int) const override {
        struct Sor {
            const char* kontextus;
            const char* forras;
            const char* magyar;
        };
        static constexpr Sor sorok[] = {
            {"QAbstractFileIconProvider", "Folder", "Mappa"},
            {"QAbstractFileIconProvider", "Drive", "Meghajtó"},
            {"QAbstractFileIconProvider", "Shortcut", "Parancsikon"},
            {"QAbstractFileIconProvider", "Alias", "Hivatkozás"},
            {"QAbstractFileIconProvider", "Unknown", "Ismeretlen"},
        };
        for (const Sor& s : sorok)
            if (std::strcmp(kontextus, s.kontextus) == 0 && std::strcmp(forras, s.forras) == 0)
                return QString::fromUtf8(s.magyar);
        return QString();
    }
};

}  // namespace

void magyarRendszerNyelv() {
    // LC_ALL would win over the parts below; its value stays for the rest.
    if (!qEnvironmentVariableIsEmpty("LC_ALL")) {
        qputenv("LANG", qgetenv("LC_ALL"));
        qunsetenv("LC_ALL");
    }
    for (const char* v : {"LC_TIME", "LC_MESSAGES"}) qputenv(v, MAGYAR_LOCALE);
}

bool qtMagyarForditas() {
    static QTranslator* betoltott = nullptr;
    if (betoltott) return true;
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    // The logic reads and writes numbers with a decimal point, whatever the
    // desktop's language.
    std::setlocale(LC_NUMERIC, "C");
    auto* t = new QTranslator(qApp);
    if (!t->load(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QApplication::installTranslator(t);
    // Installed last, asked first: it answers only what qtbase lacks.
    QApplication::installTranslator(new PotForditas(qApp));
    betoltott = t;
    return true;
}

QtUi::QtUi(QString title) : title_(std::move(title)) {}
QtUi::~QtUi() = default;

QWidget* QtUi::parent() const {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

void QtUi::message(const std::string& text) {
    QMessageBox::information(parent(), title_, qs(text), QMessageBox::Ok);
}

bool QtUi::ask(const std::string& text) {
    return QMessageBox::question(parent(), title_, qs(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtUi::input(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultValue) {
    bool ok = false;
    QString v = QInputDialog::getText(parent(), caption.empty() ? title_ : qs(caption), qs(prompt),
                                      QLineEdit::Normal, qs(defaultValue), &ok);
    if (!ok) return std::nullopt;
    return ss(v);
}

std::optional<std::string> QtUi::secret(const std::string& caption, const std::string& prompt) {
    bool ok = false;
    QString v = QInputDialog::getText(parent(), caption.empty() ? title_ : qs(caption), qs(prompt),
                                      QLineEdit::Password, QString(), &ok);
    if (!ok) return std::nullopt;
    return ss(v);
}

std::optional<std::string> QtUi::chooseFolder(const std::string& caption,
                                              const std::string& start) {
    QString d = QFileDialog::getExistingDirectory(parent(), qs(caption), qs(start));
    if (d.isEmpty()) return std::nullopt;
    return ss(d);
}

std::optional<std::string> QtUi::chooseFile(const std::string& caption, const std::string& start,
                                            const std::string& filter, bool save) {
    QString f = save ? QFileDialog::getSaveFileName(parent(), qs(caption), qs(start), qs(filter))
                     : QFileDialog::getOpenFileName(parent(), qs(caption), qs(start), qs(filter));
    if (f.isEmpty()) return std::nullopt;
    return ss(f);
}

std::vector<std::string> QtUi::printers() {
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(ss(n));
    return out;
}

std::string QtUi::defaultPrinter() { return ss(QPrinterInfo::defaultPrinterName()); }

std::optional<PrinterChoice> QtUi::choosePrinter(const std::string& caption,
                                                 const std::string& printer) {
    QPrinter p;
    if (!printer.empty()) p.setPrinterName(qs(printer));
    QPrintDialog d(&p, parent());
    d.setWindowTitle(caption.empty() ? title_ : qs(caption));
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    PrinterChoice c;
    if (p.outputFormat() == QPrinter::PdfFormat || p.printerName().isEmpty())
        c.file = ss(p.outputFileName());
    else
        c.printer = ss(p.printerName());
    c.copies = p.copyCount();
    return c;
}

void QtUi::beep() { QApplication::beep(); }

void QtUi::progressStart(const std::string& text, int maximum) {
    progress_ = std::make_unique<QProgressDialog>(qs(text), QString(), 0, maximum, parent());
    progress_->setWindowTitle(title_);
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(300);
    progress_->setValue(0);
}

void QtUi::progressStep(int position) {
    if (progress_) {
        progress_->setValue(position);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void QtUi::progressFinish() { progress_.reset(); }

}  // namespace lbx
