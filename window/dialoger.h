// SPDX-License-Identifier: GPL-3.0-or-later
// Modal dialogs and message boxes go through here, so tests can answer them without a window.
#pragma once

#include "data/matekabel.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

// The user's answer about a file's feedline: cancelled, none (the measurement as it is), or a cable.
struct TKabelsvar {
    bool Avbrutt = true;
    std::optional<TKabelvalg> Kabel;
};

// The open dialog's types, separated by ";;": every shape of measurement the program reads first,
// which the dialog starts on; then one-port Touchstone alone, and every file.
QString Aapnefiltre();

class TDialoger {
    Q_DECLARE_TR_FUNCTIONS(TDialoger)

public:
    virtual ~TDialoger() = default;
    // Chosen files, empty when the user cancels.
    virtual QStringList VelgFiler(QWidget* eier, const QString& tittel, const QString& mappe);
    // A folder, empty when the user cancels.
    virtual QString VelgMappe(QWidget* eier, const QString& tittel, const QString& mappe);
    // A file name to save to, empty when the user cancels; `filtre` holds the types offered,
    // separated by ";;"; `valgt` the one the dialog starts on, and on return the one chosen. The
    // title is followed by the chosen type's description ("Lagre som PDF-rapport").
    virtual QString VelgLagring(QWidget* eier, const QString& tittel, const QString& mappe,
                                const QString& filtre, QString& valgt);
    // The system's print dialog; true when the user chose to print on `skriver`.
    virtual bool VelgSkriver(QWidget* eier, QPrinter& skriver);
    // With details, a button shows them (the whole list where the text names only a few).
    virtual void VisFeil(QWidget* eier, const QString& tekst, const QString& detaljer = {});
    virtual void VisInfo(QWidget* eier, const QString& tittel, const QString& tekst);
    // The feedline file `fil` was measured through; `naa` the one it has, or null; `kabler` the
    // cables to choose among.
    virtual TKabelsvar VelgMatekabel(QWidget* eier, const QString& fil, const TMatekabel* naa, const TKabelliste& kabler);
    // The velocity factor the view along the cable measures by, from 0,1 to 1, or none for each
    // file's feedline's; `naa` the one typed before.
    struct TVFSvar {
        bool Avbrutt = true;
        std::optional<double> VF;
    };
    virtual TVFSvar SkrivHastighetsfaktor(QWidget* eier, std::optional<double> naa);
    // One existing file of the types in `filtre` (separated by ";;"), empty when the user cancels.
    virtual QString VelgFil(QWidget* eier, const QString& tittel, const QString& mappe, const QString& filtre);
    // A question of yes or no; the answer is no unless the user says yes.
    virtual bool Bekreft(QWidget* eier, const QString& tittel, const QString& tekst);
};
