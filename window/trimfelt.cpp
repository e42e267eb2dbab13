// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/trimfelt.h"

#include "diagram/qtekst.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// Three times the dialog's letters, bold: a handheld analyser's figures are read at arm's length.
QFont Stor(QFont f)
{
    // The font arrives as a copy, so the enlargement stays with the figures and the dialog's own
    // letters keep their size.
    f.setPointSizeF(f.pointSizeF() * 3.0);
    f.setBold(true);
    return f;
}

// The label shows only a figure, so its name is given separately for screen readers. The parent
// owns it.
QLabel* Tall(QWidget* forelder, const QString& navn)
{
    auto* l = new QLabel(forelder);
    l->setFont(Stor(forelder->font()));
    l->setAccessibleName(navn);
    return l;
}

} // namespace

TTrimfelt::TTrimfelt(QWidget* forelder) : QFrame(forelder)
{
    setFrameShape(QFrame::StyledPanel);
    auto* rutenett = new QGridLayout(this);
    rutenett->setHorizontalSpacing(24);
    baand_ = new QLabel(this);
    dipp_ = Tall(this, tr("Dipp"));
    swr_ = Tall(this, tr("SWR"));
    klipp_ = Tall(this, tr("Neste klipp"));
    merknad_ = new QLabel(this);
    merknad_->setWordWrap(true);
    merknad_->setAccessibleName(tr("Merknad til klipprådet"));
    rutenett->addWidget(baand_, 0, 0);
    rutenett->addWidget(new QLabel(tr("Neste klipp"), this), 0, 2);
    rutenett->addWidget(dipp_, 1, 0);
    rutenett->addWidget(swr_, 1, 1);
    rutenett->addWidget(klipp_, 1, 2);
    // The note runs below all three columns, so a long text wraps across the frame's full width
    // instead of widening one column.
    rutenett->addWidget(merknad_, 2, 0, 1, 3);
    // The last column takes the spare width, which keeps the dip and the SWR together at the left.
    rutenett->setColumnStretch(2, 1);
}

void TTrimfelt::Vis(const TTrimavlesning& a)
{
    baand_->setText(Q(a.Baand));
    dipp_->setText(Q(a.Dipp));
    swr_->setText(Q(a.SWR));
    klipp_->setText(Q(a.Klipp));
    merknad_->setText(Q(a.Merknad));
}
