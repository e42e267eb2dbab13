#include "diagram/tegning.h"

#include "diagram/maler.h"

#include <QBuffer>

using namespace maling;

QString Overskriftstekst(const TVisning& v)
{
    if (v.ValgtBaand >= 0) {
        const TBaand& b = Baandplan[v.ValgtBaand];
        return QString::fromUtf8(b.Betegnelse.data(), b.Betegnelse.size()) + " (" +
               Q(FormaterTall(b.LavMHz, "0.000")) + "–" + Q(FormaterTall(b.HoyMHz, "0.000")) +
               " MHz)";
    }
    if (v.ValgtBaand == HeleHF)
        return QStringLiteral("Hele HF");
    return Q(FormaterTall(v.FraMHz, "0.000")) + "–" + Q(FormaterTall(v.TilMHz, "0.000")) + " MHz";
}

QColor Filfarge(int fargeindeks)
{
    static const QColor palett[10] = {
        {0, 90, 200},  {210, 30, 30}, {0, 150, 60}, {230, 130, 0},  {140, 60, 180},
        {0, 160, 170}, {140, 90, 40}, {220, 50, 160}, {60, 60, 60}, {120, 140, 0},
    };
    return palett[((fargeindeks % 10) + 10) % 10];
}

TUnderlag TegnUnderlag(TLerret& lerret, int W, int H, TVisning& v, const TDiagramData& data)
{
    Maler m{lerret, v, data};
    m.Bakgrunn(W, H);
    lerret.SettFont(DiagramFont, 9, false, Svart);
    m.TH = lerret.Teksthoyde(QStringLiteral("Ag"));
    switch (v.Type) {
    case TDiagramtype::Impedans: return TegnImpedans(m, W, H);
    case TDiagramtype::Smith: return TegnSmith(m, W, H);
    case TDiagramtype::SWR: break;
    }
    return TegnSWR(m, W, H);
}

void TegnPeker(TLerret& lerret, TVisning& v, const TDiagramData& data, const TUnderlag& u)
{
    if (!u.MedPeker)
        return;
    // The legend and B − A boxes are painted after the pointer and cover it wholly: leaving them
    // out of the clip gives the pixels of the painting in that order.
    const TRekt& p = v.PlottRekt;
    QRegion klipp(QRect(QPoint(p.Left, p.Top), QPoint(p.Right, p.Bottom)));
    for (const QRect& boks : u.Bokser)
        klipp -= boks;
    lerret.KlippRegion(klipp);
    Maler m{lerret, v, data};
    switch (v.Type) {
    case TDiagramtype::Impedans: ImpedansPeker(m); break;
    case TDiagramtype::Smith: SmithPeker(m); break;
    case TDiagramtype::SWR: m.Peker(); break;
    }
    lerret.SlaaAvKlipp();
}

void TegnDiagram(TLerret& lerret, int W, int H, TVisning& v, const TDiagramData& data)
{
    TegnPeker(lerret, v, data, TegnUnderlag(lerret, W, H, v, data));
}

QImage TegnDiagramBilde(int W, int H, TVisning& v, const TDiagramData& data)
{
    QImage bilde(std::max(1, W), std::max(1, H), QImage::Format_RGB32);
    constexpr int PunkterPerMeterVed96 = 3780;
    bilde.setDotsPerMeterX(PunkterPerMeterVed96);
    bilde.setDotsPerMeterY(PunkterPerMeterVed96);
    QPainter maler(&bilde);
    TLerret lerret(maler);
    TegnDiagram(lerret, W, H, v, data);
    return bilde;
}

QByteArray DiagramSomPNG(int W, int H, TVisning& v, const TDiagramData& data)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!TegnDiagramBilde(W, H, v, data).save(&buffer, "PNG"))
        return {};
    return png;
}
