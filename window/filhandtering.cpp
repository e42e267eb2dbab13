// SPDX-License-Identifier: GPL-3.0-or-later
// Files in and out of the list: open, add, drop, remove, and the full refresh after each change.
#include "data/oversettelse.h"
#include "window/mainform.h"
#include "window/filnavn.h"

#include "window/diagramflate.h"
#include "diagram/qtekst.h"
#include "tekst/tallformat.h"
#include "window/dialoger.h"
#include "tekst/filliste.h"
#include "tekst/kalibrering.h"
#include "tekst/matekabel.h"
#include "window/kalibreringsdialog.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include "window/filpanel.h"
#include "window/folger.h"

namespace {

// The path of a file URL as the bytes it names: a name that is not UTF-8 arrives percent-encoded
// and would not survive a trip through QString.
std::string Filsti(const QUrl& url)
{
    // Fully encoded, the path is plain ASCII and toLatin1 loses nothing; decoding then gives back
    // the raw bytes, so "a%E5.s1p" becomes a name with the single byte E5 in it.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

} // namespace

void TMainForm::LeggTilFil(const QString& navn, bool visMelding) { LeggTilFil(Filbytes(navn), visMelding); }

// One file takes the same route as many, as a list of one.
void TMainForm::LeggTilFil(const std::string& navn, bool visMelding)
{
    TLastevalg valg;
    valg.VisMelding = visMelding;
    // The callback has its own copy of the name, so it does not depend on how long the caller's
    // string lives. It passes on the list together with how far the load came.
    valg.Ferdig = [this, navn](std::size_t gjort) { innlesing_->HuskUleste({navn}, gjort); };
    LesFiler({navn}, std::move(valg));
}

// The pending A and B go with the files, so that neither is carried over to the list that follows.
void TMainForm::TomFilListen()
{
    Tilstand.FjernAlle();
    oppstart_->GlemVentendeA();
    oppstart_->GlemVentendeB();
}

void TMainForm::AapneKlikk() { LesFraDialog(tr("Åpne S1P-filer"), true); }

void TMainForm::LeggTilKlikk() { LesFraDialog(tr("Legg til S1P-filer"), false); }

void TMainForm::LesFraDialog(const QString& tittel, bool erstatt)
{
    const QStringList valgt = dialoger_->VelgFiler(this, tittel, Filtekst(Tilstand.SisteMappe));
    if (valgt.isEmpty())
        return; // cancelled: nothing changes, not even with "Åpne..."
    // Emptied after the user has chosen and before the load starts: earlier, a cancel would cost
    // the list, and later, the new files would go with the old.
    if (erstatt)
        TomFilListen();
    std::vector<std::string> navn;
    for (const QString& f : valgt)
        navn.push_back(Filbytes(f));
    TLastevalg last;
    last.Opptatt = true;
    last.Ferdig = [this, navn](std::size_t gjort) { innlesing_->HuskUleste(navn, gjort); };
    LesFiler(navn, std::move(last));
}

void TMainForm::AapneMappeKlikk()
{
    const QString mappe = dialoger_->VelgMappe(this, tr("Åpne mappe"), Filtekst(Tilstand.SisteMappe));
    if (mappe.isEmpty())
        return;
    // As when opening files, the old list goes only once a folder has been chosen.
    TomFilListen();
    innlesing_->LesMedMapper({Filbytes(mappe)}, true);
}

void TMainForm::FormDropFiles(const std::vector<std::string>& navn) { innlesing_->LesMedMapper(navn, true); }

void TMainForm::dragEnterEvent(QDragEnterEvent* e)
{
    // No drop while a load runs, as the commands that change the list wait for it.
    if (e->mimeData()->hasUrls() && !Tilstand.Laster())
        e->acceptProposedAction();
}

// Takes local files only and passes over other URLs in the same drop. When none is left, the drop
// is not accepted and the list stays as it is.
void TMainForm::dropEvent(QDropEvent* e)
{
    std::vector<std::string> navn;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile())
            navn.push_back(Filsti(url));
    if (navn.empty())
        return;
    e->acceptProposedAction();
    FormDropFiles(navn);
}

void TMainForm::FjernKlikk()
{
    const int rad = Tilstand.ValgtRad();
    if (rad < 0) {
        SettStatustekst("Velg filen som skal fjernes i listen nede til venstre.");
        return;
    }
    // The list shows the read files first and the unread ones after them. With three files and two
    // unread, row 3 gives 0, the first unread, while row 1 gives -2 and is removed as a file.
    const int ulest = rad - static_cast<int>(Tilstand.Filer().size());
    // The path is copied into a string of its own, so the argument does not hang on the entry in
    // Uleste() while that list changes.
    if (ulest >= 0 && ulest < static_cast<int>(Tilstand.Uleste().size()))
        Tilstand.GlemUlest(std::string(Tilstand.Uleste()[static_cast<std::size_t>(ulest)].Fil.Sti));
    else
        Tilstand.Fjern(rad);
}

