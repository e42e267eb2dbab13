// SPDX-License-Identifier: GPL-3.0-or-later
// What Ctrl+S writes, from the name the user typed and the type chosen in the dialog.
#pragma once

#include <QString>
#include <QStringList>

enum class TLagringstype { Png, Pdf, Resultater, Punkter };

// The dialog's types, in the order it offers them, as "description (*.ext)".
const QStringList& Lagringsfiltre();

struct TLagringsvalg {
    TLagringstype Type = TLagringstype::Png;
    QString Navn; // the name to write, with its extension
};

// A typed extension that names a type decides it (".csv" with the points' type chosen stays
// points); any other name gets the chosen type's extension added.
TLagringsvalg TolkLagring(const QString& navn, const QString& filter);
