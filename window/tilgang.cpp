// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tilgang.h"

#include "window/diagramflate.h"
#include "window/rutenett.h"

#include <QAccessibleWidget>

#include <map>
#include <utility>

namespace {

// Hands Qt's accessibility the interfaces for two widgets, picked by class name in a factory that
// is installed once. The grid's interface makes a cell the first time cellAt is asked for that
// place, registers it with Qt and keeps only its id. Cells store no text: they ask the grid on
// every query, so a kept cell reads the current contents. When the row or column count has
// changed, or Qt reports a model change, the kept cells are deleted and later queries make new
// ones.
class TRutenettTilgang;

// One cell: its text, its place, and the header cells of its row and column.
class TCelleTilgang : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TCelleTilgang(TRutenett* rutenett, TRutenettTilgang* tabell, int rad, int kolonne)
        : rutenett_(rutenett), tabell_(tabell), rad_(rad), kolonne_(kolonne)
    {
    }

    bool isValid() const override
    {
        // A screen reader may still hold a cell after the grid has shrunk, so the place is checked
        // against the grid's present size. Only the upper bounds need it, since cellAt makes no
        // cell with a negative place.
        return rutenett_ && rad_ < rutenett_->Rader() && kolonne_ < rutenett_->Kolonner();
    }
    // No QObject stands behind a cell, so Qt can't tie its lifetime to one; the table deletes it
    // by its id instead.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        // The cell's tooltip (a band's resonance) as its description: heard without a mouse.
        if (t == QAccessible::Description)
            return rutenett_->VedCelletips ? rutenett_->VedCelletips(kolonne_, rad_) : QString();
        if (t != QAccessible::Name && t != QAccessible::Value)
            return {};
        // The grid's own functions take the column first, then the row, the reverse of cellAt and
        // of this class's constructor.
        return rutenett_->Celle(kolonne_, rad_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = rutenett_->Cellerekt(kolonne_, rad_);
        // The grid gives the rectangle in viewport coordinates, while Qt's accessibility expects
        // screen coordinates; only the corner needs mapping.
        return QRect(rutenett_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        // Row 0 is tested first, so the corner cell at row 0, column 0 counts as a column header.
        if (rad_ == 0)
            return QAccessible::ColumnHeader;
        return kolonne_ == 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        s.selected = isSelected();
        s.focusable = true;
        s.focused = rutenett_ && rutenett_->hasFocus() && rutenett_->AktivKolonne() == kolonne_ &&
                    rutenett_->AktivRad() == rad_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // With two base classes the table part lies at its own address, so the cast must come
        // before the pointer turns into void*.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                    : nullptr;
    }

    bool isSelected() const override
    {
        // The row plays no part: a selected column includes its header cell, in step with
        // selectedCells. Column 0 is never selected, and an unset ValgtKolonne means no selection.
        return kolonne_ > 0 && rutenett_ && rutenett_->ValgtKolonne &&
               rutenett_->ValgtKolonne() == kolonne_;
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return kolonne_; }
    int rowIndex() const override { return rad_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    TRutenett* rutenett_;
    // Not owned. The table's destructor deletes its cells through Glem, so this pointer holds for
    // as long as the cell exists.
    TRutenettTilgang* tabell_;
    int rad_;
    int kolonne_;
};

// The grid: every row and column, row 0 the column headers, column 0 the row headers, and the
// selected band's column as the selected column.
class TRutenettTilgang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TRutenettTilgang(TRutenett* r) : QAccessibleWidget(r, QAccessible::Table) {}
    ~TRutenettTilgang() override { Glem(); }

    TRutenett* Rutenett() const { return static_cast<TRutenett*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int i) const override
    {
        // Children are numbered row by row: with 5 columns, child 12 is row 2, column 2. An index
        // of -1 gives column -1, which cellAt refuses, and an empty grid returns before the
        // division by zero.
        return columnCount() > 0 ? cellAt(i / columnCount(), i % columnCount()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* barn) const override
    {
        // The reverse of child: row 2, column 2 of 5 columns gives 12. Only cells already made can
        // match, as a caller can't hold any other.
        for (const auto& [plass, id] : celler_)
            if (QAccessible::accessibleInterface(id) == barn)
                return plass.first * columnCount() + plass.second;
        return -1;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int rad, int kolonne) const override
    {
        if (rad < 0 || kolonne < 0 || rad >= rowCount() || kolonne >= columnCount())
            return nullptr;
        // Must come before the lookup below, since Glem empties the map and would leave the
        // reference to the id dangling. The starting size of -1 by -1 matches no grid, so the
        // first call records the real one.
        if (storrelse_ != std::pair(rowCount(), columnCount())) {
            Glem(); // the table was filled anew: the old cells are gone
            storrelse_ = {rowCount(), columnCount()};
        }
        auto& id = celler_[{rad, kolonne}];
        // A new map entry starts as id 0, which Qt gives to no interface, so 0 means not made yet.
        // Registering passes the cell to Qt's cache, and from then on it must be deleted through
        // its id.
        if (!id)
            id = QAccessible::registerAccessibleInterface(new TCelleTilgang(
                Rutenett(), const_cast<TRutenettTilgang*>(this), rad, kolonne));
        return QAccessible::accessibleInterface(id);
    }
    int selectedCellCount() const override { return selectedColumnCount() * rowCount(); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> celler;
        for (const int k : selectedColumns())
            for (int r = 0; r < rowCount(); ++r)
                celler << cellAt(r, k);
        return celler;
    }
    QString columnDescription(int kolonne) const override
    {
        return rowCount() > 0 ? Rutenett()->Celle(kolonne, 0) : QString();
    }
    QString rowDescription(int rad) const override { return Rutenett()->Celle(0, rad); }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Rutenett()->Kolonner(); }
    int rowCount() const override { return Rutenett()->Rader(); }
    QList<int> selectedColumns() const override
    {
        // A column outside 1 to the last one counts as no selection, so the callback's answer
        // can't lead selectedCells outside the grid. The other column selection queries all build
        // on this list.
        const int k = Rutenett()->ValgtKolonne ? Rutenett()->ValgtKolonne() : -1;
        return k >= 1 && k < columnCount() ? QList<int>{k} : QList<int>{};
    }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int kolonne) const override { return selectedColumns().contains(kolonne); }
    bool isRowSelected(int) const override { return false; }
    // Selection can be read here but not changed: the four calls report failure and leave the grid
    // alone.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { Glem(); }

private:
    // Deletes the interfaces through Qt's cache, which owns them, and then drops the ids. It is
    // const, with the map mutable, because cellAt calls it from const queries.
    void Glem() const
    {
        for (const auto& [plass, id] : celler_)
            QAccessible::deleteAccessibleInterface(id);
        celler_.clear();
    }

