// Small control helpers of the forms: upper-case edits, edits with
// an input mask whose text is taken as the mask shows it (blanks in the
// unfilled positions; a click into one follows the rule of
// UrlapSzabalyok.h), and combo boxes filled from a list of item texts.
#pragma once

#include <string>

class QComboBox;
class QLineEdit;
class QWidget;

namespace lbx {

QLineEdit* szovegMezo(QWidget* szulo, int hossz, bool nagybetus = false);
// mask as Qt writes it ("9999.99.99"); unfilled positions show blanks unless
// the mask names its own blank character after ";".
QLineEdit* maszkosMezo(QWidget* szulo, const char* maszk);
// The text as the control shows it (masked edits with their blanks).
std::string mezoSzoveg(const QLineEdit* e);
void mezoBeallitas(QLineEdit* e, const std::string& szoveg);
QComboBox* listaMezo(QWidget* szulo, const char* const* elemek, int darab, bool szabad = false);

}  // namespace lbx

#include <functional>

namespace lbx {
// Runs `f` when the control loses the focus to another control of its window
// (not when a message box or a drop-down list takes it).
void kilepeskor(QWidget* w, std::function<void()> f);
}  // namespace lbx

class QLineEdit;
namespace lbx {
// Entering the edit selects its whole text.
void belepeskorKijeloles(QLineEdit* e);
}  // namespace lbx

#include <QString>
class QComboBox;
namespace lbx {
// A number as an edit shows it: up to 15 significant digits, decimal comma.
QString tizedesSzoveg(double x);
// The number an edit holds; text that is no number reads as 0.
double mezoErtek(const QLineEdit* e);
// Selects item `i` of the combo box, the first one when `i` is out of range.
void indexBeallitas(QComboBox* c, int i);
}  // namespace lbx
