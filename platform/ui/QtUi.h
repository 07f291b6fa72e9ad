// The Ui port on real Qt dialogs. Captions are the program title.
#pragma once

#include <QString>
#include <memory>

#include "platform/Ui.h"

class QProgressDialog;
class QWidget;

namespace lbx {

class QtUi final : public Ui {
  public:
    explicit QtUi(QString title = QStringLiteral("Lonbrix"));
    ~QtUi() override;

    void setTitle(const QString& title) { title_ = title; }
    const QString& title() const { return title_; }

    void message(const std::string& text) override;
    bool ask(const std::string& text) override;
    std::optional<std::string> input(const std::string& caption, const std::string& prompt,
                                     const std::string& defaultValue) override;
    std::optional<std::string> secret(const std::string& caption,
                                      const std::string& prompt) override;
    std::optional<std::string> chooseFolder(const std::string& caption,
                                            const std::string& start) override;
    std::optional<std::string> chooseFile(const std::string& caption, const std::string& start,
                                          const std::string& filter, bool save) override;
    std::vector<std::string> printers() override;
    std::string defaultPrinter() override;
    std::optional<PrinterChoice> choosePrinter(const std::string& caption,
                                               const std::string& printer) override;
    void beep() override;
    void progressStart(const std::string& text, int maximum) override;
    void progressStep(int position) override;
    void progressFinish() override;

  private:
    QWidget* parent() const;
    QString title_;
    std::unique_ptr<QProgressDialog> progress_;
};

// Loads Qt's own Hungarian translation (with the few texts it lacks), so the
// standard buttons and dialogs (Yes/No, file and printer dialogs) speak
// Hungarian, and makes Hungarian the default locale; false when the
// translation is not installed.
bool qtMagyarForditas();
// Before the application object is made: the system locale Qt reads (the
// file dialog's dates) is Hungarian. Numbers stay as the logic writes them.
inline constexpr const char* MAGYAR_LOCALE = "hu_HU.UTF-8";
void magyarRendszerNyelv();

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

}  // namespace lbx
