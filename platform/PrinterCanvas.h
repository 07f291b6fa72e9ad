// The printer as a drawing surface, for the printouts that draw their pages
// themselves instead of writing the print file: orientation, job title, the
// document and its pages, the page size in device pixels, and a canvas with a
// font (name, size in points, bold), a solid or dotted pen, rectangles, lines
// and texts placed by their top-left corner in pixels.
//
// The Qt implementation (platform/ui/QtPrinterCanvas.h) draws on the chosen
// system printer or into a PDF file; tests use RecordingCanvas, which keeps
// every call.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Ui.h"

namespace lbx {

class PrinterCanvas {
  public:
    virtual ~PrinterCanvas() = default;

    virtual void setLandscape(bool landscape) = 0;
    virtual void setTitle(const std::string& title) = 0;
    // Starts the document on its first page; false when the printer cannot
    // be opened (nothing is drawn then).
    virtual bool beginDoc() = 0;
    virtual void endDoc() = 0;
    virtual void newPage() = 0;

    // The page's printable size in device pixels (valid after beginDoc).
    virtual int pageWidth() = 0;
    virtual int pageHeight() = 0;

    virtual void setFont(const std::string& name, int size, bool bold) = 0;
    virtual void setFontSize(int size) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setDotted(bool dotted) = 0;

    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    // The text (UTF-8) with its top-left corner at (x, y).
    virtual void textOut(int x, int y, const std::string& text) = 0;
    virtual int textWidth(const std::string& text) = 0;
    virtual int textHeight(const std::string& text) = 0;
};

// Makes the canvas of the printer chosen in the set-up dialog.
using PrinterCanvasFactory = std::function<std::unique_ptr<PrinterCanvas>(const PrinterChoice&)>;

}  // namespace lbx
