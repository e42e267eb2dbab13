// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/resultatpanel.h"
#include "data/oversettelse.h"

#include "diagram/lerret.h"
#include "diagram/qtekst.h"
#include "diagram/tabellstil.h"
#include "tekst/filliste.h"
#include "tekst/resultater.h"
#include "window/fillistemodell.h"
#include "window/graatekst.h"
#include "window/plassering.h"
#include "window/rutenett.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

#include <limits>

namespace {

// Column 0 grows for A's and B's names to this width at most: the bands keep their room.
constexpr int StorsteNavnekolonne = 300;
// A name stands after its colour's square and keeps clear of the cell's right edge.
constexpr int NavnInnrykk = 24;
constexpr int NavnHoyreMarg = 4;

} // namespace

TResultatpanel::TResultatpanel(TTilstand& tilstand, QWidget* forelder) : QWidget(forelder), tilstand_(tilstand)
{
    auto* hoyre = new QVBoxLayout(this);
    hoyre->setContentsMargins(0, 0, 0, 0);
    hoyre->setSpacing(0);

    QWidget* ab = Panel(this, 32);
    hoyre->addWidget(ab);
    bEtikett_ = Plasser(new QLabel(tr("Forskjell:  B ="), ab), 4, 8, 90, 20);
    b_ = Plasser(new QComboBox(ab), 96, 4, 200, 24);
    aEtikett_ = Plasser(new QLabel(tr("minus  A ="), ab), 306, 8, 64, 20);
    a_ = Plasser(new QComboBox(ab), 372, 4, 200, 24);
    forklaring_ = Plasser(new QLabel(tr("(positiv = B har dippen høyere i frekvens)"), ab), 584,
                          8, 300, 20);
    QPalette graa = forklaring_->palette();
    graa.setColor(QPalette::WindowText, Graatekst(palette()));
    forklaring_->setPalette(graa);
    // One list of names for both, made as it is shown: thousands of files refill it at once.
    auto* navn = new TNavnemodell(tilstand_, ab);
    for (QComboBox* valg : {b_, a_}) {
        valg->setModel(navn);
        if (auto* liste = qobject_cast<QListView*>(valg->view()))
            liste->setUniformItemSizes(true);
        connect(valg, &QComboBox::activated, this, [this] { emit ABValgt(a_->currentIndex(), b_->currentIndex()); });
    }
    b_->setAccessibleName(bEtikett_->text().simplified());
    a_->setAccessibleName(aEtikett_->text().simplified());
    bEtikett_->setBuddy(b_);
    aEtikett_->setBuddy(a_);

    tabell_ = new TRutenett(this);
    hoyre->addWidget(tabell_, 1);
    tabell_->SettRadhoyde(22);
    SettBaandkolonner();
    tabell_->SettKolonnebredde(0, 230);
    tabell_->setToolTip(tr(
        "Per fil: dippen (MHz / SWR; i parentes når den ligger utenfor båndet) og SWR i båndet "
        "(på midtfrekvensen, og laveste–høyeste i båndet). Klikk i en kolonne for å vise båndet."));
    tabell_->setAccessibleName(tr("Resultattabell"));
    tabell_->VedTegnCelle = [this](QPainter& m, int k, int r, const QRect& rekt) { TegnCelle(m, k, r, rekt); };
    tabell_->VedMusOpp = [this](Qt::MouseButton b, QPoint p) { MusOpp(b, p); };
    tabell_->VedCelletips = [this](int k, int r) { return Celletips(k, r); };
    tabell_->VedCelletekst = [this](int k, int r) {
        return QString::fromStdString(Celletekst(tilstand_.Filer(), *tilstand_.Plan(), tilstand_.FilA(),
                                                 tilstand_.FilB(), r, k, tilstand_.VisBaandbredde()));
    };
    tabell_->ValgtKolonne = [this] {
        return tilstand_.Visning().ValgtBaand >= 0 ? tilstand_.Visning().ValgtBaand + 1 : -1;
    };
    connect(&tilstand_, &TTilstand::Endret, this, &TResultatpanel::Vis);
    Fyll();
}

