// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/fillistemodell.h"

#include "tekst/kalibrering.h"
#include "tekst/matekabel.h"

#include "data/sti.h"
#include "diagram/qtekst.h"
#include "tekst/filliste.h"
#include "tekst/tallformat.h"

#include <QIcon>

// Serves the document's files to Qt views straight from the shared state, keeping only row counts
// of its own. Oppdater takes those counts inside a model reset, so it has to run after the lists
// change; until then lookups are checked against the counts and the live lists, and a row that
// fails gives an empty answer. In the table, Fil and Ulest split a row number between loaded and
// unread files, and data, setData and flags all go through them. A check mark is not stored here:
// setData emits Avkrysset and leaves the state to the listener.
void TNavnemodell::Oppdater()
{
    beginResetModel();
    filer_ = static_cast<int>(tilstand_.Filer().size());
    endResetModel();
}

int TNavnemodell::rowCount(const QModelIndex& forelder) const { return forelder.isValid() ? 0 : filer_; }

QVariant TNavnemodell::data(const QModelIndex& indeks, int rolle) const
{
    const int i = indeks.row();
    if ((rolle != Qt::DisplayRole && rolle != Qt::EditRole) || i >= filer_ || !tilstand_.ErFil(i))
        return {};
    return Q(tilstand_.Filer()[static_cast<std::size_t>(i)]->Visningsnavn());
}

TFillisteModell::TFillisteModell(const TTilstand& tilstand, TKilder kilder, QObject* forelder)
    : QAbstractTableModel(forelder), tilstand_(tilstand), kilder_(std::move(kilder))
{
}

void TFillisteModell::Oppdater()
{
    // A reset makes the view drop its selection, which is why TFilpanel::Fyll selects the
    // document's row again after this.
    beginResetModel();
    filer_ = static_cast<int>(tilstand_.Filer().size());
    uleste_ = kilder_.Uleste ? static_cast<int>(kilder_.Uleste->size()) : 0;
    endResetModel();
}

const TMaalefil* TFillisteModell::Fil(int rad) const
{
    // Between a change of the list and Oppdater the view may still ask for the rows it knows.
    return rad >= 0 && rad < filer_ && tilstand_.ErFil(rad) ? tilstand_.Filer()[static_cast<std::size_t>(rad)].get()
                                                            : nullptr;
}

const TUlestFil* TFillisteModell::Ulest(int rad) const
{
    // With 3 loaded and 2 unread files, row 4 gives u = 1, the second unread one, and row 2 gives
    // -1 and so null. The pointer leads into the vector itself and holds only until that changes.
    const int u = rad - filer_;
    return kilder_.Uleste && u >= 0 && u < uleste_ && u < static_cast<int>(kilder_.Uleste->size())
               ? &(*kilder_.Uleste)[static_cast<std::size_t>(u)]
               : nullptr;
}

QFont TFillisteModell::Kursiv() const
{
    QFont f = kilder_.Font ? kilder_.Font() : QFont();
    f.setItalic(true);
    return f;
}

int TFillisteModell::rowCount(const QModelIndex& forelder) const
{
    return forelder.isValid() ? 0 : filer_ + uleste_;
}

int TFillisteModell::columnCount(const QModelIndex& forelder) const { return forelder.isValid() ? 0 : 2; }

QVariant TFillisteModell::data(const QModelIndex& indeks, int rolle) const
{
    const int k = indeks.column();
    if (const TMaalefil* f = Fil(indeks.row())) {
        switch (rolle) {
        case Qt::DisplayRole:
            // The name has to come first: TNavnedelegat compares this text with Navnerolle to
            // shorten the name and spare the marks.
            return k == 0 ? Q(f->Visningsnavn() + Kildemerke(*f) + Kalibreringsmerke(*f) + Kabelmerke(*f))
                          : Q(FormaterTall(f->ForsteMHz(), "0.###") + "–" + FormaterTall(f->SisteMHz(), "0.###"));
        case Navnerolle:
            return k == 0 ? Q(f->Visningsnavn()) : QVariant();
        case Qt::DecorationRole:
            // The remainder keeps its sign in C++, so it is taken twice to stay within the ten
            // swatches: -3 gives -3, then 7; 23 gives 3.
            if (k == 0 && kilder_.Fargebilder)
                return QIcon((*kilder_.Fargebilder)[static_cast<std::size_t>(((f->Valg.Fargeindeks % 10) + 10) % 10)]);
            return {};
        case Qt::CheckStateRole:
            return k == 0 ? QVariant(f->Valg.Vis ? Qt::Checked : Qt::Unchecked) : QVariant();
        case Qt::ToolTipRole:
            return Q(Filbeskrivelse(*f)); // which says why a row is in italics
        case Qt::FontRole:
            // Points older than the file on the disk, or than a file gone from it.
            return f->Foreldet || !f->Stempel.Finnes ? QVariant(Kursiv()) : QVariant();
        default:
            return {};
        }
    }
    if (const TUlestFil* u = Ulest(indeks.row())) {
        // The unread files of the settings, greyed, each saying why it has no points.
        switch (rolle) {
        case Qt::DisplayRole:
            return k == 0 ? Q(Visningsnavn(u->Fil.Sti)) : QStringLiteral("–");
        case Navnerolle:
            return k == 0 ? Q(Visningsnavn(u->Fil.Sti)) : QVariant();
        case Qt::ToolTipRole:
            // An empty Grunn marks a file that was not tried. TFolger passes over those, so only
            // the other text promises a new read.
            return Q(u->Fil.Sti) + QLatin1Char('\n') +
                   (u->Grunn.empty() ? tr("Ikke lest: innlesingen ble avbrutt før denne filen")
                                     : tr("Kunne ikke leses: %1\nLeses på nytt når filen endres").arg(Q(u->Grunn)));
        case Qt::FontRole:
            return Kursiv();
        case Qt::ForegroundRole:
            return kilder_.Graa ? QVariant(kilder_.Graa()) : QVariant();
        default:
            return {};
        }
    }
    return {};
}

bool TFillisteModell::setData(const QModelIndex& indeks, const QVariant& verdi, int rolle)
{
    if (rolle != Qt::CheckStateRole || indeks.column() != 0 || !Fil(indeks.row()))
        return false;
    // The signal goes first: TFilpanel's handler sets the state during the emit, so the view reads
    // the new value when dataChanged makes it ask.
    emit Avkrysset(indeks.row(), verdi.value<Qt::CheckState>() == Qt::Checked);
    emit dataChanged(indeks, indeks, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TFillisteModell::flags(const QModelIndex& indeks) const
{
    // Only the first column of a loaded file can be ticked; an unread row can still be selected.
    if (Fil(indeks.row()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (indeks.column() == 0 ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
    return Ulest(indeks.row()) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant TFillisteModell::headerData(int seksjon, Qt::Orientation retning, int rolle) const
{
    if (retning != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    return seksjon == 0 ? tr("Fil (kryss av for å vise)") : tr("Område (MHz)");
}
