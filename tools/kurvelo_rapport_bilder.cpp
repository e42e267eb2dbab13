// SPDX-License-Identifier: GPL-3.0-or-later
// kurvelo-rapport-bilder: kurvelo-rapport's run when it is asked for a picture or a PDF, with the
// same arguments: the text first, then the painting.
#include "data/oversettelse.h"
#include "data/skrivfil.h"
#include "diagram/nettverkslag.h"
#include "diagram/qtsprak.h"
#include "diagram/rapport.h"
#include "diagram/tegning.h"
#include "tekst/engelsk.h"
#include "tools/maaling.h"
#include "tools/rapport.h"
#include "tools/tilpasning.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

bool SkrivUt(const std::string& sti, const QByteArray& innhold)
{
    std::string melding;
    if (SkrivHeleFilen(sti, std::string_view(innhold.constData(), innhold.size()), melding))
        return true;
    Skrivefeilmelding(melding);
    return false;
}

// --match in the Smith chart: A's networks, or the first file's.
std::shared_ptr<const TNettverksbilde> Nettverksbilde(const TValg& valg, const TLesteFiler& lest)
{
    const TMaalefil* fil = lest.Nummer(valg.A) ? lest.Nummer(valg.A) : lest.Filer.empty() ? nullptr : lest.Filer[0].get();
    if (!valg.Nettverk || !fil)
        return nullptr;
    auto b = std::make_shared<TNettverksbilde>();
    b->Fil = fil;
    b->Navn = fil->Visningsnavn();
    b->Svar = Nettverkene(*fil, valg);
    b->Valgt = static_cast<std::size_t>(std::max(1, valg.Losning) - 1);
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    // The text first, in the table's language; the painting then in Qt's, which says the same.
    const TSprak sprak = SprakFraArgumenter(argc, argv).value_or(SystemetsSprak());
    BrukSprakUtenQt(sprak);
    const TValg valg = TolkValg(argc, argv);
    if (valg.Maaling && !MaalOgLagre(*valg.Maaling))
        return 1;
    if (valg.Tid.Vis)
        return SkrivTid(valg);
    if (valg.Punkter)
        return SkrivPunkter(valg);
    const TLesteFiler lest = LesFilene(valg);
    if (!SkrivTekstene(valg, lest))
        return 1;
    if (!valg.Bilder())
        return lest.Status;

    // Painting needs fonts, not a display; and no run-time folder, which Qt warns of when
    // XDG_RUNTIME_DIR is unset (as under cron or sudo): that warning says nothing here.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QtMessageHandler forrige = nullptr;
    forrige = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& c, const QString& m) {
        if (forrige && !m.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
            forrige(type, c, m);
    });
    QGuiApplication app(argc, argv);
    BrukSprak(app, sprak);
    const TMaalefil* a = lest.Nummer(valg.A);
    const TMaalefil* b = lest.Nummer(valg.B);
    TVisning v;
    v.Plan = valg.Plan;
    v.SkalaTopp = valg.Skala;
    v.Type = valg.Diagram;
    v.Tid = valg.Tid.Oppsett();
    VisBaand(v, lest.Filer, valg.Baand);
    TRapport rapport{lest.Filer, a, b, v, valg.Dipper, valg.Baandbredde};
    rapport.Markorer.MHz = valg.Markorer;
    if (!valg.Pdf.empty() && !SkrivUt(valg.Pdf, RapportSomPDF(rapport)))
        return 1;
    if (!valg.Png.empty()) {
        TDiagramData data{lest.Filer, a, b, valg.Dipper, {}, valg.Baandbredde};
        data.Nettverk = Nettverksbilde(valg, lest);
        data.Markorer.MHz = valg.Markorer;
        const QByteArray png = DiagramSomPNG(valg.Bredde, valg.Hoyde, v, data);
        if (png.isEmpty()) {
            Skrivefeilmelding(Fyll(Tekst("kurvelo-rapport", "kunne ikke lage bildet %1"), {valg.Png}));
            return 1;
        }
        if (!SkrivUt(valg.Png, png))
            return 1;
    }
    return lest.Status;
}
