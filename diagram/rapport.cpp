#include "diagram/rapport.h"

#include "diagram/lerret.h"
#include "diagram/qtekst.h"
#include "diagram/tabellstil.h"
#include "diagram/utforming.h"
#include "tekst/filliste.h"
#include "tekst/resultater.h"
#include "tekst/tallformat.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Everything is laid out in pixels of 96 per inch, as on the screen; the devices are set up so
// that one logical unit is such a pixel, and fonts in points come out at their size.
constexpr int Rad = 16;       // table row height
constexpr int Kolonne0 = 200; // table label column

class TSider {
public:
    TSider(QPagedPaintDevice& enhet, QPainter& maler) : enhet_(enhet), m_(maler) {}
    QRect Flate() const { return m_.viewport(); }
    void Ny()
    {
        enhet_.newPage();
        ++antall_;
    }
    int Antall() const { return antall_; }

private:
    QPagedPaintDevice& enhet_;
    QPainter& m_;
    int antall_ = 1;
};

QString Overskrift(const TRapport& r)
{
    const TVisning& v = r.Visning;
    const QString tittel = QString::fromUtf8(Visningsnavn(v.Type).Tittel);
    const QString visning = tittel.isEmpty() ? QString() : QStringLiteral("   |   ") + tittel;
    return r.Dato.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("   |   ") +
           Overskriftstekst(v) + QStringLiteral("   |   SWR-skala 1 til ") +
           Q(FormaterTall(v.SkalaTopp, "0")) + visning;
}

// Heading and one block per file; more pages when the files need them.
void TegnForside(QPainter& m, TSider& sider, const TRapport& r)
{
    const QRect flate = sider.Flate();
    int y = 0;
    m.setFont(QFont(DiagramFont, 14, QFont::Bold));
    m.setPen(Qt::black);
    m.drawText(QRect(0, y, flate.width(), 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Kurvelo – sammenligning av SWR-målinger"));
    y += 32;
    m.setFont(QFont(DiagramFont, 9));
    m.drawText(QRect(0, y, flate.width(), 20), Qt::AlignLeft | Qt::AlignVCenter, Overskrift(r));
    y += 30;
    for (const auto& fil : r.Filer) {
        const QStringList linjer = Q(Filbeskrivelse(*fil)).split('\n');
        const int hoyde = 18 + 14 * static_cast<int>(linjer.size()) + 8;
        if (y + hoyde > flate.height()) {
            sider.Ny();
            y = 0;
        }
        m.fillRect(QRect(0, y + 3, 14, 10), Qt::black);
        m.fillRect(QRect(1, y + 4, 12, 8), Filfarge(fil->Fargeindeks));
        QString navn = Q(fil->Visningsnavn());
        if (fil.get() == r.A)
            navn += QStringLiteral("  (A)");
        if (fil.get() == r.B)
            navn += QStringLiteral("  (B)");
        m.setFont(QFont(DiagramFont, 9, QFont::Bold));
        m.drawText(QPoint(22, y + 13), navn);
        m.setFont(QFont(DiagramFont, 8));
        int ly = y + 18;
        for (const QString& l : linjer) {
            m.drawText(QPoint(22, ly + 11), l);
            ly += 14;
        }
        y += hoyde;
    }
}

void TegnDiagrammet(QPainter& m, const QRect& flate, const TRapport& r)
{
    TLerret lerret(m);
    const TDiagramData data{r.Filer, r.A, r.B, r.VisDipper, {}, r.VisBaandbredde};
    TegnDiagram(lerret, flate.width(), flate.height(), r.Visning, data);
}

// The table as the window shows it, every band column, its header row on every page.
void TegnTabellen(QPainter& m, TSider& sider, const TRapport& r)
{
    const TTabelltekster t = ByggTabelltekster(r.Filer, r.A, r.B, r.VisBaandbredde);
    const QRect flate = sider.Flate();
    const int bredde = (flate.width() - Kolonne0) / AntallBaand;
    const auto x = [&](int k) { return k == 0 ? 0 : Kolonne0 + (k - 1) * bredde; };
    const auto w = [&](int k) { return k == 0 ? Kolonne0 : bredde; };
    QFont vanlig(DiagramFont);
    vanlig.setPointSizeF(6.5);
    QFont fet = vanlig;
    fet.setBold(true);
    QFont kursiv = vanlig;
    kursiv.setItalic(true);
    const TTabellfarger& farger = Utskriftsfarger();
    const auto tegnRad = [&](int rad, int y) {
        for (int k = 0; k < Tabellkolonner; ++k) {
            const QRect celle(x(k), y, w(k), Rad);
            const TCellesort sort = Cellesort(r.Filer, r.A, r.B, rad, k, r.VisBaandbredde);
            const TCellestil stil = Cellestil(sort, farger, false, false);
            m.fillRect(celle, stil.Bakgrunn);
            m.setPen(farger.Linje);
            m.drawRect(celle.adjusted(0, 0, -1, -1));
            m.setFont(stil.Kursiv ? kursiv : stil.Fet ? fet : vanlig);
            m.setPen(stil.Tekst);
            const bool filnavn = sort.Art == TCelleart::Filnavn;
            if (filnavn) {
                m.fillRect(QRect(celle.left() + 4, celle.top() + 4, 14, Rad - 8), Qt::black);
                m.fillRect(QRect(celle.left() + 5, celle.top() + 5, 12, Rad - 10),
                           Filfarge(r.Filer[sort.Fil]->Fargeindeks));
            }
            m.drawText(celle.adjusted(filnavn ? 22 : 4, 0, -2, 0),
                       (rad == 0 && k > 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
                       Q(t[rad][k]));
        }
    };
    int y = 0;
    tegnRad(0, y);
    y += Rad;
    for (int rad = 1; rad < static_cast<int>(t.size()); ++rad) {
        if (y + Rad > flate.height()) {
            sider.Ny();
            y = 0;
            tegnRad(0, y);
            y += Rad;
        }
        tegnRad(rad, y);
        y += Rad;
    }
}

} // namespace

int TegnRapport(QPagedPaintDevice& enhet, const TRapport& r)
{
    enhet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                    QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    QPainter m(&enhet);
    TSider sider(enhet, m);
    TegnForside(m, sider, r);
    sider.Ny();
    TegnDiagrammet(m, sider.Flate(), r);
    sider.Ny();
    TegnTabellen(m, sider, r);
    return sider.Antall();
}

QByteArray RapportSomPDF(const TRapport& r)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter skriver(&buffer);
        skriver.setResolution(96);
        skriver.setCreator(QStringLiteral("Kurvelo 0.2.0"));
        skriver.setTitle(QStringLiteral("Kurvelo – sammenligning av SWR-målinger"));
        TegnRapport(skriver, r);
    }
    return pdf;
}
