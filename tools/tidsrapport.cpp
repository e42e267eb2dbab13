// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tidsrapport.h"

#include "data/oversettelse.h"
#include "data/sti.h"
#include "data/tall.h"
#include "tekst/tidsdomene.h"
#include "tekst/trygg.h"
#include "tools/rapport.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace {


// Turns the time domain's options into a TTidsrapport and prints every file's response along its
// cable on standard output. LesTidsvalg takes one option at a time, Tidskonflikt then judges the
// whole selection, and SkrivTid does the run. Output gathers in one string that leaves through
// Skriv, where a short write counts as a failure; that result stops the loops and gives exit
// status 1. A file that cannot be read is reported on standard error and skipped, so the rest are
// still written.
bool Skriv(const std::string& tekst) { return std::fwrite(tekst.data(), 1, tekst.size(), stdout) == tekst.size(); }

// The feedline model given for file number nr, if any: its velocity factor and length.
const TKabelmodell* Kabelmodell(const TValg& valg, int nr)
{
    for (const TValg::TKabel& k : valg.Kabler)
        if (k.Nr == nr && k.Modell)
            return &*k.Modell;
    return nullptr;
}

} // namespace

bool ErTidsvalg(const std::string& a)
{
    return a == "--tid" || a == "--lavpass" || a == "--vf" || a == "--vindu" || a == "--tidspunkter";
}

// Expects a name that ErTidsvalg accepts, as the last branch takes whatever the others did not
// match for --tidspunkter. A refused value returns before its field is written, so t keeps what it
// had there.
std::string LesTidsvalg(const std::string& a, const std::function<const char*()>& verdi, TTidsrapport& t)
{
    if (a == "--tid") {
        t.Vis = true;
        return {};
    }
    // Set for every option but --tid, which is how Tidskonflikt can tell that one was given with
    // nothing to use it.
    t.Valgt = true;
    if (a == "--lavpass") {
        t.Lavpass = true;
        return {};
    }
    // Fetched only after --tid and --lavpass have returned: they take no value and must not
    // swallow the next argument.
    const std::string v = verdi();
    if (a == "--vf") {
        const std::optional<double> vf = TolkHastighetsfaktor(v);
        if (!vf)
            return Fyll(Tekst("Tidsrapport", "--vf venter en hastighetsfaktor fra 0,1 til 1, ikke «%1»"), {v});
        t.VF = vf;
    } else if (a == "--vindu") {
        const std::optional<TVindu> vindu = TolkVindu(v);
        if (!vindu)
            return Fyll(Tekst("Tidsrapport", "--vindu må være normal, glatt, skarp, hann, rektangulaer eller kaiser=BETA "
                                 "(BETA fra 0 til 40), ikke «%1»"),
                        {v});
        t.Vindu = *vindu;
    } else {
        std::size_t n = 0;
        const auto [slutt, feil] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The whole value must be digits: "512x" parses as 512 but stops at the x and is refused,
        // and a number too large for n sets feil.
        if (v.empty() || feil != std::errc() || slutt != v.data() + v.size() || n < 16 || n > StorsteTidspunkter)
            return Fyll(Tekst("Tidsrapport", "--tidspunkter venter et helt tall fra 16 til %1, ikke «%2»"),
                        {std::to_string(StorsteTidspunkter), v});
        t.Tidspunkter = n;
    }
    return {};
}

std::string Tidskonflikt(const TValg& v)
{
    if (!v.Tid.Vis) {
        if (v.Tid.Valgt && v.Diagram != TDiagramtype::Tid)
            return Tekst("Tidsrapport", "--lavpass, --vf, --vindu og --tidspunkter gjelder tidsdomenet; bruk dem med --tid "
                            "eller --diagram tid");
        return {};
    }
    if (v.Punkter || v.Klipprad || v.Historikk)
        return Tekst("Tidsrapport", "--tid skriver sin egen tekst; velg den eller --punkter, --klipprad og --historikk");
    if (v.Bilder())
        return Tekst("Tidsrapport", "--tid skriver bare tidsdomenet; lag bildet eller PDF-en i en egen kjøring (med --diagram tid)");
    return {};
}

int SkrivTid(const TValg& valg)
{
    const TTidsrapport& t = valg.Tid;
    std::string ut = valg.CSV ? (t.Lavpass ? TidHodeLavpass : TidHode) : "";
    int status = 0;
    bool skrevet = true;
    constexpr std::size_t Skyll = 1 << 16;
    // A failed write ends the loop too; a file that fails to read does not.
    for (std::size_t nr = 0; nr < valg.Filer.size() && skrevet; ++nr) {
        const std::string& sti = valg.Filer[nr];
        TMaalefil fil;
        std::string grunn;
        if (!fil.LesFil(sti, grunn)) {
            std::fprintf(stderr, "%s\n", Fyll(Tekst("Tidsrapport", "Kunne ikke lese %1:\n%2"),
                                              {TerminalTrygg(Filnavndel(sti)), TerminalTrygg(grunn)})
                                             .c_str());
            status = 1;
            continue;
        }
        // The measurement as it was made: along the cable, not at its far end.
        const TKabelmodell* kabel = Kabelmodell(valg, static_cast<int>(nr) + 1);
        // A typed factor goes before the cable's, and 1 is used without either. With --vf 0,66 and
        // a cable of 0,8 the file is computed with 0,66, while the cable's length is still passed
        // on.
        TVFValg vf = {1.0, TVFValg::TKilde::Ingen};
        if (t.VF)
            vf = {*t.VF, TVFValg::TKilde::Skrevet};
        else if (kabel)
            vf = {kabel->VF, TVFValg::TKilde::Kabel};
        const TTidsrespons r = Tidsrespons(*fil.Maalt, t.Valg(vf.VF));
        const std::optional<double> kabelM = kabel ? std::optional<double>(kabel->LengdeM) : std::nullopt;
        const std::string navn = fil.Visningsnavn();
        if (r.Tom() || (t.Lavpass && !r.HarLavpass()))
            status = 1;
        if (!valg.CSV) {
            ut += TidSomTekst(navn, r, vf, kabelM);
        } else {
            if (r.Tom())
                std::fprintf(stderr, "%s: %s\n", TerminalTrygg(navn).c_str(),
                             TerminalTrygg(Tidshindertekst(r.Grunnlag)).c_str());
            else if (t.Lavpass && !r.HarLavpass())
                std::fprintf(stderr, "%s: %s\n", TerminalTrygg(navn).c_str(),
                             TerminalTrygg(Lavpasshindertekst(r.Grunnlag)).c_str());
            constexpr std::size_t Strekk = 8192;
            // Long responses go out in stretches, so the string does not grow with the whole
            // response: 10000 samples give the ranges from 0 and from 8192, the last one ending
            // past the count. A response without samples skips the loop.
            for (std::size_t i = 0; i < r.Antall() && skrevet; i += Strekk) {
                TidSomCSV(r, sti, t.Lavpass, ut, i, i + Strekk);
                if (ut.size() >= Skyll) {
                    skrevet = Skriv(ut);
                    ut.clear();
                }
            }
        }
    }
    skrevet = skrevet && Skriv(ut);
    // Buffered output can fail as late as here, on a full disk for instance. The fclose below is
    // tested first, so the stream is closed whatever went wrong before.
    const bool lukket = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (std::fclose(stdout) != 0 || !skrevet || !lukket) {
        Skrivefeilmelding(Fyll(Tekst("kurvelo-rapport", "kan ikke skrive til standard ut: %1"), {std::system_category().message(errno)}));
        return 1;
    }
    return status;
}
