// SPDX-License-Identifier: GPL-3.0-or-later
// One loaded file: its measurement, the steps the user chose for it, and the analysis of what
// comes out of them. Every step is made anew from the measurement; nothing is read again.
#include "data/matekabel.h"
#include "data/maalefil.h"
#include "data/sti.h"

namespace {

// What the steps did: the calibration's answer and the feedline's.
struct TStegsvar {
    TKalibrert Kalibrert;
    TKorrigert Kabel;
};

// The sweep through the steps, in order: a calibration comes first when there is one, then the
// feedline. A step that does not fit is dropped (not Ok in svar), and the sweep is as before it.
TSveipPtr GjennomStegene(const TSveipPtr& maalt, bool harImpedans, const std::shared_ptr<const TKalibrering>& kal,
                         const std::shared_ptr<const TMatekabel>& kabel, TStegsvar& svar)
{
    svar = {};
    TSveipPtr sveip = maalt;
    if (!maalt)
        return maalt;
    if (kal) {
        TSveipPtr kalibrert;
        if (!harImpedans) {
            svar.Kalibrert.Ok = false;
            svar.Kalibrert.UtenImpedans = true;
        } else {
            svar.Kalibrert = Kalibrer(*maalt, *kal, kalibrert);
        }
        if (svar.Kalibrert.Ok)
            sveip = kalibrert;
    }
    if (!kabel)
        return sveip;
    if (!harImpedans) {
        // SWR alone says nothing of the phase a cable turns: there is nothing to take it away from.
        svar.Kabel.Ok = false;
        svar.Kabel.UtenImpedans = true;
        return sveip;
    }
    TSveipPtr ved;
    svar.Kabel = Korriger(*sveip, *kabel, ved);
    return svar.Kabel.Ok ? ved : sveip;
}

} // namespace

const TSveip& TMaalefil::Tomt()
{
    static const TSveip tomt;
    return tomt;
}

TKorrigert TMaalefil::TaMaalingFra(TMaalefil&& ny, TKalibrert* kalibrert)
{
    TMaaling::operator=(std::move(ny));
    Foreldet = false;
    TStegsvar svar;
    sveip_ = GjennomStegene(Maalt, HarImpedans(*this), Valg.Kalibrering, Valg.Matekabel, svar);
    BeholdDetSomPasset(svar.Kalibrert, svar.Kabel);
    if (kalibrert)
        *kalibrert = svar.Kalibrert;
    // The new read's analysis answers for the new sweep only when no step made another.
    if (sveip_ == ny.sveip_)
        Analyse = std::move(ny.Analyse);
    else
        AnalyserSveipet();
    return svar.Kabel;
}

void TMaalefil::BeholdDetSomPasset(const TKalibrert& kalibrert, const TKorrigert& kabel)
{
    if (!kalibrert.Ok)
        Valg.Kalibrering.reset();
    Kalibrert = kalibrert.Ok ? kalibrert : TKalibrert{};
    if (!kabel.Ok)
        Valg.Matekabel.reset();
    Korreksjon = kabel.Ok ? kabel : TKorrigert{};
}

TKorrigert TMaalefil::SettMatekabel(std::shared_ptr<const TMatekabel> kabel)
{
    TStegsvar svar;
    const TSveipPtr ny = GjennomStegene(Maalt, HarImpedans(*this), Valg.Kalibrering, kabel, svar);
    if (!svar.Kabel.Ok)
        return svar.Kabel;
    Valg.Matekabel = std::move(kabel);
    Korreksjon = svar.Kabel;
    if (ny != sveip_) {
        sveip_ = ny;
        AnalyserSveipet();
    }
    return svar.Kabel;
}

TKalibrert TMaalefil::SettKalibrering(std::shared_ptr<const TKalibrering> kalibrering)
{
    TStegsvar svar;
    TSveipPtr ny = GjennomStegene(Maalt, HarImpedans(*this), kalibrering, Valg.Matekabel, svar);
    if (!svar.Kalibrert.Ok)
        return svar.Kalibrert;
    Valg.Kalibrering = std::move(kalibrering);
    Kalibrert = svar.Kalibrert;
    // A feedline that no longer fits the calibrated points is dropped, as a new read drops it.
    BeholdDetSomPasset(svar.Kalibrert, svar.Kabel);
    if (ny != sveip_) {
        sveip_ = std::move(ny);
        AnalyserSveipet();
    }
    return svar.Kalibrert;
}

void TMaalefil::SettMaalt(TSveip sveip, bool analyser)
{
    Maalt = std::make_shared<const TSveip>(std::move(sveip));
    if (analyser) {
        Analyser();
        return;
    }
    TStegsvar svar;
    sveip_ = GjennomStegene(Maalt, HarImpedans(*this), Valg.Kalibrering, Valg.Matekabel, svar);
    Analyse = {};
}

void TMaalefil::Analyser()
{
    TStegsvar svar;
    sveip_ = GjennomStegene(Maalt, HarImpedans(*this), Valg.Kalibrering, Valg.Matekabel, svar);
    BeholdDetSomPasset(svar.Kalibrert, svar.Kabel);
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
