// SPDX-License-Identifier: GPL-3.0-or-later
// The status line: one text, and the last writer wins. It knows which text is the pointer's
// read-out and which a hint, so that a change of view, band or files can take those away and
// leave any other.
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
    // A hint that holds as long as what it is about (the files lie in another plan): it takes the
    // place of the opening text, an earlier hint or a read-out, never of another message; and it
    // goes, if it still stands, once it no longer holds.
    void SettTips(const QString& tekst);
    void GlemTips();

private:
    QString avlesning_; // the read-out last put in the line
    QString tips_;      // the hint last put in the line
};
