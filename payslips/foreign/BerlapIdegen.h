// The German and English payslips: one routine over one caption table per
// language. Each prints one payslip of the result in the buffers into the
// print job the caller began, the pay items named in the language of the
// company's pay-item list (the names are written into JRMUNKA.DTA). An I/O
// error is raised (lbx::IOError); HMIrek is given back in every case.
#pragma once

#include <array>

namespace lbx {

struct IdegenFeliratok {
    const char* T1;
    const char* T2;
    const char* H1;
    const char* H2;
    const char* H3;
    const char* W0;
    const char* W1;
    const char* W2a;
    const char* W2b;
    const char* W2c;
    const char* W3a;
    const char* W3b;
    const char* W3c;
    const char* W4a;
    const char* W4b;
    const char* W5a;
    const char* W5b;
    const char* W6;
    const char* W7;
    const char* W8a;
    const char* W8b;
    const char* W8c;
    const char* G1;
    const char* G2;
    const char* G3;
    const char* G4;
    const char* G5;
    const char* G6;
    const char* G7;
    const char* E1;
    const char* E2;
    const char* M1;
    const char* M2;
    const char* N1;
    const char* N2;
    const char* B1;
    const char* B2;
    const char* D1;
    const char* D2;
    const char* D3;
    const char* D4;
    const char* D5;
    const char* D6;
    const char* S1;
    const char* S2;
    const char* S3;
    const char* S4;
    const char* S5;
    const char* S6;
    const char* L1;
    const char* L2;
    const char* L3;
    const char* L4;
    const char* P1;
    const char* C1;
    const char* C2;
    const char* K1;
    const char* K2;
    const char* K3;
    const char* K4;
    const char* K5;
    const char* I1;
    const char* I2;
    const char* I3;
    const char* I4;
    const char* I5;
    const char* I6;
    std::array<const char*, 12> honapok;
    bool nemet;
    int cimBehuzas;         // blanks before the title
    int nevSzelesseg;       // the employee's name
    int munkakorSzelesseg;  // the job title
    int szamlaHatar;        // caption and account number of a transfer line
};
const IdegenFeliratok& nemetFeliratok();
const IdegenFeliratok& angolFeliratok();

// The payslip in the language of the table.
void IdegenBerlap(const IdegenFeliratok& f, int honap);

}  // namespace lbx
