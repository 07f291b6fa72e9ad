// The program's icon: a sheet with lines and a green forint coin. The same
// drawing gives the window's icon and the PNG icons the installation puts
// beside the scalable one (app/desktop/hu.lonbrix.Lonbrix2025.svg).
#pragma once

#include <QIcon>
#include <QImage>

namespace lbx {

// The desktop entry's name (app/desktop/hu.lonbrix.Lonbrix2025.desktop): the
// window's class and the icon's name.
inline constexpr const char* ASZTALI_AZONOSITO = "hu.lonbrix.Lonbrix2025";

// The icon drawn on a transparent square of `meret` pixels.
QImage programIkonKep(int meret);

// The window's icon: the drawing in the sizes a desktop asks for.
QIcon programIkon();

// The sizes of the installed PNG icons (hicolor/<n>x<n>/apps).
inline constexpr int PROGRAM_IKON_MERETEK[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace lbx
