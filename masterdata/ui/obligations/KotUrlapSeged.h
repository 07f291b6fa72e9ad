// Small builders shared by the obligation forms: text fields with a length
// or a mask, capitals while typing, the fixed-pitch list font, a label above
// its control.
#pragma once

#include <QFont>
#include <QString>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace lbx {

QLineEdit* szovegMezo(QWidget* szulo, int hossz);
// The mask's blank character is a blank, so the empty mask reads "    .  .  ".
QLineEdit* maszkosMezo(QWidget* szulo, const QString& maszk);
// Typed letters become capitals.
void nagybetus(QLineEdit* e);
QComboBox* lista(QWidget* szulo, const char* const* elemek, int db);
QFont listaBetu();
// A caption in row `sor`, column `oszlop`, the control below it.
void cimkevel(QGridLayout* g, int sor, int oszlop, const char* felirat, QWidget* mezo,
              int szelesseg = 1);
// A number field (core/ui/SzamMezok.h) below its own caption.
void cimkevel(QGridLayout* g, int sor, int oszlop, QLineEdit* szamMezo, int szelesseg = 1);

// The date mask, the postal-code, account and IBAN masks of the sheets.
inline constexpr const char* DATUM_MASZK = "9999.99.99; ";
inline constexpr const char* IRSZ_MASZK = "9999; ";
inline constexpr const char* SZAMLA_MASZK = "99999999-99999999-99999999; ";
inline constexpr const char* IBAN_MASZK = ">AA<99-9999-9999-9999-9999-9999-9999; ";

}  // namespace lbx