// Moves the selected file by steg rows, negative for up. Both ends must be files, so a step past
// the first one, one in among the unread, or no selection at all does nothing.
void TMainForm::FlyttFil(int steg)
{
    const int fra = Tilstand.ValgtRad();
    const int til = fra + steg;
    if (!Tilstand.ErFil(fra) || !Tilstand.ErFil(til))
        return;
    // Lives until the method returns, so it spans both the move and the new selection.
    const TTilstand::TSamling samlet(Tilstand);
    Tilstand.Flytt(fra, til);
    // The selection follows the file, so the next step moves the same one again.
    Tilstand.VelgRad(til);
}

void TMainForm::FjernAlleKlikk() { TomFilListen(); }

QString TMainForm::Filinfo(const TMaalefil& fil) { return Q(Filbeskrivelse(fil)); }

// Asks which cable the selected file was measured through and has Tilstand correct for it. Each
// way out before SettMatekabel leaves the file with the cable it had.
void TMainForm::MatekabelKlikk()
{
    const int i = Tilstand.ValgtRad();
    if (!Tilstand.ErFil(i)) {
        SettStatustekst(Tekst("TMainForm", "Velg filen som ble målt gjennom kabelen, i listen nede til venstre."));
        return;
    }
    const TMaalefil& fil = *Tilstand.Filer()[static_cast<std::size_t>(i)];
    // Said before the user fills in a cable for nothing.
    if (!HarImpedans(fil)) {
        dialoger_->VisFeil(this, tr("«%1» har bare SWR, ingen impedans: en matekabel kan ikke tas bort fra den.")
                                     .arg(Q(fil.Visningsnavn())));
        return;
    }
    const TKabelsvar svar = dialoger_->VelgMatekabel(this, Q(fil.Visningsnavn()), fil.Valg.Matekabel.get(), Tilstand.Kabler());
    if (svar.Avbrutt)
        return;
    // No cable is a choice, not a cancel: the null pointer takes away the one the file had.
    if (!svar.Kabel) {
        Tilstand.SettMatekabel(i, nullptr);
        SettStatustekst(Fyll(Tekst("TMainForm", "«%1» vises som målt."), {fil.Visningsnavn()}));
        return;
    }
    std::string grunn;
    // The cable is built before Tilstand hears of it, so a cable file that cannot be read changes
    // nothing.
    const std::shared_ptr<const TMatekabel> kabel = LagMatekabel(*svar.Kabel, grunn);
    if (!kabel) {
        dialoger_->VisFeil(this, tr("Kunne ikke lese kabelfilen %1:\n%2").arg(Q(Filnavndel(svar.Kabel->Fil)), Q(grunn)));
        return;
    }
    const TKorrigert korrigert = Tilstand.SettMatekabel(i, kabel);
    const std::string merknad = Korreksjonstekst(korrigert);
    // A failed correction needs a dialog, with the remark as its reason; after one that went well,
    // the remark is only added to the status line.
    if (!korrigert.Ok) {
        dialoger_->VisFeil(this, tr("«%1» %2:\n%3").arg(Q(fil.Visningsnavn()), Q(VedAntennen(*kabel)), Q(merknad)));
        return;
    }
    SettStatustekst(Fyll(Tekst("TMainForm", "«%1» vises %2."), {fil.Visningsnavn(), VedAntennen(*kabel)}) +
                    (merknad.empty() ? "" : " " + merknad));
}

void TMainForm::KalibrerKlikk()
{
    // Made at the first click and used again afterwards; Forny brings the old one up to date
    // before it is shown.
    if (!kalibreringsdialog_)
        kalibreringsdialog_ = new TKalibreringsdialog(*this, analysator_);
    else
        kalibreringsdialog_->Forny();
    kalibreringsdialog_->show();
    // show alone does not bring forward a dialog that is already open behind the window.
    kalibreringsdialog_->raise();
    kalibreringsdialog_->activateWindow();
}

void TMainForm::KalibreringValgt()
{
    // Without a measuring dialog there is nothing to tell; MaalKlikk gives a new one the
    // calibration in force.
    if (maaledialog_)
        maaledialog_->BrukKalibrering(Kalibreringssteg(Tilstand.Kalibrering()));
}

