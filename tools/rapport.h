// SPDX-License-Identifier: GPL-3.0-or-later
// What kurvelo-rapport is asked for and everything it writes as text. Plain C++: a run that writes
// only text never loads the painting libraries, which take longer to load than a small file takes
// to read.
#pragma once

#include "data/kalibrering.h"
#include "data/matekabel.h"
#include "data/maalefil.h"
#include "diagram/visning.h"
#include "tools/tidsrapport.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TMaalevalg;

struct TValg {
    std::vector<std::string> Filer;
    bool CSV = false;
    int A = 0;
    int B = 0;
    std::string Png;
    int Bredde = 1300;
    int Hoyde = 560;
    TPlan Plan = HFPlan();
    int Baand = HelePlanen; // of Plan
    double Skala = 10.0;
    bool Dipper = true;
    bool Baandbredde = false;
    bool Punkter = false;
    std::string Pdf;
    TDiagramtype Diagram = TDiagramtype::SWR;
    bool Klipprad = false;
    bool Historikk = false;
    std::optional<double> Maal;
    std::vector<std::pair<int, double>> Lengder; // file number from 1, metres
    // The feedline each file was measured through: a model, or a file of the cable measured open
    // or shorted.
    struct TKabel : TKabelvalg {
        int Nr = 0; // file number from 1
    };
    std::vector<TKabel> Kabler;
    // --match: the L-networks at a frequency, or at each file's dip in --baand; against MaalOhm.
    struct TNettvalg {
        double MHz = 0.0;
        bool VedDippen = false;
    };
    std::optional<TNettvalg> Nettverk;
    std::optional<double> MaalOhm;
    int Losning = 0; // the network the Smith chart shows bold, from 1; 0: not given (the first)
    std::vector<double> Markorer; // --markor: in the pictures and the PDF, their values after the table
    // --mal: a sweep to make first, saved to the file --lagre puts among Filer (tools/maaling.h).
    std::shared_ptr<TMaalevalg> Maaling;
    TTidsrapport Tid; // along the cable
    // --kalibrering: corrects every file first; --skriv-kalibrering: written to that file.
    std::shared_ptr<const TKalibrering> Kalibrering;
    std::string SkrivKalibrering;

    bool Bilder() const { return !Png.empty() || !Pdf.empty(); }
};

// The command line; a usage fault ends the program with status 2, --help and --version with 0.
TValg TolkValg(int argc, char** argv);
// For options parsed in files of their own: a usage fault (status 2), a whole number from minst
// to mest, a number above zero, each said as the other options say theirs.
[[noreturn]] void Valgfeil(const std::string& tekst);
int HeltallsValg(const std::string& valg, const char* verdi, int minst, int mest);
double TallValg(const std::string& valg, const std::string& tekst);

// Every file given, read; a failure is reported and the rest go on. Positions of A and B count
// every file given, read or not.
struct TLesteFiler {
    TFilListe Filer;
    std::vector<std::string> Stier;          // of the files read, as given
    std::vector<const TMaalefil*> EtterPlass;     // one per file given; null where reading failed
    int Status = 0;                          // 1 when a file could not be read

    // File number nr as given (from 1; 0 for none), null when it is none or was not read: A and B.
    const TMaalefil* Nummer(int nr) const { return nr > 0 ? EtterPlass[static_cast<std::size_t>(nr) - 1] : nullptr; }
};
TLesteFiler LesFilene(const TValg& valg);

// The table, its CSV, the trim advice or the history to standard output, closed after; false (with
// the reason on standard error) when it could not all be written.
bool SkrivTekstene(const TValg& valg, const TLesteFiler& lest);

// --punkter: every point of every file as CSV. The exit status.
int SkrivPunkter(const TValg& valg);

void Skrivefeilmelding(const std::string& melding);
// A fault in the options: said on standard error, and the run ends with status 2.
[[noreturn]] void Bruksfeil(const std::string& tekst);

// Pictures and PDF are painted by kurvelo-rapport-bilder, found beside this program (a build) or
// where it is installed relative to it; that program takes the same arguments and does the whole
// run. Returns only when it cannot be started, having said so.
void OverlatTilTegneprogrammet(char** argv);
