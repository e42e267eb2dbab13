// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dialoger.h"
#include "window/matekabeldialog.h"

#include "diagram/qtekst.h"
#include "tekst/tallformat.h"
#include "tekst/tidsdomene.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

// Shows the modal dialogs, each run to its end and turned into a plain value for the caller. A
// cancel comes back as an empty string or list, as false, or as an answer whose Avbrutt still has
// its default of true, so callers test for that before they use the rest. The filter strings do
// double duty in VelgLagring, which cuts both the window title and the default extension out of
// them.
QString Aapnefiltre()
{
    return TDialoger::tr("Målinger (*.s1p *.S1P *.s2p *.S2P *.s3p *.S3P *.s4p *.S4P *.ts *.TS *.csv *.CSV *.txt *.TXT *.nwl *.NWL);;"
                         "Touchstone S1P (*.s1p *.S1P);;"
                         "Alle filer (*)");
}

QStringList TDialoger::VelgFiler(QWidget* eier, const QString& tittel, const QString& mappe)
{
    // QFileDialog::getOpenFileNames only returns files that exist, and starts on the first type.
    return QFileDialog::getOpenFileNames(eier, tittel, mappe, Aapnefiltre());
}

QString TDialoger::VelgMappe(QWidget* eier, const QString& tittel, const QString& mappe)
{
    return QFileDialog::getExistingDirectory(eier, tittel, mappe);
}

QString TDialoger::VelgLagring(QWidget* eier, const QString& tittel, const QString& mappe,
                               const QString& filtre, QString& valgt)
{
    // The title names the type that will be saved, and follows the user's choice of it.
    QFileDialog dialog(eier, tittel, mappe, filtre);
    // valgt is read here and written only once the user has accepted, so a cancel leaves the
    // caller's type as it was.
    dialog.selectNameFilter(valgt);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the type's before the dialog asks whether to
    // overwrite, so it asks about the file that will be written.
    const auto navngi = [&](const QString& valgt) {
        // The part before the parenthesis: "PDF-rapport (*.pdf)" gives "PDF-rapport".
        dialog.setWindowTitle(tittel + QLatin1Char(' ') + valgt.section(QStringLiteral(" ("), 0, 0));
        // From "PDF-rapport (*.pdf)" the first cut leaves "pdf)" and the second "pdf". This needs
        // filters with a single pattern: a second one would end up in the extension.
        dialog.setDefaultSuffix(valgt.section(QStringLiteral("*."), 1).section(QLatin1Char(')'), 0, 0));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, navngi);
    // The signal comes when the user picks a type, so the one the dialog starts on is applied by
    // hand.
    navngi(dialog.selectedNameFilter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    valgt = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

bool TDialoger::VelgSkriver(QWidget* eier, QPrinter& skriver)
{
    QPrintDialog dialog(&skriver, eier);
    // The dialog works on the caller's printer, which holds the user's settings afterwards.
    return dialog.exec() == QDialog::Accepted;
}

void TDialoger::VisFeil(QWidget* eier, const QString& tekst, const QString& detaljer)
{
    QMessageBox boks(QMessageBox::Critical, QStringLiteral("Kurvelo"), tekst, QMessageBox::Ok,
                     eier);
    // Empty details give no button in the box.
    boks.setDetailedText(detaljer);
    boks.exec();
}

void TDialoger::VisInfo(QWidget* eier, const QString& tittel, const QString& tekst)
{
    QMessageBox boks(QMessageBox::Information, tittel, tekst, QMessageBox::Ok, eier);
    boks.exec();
}

TKabelsvar TDialoger::VelgMatekabel(QWidget* eier, const QString& fil, const TMatekabel* naa, const TKabelliste& kabler)
{
    TMatekabelDialog dialog(eier, fil, naa, kabler);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // Avbrutt is false here whatever was chosen; that is what tells an accepted "no cable" from
    // the cancelled answer above.
    return {false, dialog.Valg()};
}

TDialoger::TVFSvar TDialoger::SkrivHastighetsfaktor(QWidget* eier, std::optional<double> naa)
{
    bool ok = false;
    const QString tekst = QInputDialog::getText(
        eier, QCoreApplication::translate("TDialoger", "Hastighetsfaktor"),
        QCoreApplication::translate("TDialoger", "Hastighetsfaktoren avstanden langs kabelen regnes med (0,1 til 1);\n"
                                                 "tom: matekabelens, ellers 1 (elektrisk lengde):"),
        QLineEdit::Normal, naa ? Q(FormaterTall(*naa, "0.00#")) : QString(), &ok);
    // Only ok tells a cancel from an empty field that was accepted, and the two mean different
    // things here.
    if (!ok)
        return {};
    const QString t = tekst.trimmed();
    // Blanks alone count as empty: an accepted answer without a factor, which drops the typed one.
    if (t.isEmpty())
        return {false, std::nullopt};
    const std::optional<double> vf = TolkHastighetsfaktor(t.toStdString());
    // The user is told why, and the caller then gets the same answer as for a cancel, so it needs
    // no case for a bad number.
    if (!vf) {
        VisFeil(eier, QCoreApplication::translate("TDialoger", "«%1» er ingen hastighetsfaktor: skriv et tall fra 0,1 til 1.")
                          .arg(t));
        return {};
    }
    return {false, vf};
}

QString TDialoger::VelgFil(QWidget* eier, const QString& tittel, const QString& mappe, const QString& filtre)
{
    return QFileDialog::getOpenFileName(eier, tittel, mappe, filtre);
}

bool TDialoger::Bekreft(QWidget* eier, const QString& tittel, const QString& tekst)
{
    QMessageBox boks(QMessageBox::Question, tittel, tekst, QMessageBox::Yes | QMessageBox::No, eier);
    // Enter answers no unless the user moves to the other button.
    boks.setDefaultButton(QMessageBox::No);
    // Compared with Yes, so closing the box counts as no.
    return boks.exec() == QMessageBox::Yes;
}
