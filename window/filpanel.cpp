// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/filpanel.h"
#include "data/oversettelse.h"

#include "diagram/tegning.h"
#include "window/fillistemodell.h"
#include "window/graatekst.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

// The name column: the text the style would cut at its end, shortened in the middle of the name
// to the room the style gives it.
class TNavnedelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString Tekst(QStyleOptionViewItem valg, const QModelIndex& indeks) const
    {
        initStyleOption(&valg, indeks);
        return valg.text;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* valg, const QModelIndex& indeks) const override
    {
        QStyledItemDelegate::initStyleOption(valg, indeks);
        const QWidget* w = valg->widget;
        const QStyle* stil = w ? w->style() : QApplication::style();
        // The style draws the text inside a margin on either side of its rectangle.
        const int marg = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const int bredde = stil->subElementRect(QStyle::SE_ItemViewItemText, valg, w).width() - 2 * marg;
        valg->text = ForkortNavnet(QFontMetricsF(valg->font), valg->text, indeks.data(Navnerolle).toString(), bredde);
    }

private:
    // In fractions of a pixel, as the style measures the text it cuts.
    static QString ForkortNavnet(const QFontMetricsF& maal, const QString& tekst, const QString& navn, qreal bredde)
    {
        bredde = std::max<qreal>(0, bredde);
        if (maal.horizontalAdvance(tekst) <= bredde)
            return tekst;
        if (navn.isEmpty() || !tekst.startsWith(navn))
            return maal.elidedText(tekst, Qt::ElideMiddle, bredde);
        // The marks after the name whole where they leave it room; long ones give way at their
        // end, the name keeping at least four fifths of the room.
        const QString hale = tekst.mid(navn.size());
        const qreal rom = std::max(bredde - maal.horizontalAdvance(hale),
                                   std::min(maal.horizontalAdvance(navn), bredde * 4 / 5));
        const QString kort = maal.elidedText(navn, Qt::ElideMiddle, std::max<qreal>(0, rom));
        return kort + maal.elidedText(hale, Qt::ElideRight, std::max<qreal>(0, bredde - maal.horizontalAdvance(kort)));
    }
};

TFilpanel::TFilpanel(TTilstand& tilstand, QWidget* forelder) : QTreeView(forelder), tilstand_(tilstand)
{
    for (int c = 0; c < 10; ++c) {
        QPixmap bilde(16, 16);
        bilde.fill(Qt::white);
        QPainter maler(&bilde);
        // Black outline over x 1 … 14 and y 3 … 12, the colour inside.
        maler.fillRect(QRect(1, 3, 14, 10), Qt::black);
        maler.fillRect(QRect(2, 4, 12, 8), Filfarge(c));
        maler.end();
        fargebilder_[static_cast<std::size_t>(c)] = bilde;
    }
    modell_ = new TFillisteModell(
        tilstand_,
        {&fargebilder_, &tilstand_.Uleste(), [this] { return Graatekst(palette()); }, [this] { return font(); }},
        this);
    setModel(modell_);
    setItemDelegateForColumn(0, new TNavnedelegat(this));
    setUniformRowHeights(true); // every row one line: no row is measured to scroll
    setFixedWidth(260);
    setColumnWidth(0, 150);
    setColumnWidth(1, 90);
    header()->setStretchLastSection(false);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    setAccessibleName(tr("Filer"));
    // A folder of measurements of one antenna, taken over days: opened whole, in time order.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    aapneMappe_ = new QAction(tr("Åpne mappe..."), this);
    addAction(aapneMappe_);
    matekabel_ = new QAction(tr("Matekabel..."), this);
    addAction(matekabel_);
    raa_ = new QAction(tr("Rå måling: kalibreres"), this);
    raa_->setCheckable(true);
    raa_->setToolTip(tr("Målt uten analysatorens egen kalibrering (eller forbi den): kalibreringen fra "
                        "«Kalibrer...» tas med før alt annet"));
    addAction(raa_);
    kalibrer_ = new QAction(tr("Kalibrer..."), this);
    addAction(kalibrer_);
    connect(modell_, &TFillisteModell::Avkrysset, this, [this](int i, bool vis) { tilstand_.SettVis(i, vis); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFilpanel::Utvalgt);
    connect(&tilstand_, &TTilstand::Endret, this, &TFilpanel::Vis);
}

void TFilpanel::Vis(TEndring hva)
{
    const QScopedValueRollback viser(viser_, true);
    if (Har(hva, TEndring::Filer) || Har(hva, TEndring::Maalinger))
        Fyll();
    // A row the document chose (a move of the file, say) is also where the keys go on from.
    if (Har(hva, TEndring::Utvalg) && tilstand_.ValgtRad() >= 0)
        setCurrentIndex(modell_->index(tilstand_.ValgtRad(), 0));
    else if (Har(hva, TEndring::Utvalg))
        clearSelection();
    if (Har(hva, TEndring::Lasting))
        aapneMappe_->setEnabled(!tilstand_.Laster());
    if (Har(hva, TEndring::Utvalg | TEndring::Filvalg | TEndring::Filer)) {
        const int rad = tilstand_.ValgtRad();
        raa_->setChecked(tilstand_.ErFil(rad) && tilstand_.Filer()[static_cast<std::size_t>(rad)]->Valg.Raa);
        raa_->setEnabled(tilstand_.ErFil(rad));
    }
}

void TFilpanel::Fyll()
{
    modell_->Oppdater();
    const int rad = tilstand_.ValgtRad();
    if (rad >= 0 && rad < modell_->rowCount())
        selectionModel()->select(modell_->index(rad, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TFilpanel::Utvalgt()
{
    if (viser_)
        return;
    const QModelIndexList valgt = selectionModel()->selectedRows();
    tilstand_.VelgRad(valgt.isEmpty() ? -1 : valgt.front().row());
}

QString TFilpanel::VistNavn(int rad) const
{
    const QModelIndex i = modell_->index(rad, 0);
    QStyleOptionViewItem valg;
    initViewItemOption(&valg);
    valg.rect = visualRect(i);
    // What paints the row: the name's own delegate, or the view's default, which cuts at the end.
    if (const auto* d = dynamic_cast<const TNavnedelegat*>(itemDelegateForIndex(i)))
        return d->Tekst(valg, i);
    return valg.fontMetrics.elidedText(i.data().toString(), textElideMode(), valg.rect.width());
}
