// SPDX-License-Identifier: GPL-3.0-or-later
// Sharing what the window shows: Ctrl+S saves the diagram as a PNG, the report as a PDF, or the
// results or the points as CSV; Ctrl+P prints the report.
#include "window/deling.h"
#include "data/oversettelse.h"
#include "window/mainform.h"

#include "data/skrivfil.h"
#include "data/sti.h"
#include "diagram/rapport.h"
#include "diagram/tegning.h"
#include "tekst/csv.h"
#include "window/diagramflate.h"
#include "window/dialoger.h"
#include "window/filnavn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinter>

// Saves what the window holds as a picture, a report or one of two CSV forms, or prints the
// report. LagreDiagram asks for a name and a type, TolkLagring settles the form and the final
// name, and the content is built whole in memory before SkrivHeleFilen gets it. The filter list,
// the two arrays in TolkLagring and the number kept in Tilstand.Lagringstype share one order, so a
// new type must take the same place in each.
const QStringList& Lagringsfiltre()
{
    static const QStringList filtre = {
        TMainForm::tr("PNG-bilde (*.png)"), TMainForm::tr("PDF-rapport (*.pdf)"),
        TMainForm::tr("CSV, resultater (*.csv)"), TMainForm::tr("CSV, målepunkter (*.csv)")};
    return filtre;
}

TLagringsvalg TolkLagring(const QString& navn, const QString& filter)
{
    static constexpr TLagringstype Typer[] = {TLagringstype::Png, TLagringstype::Pdf,
                                              TLagringstype::Resultater, TLagringstype::Punkter};
    static const char* const Endelser[] = {".png", ".pdf", ".csv", ".csv"};
    // A filter that is not in the list gives -1, which becomes 0, the PNG type.
    const qsizetype valgt = std::max<qsizetype>(0, Lagringsfiltre().indexOf(filter));
    // Only the last part of the path counts: in "/maal.v2/rapport" the dot belongs to the folder,
    // and the name has no extension.
    const QString del = navn.section(QLatin1Char('/'), -1);
    const QString endelse = del.contains(QLatin1Char('.'))
                                ? del.section(QLatin1Char('.'), -1).toLower().prepend(QLatin1Char('.'))
                                : QString();
    // A typed extension goes before the chosen type, in any letter case: "kurve.PNG" with the PDF
    // type chosen is saved as PNG under the name as typed.
    if (endelse == QLatin1String(".png"))
        return {TLagringstype::Png, navn};
    if (endelse == QLatin1String(".pdf"))
        return {TLagringstype::Pdf, navn};
    // Two types share this extension, so the chosen type decides between them; with PNG or PDF
    // chosen, "data.csv" becomes the results.
    if (endelse == QLatin1String(".csv"))
        return {Typer[valgt] == TLagringstype::Punkter ? TLagringstype::Punkter
                                                        : TLagringstype::Resultater,
                navn};
    // "rapport." gets "pdf", not a second dot.
    const QString ny = QLatin1String(Endelser[valgt]).mid(navn.endsWith(QLatin1Char('.')) ? 1 : 0);
    // An extension that names no type is kept as part of the name: "maaling.v2" with PDF chosen
    // becomes "maaling.v2.pdf".
    return {Typer[valgt], navn + ny};
}

void TMainForm::LagreDiagram()
{
    // The dialog starts where and on what the user saved last; the first time in the files' folder.
    const QStringList& filtre = Lagringsfiltre();
    // A kept number outside the list falls back to the first type.
    QString type = filtre.value(Tilstand.Lagringstype, filtre.front());
    const std::string& mappe = Tilstand.Lagringsmappe.empty() ? Tilstand.SisteMappe : Tilstand.Lagringsmappe;
    const QString svar = dialoger_->VelgLagring(this, tr("Lagre som"), Filtekst(mappe),
                                                filtre.join(QStringLiteral(";;")), type);
    if (svar.isEmpty())
        return;
    // The type is remembered as soon as a name is chosen, the folder only after the file has been
    // written.
    Tilstand.Lagringstype = static_cast<int>(std::max<qsizetype>(0, filtre.indexOf(type)));
    const TLagringsvalg valg = TolkLagring(svar, type);
    const QString& navn = valg.Navn;
    std::string innhold;
    std::string melding;
    if (valg.Type == TLagringstype::Pdf) {
        const QByteArray pdf = RapportSomPDF(Tilstand.Rapport());
        // Copied by length, since a PDF holds zero bytes that would cut a plain C string short;
        // the PNG below is copied the same way.
        innhold.assign(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    } else if (valg.Type == TLagringstype::Resultater) {
        std::vector<std::string> navnene;
        for (const auto& f : Tilstand.Filer())
            navnene.push_back(f->Filnavn);
        innhold = TabellSomCSV(Tilstand.Filer(), *Tilstand.Plan(), navnene, Tilstand.VisBaandbredde());
    } else if (valg.Type == TLagringstype::Punkter) {
        innhold = PunktHode;
        for (const auto& f : Tilstand.Filer())
            PunkterSomCSV(*f, f->Filnavn, innhold, 0, f->Sveip().Antall());
    } else {
        // Drawn at the widget's present size, so the picture gets the shape the diagram has in the
        // window.
        const QByteArray png = DiagramSomPNG(diagram_->width(), diagram_->height(), Tilstand.Visning(),
                                             Tilstand.Diagramdata({}));
        if (png.isEmpty())
            melding = Tekst("TMainForm", "Bildet kunne ikke lages");
        innhold.assign(png.constData(), static_cast<std::size_t>(png.size()));
    }
    // A picture that could not be made has filled melding already, and then nothing is written; a
    // failed write fills it here. Both end in the same message below.
    if (melding.empty() && SkrivHeleFilen(Filbytes(navn), innhold, melding))
        Tilstand.Lagringsmappe = Mappedel(Filbytes(navn));
    if (!melding.empty())
        dialoger_->VisFeil(this, tr("Kunne ikke lagre %1:\n%2")
                                     .arg(QDir::toNativeSeparators(navn), QString::fromStdString(melding)));
}

void TMainForm::SkrivUt()
{
    QPrinter skriver(QPrinter::ScreenResolution); // laid out in screen pixels, printed as lines
    if (!dialoger_->VelgSkriver(this, skriver))
        return;
    TegnRapport(skriver, Tilstand.Rapport());
}
