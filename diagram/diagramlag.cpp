// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/diagramlag.h"

#include "diagram/lerret.h"

#include <QPainter>

#include <algorithm>
#include <bit>

namespace {

std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }

} // namespace

std::vector<std::uint64_t> TDiagramlag::Nokkel(int W, int H, double dpr, int dpi, const TPeker& p)
{
    return {std::uint64_t(W), std::uint64_t(H), Bits(dpr), std::uint64_t(dpi), p.Drar,
            // The drag band is part of the underlay while it is drawn.
            std::uint64_t(p.Drar ? p.DraFraX : 0), std::uint64_t(p.Drar ? p.MusX : 0)};
}

void TDiagramlag::Forkast()
{
    bilde_ = QImage();
    // The pointer reads the layout before the next painting makes it anew.
    if (TFlate* f = utforming_.Egen.Hent())
        f->GlemFiler();
}

const TUtforming& TDiagramlag::Tegn(QPainter& maler, int W, int H, const TVisning& v,
                                     const TDiagramData& data)
{
    // The layout of many files takes time of its own: a slice begun after it has only what is left.
    const TDelvis::TKlokke::time_point frist = TDelvis::TKlokke::now() + tid_;
    const double dpr = maler.device()->devicePixelRatioF();
    std::vector<std::uint64_t> nokkel = Nokkel(W, H, dpr, maler.device()->logicalDpiY(), data.Peker);
    if (nokkel != nokkel_ || bilde_.isNull()) {
        bilde_ = QImage(std::max(1, qRound(W * dpr)), std::max(1, qRound(H * dpr)),
                        QImage::Format_RGB32);
        bilde_.setDevicePixelRatio(dpr);
        // Text sizes are in points: the image must have the target's resolution.
        const QPaintDevice* mal = maler.device();
        bilde_.setDotsPerMeterX(qRound(mal->logicalDpiX() / 0.0254));
        bilde_.setDotsPerMeterY(qRound(mal->logicalDpiY() / 0.0254));
        QPainter bildemaler(&bilde_);
        TLerret lerret(bildemaler);
        utforming_ = DiagramUtforming(lerret, W, H, v, data);
        nokkel_ = std::move(nokkel);
        ferdig_ = false;
        sted_ = {};
        ++underlagstegninger_;
    }
    if (!ferdig_) {
        QPainter bildemaler(&bilde_);
        TLerret lerret(bildemaler);
        const auto vist = static_cast<std::size_t>(
            std::count_if(data.Filer.begin(), data.Filer.end(), [](const auto& f) { return f->Valg.Vis; }));
        if (vist < delvisFra_) {
            underlag_ = TegnUnderlag(lerret, W, H, utforming_, v, data);
            ferdig_ = true;
        } else {
            TDelvis delvis(lerret, sted_, frist);
            underlag_ = TegnUnderlag(lerret, W, H, utforming_, v, data, &delvis);
            ferdig_ = !delvis.Stoppet();
            sted_ = delvis.Sted();
        }
    }
    maler.drawImage(QPoint(0, 0), bilde_);
    TLerret lerret(maler);
    TegnPeker(lerret, utforming_, v, data, underlag_);
    return utforming_;
}
