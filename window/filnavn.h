// SPDX-License-Identifier: GPL-3.0-or-later
// Paths as the bytes they are and as the text Qt's file classes take: the locale's file-name
// encoding both ways, so a name that is not UTF-8 survives the trip where it can.
#pragma once

#include <QFile>
#include <QString>

#include <string>

inline std::string Filbytes(const QString& navn) { return QFile::encodeName(navn).toStdString(); }

inline QString Filtekst(const std::string& bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}
