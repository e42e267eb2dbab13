// SPDX-License-Identifier: GPL-3.0-or-later
// A sweep: the points of one measurement, or of one correction of it, in ascending frequency. A
// value: made once by its source or step, shared, never changed. Each point keeps what the step
// that made it worked in (the reflection Γ a measurement gives, or the impedance a correction in
// ohm gives) and its SWR; R, X and Γ are derived from that by the very formulas the step would
// use, so a number reads the same whichever way it is asked for. Plain C++.
#pragma once

#include "data/kompleks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// One point with everything a view shows of it.
struct TPunkt {
    double FrekvMHz = 0.0;
    double R = 0.0;  // ohm
    double X = 0.0;  // ohm
    double SWR = 1.0;
    friend bool operator==(const TPunkt&, const TPunkt&) = default;
};

// One point as its sweep holds it: A and B by the sweep's form (see TSveip::TForm), and its SWR.
struct TSveippunkt {
    double FrekvMHz = 0.0;
    double A = 0.0;
    double B = 0.0;
    double SWR = 1.0;
    friend bool operator==(const TSveippunkt&, const TSveippunkt&) = default;
};

class TSveip {
public:
    enum class TForm : std::uint8_t {
        // A + jB is Γ against the reference, as a measurement gives it. A Γ too large for any
        // number (a dB figure of thousands) is A = +∞: total reflection at −Z0.
        Refleksjon,
        // A + jB is the impedance in ohm, as a table of R and X or a correction worked in ohm
        // gives it.
        Impedans,
        // SWR alone: no phase is known. R stands in as the resistance of that SWR (Referanse ·
        // SWR), for the views that need a number; X is 0.
        BareSWR,
    };

    TSveip() = default;
    TSveip(TForm form, double referanse, std::vector<TSveippunkt> punkter)
        : form_(form), referanse_(referanse), punkter_(std::move(punkter))
    {
    }

    TForm Form() const { return form_; }
    // The resistance Γ and SWR are against, ohm.
    double Referanse() const { return referanse_; }
    bool HarImpedans() const { return form_ != TForm::BareSWR; }

    std::size_t Antall() const { return punkter_.size(); }
    // The points room is held for (the memory the sweep takes).
    std::size_t Plass() const { return punkter_.capacity(); }
    bool Tom() const { return punkter_.empty(); }
    std::span<const TSveippunkt> Punkter() const { return punkter_; }
    const TSveippunkt& operator[](std::size_t i) const { return punkter_[i]; }
    double ForsteMHz() const { return punkter_.empty() ? 0.0 : punkter_.front().FrekvMHz; }
    double SisteMHz() const { return punkter_.empty() ? 0.0 : punkter_.back().FrekvMHz; }

    double FrekvMHz(std::size_t i) const { return punkter_[i].FrekvMHz; }
    double SWR(std::size_t i) const { return punkter_[i].SWR; }
    double R(std::size_t i) const { return Impedans(i).Re; }
    double X(std::size_t i) const { return Impedans(i).Im; }
    TKompleks Impedans(std::size_t i) const
    {
        const TSveippunkt& p = punkter_[i];
        switch (form_) {
        case TForm::Impedans: return {p.A, p.B};
        case TForm::BareSWR: return {p.SWR == TotalRefleksjon ? TotalRefleksjon : referanse_ * p.SWR, 0.0};
        case TForm::Refleksjon: break;
        }
        return ImpedansAvGamma(p.A, p.B, referanse_);
    }
    // Γ against the reference: a measurement's own, not made again from R and X; for SWR alone
    // the stand-in's, on the real axis.
    TKompleks Gamma(std::size_t i) const
    {
        const TSveippunkt& p = punkter_[i];
        if (form_ == TForm::Refleksjon && std::isfinite(p.A))
            return {p.A, p.B};
        const TKompleks z = Impedans(i);
        return Refleksjon(z.Re, z.Im, referanse_);
    }
    TPunkt Punkt(std::size_t i) const
    {
        const TKompleks z = Impedans(i);
        return {punkter_[i].FrekvMHz, z.Re, z.Im, punkter_[i].SWR};
    }
    // Every point so (a copy: for comparing whole sweeps).
    std::vector<TPunkt> AllePunkter() const
    {
        std::vector<TPunkt> p;
        p.reserve(punkter_.size());
        for (std::size_t i = 0; i < punkter_.size(); ++i)
            p.push_back(Punkt(i));
        return p;
    }

    // Z = Z0 (1 + Γ) / (1 − Γ) as a measurement's point has it: total reflection (R 1e9 Ω) where
    // 1 − Γ is next to nothing, −Z0 for a Γ beyond any number, and a Γ whose square leaves the
    // doubles divided down first so nothing in between overflows.
    static TKompleks ImpedansAvGamma(double re, double im, double z0)
    {
        if (!std::isfinite(re))
            return {-z0, 0.0};
        const double d = (1.0 - re) * (1.0 - re) + im * im;
        if (d < 1e-18)
            return {TotalRefleksjon, 0.0};
        const TKompleks z{z0 * ((1.0 - re) * (1.0 + re) - im * im) / d, z0 * 2.0 * im / d};
        if (std::isfinite(z.Re) && std::isfinite(z.Im))
            return z;
        const double s = std::max(std::abs(1.0 - re), std::abs(im));
        const double ar = (1.0 + re) / s, ai = im / s, br = (1.0 - re) / s, bi = -im / s;
        const double q = br * br + bi * bi;
        return {z0 * ((ar * br + ai * bi) / q), z0 * ((ai * br - ar * bi) / q)};
    }

private:
    TForm form_ = TForm::Refleksjon;
    double referanse_ = 50.0;
    std::vector<TSveippunkt> punkter_;
};
using TSveipPtr = std::shared_ptr<const TSveip>;
