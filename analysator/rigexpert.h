// SPDX-License-Identifier: GPL-3.0-or-later
// RigExpert's AA antenna analysers over their USB-serial bridge: text commands ended by CR, at
// 38400 Bd (115200 on some). FQ sets the centre and SW the span in Hz, each answered OK; FRXn
// gives n + 1 lines "MHz,R,X" and then OK; a command it does not take gives ERROR, and a value it
// cannot work out reads nan. Any byte sent while it measures stops it. The analyser applies its
// own calibration; R and X become Γ against 50 Ω. Plain C++.
#pragma once

#include "analysator/analysator.h"
#include "analysator/leser.h"

#include <optional>
#include <string>
#include <string_view>

namespace aa {

inline constexpr int Hastighet = 38400;
inline constexpr int HoyHastighet = 115200; // the AA-230 ZOOM
// The points asked for in one FRX; a longer sweep is measured in parts of at most this many.
inline constexpr int StorstePerListe = 1001;

// A line of FRX's list: "14.000000,50.12,-3.4". Nan marks a value the analyser could not work out.
struct TLinje {
    double MHz = 0.0;
    double R = 0.0;
    double X = 0.0;
    bool Nan = false;
};
std::optional<TLinje> TolkLinje(std::string_view linje);
// "OK", "ERROR" in any case, blanks around.
bool ErOk(std::string_view linje);
bool ErFeil(std::string_view linje);
// VER's answer: "AA-55 ZOOM 125" (a model, then its firmware), or nothing for another line.
bool ErVersjonslinje(std::string_view linje);
// Γ of R + jX against 50 Ω.
void Refleksjon(double r, double x, double& re, double& im);

} // namespace aa

class TAAanalysator : public TAnalysator {
public:
    // versjon: VER's answer, as found.
    TAAanalysator(TStraum& straum, TFrister frister, const std::atomic<bool>* avbryt, TKlokke naa, std::string versjon)
        : leser_(straum, avbryt, std::move(naa)), frister_(frister), versjon_(std::move(versjon))
    {
    }
    TFamilie Familie() const override { return TFamilie::RigExpert; }
    bool LesOpphav(TOpphav& opphav, std::string& feil) override;
    bool Sveip(double fraMHz, double tilMHz, int punkter, int snitt, const std::atomic<bool>& avbryt,
               const std::function<void(int, int)>& fremdrift, TSveiperesultat& ut, std::string& feil) override;

private:
    // The next line that is not empty, read within stilleMs of silence.
    TLeser::TUtfall NesteLinje(std::string& linje, int stilleMs, TLeser::Klokke::time_point frist, std::string& feil);
    // A command answered by OK.
    bool Kommando(const std::string& kommando, std::string& feil);
    bool Del(const TSveipeplan& plan, int fra, int antall, const std::atomic<bool>& avbryt,
             std::vector<TMaalepunkt>& ut, std::string& feil);

    TLeser leser_;
    TFrister frister_;
    std::string versjon_;
};
