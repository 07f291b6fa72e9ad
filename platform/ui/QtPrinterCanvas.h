// The printer canvas over Qt: the system printer chosen in the set-up dialog,
// or, when the choice names no printer (none installed, or the PDF output
// chosen), a PDF file. Pixels are the device's.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QPrinter>
#include <string>

#include "platform/PrinterCanvas.h"

namespace lbx {

class QtPrinterCanvas final : public PrinterCanvas {
  public:
    // `pdf`: the file used when the choice names neither a printer nor a file.
    QtPrinterCanvas(const PrinterChoice& choice, const std::string& pdf);
    ~QtPrinterCanvas() override;

    void setLandscape(bool landscape) override;
    void setTitle(const std::string& title) override;
    bool beginDoc() override;
    void endDoc() override;
    void newPage() override;
    int pageWidth() override;
    int pageHeight() override;
    void setFont(const std::string& name, int size, bool bold) override;
    void setFontSize(int size) override;
    void setBold(bool bold) override;
    void setDotted(bool dotted) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    int textHeight(const std::string& text) override;

  private:
    void applyFont();

    QPrinter printer_;
    QPainter painter_;
    QFont font_;
    bool dotted_ = false;
    QPoint pen_;
};

// The factory the forms hand to the printouts that draw (PDFs go to `pdf`).
PrinterCanvasFactory qtPrinterCanvasFactory(const std::string& pdf);

}  // namespace lbx
