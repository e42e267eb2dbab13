// Sharing what the window shows: Ctrl+S saves the diagram as a PNG, the report as a PDF, or the
// results or the points as CSV; Ctrl+P prints the report.
#include "window/mainform.h"

#include "data/skrivfil.h"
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

namespace {

const QString PngType = QStringLiteral("PNG-bilde (*.png)");
const QString PdfType = QStringLiteral("PDF-rapport (*.pdf)");
const QString ResultatType = QStringLiteral("CSV, resultater (*.csv)");
const QString PunktType = QStringLiteral("CSV, målepunkter (*.csv)");

} // namespace

void TMainForm::LagreDiagram()
{
    QString type = QStringList{PngType, PdfType, ResultatType, PunktType}.join(QStringLiteral(";;"));
    const QString navn = dialoger_->VelgLagring(this, QStringLiteral("Lagre diagrammet som bilde"),
                                                Filtekst(Tilstand.SisteMappe), type);
    if (navn.isEmpty())
        return;
    std::string innhold;
    std::string melding;
    if (type == PdfType) {
        const QByteArray pdf = RapportSomPDF(Tilstand.Rapport());
        innhold.assign(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    } else if (type == ResultatType) {
        std::vector<std::string> navnene;
        for (const auto& f : Tilstand.Filer)
            navnene.push_back(f->Filnavn);
        innhold = TabellSomCSV(Tilstand.Filer, navnene);
    } else if (type == PunktType) {
        innhold = PunktHode;
        for (const auto& f : Tilstand.Filer)
            PunkterSomCSV(*f, f->Filnavn, innhold, 0, f->Punkter.size());
    } else {
        const QByteArray png = DiagramSomPNG(Diagram->width(), Diagram->height(), Tilstand.Visning,
                                             Tilstand.Diagramdata({}));
        if (png.isEmpty())
            melding = "Bildet kunne ikke lages";
        innhold.assign(png.constData(), static_cast<std::size_t>(png.size()));
    }
    if (melding.empty())
        SkrivHeleFilen(Filbytes(navn), innhold, melding);
    if (!melding.empty())
        dialoger_->VisFeil(this, QStringLiteral("Kunne ikke lagre ") +
                                     QDir::toNativeSeparators(navn) + QStringLiteral(":\n") +
                                     QString::fromStdString(melding));
}

void TMainForm::SkrivUt()
{
    QPrinter skriver(QPrinter::ScreenResolution); // laid out in screen pixels, printed as lines
    if (!dialoger_->VelgSkriver(this, skriver))
        return;
    TegnRapport(skriver, Tilstand.Rapport());
}
