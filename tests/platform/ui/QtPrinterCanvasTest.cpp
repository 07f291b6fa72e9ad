// The Qt printer canvas without a printer: the pages go into the PDF file,
// landscape as set, with the texts drawn readable from the file.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/QtPrinterCanvas.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

TEST(QtPrinterCanvas, WithoutAPrinterTheLandscapePagesGoIntoThePdf) {
    TempDir dir;
    const std::string pdf = dir / "naptar.pdf";
    QtPrinterCanvas v(PrinterChoice{}, pdf);
    v.setLandscape(true);
    v.setTitle("Lonbrix - nyomtatási eredmény");
    ASSERT_TRUE(v.beginDoc());
    v.setFont("Sans Serif", 14, false);
    EXPECT_GT(v.pageWidth(), v.pageHeight());
    EXPECT_GT(v.textWidth("Kiss Anna"), v.textWidth("Kiss"));
    EXPECT_GT(v.textHeight("Kiss"), 0);
    v.textOut(100, 100, "Kiss Anna munkaidő kartonja");
    v.rectangle(100, 300, 600, 800);
    v.setDotted(true);
    v.moveTo(100, 400);
    v.lineTo(600, 400);
    v.newPage();
    v.setBold(true);
    v.textOut(100, 100, "Összesítő adatok");
    v.endDoc();
    const std::string txt = dir / "naptar.txt";
    ASSERT_EQ(std::system(("pdftotext -layout " + pdf + " " + txt).c_str()), 0);
    const std::string s = readFile(txt);
    EXPECT_NE(s.find("Kiss Anna munkaidő kartonja"), std::string::npos);
    EXPECT_NE(s.find("\f"), std::string::npos);  // two pages
    EXPECT_NE(s.find("Összesítő adatok"), std::string::npos);
}

}  // namespace
}  // namespace lbx::test