    mutable std::map<std::pair<int, int>, QAccessible::Id> celler_;
    mutable std::pair<int, int> storrelse_{-1, -1};
};

QAccessibleInterface* TCelleTilgang::parent() const { return tabell_; }
QAccessibleInterface* TCelleTilgang::table() const { return tabell_; }
QList<QAccessibleInterface*> TCelleTilgang::columnHeaderCells() const
{
    // A header cell has no header of its own on that axis, or it would be named as its own header.
    // The corner cell gets an empty list from both functions.
    return rad_ == 0 ? QList<QAccessibleInterface*>{} : QList{tabell_->cellAt(0, kolonne_)};
}
QList<QAccessibleInterface*> TCelleTilgang::rowHeaderCells() const
{
    return kolonne_ == 0 ? QList<QAccessibleInterface*>{} : QList{tabell_->cellAt(rad_, 0)};
}

// The diagram: its name, the view as its description, the pointer's read-out as its value.
class TDiagramTilgang : public QAccessibleWidget {
public:
    explicit TDiagramTilgang(TDiagramFlate* d) : QAccessibleWidget(d, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        const auto* d = static_cast<const TDiagramFlate*>(widget());
        // Without a read-out function the value falls to the base class, as do the name and the
        // description.
        if (t == QAccessible::Value && d->Avlesning)
            return d->Avlesning();
        return QAccessibleWidget::text(t);
    }
};

// Qt calls this with a class name from the object's inheritance chain, and the static casts rely
// on that name alone. A renamed widget class needs its string changed too, or it silently gets
// Qt's standard interface.
QAccessibleInterface* Fabrikk(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("TRutenett"))
        return new TRutenettTilgang(static_cast<TRutenett*>(objekt));
    if (klasse == QLatin1String("TDiagramFlate"))
        return new TDiagramTilgang(static_cast<TDiagramFlate*>(objekt));
    // Null means not ours: Qt goes on to other factories and to the base class's name.
    return nullptr;
}

} // namespace

void InstallerTilgang()
{
    static bool installert = false;
    if (!installert)
        QAccessible::installFactory(Fabrikk);
    installert = true;
}