void TMainForm::RaaKlikk(bool raa)
{
    const int i = Tilstand.ValgtRad();
    if (!Tilstand.ErFil(i)) {
        SettStatustekst(tr("Velg filen som er målt uten kalibreringen, i listen nede til venstre.").toStdString());
        return;
    }
    const TMaalefil& fil = *Tilstand.Filer()[static_cast<std::size_t>(i)];
    const QString navn = Q(fil.Visningsnavn());
    // Calibrated twice, a sweep is wrong twice: only when the user says so.
    if (raa && !fil.Valg.Raa)
        if (const std::optional<std::string> med = KalibrertMedFil(fil.Filnavn);
            med && !dialoger_->Bekreft(this, tr("Allerede kalibrert"),
                                       tr("«%1» sier at den allerede er kalibrert med «%2». Kalibrere den en gang til?")
                                           .arg(navn, Q(*med)))) {
            // Reached only when the file was not marked as raw and the user said no, so it stays
            // unmarked.
            Tilstand.SettRaa(i, false);
            SettStatustekst(tr("«%1» er ikke merket som rå: den er allerede kalibrert.").arg(navn).toStdString());
            return;
        }
    // An empty reason means that it went well. The mark and the calibration are separate: a file
    // can be marked as raw and still get a reason for not being calibrated, which is the middle
    // case below.
    const std::string grunn = Tilstand.SettRaa(i, raa);
    if (!raa)
        SettStatustekst(tr("«%1» vises som målt, uten kalibreringen.").arg(navn).toStdString());
    else if (!grunn.empty())
        SettStatustekst(tr("«%1» er merket som rå, men ikke kalibrert: %2").arg(navn, Q(grunn)).toStdString());
    else {
        // Then what it made of the points (above 1, outside its range), a sentence of its own.
        QString tekst = tr("«%1» er kalibrert med «%2».").arg(navn, Filtekst(Filnavndel(Tilstand.Kalibrering()->Filnavn)));
        // fil refers to the file in the list, so this reads what SettRaa has just left there, not
        // the state from before the click.
        if (const std::string merknad = Kalibreringstekst(fil.Kalibrert); !merknad.empty())
            tekst += QLatin1Char(' ') + Q(merknad);
        SettStatustekst(tekst.toStdString());
    }
}

// To be called before either dialog is first opened, as both the calibration and the measuring
// dialog are handed analysator_ when they are made.
void TMainForm::SettAnalysatortilgang(TAnalysatortilgang tilgang) { analysator_ = std::move(tilgang); }

void TMainForm::MaalKlikk()
{
    // The dialog is made once, and the signal is connected along with it; connecting at each click
    // would open the calibration several times over.
    if (!maaledialog_) {
        maaledialog_ = new TMaaledialog(*this, analysator_);
        // A sweep that came without calibration is offered the user's: chosen or made in
        // «Kalibrer...», and in force from then on.
        connect(maaledialog_, &TMaaledialog::KalibreringOnsket, this, &TMainForm::KalibrerKlikk);
        // Calibrations chosen before the dialog existed did not reach it through KalibreringValgt,
        // so it gets the present one here.
        maaledialog_->BrukKalibrering(Kalibreringssteg(Tilstand.Kalibrering()));
    } else if (!maaledialog_->Maaler()) {
        // Skipped while a sweep runs, so the ranges do not change under it.
        maaledialog_->FyllOmraader();
    }
    maaledialog_->show();
    maaledialog_->raise();
    maaledialog_->activateWindow();
}

// Takes a finished measurement into the list. Returns false with the reason in feil when it cannot
// be read, and the list is then untouched.
bool TMainForm::VisMaaling(const std::string& sti, std::string& feil)
{
    auto fil = std::make_unique<TMaalefil>();
    // Set ahead of LesFil, so the window's band plan is in place while the file is read.
    fil->Analyse.Plan = Tilstand.Plan();
    std::string grunn;
    if (!fil->LesFil(sti, grunn)) {
        feil = Fyll(Tekst("TMainForm", "«%1» kunne ikke leses: %2"), {Filnavndel(sti), grunn});
        return false;
    }
    for (const auto& f : Tilstand.Filer())
        if (f->Filnavn == fil->Filnavn) {
            // A file of the same name is measured anew: it gets the new content in its old place
            // instead of a second row. The new object is emptied by the move, so the method must
            // return here and not go on to add it.
            Tilstand.TaMaaling(*f, std::move(*fil));
            return true;
        }
    // From here Tilstand owns the file.
    Tilstand.LeggTil(std::move(fil));
    return true;
}
