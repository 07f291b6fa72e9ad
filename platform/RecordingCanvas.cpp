/*
 * Records drawing calls in memory instead of printing them. Each call that changes state or draws
 * adds a text line to one ordered log, and rectangles, lines and texts are also stored as
 * structures stamped with the current page. Font size, boldness, pen style and pen position are
 * kept between calls, so a stored item reflects the settings made before it. Measuring text uses
 * the current size and leaves no entry in the log.
 */
#include "platform/RecordingCanvas.h"

#include "platform/Codepage.h"

namespace lbx {

namespace {
std::string xy(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
}  // namespace

const RecordingCanvas::Text* RecordingCanvas::find(const std::string& s) const {
    for (const Text& t : texts_)
        if (t.text == s) return &t;
    return nullptr;
}

void RecordingCanvas::setLandscape(bool landscape) {
    landscape_ = landscape;
    calls_.push_back(landscape ? "landscape" : "portrait");
}

void RecordingCanvas::setTitle(const std::string& title) {
    title_ = title;
    calls_.push_back("title " + title);
}

bool RecordingCanvas::beginDoc() {
    // Page numbers start at 1; anything drawn before this carries page 0. Earlier records are not
    // cleared.
    page_ = 1;
    calls_.push_back("beginDoc");
    return true;
}

void RecordingCanvas::endDoc() { calls_.push_back("endDoc"); }

void RecordingCanvas::newPage() {
    ++page_;
    calls_.push_back("newPage");
}

void RecordingCanvas::setFont(const std::string& name, int size, bool bold) {
    font_ = name;
    size_ = size;
    bold_ = bold;
    calls_.push_back("font " + name + " " + std::to_string(size) + (bold ? " bold" : ""));
}

void RecordingCanvas::setFontSize(int size) {
    size_ = size;
    calls_.push_back("size " + std::to_string(size));
}

void RecordingCanvas::setBold(bool bold) {
    bold_ = bold;
    calls_.push_back(bold ? "bold" : "normal");
}

void RecordingCanvas::setDotted(bool dotted) {
    dotted_ = dotted;
    calls_.push_back(dotted ? "dotted" : "solid");
}

void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) {
    rects_.push_back({page_, x1, y1, x2, y2});
    calls_.push_back("rect " + xy(x1, y1) + " " + xy(x2, y2));
}

void RecordingCanvas::moveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
    calls_.push_back("moveTo " + xy(x, y));
}

void RecordingCanvas::lineTo(int x, int y) {
    // The segment starts where the pen was left and the pen then moves to its end, so moveTo(0,
    // 0), lineTo(100, 0), lineTo(100, 50) stores two joined lines.
    lines_.push_back({page_, penX_, penY_, x, y, dotted_});
    penX_ = x;
    penY_ = y;
    calls_.push_back("lineTo " + xy(x, y));
}

void RecordingCanvas::textOut(int x, int y, const std::string& text) {
    texts_.push_back({page_, x, y, size_, bold_, text});
    calls_.push_back("text " + xy(x, y) + " " + text);
}

int RecordingCanvas::textWidth(const std::string& text) {
    // Counts characters, not bytes, so an accented letter is as wide as a plain one: "Anna" at
    // size 10 is 4 * 10 * 3 = 120 pixels.
    return static_cast<int>(utf8Length(text)) * size_ * 3;
}

int RecordingCanvas::textHeight(const std::string&) { return size_ * 4; }

}  // namespace lbx
