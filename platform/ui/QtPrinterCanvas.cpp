#include "platform/ui/QtPrinterCanvas.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPen>

#include "platform/ui/QtUi.h"

namespace lbx {

QtPrinterCanvas::QtPrinterCanvas(const PrinterChoice& choice, const std::string& pdf)
    : printer_(QPrinter::HighResolution) {
    if (!choice.printer.empty()) {
        printer_.setPrinterName(qs(choice.printer));
    } else {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(qs(choice.file.empty() ? pdf : choice.file));
    }
    printer_.setCopyCount(choice.copies > 0 ? choice.copies : 1);
}

QtPrinterCanvas::~QtPrinterCanvas() {
    if (painter_.isActive()) painter_.end();
}

void QtPrinterCanvas::setLandscape(bool landscape) {
    printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void QtPrinterCanvas::setTitle(const std::string& title) { printer_.setDocName(qs(title)); }

bool QtPrinterCanvas::beginDoc() {
    if (!painter_.begin(&printer_)) return false;
    applyFont();
    setDotted(dotted_);
    return true;
}

void QtPrinterCanvas::endDoc() {
    if (painter_.isActive()) painter_.end();
}

void QtPrinterCanvas::newPage() { printer_.newPage(); }

int QtPrinterCanvas::pageWidth() { return printer_.width(); }
int QtPrinterCanvas::pageHeight() { return printer_.height(); }

void QtPrinterCanvas::applyFont() {
    if (painter_.isActive()) painter_.setFont(font_);
}

void QtPrinterCanvas::setFont(const std::string& name, int size, bool bold) {
    font_ = QFont(qs(name));
    font_.setPointSize(size);
    font_.setBold(bold);
    applyFont();
}

void QtPrinterCanvas::setFontSize(int size) {
    font_.setPointSize(size);
    applyFont();
}

void QtPrinterCanvas::setBold(bool bold) {
    font_.setBold(bold);
    applyFont();
}

void QtPrinterCanvas::setDotted(bool dotted) {
    dotted_ = dotted;
    if (!painter_.isActive()) return;
    QPen p(Qt::black);
    p.setStyle(dotted ? Qt::DotLine : Qt::SolidLine);
    painter_.setPen(p);
}

void QtPrinterCanvas::rectangle(int x1, int y1, int x2, int y2) {
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(x1, y1, x2 - x1, y2 - y1);
}

void QtPrinterCanvas::moveTo(int x, int y) { pen_ = QPoint(x, y); }

void QtPrinterCanvas::lineTo(int x, int y) {
    painter_.drawLine(pen_, QPoint(x, y));
    pen_ = QPoint(x, y);
}

void QtPrinterCanvas::textOut(int x, int y, const std::string& text) {
    const QFontMetrics m(font_, &printer_);
    painter_.drawText(x, y + m.ascent(), qs(text));
}

int QtPrinterCanvas::textWidth(const std::string& text) {
    return QFontMetrics(font_, &printer_).horizontalAdvance(qs(text));
}

int QtPrinterCanvas::textHeight(const std::string&) {
    return QFontMetrics(font_, &printer_).height();
}

PrinterCanvasFactory qtPrinterCanvasFactory(const std::string& pdf) {
    return [pdf](const PrinterChoice& c) -> std::unique_ptr<PrinterCanvas> {
        return std::make_unique<QtPrinterCanvas>(c, pdf);
    };
}

}  // namespace lbx
