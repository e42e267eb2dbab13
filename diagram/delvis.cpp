// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/delvis.h"

#include "diagram/lerret.h"

TDelvis::TDelvis(TLerret& lerret, TSted fra, TKlokke::time_point frist)
    : lerret_(lerret), fra_(fra), frist_(frist)
{
    lerret_.SettStum(!(fra_ == TSted{}));
}

void TDelvis::Hoyt() { lerret_.SettStum(false); }

void TDelvis::Stopp(TSted sted)
{
    stoppet_ = true;
    sted_ = sted;
    lerret_.SettStum(true); // the rest of the painting goes through without drawing
}
