// SPDX-License-Identifier: GPL-3.0-or-later
// One loaded file: its measurement, the steps the user chose for it, and the analysis of what
// comes out of them. Every step is made anew from the measurement; nothing is read again.
#include "data/matekabel.h"
#include "data/maalefil.h"
#include "data/sti.h"

namespace {

// The sweep through the steps, in order: a calibration comes first when there is one, then the
// feedline. A step that does not fit is dropped (not Ok in svar), and the sweep is as before it.
TSveipPtr GjennomStegene(const TSveipPtr& maalt, bool harImpedans, std::shared_ptr<const TMatekabel>& kabel,
                         TKorrigert& svar)
{
    svar = {};
    if (!maalt || !kabel)
        return maalt;
    if (!harImpedans) {
        // SWR alone says nothing of the phase a cable turns: there is nothing to take it away from.
        svar.Ok = false;
        svar.UtenImpedans = true;
        return maalt;
    }
    TSveipPtr ved;
    svar = Korriger(*maalt, *kabel, ved);
    return svar.Ok ? ved : maalt;
}

} // namespace

const TSveip& TMaalefil::Tomt()
{
    static const TSveip tomt;
    return tomt;
}

TKorrigert TMaalefil::TaMaalingFra(TMaalefil&& ny)
{
    TMaaling::operator=(std::move(ny));
    Foreldet = false;
    TKorrigert svar;
    sveip_ = GjennomStegene(Maalt, HarImpedans(*this), Valg.Matekabel, svar);
    if (!svar.Ok)
        Valg.Matekabel.reset();
    Korreksjon = svar.Ok ? svar : TKorrigert{};
    // The new read's analysis answers for the new sweep only when no step made another.
    if (sveip_ == ny.sveip_)
        Analyse = std::move(ny.Analyse);
    else
        AnalyserSveipet();
    return svar;
}

TKorrigert TMaalefil::SettMatekabel(std::shared_ptr<const TMatekabel> kabel)
{
    TKorrigert svar;
    const TSveipPtr ny = GjennomStegene(Maalt, HarImpedans(*this), kabel, svar);
    if (!svar.Ok)
        return svar;
    Valg.Matekabel = std::move(kabel);
    Korreksjon = svar;
    if (ny != sveip_) {
        sveip_ = ny;
        AnalyserSveipet();
    }
    return svar;
}

void TMaalefil::SettMaalt(TSveip sveip, bool analyser)
{
    Maalt = std::make_shared<const TSveip>(std::move(sveip));
    if (analyser) {
        Analyser();
        return;
    }
    TKorrigert svar;
    sveip_ = GjennomStegene(Maalt, HarImpedans(*this), Valg.Matekabel, svar);
    Analyse = {};
}

void TMaalefil::Analyser()
{
    TKorrigert svar;
    sveip_ = GjennomStegene(Maalt, HarImpedans(*this), Valg.Matekabel, svar);
    if (!svar.Ok)
        Valg.Matekabel.reset();
    Korreksjon = svar.Ok ? svar : TKorrigert{};
    AnalyserSveipet();
}

void TMaalefil::AnalyserSveipet()
{
    ByggBlokkene(*this);
    ByggBaandminne(*this);
}

void TMaalefil::SettBaandplan(TPlan plan)
{
    Analyse.Plan = std::move(plan);
    ByggBaandminne(*this);
}

std::string TMaalefil::Visningsnavn() const { return ::Visningsnavn(Filnavn); }
