// The signature sheets: the month's payroll results with or without the cash
// amount, and the weekly payments of one date. Each writes the print file
// and shows the preview.
#pragma once

#include <string>

#include "payslips/payout/Kifizetes.h"

namespace lbx {

void AlairoIv(const kifizetes::BJertekek& p);
void AlairoIvOsszeggel(const kifizetes::BJertekek& p);
void HetiAlairoIv(const kifizetes::HetiKifizetesNap& p);

// The page headers; `sorok` becomes the lines the header took.
void AlairoIvFejlec(int& sorok, const std::string& cim, const std::string& datum,
                    const std::string& masodikCim);
void AlairoIvOsszeggelFejlec(int& sorok, const std::string& cim, const std::string& datum,
                             const std::string& masodikCim);

}  // namespace lbx
