// SPDX-License-Identifier: GPL-3.0-or-later
// The status line: one text, and the last writer wins. It knows which text is the pointer's
// read-out, so that a change of view, band or files can take that away and leave any other.
#pragma once

#include <QLabel>

class TStatuslinje : public QLabel {
    Q_OBJECT
public:
    explicit TStatuslinje(QWidget* forelder);

    // A text, and what it stands for at length in the tooltip (none: the text is all).
    void Sett(const QString& tekst, const QString& detaljer = {})
    {
        setText(tekst);
        setToolTip(detaljer);
    }
    // The pointer's read-out, as it stands in the line.
    void SettAvlesning(const QString& tekst);
    // The read-out goes, if it still stands there.
    void GlemAvlesning();

private:
    QString avlesning_; // the read-out last put in the line
};
