// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/graatekst.h"

#include "diagram/tabellstil.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

double Lyshet(QColor c)
{
    const auto kanal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

} // namespace

double Kontrast(QColor a, QColor b)
{
    const double la = Lyshet(a);
    const double lb = Lyshet(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LesbarGraa(QColor graa, std::initializer_list<QColor> bakgrunner)
{
    const auto lesbar = [&](QColor c) {
        return std::all_of(bakgrunner.begin(), bakgrunner.end(),
                           [&](QColor b) { return Kontrast(c, b) >= 4.5; });
    };
    while (!lesbar(graa) && (graa.red() > 0 || graa.green() > 0 || graa.blue() > 0))
        graa = QColor(graa.red() * 9 / 10, graa.green() * 9 / 10, graa.blue() * 9 / 10);
    return graa;
}

QColor Graatekst(const QPalette& pal)
{
    const TTabellfarger& toner = Skjermtoner();
    return LesbarGraa(pal.color(QPalette::Disabled, QPalette::Text),
                      {pal.color(QPalette::Base), pal.color(QPalette::Button),
                       pal.color(QPalette::Window), toner.Sammenligning, toner.ValgtKolonne,
                       toner.Baandrad});
}
