// Files in and out of the list: open, add, drop, remove, and the full refresh after each change.
#include "window/mainform.h"

#include "window/diagramflate.h"
#include "diagram/qtekst.h"
#include "tekst/tallformat.h"
#include "window/dialoger.h"
#include "tekst/filliste.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QTimer>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeWidget>

namespace {

std::string S(const QString& s) { return QFile::encodeName(s).toStdString(); }

// The path of a file URL as the bytes it names: a name that is not UTF-8 arrives percent-encoded
// and would not survive a trip through QString.
std::string Filsti(const QUrl& url)
{
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

// A busy cursor for a batch of files, put aside while an error box waits for the user.
class TOpptatt {
public:
    TOpptatt() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TOpptatt() { QApplication::restoreOverrideCursor(); }
    TOpptatt(const TOpptatt&) = delete;
    TOpptatt& operator=(const TOpptatt&) = delete;
};

class TIkkeOpptatt {
public:
    TIkkeOpptatt() : var_(QApplication::overrideCursor() != nullptr)
    {
        if (var_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~TIkkeOpptatt()
    {
        if (var_)
            QApplication::restoreOverrideCursor();
    }
    TIkkeOpptatt(const TIkkeOpptatt&) = delete;
    TIkkeOpptatt& operator=(const TIkkeOpptatt&) = delete;

private:
    bool var_;
};

} // namespace

TS1P* TMainForm::FilA() const
{
    const int i = AValg->currentIndex();
    return i >= 0 && i < static_cast<int>(FilListe.size()) ? FilListe[i].get() : nullptr;
}

TS1P* TMainForm::FilB() const
{
    const int i = BValg->currentIndex();
    return i >= 0 && i < static_cast<int>(FilListe.size()) ? FilListe[i].get() : nullptr;
}

bool TMainForm::LeggTilFil(const QString& navn, bool visMelding)
{
    return LeggTilFil(S(navn), visMelding);
}

bool TMainForm::LeggTilFil(const std::string& navn, bool visMelding)
{
    const std::string sti = AbsoluttSti(navn);
    const QString kortNavn = Q(Filnavndel(navn));
    if (kjenteStier_.count(StinokkelFor(sti))) {
        if (visMelding)
            SettStatustekst(S(kortNavn + QStringLiteral(" er allerede åpnet.")));
        return false;
    }
    auto fil = std::make_unique<TS1P>();
    std::string grunn;
    if (!fil->LesS1P(sti, grunn)) {
        if (visMelding) {
            TIkkeOpptatt pause;
            dialoger_->VisFeil(this, QStringLiteral("Kunne ikke lese ") + kortNavn +
                                         QStringLiteral(":\n") + Q(grunn));
        }
        return false;
    }
    fil->Fargeindeks = LedigFarge(FilListe);
    SisteMappe = QFile::decodeName(QByteArray::fromStdString(Mappedel(fil->Filnavn)));
    kjenteStier_.insert(StinokkelFor(fil->Filnavn));
    FilListe.push_back(std::move(fil));
    return true;
}

void TMainForm::TomFilListen()
{
    FilListe.clear();
    kjenteStier_.clear();
}

void TMainForm::AapneKlikk() { LesFraDialog(QStringLiteral("Åpne S1P-filer"), true); }

void TMainForm::LeggTilKlikk() { LesFraDialog(QStringLiteral("Legg til S1P-filer"), false); }

void TMainForm::LesFraDialog(const QString& tittel, bool erstatt)
{
    const QStringList valgt = dialoger_->VelgFiler(this, tittel, SisteMappe);
    if (valgt.isEmpty())
        return; // cancelled: nothing changes, not even with "Åpne..."
    TOpptatt opptatt;
    if (erstatt)
        TomFilListen();
    for (const QString& f : valgt)
        LeggTilFil(f, true);
    Oppfrisk();
}

void TMainForm::FormDropFiles(const std::vector<std::string>& navn)
{
    TOpptatt opptatt;
    for (const std::string& f : navn)
        LeggTilFil(f, true);
    Oppfrisk();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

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
    const QList<QTreeWidgetItem*> valgt = FilVisning->selectedItems();
    if (valgt.isEmpty()) {
        SettStatustekst("Velg filen som skal fjernes i listen nede til venstre.");
        return;
    }
    const int i = FilVisning->indexOfTopLevelItem(valgt.front());
    if (i >= 0 && i < static_cast<int>(FilListe.size())) {
        kjenteStier_.erase(StinokkelFor(FilListe[i]->Filnavn));
        FilListe.erase(FilListe.begin() + i);
    }
    Oppfrisk();
}

void TMainForm::FjernAlleKlikk()
{
    TomFilListen();
    Oppfrisk();
}

void TMainForm::Oppfrisk()
{
    FyllFilListe();
    FyllABValg();
    FyllTabell();
    FjernKnapp->setEnabled(!FilListe.empty());
    FjernAlleKnapp->setEnabled(!FilListe.empty());
    Diagram->update();
    FolgFilene();
}

void TMainForm::FolgFilene()
{
    // The folders too: a file replaced by a rename, or deleted and made anew, is seen there.
    QSet<QString> onsket;
    for (const auto& f : FilListe) {
        const QString sti = QFile::decodeName(QByteArray::fromStdString(f->Filnavn));
        if (QFileInfo::exists(sti))
            onsket.insert(sti);
        onsket.insert(QFile::decodeName(QByteArray::fromStdString(Mappedel(f->Filnavn))));
    }
    QStringList vekk;
    for (const QString& sti : vakt_->files() + vakt_->directories())
        if (!onsket.remove(sti))
            vekk << sti;
    if (!vekk.isEmpty())
        vakt_->removePaths(vekk);
    if (!onsket.isEmpty())
        vakt_->addPaths(onsket.values());
}

void TMainForm::SettStilletid(int ms) { stille_->setInterval(ms); }

void TMainForm::LesEndredeFiler()
{
    bool endret = false;
    for (std::size_t i = 0; i < FilListe.size(); ++i) {
        TS1P& fil = *FilListe[i];
        const TFilstempel naa = Filstempel(fil.Filnavn);
        if (naa == fil.Stempel)
            continue;
        endret = true;
        const QString navn = Q(fil.Visningsnavn());
        if (!naa.Finnes) {
            // Gone: the last points stay, and the row's tooltip says so.
            fil.Stempel = naa;
            SettStatustekst(S(QStringLiteral("«") + navn + QStringLiteral("» finnes ikke lenger")));
            continue;
        }
        TS1P ny;
        std::string grunn;
        if (!ny.LesS1P(fil.Filnavn, grunn)) {
            // No box: the user is at the antenna. The last good points stay; the next change
            // of the file tries again.
            fil.Stempel = naa;
            SettStatustekst(S(QStringLiteral("Kunne ikke lese «") + navn +
                              QStringLiteral("» på nytt: ") + Q(grunn)));
            continue;
        }
        fil.Referanse = ny.Referanse;
        fil.Punkter = std::move(ny.Punkter);
        fil.Leseinfo = ny.Leseinfo;
        fil.SWRBlokker = std::move(ny.SWRBlokker);
        fil.RXBlokker = std::move(ny.RXBlokker);
        fil.Stempel = ny.Stempel;
        SettStatustekst(S(QStringLiteral("«") + navn + QStringLiteral("» er lest på nytt")));
        emit LestPaaNytt(static_cast<int>(i));
    }
    if (!endret)
        return;
    FyllFilListe();
    FyllTabell();
    Diagram->update();
    FolgFilene(); // a file replaced by a rename is a new file to watch
}

void TMainForm::FyllFilListe()
{
    const QScopedValueRollback oppdaterer(Oppdaterer, true); // false again however it ends

    const QList<QTreeWidgetItem*> valgt = FilVisning->selectedItems();
    const int husket = valgt.isEmpty() ? -1 : FilVisning->indexOfTopLevelItem(valgt.front());

    FilVisning->setUpdatesEnabled(false);
    FilVisning->clear();
    QList<QTreeWidgetItem*> rader;
    for (const auto& f : FilListe) {
        auto* rad = new QTreeWidgetItem();
        rad->setText(0, Q(f->Visningsnavn()));
        rad->setText(1, Q(FormaterTall(f->ForsteMHz(), "0.###") + "–" +
                          FormaterTall(f->SisteMHz(), "0.###")));
        rad->setIcon(0, QIcon(Fargebilder[static_cast<std::size_t>(f->Fargeindeks % 10)]));
        rad->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        rad->setCheckState(0, f->Vis ? Qt::Checked : Qt::Unchecked);
        rad->setToolTip(0, Filinfo(*f));
        rad->setToolTip(1, Filinfo(*f));
        rader << rad;
    }
    FilVisning->addTopLevelItems(rader);
    FilVisning->setUpdatesEnabled(true);
    if (husket >= 0 && husket < FilVisning->topLevelItemCount())
        FilVisning->topLevelItem(husket)->setSelected(true);
}

void TMainForm::FyllABValg()
{
    TABForrige forrige{S(AValg->currentText().toCaseFolded()), AValg->currentIndex(),
                       S(BValg->currentText().toCaseFolded()), BValg->currentIndex()};
    AValg->clear();
    BValg->clear();
    QStringList navn;
    std::vector<std::string> foldet;
    for (const auto& f : FilListe) {
        navn << Q(f->Visningsnavn());
        foldet.push_back(S(navn.back().toCaseFolded()));
    }
    // One insertion each, not one per file: the selectors refill in time linear in the files.
    AValg->addItems(navn);
    BValg->addItems(navn);
    const TABValg valg = VelgAB(forrige, foldet);
    AValg->setCurrentIndex(valg.A);
    BValg->setCurrentIndex(valg.B);
}

QString TMainForm::Filinfo(const TS1P& fil) { return Q(Filbeskrivelse(fil)); }
