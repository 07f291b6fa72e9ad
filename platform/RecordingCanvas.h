// A PrinterCanvas for tests: a page of a fixed size in pixels that keeps
// every call in order, as text lines, with the texts and their positions at
// hand. Text metrics are fixed: a text is 3 x the font size pixels wide per
// character and 4 x the font size high.
#pragma once

#include <string>
#include <vector>

#include "platform/PrinterCanvas.h"

namespace lbx {

class RecordingCanvas final : public PrinterCanvas {
  public:
    RecordingCanvas(int width = 2850, int height = 2000) : width_(width), height_(height) {}

    struct Text {
        int page, x, y, size;
        bool bold;
        std::string text;
    };
    struct Rect {
        int page, x1, y1, x2, y2;
    };
    struct Line {
        int page, x1, y1, x2, y2;
        bool dotted;
    };

    // Every call as one line ("beginDoc", "text 100 120 Kiss Anna", ...).
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<Text>& texts() const { return texts_; }
    const std::vector<Rect>& rects() const { return rects_; }
    const std::vector<Line>& lines() const { return lines_; }
    // The first text equal to `s` (on any page), or nullptr.
    const Text* find(const std::string& s) const;
    int pages() const { return page_; }
    bool landscape() const { return landscape_; }
    const std::string& title() const { return title_; }
    const std::string& fontName() const { return font_; }

    void setLandscape(bool landscape) override;
    void setTitle(const std::string& title) override;
    bool beginDoc() override;
    void endDoc() override;
    void newPage() override;
    int pageWidth() override { return width_; }
    int pageHeight() override { return height_; }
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
    int width_, height_;
    int page_ = 0;
    bool landscape_ = false;
    std::string title_, font_;
    int size_ = 10;
    bool bold_ = false, dotted_ = false;
    int penX_ = 0, penY_ = 0;
    std::vector<std::string> calls_;
    std::vector<Text> texts_;
    std::vector<Rect> rects_;
    std::vector<Line> lines_;
};

}  // namespace lbx
