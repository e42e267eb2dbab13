// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/statuslinje.h"

TStatuslinje::TStatuslinje(QWidget* forelder)
    : QLabel(QStringLiteral("Åpne S1P-filer med «Åpne...», eller dra dem inn i vinduet."), forelder)
{
    setAccessibleName(QStringLiteral("Statuslinje"));
}

void TStatuslinje::SettAvlesning(const QString& tekst)
{
    Sett(tekst);
    avlesning_ = text();
}

void TStatuslinje::GlemAvlesning()
{
    if (!avlesning_.isEmpty() && text() == avlesning_)
        Sett({});
    avlesning_.clear();
}
