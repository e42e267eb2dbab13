// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <numeric>

namespace {

// Everything is laid out in pixels of 96 per inch, as on the screen; the devices are set up so
// that one logical unit is such a pixel, and fonts in points come out at their size.
constexpr int Rad = 16;       // table row height
constexpr int Kolonne0 = 200; // table label column

// The report's type: the diagram's font, every letter as itself so its text copies as it reads.
QFont Rapportfont(double punkter, bool fet = false)
{
    QFont f(DiagramFont);
    f.setPointSizeF(punkter);
    f.setBold(fet);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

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
    m.setFont(Rapportfont(14, true));
    m.setPen(Qt::black);
    m.drawText(QRect(0, y, flate.width(), 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Kurvelo – sammenligning av SWR-målinger"));
    y += 32;
    m.setFont(Rapportfont(9));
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
        if (!fil->Vis)
            navn += QStringLiteral("  (skjult i diagrammet)");
        m.setFont(Rapportfont(9, true));
        m.drawText(QPoint(22, y + 13), navn);
        m.setFont(Rapportfont(8));
        int ly = y + 18;
        for (const QString& l : linjer) {
            // A path longer than the page goes on over the next line, whole.
            const QRect rom(22, ly, flate.width() - 22, 14 * 4);
            const QRect brukt = m.boundingRect(rom, Qt::TextWrapAnywhere | Qt::AlignLeft | Qt::AlignTop, l);
            m.drawText(rom, Qt::TextWrapAnywhere | Qt::AlignLeft | Qt::AlignTop, l);
            ly += std::max(14, brukt.height());
        }
        y = std::max(y + hoyde, ly + 8);
    }
}

void TegnDiagrammet(QPainter& m, const QRect& flate, const TRapport& r)
{
    TLerret lerret(m);
    lerret.UtenLigaturer();
    const TDiagramData data{r.Filer, r.A, r.B, r.VisDipper, {}, r.VisBaandbredde};
    TegnDiagram(lerret, flate.width(), flate.height(), r.Visning, data);
}

// The table as the window shows it, every band column, its header row on every page.
// The table's type and columns: the largest type at which every column holds its widest text,
// the room left over shared out; the names' column takes at most two fifths of the page, and a
// name wider than that keeps its beginning and its end.
struct TTabellmaal {
    QFont Vanlig, Fet, Kursiv;
    std::vector<int> X, W;
};

TTabellmaal MaalTabellen(const QPainter& m, const TTabelltekster& t, const TRapport& r, int sidebredde)
{
    TTabellmaal maal;
    for (const double punkter : {6.5, 6.0, 5.5, 5.0, 4.5}) {
        maal.Vanlig = Rapportfont(punkter);
        maal.Fet = Rapportfont(punkter, true);
        maal.Kursiv = maal.Vanlig;
        maal.Kursiv.setItalic(true);
        const QFontMetrics vanlig(maal.Vanlig, m.device()), fet(maal.Fet, m.device());
        std::vector<int> behov(Tabellkolonner, 0);
        for (int rad = 0; rad < static_cast<int>(t.size()); ++rad)
            for (int k = 0; k < Tabellkolonner; ++k) {
                const TCellesort sort = Cellesort(r.Filer, r.A, r.B, rad, k, r.VisBaandbredde);
                const bool erFet = sort.Art == TCelleart::Hode || sort.Art == TCelleart::Forskjell ||
                                   (sort.Art == TCelleart::Filnavn && sort.AB);
                const int innrykk = sort.Art == TCelleart::Filnavn ? 22 : 4;
                const QString tekst = Q(t[rad][k]);
                behov[k] = std::max(behov[k], innrykk + 4 + (erFet ? fet : vanlig).horizontalAdvance(tekst));
            }
        behov[0] = std::clamp(behov[0], Kolonne0 / 2, sidebredde * 2 / 5);
        const int sum = std::accumulate(behov.begin(), behov.end(), 0);
        if (sum <= sidebredde || punkter == 4.5) {
            // The names' column as before where it has room; the rest shared by the bands.
            behov[0] = std::max(behov[0], std::min(Kolonne0, sidebredde - (sum - behov[0])));
            const int rest = sidebredde - std::accumulate(behov.begin(), behov.end(), 0);
            maal.X.assign(Tabellkolonner, 0);
            maal.W = behov;
            for (int k = 1; k < Tabellkolonner; ++k)
                maal.W[k] = std::max(1, behov[k] + rest / AntallBaand);
            for (int k = 1; k < Tabellkolonner; ++k)
                maal.X[k] = maal.X[k - 1] + maal.W[k - 1];
            break;
        }
    }
    return maal;
}

// The table as the window shows it, every band column, its header row on every page.
void TegnTabellen(QPainter& m, TSider& sider, const TRapport& r)
{
    const TTabelltekster t = ByggTabelltekster(r.Filer, r.A, r.B, r.VisBaandbredde);
    const QRect flate = sider.Flate();
    const TTabellmaal maal = MaalTabellen(m, t, r, flate.width());
    const TTabellfarger& farger = Utskriftsfarger();
    const auto tegnRad = [&](int rad, int y) {
        for (int k = 0; k < Tabellkolonner; ++k) {
            const QRect celle(maal.X[k], y, maal.W[k], Rad);
            const TCellesort sort = Cellesort(r.Filer, r.A, r.B, rad, k, r.VisBaandbredde);
            const TS1P* fil = sort.Fil >= 0 ? r.Filer[sort.Fil].get() : nullptr;
            const TCellestil stil = Cellestil(sort, farger, false, fil && !fil->Vis);
            m.fillRect(celle, stil.Bakgrunn);
            m.setPen(farger.Linje);
            m.drawRect(celle.adjusted(0, 0, -1, -1));
            const QFont& font = stil.Kursiv ? maal.Kursiv : stil.Fet ? maal.Fet : maal.Vanlig;
            m.setFont(font);
            m.setPen(stil.Tekst);
            const bool filnavn = sort.Art == TCelleart::Filnavn;
            if (filnavn) {
                m.fillRect(QRect(celle.left() + 4, celle.top() + 4, 14, Rad - 8), Qt::black);
                m.fillRect(QRect(celle.left() + 5, celle.top() + 5, 12, Rad - 10),
                           Filfarge(fil->Fargeindeks));
            }
            const QRect tekstflate = celle.adjusted(filnavn ? 22 : 4, 0, -2, 0);
            const QString tekst = QFontMetrics(font, m.device())
                                      .elidedText(Q(t[rad][k]), Qt::ElideMiddle, tekstflate.width());
            m.drawText(tekstflate,
                       (rad == 0 && k > 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, tekst);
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