void TResultatpanel::SettBaandkolonner()
{
    // A band column each, as wide as the design's; many scroll sideways.
    const int kolonner = Tabellkolonner(*tilstand_.Plan());
    tabell_->SettAntall(kolonner, std::max(3, tabell_->Rader()));
    for (int k = 1; k < kolonner; ++k)
        tabell_->SettKolonnebredde(k, 118);
}

void TResultatpanel::Vis(TEndring hva)
{
    if (Har(hva, TEndring::Plan))
        SettBaandkolonner();
    if (Har(hva, TEndring::Filer)) {
        static_cast<TNavnemodell*>(a_->model())->Oppdater(); // both selectors show it
        a_->setCurrentIndex(tilstand_.A());
        b_->setCurrentIndex(tilstand_.B());
    }
    if (Har(hva, TEndring::AB)) {
        a_->setCurrentIndex(tilstand_.A());
        b_->setCurrentIndex(tilstand_.B());
    }
    if (Har(hva, TEndring::Filer) || Har(hva, TEndring::Maalinger) || Har(hva, TEndring::AB) ||
        Har(hva, TEndring::Brytere) || Har(hva, TEndring::Plan))
        Fyll();
    else if (Har(hva, TEndring::Filvalg) || Har(hva, TEndring::Baand))
        tabell_->viewport()->update();
}

QList<QWidget*> TResultatpanel::Tabrekkefolge() const { return {b_, a_, tabell_}; }

void TResultatpanel::Fyll()
{
    // The texts are asked for as the cells are drawn (see Celletekst); here only the size.
    const int rader = Tabellrader(static_cast<int>(tilstand_.Filer().size()), tilstand_.VisBaandbredde());
    tabell_->SettAntall(Tabellkolonner(*tilstand_.Plan()), rader);
    // The comparison's names are bold and fixed: its column grows to show them whole. So it does
    // for A's and B's bold names, up to a width that leaves the bands room; a longer name gives
    // way in its middle, and its tooltip has it whole.
    QFont fet = font();
    fet.setBold(true);
    const QFontMetrics maal(fet);
    const auto plass = [&](int r, int hoyst) {
        const int behov = std::min(hoyst, maal.horizontalAdvance(tabell_->Celle(0, r)) + 12);
        if (tabell_->Kolonnebredde(0) < behov)
            tabell_->SettKolonnebredde(0, behov);
    };
    const int per = RaderPerFil(tilstand_.VisBaandbredde());
    const int forste = static_cast<int>(tilstand_.Filer().size()) * per + 1;
    for (int r = forste; r < rader; ++r)
        plass(r, std::numeric_limits<int>::max());
    for (const int i : {tilstand_.A(), tilstand_.B()})
        if (tilstand_.ErFil(i))
            plass(i * per + 1, StorsteNavnekolonne);
    tabell_->viewport()->update();
}

void TResultatpanel::TegnCelle(QPainter& maler, int k, int r, const QRect& rekt)
{
    const int L = rekt.left();
    const int T = rekt.top();
    const int R = rekt.left() + rekt.width();
    const int B = rekt.top() + rekt.height();
    const TCellesort celle = Cellesort(tilstand_.Filer(), *tilstand_.Plan(), tilstand_.FilA(), tilstand_.FilB(),
                                       r, k, tilstand_.VisBaandbredde());
    const TMaalefil* fil = celle.Fil >= 0 ? tilstand_.Filer()[celle.Fil].get() : nullptr;
    const QPalette& pal = palette();
    const TTabellfarger farger = Skjermfarger(pal.color(QPalette::Base), pal.color(QPalette::Button),
                                              pal.color(QPalette::Text), Graatekst(palette()));
    const TCellestil stil = Cellestil(celle, farger, k >= 1 && k - 1 == tilstand_.Visning().ValgtBaand,
                                      fil && !fil->Valg.Vis);

    TLerret lerret(maler);
    lerret.SettBorste(stil.Bakgrunn);
    lerret.FyllRekt(L, T, R, B);
    if (celle.Sist) {
        lerret.SettPensel(farger.Linje);
        lerret.Linje(L, B - 1, R, B - 1);
    }

    lerret.SettFont(font().family(), font().pointSize(), stil.Fet, stil.Tekst);
    lerret.SettBorstestil(TBorstestil::Klar);
    const QString tekst = tabell_->Celle(k, r);
    const int y = (T + B - lerret.Teksthoyde(tekst)) / 2;
    if (stil.Kursiv)
        lerret.SettKursiv(true);
    if (celle.Art == TCelleart::Filnavn) {
        lerret.SettPensel(Qt::black);
        lerret.SettBorste(Filfarge(fil->Valg.Fargeindeks));
        lerret.Rektangel(L + 4, T + 6, L + 18, B - 6);
        lerret.SettBorstestil(TBorstestil::Klar);
    }
    const bool navn = celle.Art == TCelleart::Filnavn || celle.Art == TCelleart::Radnavn;
    const int x = navn ? L + NavnInnrykk : celle.Art == TCelleart::Hode ? (L + R - lerret.Tekstbredde(tekst)) / 2 : L + 6;
    lerret.Tekst(x, y, celle.Art == TCelleart::Filnavn ? Navnetekst(lerret, tekst, R - NavnHoyreMarg - x) : tekst);
}

