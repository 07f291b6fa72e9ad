// The two printouts of the transfer table: the yearly table of every line
// with all its slots for January to December, and the obligation list of a
// month (what goes to which collection account). Both write the print file
// in one report run and end with the preview. Lines whose adonem is 999 are
// left out of both.
#pragma once

namespace lbx {

// The yearly table of the file UTALfile names.
void UtalasTablaNyomtatas();
// Its page header; the line counter becomes 6.
void UtalasTablaFejlec(int& lap, int& sorok);

// The obligation list of month `honap` (1-12; nothing otherwise).
void KotelezettsegNyomtatas(int honap);
// Its page header; the line counter becomes 8.
void KotelezettsegFejlec(int& lap, int& sorok, int honap);
// Its body: the header once, then one line per printed line of the table.
void KotelezettsegLista(int honap, int& lap, int& sorok);

}  // namespace lbx
