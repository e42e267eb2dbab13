// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/statuslinje.h"

namespace {

QString Starttekst() { return TStatuslinje::tr("Åpne S1P-filer med «Åpne...», eller dra dem inn i vinduet."); }

} // namespace

TStatuslinje::TStatuslinje(QWidget* forelder) : QLabel(Starttekst(), forelder)
{
    setAccessibleName(tr("Statuslinje"));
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

void TStatuslinje::SettTips(const QString& tekst)
{
    // Over the line's resting texts only: a message the user may not have read yet stays.
    if (!text().isEmpty() && text() != Starttekst() && text() != tips_ && text() != avlesning_)
        return;
    Sett(tekst);
    tips_ = text();
}

void TStatuslinje::GlemTips()
{
    if (!tips_.isEmpty() && text() == tips_)
        Sett({});
    tips_.clear();
}
