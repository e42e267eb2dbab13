// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/rapport.h"
#include "data/oversettelse.h"

#include "tekst/kalibrering.h"
#include "tekst/matekabel.h"

#include "diagram/lerret.h"
#include "diagram/maler.h"
#include "diagram/qtekst.h"
#include "diagram/tabellstil.h"
#include "diagram/utforming.h"
#include "tekst/filliste.h"
#include "tekst/resultater.h"
#include "tekst/tallformat.h"

#include <QCoreApplication>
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
    const QString tittel = Q(Tekst("Visning", Visningsnavn(v.Type).Tittel));
    const QString visning = tittel.isEmpty() ? QString() : QStringLiteral("   |   ") + tittel;
    return r.Dato.toString(QCoreApplication::translate("Rapport", "dd.MM.yyyy", "the date's pattern, as QDate writes it")) + QStringLiteral("   |   ") +
           Overskriftstekst(v) + QStringLiteral("   |   ") +
           QCoreApplication::translate("Rapport", "SWR-skala 1 til %1").arg(Q(FormaterTall(v.SkalaTopp, "0"))) + visning;
}

// Heading and one block per file; more pages when the files need them.
void TegnForside(QPainter& m, TSider& sider, const TRapport& r)
{
    const QRect flate = sider.Flate();
    int y = 0;
    m.setFont(Rapportfont(14, true));
    m.setPen(Qt::black);
    m.drawText(QRect(0, y, flate.width(), 30), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("Rapport", "Kurvelo – sammenligning av SWR-målinger"));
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
        m.fillRect(QRect(1, y + 4, 12, 8), Filfarge(fil->Valg.Fargeindeks));
        QString navn = Q(fil->Visningsnavn() + ABMerke(fil.get() == r.A, fil.get() == r.B));
        navn += Q(Kalibreringsmerke(*fil));
        navn += Q(Kabelmerke(*fil));
        navn += Q(Foreldetmerke(*fil));
        if (!fil->Valg.Vis)
            navn += QStringLiteral("  ") + QCoreApplication::translate("Rapport", "(skjult i diagrammet)");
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

// The diagram; false when its legend could not give every shown file its whole line.
bool TegnDiagrammet(QPainter& m, const QRect& flate, const TRapport& r)
{
    TLerret lerret(m);
    lerret.UtenLigaturer();
    TDiagramData data{r.Filer, r.A, r.B, r.VisDipper, {}, r.VisBaandbredde};
    data.Markorer = r.Markorer;
    const TUtforming u = DiagramUtforming(lerret, flate.width(), flate.height(), r.Visning, data);
    const TUnderlag underlag = TegnUnderlag(lerret, flate.width(), flate.height(), u, r.Visning, data);
    TegnPeker(lerret, u, r.Visning, data, underlag);
    return underlag.HelForklaring;
}

// The legend whole, a block per shown file, when the diagram had no room for it: on pages of its
// own after the diagram.
void TegnForklaringen(QPainter& m, TSider& sider, const TRapport& r)
{
    const QRect flate = sider.Flate();
    QImage maal(1, 1, QImage::Format_RGB32); // the legend's texts come from the diagram's painter
    QPainter maalmaler(&maal);
    TLerret lerret(maalmaler);
    TVisning v = r.Visning;
    const TDiagramData data{r.Filer, r.A, r.B, r.VisDipper, {}, r.VisBaandbredde};
    const TUtforming u = DiagramUtforming(lerret, flate.width(), flate.height(), v, data);
    const maling::Maler tekster{lerret, v, u, data};
    int y = 0;
    m.setFont(Rapportfont(11, true));
    m.setPen(Qt::black);
    m.drawText(QRect(0, y, flate.width(), 24), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("Rapport", "Forklaring til diagrammet"));
    y += 30;
    for (const auto& fil : r.Filer) {
        if (!fil->Valg.Vis)
            continue;
        m.setFont(Rapportfont(8, fil.get() == r.A || fil.get() == r.B));
        const QRect rom(22, y, flate.width() - 22, 14 * 6);
        const int hoyde = std::max(14, m.boundingRect(rom, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                                      tekster.Forklaring(*fil)).height());
        if (y + hoyde > flate.height()) {
            sider.Ny();
            y = 0;
        }
        m.fillRect(QRect(0, y + 2, 14, 10), Qt::black);
        m.fillRect(QRect(1, y + 3, 12, 8), Filfarge(fil->Valg.Fargeindeks));
        m.drawText(QRect(22, y, flate.width() - 22, hoyde), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                   tekster.Forklaring(*fil));
        y += hoyde + 4;
    }
}

// The table's type and columns. Numbers are never cut, only names: the largest type at which
// every band column holds its widest text, down to a floor; below that the bands are split over
// two (or more) blocks of the table, each with the names' column, one after the other. The names'
// column takes at most two fifths of the page, and a name wider than that keeps its beginning and
// its end; the room left over is shared by the bands.
struct TTabellblokk {
    std::vector<int> Kolonner; // 0 and the block's band columns
    std::vector<int> X, W;     // of each of them
};
struct TTabellmaal {
    QFont Vanlig, Fet, Kursiv;
    std::vector<TTabellblokk> Blokker;
};

TTabellmaal MaalTabellen(const QPainter& m, const TTabelltekster& t, const TRapport& r, int sidebredde)
{
    constexpr double Punkter[] = {6.5, 6.0, 5.5, 5.0, 4.5};
    const TBaandplan& plan = *r.Visning.Plan;
    TTabellmaal maal;
    const auto behovVed = [&](double punkter) {
        const QFont vanligFont = Rapportfont(punkter), fetFont = Rapportfont(punkter, true);
        const QFontMetrics vanlig(vanligFont, m.device()), fet(fetFont, m.device());
        std::vector<int> behov(static_cast<std::size_t>(Tabellkolonner(plan)), 0);
        for (int rad = 0; rad < static_cast<int>(t.size()); ++rad)
            for (int k = 0; k < Tabellkolonner(plan); ++k) {
                const TCellesort sort = Cellesort(r.Filer, plan, r.A, r.B, rad, k, r.VisBaandbredde);
                const bool erFet = sort.Art == TCelleart::Hode || sort.Art == TCelleart::Forskjell ||
                                   (sort.Art == TCelleart::Filnavn && sort.AB);
                const int innrykk = sort.Art == TCelleart::Filnavn ? 22 : 4;
                const QString tekst = Q(t[rad][k]);
                behov[k] = std::max(behov[k], innrykk + 4 + (erFet ? fet : vanlig).horizontalAdvance(tekst));
            }
        behov[0] = std::clamp(behov[0], Kolonne0 / 2, sidebredde * 2 / 5);
        return behov;
    };
    // The bands in as few blocks as hold them, each block as wide as the page.
    const int baandene = plan.Antall();
    for (int antall = 1; antall <= baandene; ++antall) {
        for (const double punkter : Punkter) {
            const std::vector<int> behov = behovVed(punkter);
            std::vector<TTabellblokk> blokker;
            const int perBlokk = (baandene + antall - 1) / antall;
            bool passer = true;
            for (int fra = 0; fra < baandene; fra += perBlokk) {
                TTabellblokk b;
                b.Kolonner.push_back(0);
                for (int k = fra + 1; k <= std::min(baandene, fra + perBlokk); ++k)
                    b.Kolonner.push_back(k);
                int sum = 0;
                for (const int k : b.Kolonner)
                    sum += behov[static_cast<std::size_t>(k)];
                passer = passer && sum <= sidebredde;
                // The names' column as before where it has room; the rest shared by the bands.
                const int baand = static_cast<int>(b.Kolonner.size()) - 1;
                b.W.push_back(std::max(behov[0], std::min(Kolonne0, sidebredde - (sum - behov[0]))));
                int brukt = b.W[0];
                for (std::size_t i = 1; i < b.Kolonner.size(); ++i)
                    brukt += behov[static_cast<std::size_t>(b.Kolonner[i])];
                const int rest = sidebredde - brukt;
                for (std::size_t i = 1; i < b.Kolonner.size(); ++i)
                    b.W.push_back(std::max(1, behov[static_cast<std::size_t>(b.Kolonner[i])] + rest / baand));
                b.X.assign(b.Kolonner.size(), 0);
                for (std::size_t i = 1; i < b.Kolonner.size(); ++i)
                    b.X[i] = b.X[i - 1] + b.W[i - 1];
                blokker.push_back(std::move(b));
            }
            if (passer || (antall == baandene && punkter == Punkter[std::size(Punkter) - 1])) {
                maal.Vanlig = Rapportfont(punkter);
                maal.Fet = Rapportfont(punkter, true);
                maal.Kursiv = maal.Vanlig;
                maal.Kursiv.setItalic(true);
                maal.Blokker = std::move(blokker);
                return maal;
            }
        }
    }
    return maal;
}

// The table as the window shows it, every band column, its header row on every page; in blocks
// of bands one after the other when they do not fit side by side.
void TegnTabellen(QPainter& m, TSider& sider, const TRapport& r)
{
    const TTabelltekster t = ByggTabelltekster(r.Filer, *r.Visning.Plan, r.A, r.B, r.VisBaandbredde);
    const QRect flate = sider.Flate();
    const TTabellmaal maal = MaalTabellen(m, t, r, flate.width());
    const TTabellfarger& farger = Utskriftsfarger();
    const auto tegnRad = [&](const TTabellblokk& blokk, int rad, int y) {
        for (std::size_t i = 0; i < blokk.Kolonner.size(); ++i) {
            const int k = blokk.Kolonner[i];
            const QRect celle(blokk.X[i], y, blokk.W[i], Rad);
            const TCellesort sort = Cellesort(r.Filer, *r.Visning.Plan, r.A, r.B, rad, k, r.VisBaandbredde);
            const TMaalefil* fil = sort.Fil >= 0 ? r.Filer[sort.Fil].get() : nullptr;
            const TCellestil stil = Cellestil(sort, farger, false, fil && !fil->Valg.Vis);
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
                           Filfarge(fil->Valg.Fargeindeks));
            }
            const QRect tekstflate = celle.adjusted(filnavn ? 22 : 4, 0, -2, 0);
            // Only a name is shortened; a number is given room enough.
            const QString tekst = k == 0 ? QFontMetrics(font, m.device())
                                               .elidedText(Q(t[rad][k]), Qt::ElideMiddle, tekstflate.width())
                                         : Q(t[rad][k]);
            m.drawText(tekstflate,
                       (rad == 0 && k > 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, tekst);
        }
    };
    int y = 0;
    for (std::size_t b = 0; b < maal.Blokker.size(); ++b) {
        const TTabellblokk& blokk = maal.Blokker[b];
        if (b > 0)
            y += Rad; // a row's room between the blocks
        if (y + 2 * Rad > flate.height()) {
            sider.Ny();
            y = 0;
        }
        tegnRad(blokk, 0, y);
        y += Rad;
        for (int rad = 1; rad < static_cast<int>(t.size()); ++rad) {
            if (y + Rad > flate.height()) {
                sider.Ny();
                y = 0;
                tegnRad(blokk, 0, y);
                y += Rad;
            }
            tegnRad(blokk, rad, y);
            y += Rad;
        }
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
    if (!TegnDiagrammet(m, sider.Flate(), r)) {
        sider.Ny();
        TegnForklaringen(m, sider, r);
    }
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
        skriver.setCreator(QStringLiteral("Kurvelo " KURVELO_VERSJON));
        skriver.setTitle(QCoreApplication::translate("Rapport", "Kurvelo – sammenligning av SWR-målinger"));
        TegnRapport(skriver, r);
    }
    return pdf;
}