bool TResultatpanel::NavnForkortet(int rad) const
{
    const TCellesort celle = Cellesort(tilstand_.Filer(), *tilstand_.Plan(), tilstand_.FilA(), tilstand_.FilB(),
                                       rad, 0, tilstand_.VisBaandbredde());
    QFont f = font();
    f.setBold(Cellestil(celle, Skjermtoner(), false, false).Fet);
    return QFontMetrics(f).horizontalAdvance(tabell_->Celle(0, rad)) > tabell_->Kolonnebredde(0) - NavnInnrykk - NavnHoyreMarg;
}

QString Navnetekst(const TLerret& lerret, const QString& tekst, int bredde)
{
    if (lerret.Tekstbredde(tekst) <= bredde)
        return tekst;
    const QString hale = Q(Tekst("Resultater", Dipphale));
    const qsizetype foran = 3; // "A  ", "B  " or blanks
    if (!tekst.endsWith(hale) || tekst.size() <= foran + hale.size())
        return lerret.ForkortetIMidten(tekst, bredde);
    const QString start = tekst.left(foran);
    const QString navn = tekst.mid(foran, tekst.size() - foran - hale.size());
    const int rom = bredde - lerret.Tekstbredde(start) - lerret.Tekstbredde(hale);
    if (rom < lerret.Tekstbredde(QStringLiteral("MMM…")))
        return lerret.ForkortetIMidten(tekst, bredde);
    return start + lerret.ForkortetIMidten(navn, rom) + hale;
}

void TResultatpanel::MusOpp(Qt::MouseButton knapp, QPoint p)
{
    if (knapp != Qt::LeftButton)
        return;
    int k = -1;
    int r = -1;
    if (!tabell_->CelleVed(p, k, r))
        return;
    if (tilstand_.Plan()->Har(k - 1) && k - 1 != tilstand_.Visning().ValgtBaand)
        tilstand_.VelgBaand(k - 1);
}

QString TResultatpanel::Celletips(int kolonne, int rad) const
{
    const int n = static_cast<int>(tilstand_.Filer().size());
    const TRadInfo info = RadTilFil(rad, n, tilstand_.VisBaandbredde());
    if (info.Fil < 0 || info.Fil >= n)
        return {};
    // A file's name the column has shortened: whole, with what was read from it.
    if (kolonne == 0 && info.Art == TRadart::Dipp && NavnForkortet(rad))
        return Q(Filbeskrivelse(*tilstand_.Filer()[info.Fil]));
    if (!tilstand_.VisBaandbredde() || kolonne < 1)
        return {};
    const TMaalefil& fil = *tilstand_.Filer()[info.Fil];
    std::string tips = Resonanstips(fil, *tilstand_.Plan(), kolonne - 1);
    if (info.Art == TRadart::Bredde)
        if (const std::string q = Qtips(fil, *tilstand_.Plan(), kolonne - 1); !q.empty())
            tips += "\n" + q;
    return QString::fromStdString(tips);
}
