// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/tegning.h"
#include "data/oversettelse.h"

#include "diagram/maler.h"
#include "diagram/visningsart.h"

#include <QBuffer>

using namespace maling;

QString Overskriftstekst(const TVisning& v)
{
    if (v.BaandValgt()) {
        const TBaand& b = v.Baand();
        // A plan file's band at the ends of the doubles in powers of ten, too.
        return Q(b.Betegnelse) + " (" + Q(FormaterTallKort(b.LavMHz, "0.000")) + "–" +
               Q(FormaterTallKort(b.HoyMHz, "0.000")) + " MHz)";
    }
    if (v.ValgtBaand == HelePlanen)
        return Q(Tekst("Baandplan", v.Plan->Helhet.c_str()));
    // A range at the ends of the doubles in powers of ten, not in 300 digits.
    return Q(FormaterTallKort(v.FraMHz, "0.000")) + "–" + Q(FormaterTallKort(v.TilMHz, "0.000")) + " MHz";
}

QColor Filfarge(int fargeindeks)
{
    static const QColor palett[10] = {
        {0, 90, 200},  {210, 30, 30}, {0, 150, 60}, {230, 130, 0},  {140, 60, 180},
        {0, 160, 170}, {140, 90, 40}, {220, 50, 160}, {60, 60, 60}, {120, 140, 0},
    };
    // The remainder keeps the sign of a negative index, hence the added ten: -1 gives 9, and 23
    // gives 3. Colours repeat after ten files.
    return palett[((fargeindeks % 10) + 10) % 10];
}

TUtforming DiagramUtforming(TLerret& lerret, int W, int H, const TVisning& v,
                            const TDiagramData& data)
{
    lerret.SettFont(DiagramFont, 9, false, Svart);
    const TTekstmaal maal{lerret.Teksthoyde(QStringLiteral("Ag")),
                          [&lerret](const QString& t) { return lerret.Tekstbredde(t); }};
    TUtforming u = Utforming(v, data, W, H, maal);
    Visningsart(v.Type).PlasserForklaring(lerret, u, v, data, W, H, maal);
    return u;
}

TUnderlag TegnUnderlag(TLerret& lerret, int W, int H, const TUtforming& u, const TVisning& v,
                       const TDiagramData& data, TDelvis* delvis)
{
    Maler m{lerret, v, u, data};
    m.Delvis = delvis;
    m.Bakgrunn(W, H);
    lerret.SettFont(DiagramFont, 9, false, Svart);
    const TUnderlag underlag = m.Art.TegnUnderlag(m);
    // The overlays over it, each in one step of a painting in slices.
    for (const TLag* lag : Lagene(v.Type)) {
        if (m.Delvis)
            m.Delvis->Steg(1, [&](std::size_t) { lag->Tegn(m); });
        else
            lag->Tegn(m);
    }
    return underlag;
}

void TegnPeker(TLerret& lerret, const TUtforming& u, const TVisning& v, const TDiagramData& data,
               const TUnderlag& underlag)
{
    if (!underlag.MedPeker)
        return;
    // The legend and B − A boxes are painted after the pointer and cover it wholly: leaving them
    // out of the clip gives the pixels of the painting in that order.
    const TRekt& p = u.Plott;
    QRegion klipp(QRect(QPoint(p.Left, p.Top), QPoint(p.Right, p.Bottom)));
    for (const QRect& boks : underlag.Bokser)
        klipp -= boks;
    Maler m{lerret, v, u, data};
    if (!m.Frekvensdeler().empty())
        klipp &= m.Plottflate(); // nor in a broken frequency axis's gaps
    lerret.KlippRegion(klipp);
    m.Art.TegnPeker(m);
    lerret.SlaaAvKlipp();
}

TUtforming TegnDiagram(TLerret& lerret, int W, int H, const TVisning& v, const TDiagramData& data)
{
    const TUtforming u = DiagramUtforming(lerret, W, H, v, data);
    // The inner call is an argument and so finishes first: the pointer is painted on top of the
    // completed view.
    TegnPeker(lerret, u, v, data, TegnUnderlag(lerret, W, H, u, v, data));
    return u;
}

namespace {

QImage Bilde(int W, int H, const TVisning& v, const TDiagramData& data, TUtforming* utforming,
             bool engangs)
{
    // A QImage with a zero or negative side is null, so each side is at least one pixel.
    QImage bilde(std::max(1, W), std::max(1, H), QImage::Format_RGB32);
    // On this exit utforming is not written, so the caller's layout keeps its old value.
    if (bilde.isNull())
        return bilde; // no memory for it
    // 96 dots per inch divided by 0.0254 metres per inch is 3779.5, rounded up.
    constexpr int PunkterPerMeterVed96 = 3780;
    bilde.setDotsPerMeterX(PunkterPerMeterVed96);
    bilde.setDotsPerMeterY(PunkterPerMeterVed96);
    QPainter maler(&bilde);
    TLerret lerret(maler);
    if (engangs)
        lerret.SettEngangs();
    const TUtforming u = TegnDiagram(lerret, W, H, v, data);
    if (utforming)
        *utforming = u;
    return bilde;
}

} // namespace

QImage TegnDiagramBilde(int W, int H, const TVisning& v, const TDiagramData& data,
                        TUtforming* utforming)
{
    return Bilde(W, H, v, data, utforming, false);
}

QByteArray DiagramSomPNG(int W, int H, const TVisning& v, const TDiagramData& data)
{
    const QImage bilde = Bilde(W, H, v, data, nullptr, true);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A null image is caught before the save, and either failure gives an empty array, never a
    // partly written PNG.
    if (bilde.isNull() || !bilde.save(&buffer, "PNG"))
        return {};
    return png;
}
