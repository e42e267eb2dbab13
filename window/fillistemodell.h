// SPDX-License-Identifier: GPL-3.0-or-later
// The file list's rows as the view asks for them: the loaded files, then the unread files of the
// settings. Nothing is made per row ahead of time, so a list of a hundred thousand files is
// refilled as fast as one of ten.
#pragma once

#include "window/tilstand.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPixmap>

#include <array>
#include <functional>
#include <vector>

// The loaded files' names, for the A and B selectors, which share it.
class TNavnemodell : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TNavnemodell(const TTilstand& tilstand, QObject* forelder = nullptr)
        : QAbstractListModel(forelder), tilstand_(tilstand)
    {
    }
    void Oppdater();
    int rowCount(const QModelIndex& forelder = {}) const override;
    QVariant data(const QModelIndex& indeks, int rolle) const override;

private:
    const TTilstand& tilstand_;
    int filer_ = 0; // as of the last Oppdater
};

// The role of a row's name alone, without the marks that follow it in its text: the part that
// gives way when the column is too narrow.
inline constexpr int Navnerolle = Qt::UserRole + 1;

class TFillisteModell : public QAbstractTableModel {
    Q_OBJECT
public:
    // What the rows are made from, apart from the files: the swatches, the unread files and the
    // grey of the unread rows.
    struct TKilder {
        const std::array<QPixmap, 10>* Fargebilder = nullptr;
        const std::vector<TUlestFil>* Uleste = nullptr;
        std::function<QColor()> Graa;
        std::function<QFont()> Font; // the view's own, which a row in italics keeps
    };
    TFillisteModell(const TTilstand& tilstand, TKilder kilder, QObject* forelder = nullptr);

    // The rows as the state now has them; the view keeps its selected row where there is one.
    void Oppdater();

    int rowCount(const QModelIndex& forelder = {}) const override;
    int columnCount(const QModelIndex& forelder = {}) const override;
    QVariant data(const QModelIndex& indeks, int rolle) const override;
    bool setData(const QModelIndex& indeks, const QVariant& verdi, int rolle) override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;
    QVariant headerData(int seksjon, Qt::Orientation retning, int rolle) const override;

signals:
    // The user ticked or cleared a loaded file's check mark.
    void Avkrysset(int rad, bool vis);

private:
    const TMaalefil* Fil(int rad) const;
    const TUlestFil* Ulest(int rad) const;
    QFont Kursiv() const;

    const TTilstand& tilstand_;
    TKilder kilder_;
    // The rows as of the last Oppdater: the view must not see the count change under it.
    int filer_ = 0;
    int uleste_ = 0;
};
