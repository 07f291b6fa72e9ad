// Small pieces of the account and fund forms: masked edits whose blank is a
// space (so the text read back is the mask as the records keep it), and the
// handler that runs when the operator leaves a control.
#pragma once

#include <functional>
#include <string>

class QLineEdit;
class QWidget;

namespace lbx {

QLineEdit* maszkosMezo(QWidget* szulo, const char* maszk);
inline constexpr const char* SZAMLA_MASZK = "99999999-99999999-99999999; ";
inline constexpr const char* IBAN_MASZK = "AA99-9999-9999-9999-9999-9999-9999; ";
inline constexpr const char* DATUM_MASZK = "9999.99.99; ";

// The text of an edit as shown (masked edits keep their separators and blanks).
std::string mezoSzoveg(const QLineEdit* e);
void mezoBe(QLineEdit* e, const std::string& szoveg);

// Runs `kilepes` when the control loses the focus to another control of its
// window (not when the window itself loses it).
void kilepeskor(QWidget* w, std::function<void()> kilepes);

}  // namespace lbx
