#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Known answers from outside for the view along the cable. A line of known sections and loads,
# made by this script's own formulas, must show its joins and its end at their distances, with
# the reflections and step levels a hand calculation gives; and every sample of kurvelo-rapport
# --tid --csv must be scikit-rf's: the band-pass response from its window over the sweep, the
# step from its extrapolate_to_dc and step/impulse responses, for the made-up lines and for a
# real measurement of an open microstrip line. Exit 77 (skipped) without scikit-rf.
# Usage: tid_fasit.py KURVELO-RAPPORT FIXTURES-FOLDER
import cmath
import csv
import io
import math
import os
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
    import skrf
    from scipy import signal
except ImportError:
    print("scikit-rf mangler: hopper over")
    sys.exit(77)

C = 299792458.0
rapport, fixtures = sys.argv[1], sys.argv[2]
feil = []

# 10 m of 50 Ω, 3 m of 75 Ω, 7 m of 50 Ω, VF 0.66; 400 points at 0.5 MHz steps from 0.5 MHz.
VF = 0.66
SEKSJONER = [(50.0, 10.0), (75.0, 3.0), (50.0, 7.0)]
STEG, PUNKTER = 0.5e6, 400
OPPLOSNING = C * VF / (2 * STEG * (PUNKTER - 1))  # c·VF / (2·span) = 0.4959 m
# The joins reflect +0.2 and −0.2, and each passes (1 + 0.2)(1 − 0.2) = 0.96 there and back: the
# load is seen × 0.9216. Inside the section an echo comes back at 16 m, 1.2·(−0.2)³·0.8 = −0.00768,
# so the step settles at 0.2 − 0.192 − 0.00768 = 0.00032 after it, and that plus 0.9216·Γ_L past
# the load.
LASTER = [("åpen", None, 1.0), ("kortsluttet", 0.0, -1.0), ("100 Ω", 100.0, 1 / 3), ("25 Ω", 25.0, -1 / 3)]
VINDUER = {"normal": ("kaiser", 6.0), "glatt": ("kaiser", 13.0), "skarp": ("kaiser", 0.0), "hann": "hann"}


def gamma(last, f):
    """Γ at the line's start: the input impedance worked back from the load, section by section."""
    aapen = last is None
    z = 0j if aapen else complex(last)
    for z0, lengde in reversed(SEKSJONER):
        t = cmath.tanh(1j * 2 * math.pi * f / (VF * C) * lengde)
        z = z0 / t if aapen else z0 * (z + z0 * t) / (z0 + z * t)
        aapen = False
    return (z - 50.0) / (z + 50.0)


def skriv_s1p(sti, last, fra):
    with open(sti, "w") as ut:
        ut.write("# Hz S RI R 50\n")
        for k in range(PUNKTER):
            f = fra + k * STEG
            g = gamma(last, f)
            ut.write("%r %r %r\n" % (f, g.real, g.imag))


def kjor(*valg):
    ut = subprocess.run([rapport, *valg], capture_output=True, text=True)
    if ut.returncode != 0:
        raise SystemExit("kurvelo-rapport %s feilet: %s" % (" ".join(valg), ut.stderr))
    return ut.stdout


def rader(*valg):
    r = list(csv.DictReader(io.StringIO(kjor("--tid", "--csv", *valg))))
    tid = np.array([float(x["tid_ns"]) for x in r]) * 1e-9
    ag = np.array([float(x["abs_gamma"]) for x in r])
    ohm = np.array([float(x["sprang_ohm"]) for x in r]) if "sprang_ohm" in r[0] and r[0]["sprang_ohm"] else None
    return tid, ag, ohm, np.array([float(x["avstand_m"]) for x in r])


def sammenlign(navn, sti, vindu, lavpass):
    """Every sample against scikit-rf on the same sweep; returns the largest differences."""
    valg = ["--vindu", vindu, "--vf", str(VF), sti] + (["--lavpass"] if lavpass else [])
    tid, ag, ohm, _ = rader(*valg)
    m = len(tid)
    dt = tid[1] - tid[0]
    vakt = int(round(-tid[0] / dt))
    nett = skrf.Network(sti)
    w = VINDUER[vindu]
    # Band pass: the window over the measured points, the inverse DFT padded to m, read as |Γ|.
    vektet = nett.windowed(window=w, normalize=False, center_to_dc=False).s[:, 0, 0]
    h = np.fft.ifft(vektet, m) * m / signal.get_window(w, len(nett)).sum()
    plass = (np.arange(m) - vakt) % m
    baand = np.max(np.abs(np.abs(h[plass]) - ag))
    sprang = None
    if lavpass:
        ext = nett.extrapolate_to_dc(kind="linear", coords="polar")
        _, imp = ext.impulse_response(window=w, n=m, bandpass=False)
        _, st = ext.step_response(window=w, n=m)
        # scikit-rf's arrays are shifted to start at −T/2 (index m/2 is t = 0); the step is summed
        # from the first sample shown, a few cells before t = 0.
        k = (np.arange(m) - vakt + m // 2) % m
        ref = np.cumsum(imp[k])
        # Over the half period scikit-rf's own step covers, its step_response is the same sum.
        halv = m // 2 + vakt
        egen = np.max(np.abs((st[m // 2 - vakt:] - st[m // 2 - vakt - 1]) - ref[:halv]))
        if not egen < 1e-12:
            feil.append("%s: step_response avviker fra summen av impulse_response (%g)" % (navn, egen))
        # The impedance stops at ∞ from Γ 1 up and at 0 Ω from −1 down (a ripple of the window).
        mine = (ohm - 50.0) / (ohm + 50.0)
        aapen, kort = ohm >= 1e9, ohm <= 0.0
        inni = ~(aapen | kort)
        sprang = np.max(np.abs(ref[inni] - mine[inni]))
        if aapen.any() and not ref[aapen].min() > 1 - 1e-6:
            feil.append("%s: ∞ Ω der scikit-rf har Γ %g" % (navn, ref[aapen].min()))
        if kort.any() and not ref[kort].max() <= -1.0:
            feil.append("%s: 0 Ω der scikit-rf har Γ %g" % (navn, ref[kort].max()))
    print("%-34s %-7s %6d samples  |Δ|Γ|| båndpass %.2g%s" % (
        navn, vindu, m, baand, "" if sprang is None else ",  |ΔΓ| sprang %.2g" % sprang))
    if not baand < 1e-9:
        feil.append("%s, %s: båndpass avviker %g" % (navn, vindu, baand))
    if sprang is not None and not sprang < 1e-9:
        feil.append("%s, %s: sprang avviker %g" % (navn, vindu, sprang))
    return nett, tid, dt, vakt


TALL = r"[−-]?\d+(?:,\d+)?"
TOPP = re.compile(r"mulig feil ved (%s) m: \|Γ\| (%s)(?:, Γ ([+−]\d+(?:,\d+)?), deretter (\S+) Ω)?" % (TALL, TALL))


def tall(t):
    return float(t.replace("−", "-").replace(",", "."))


with tempfile.TemporaryDirectory() as mappe:
    print("oppløsning c·VF/(2·spenn) = %.4f m, rekkevidde c·VF/(2·steg) = %.2f m" % (OPPLOSNING, C * VF / (2 * STEG)))
    for navn, last, gamma_l in LASTER:
        sti = os.path.join(mappe, "linje.s1p")
        skriv_s1p(sti, last, STEG)
        for vindu in VINDUER:
            nett, tid, dt, vakt = sammenlign("linje, " + navn, sti, vindu, True)
        # Known answers: where, how much, which sign, and the step's level between.
        tekst = kjor("--tid", "--lavpass", "--vf", str(VF), "--vindu", "normal", sti)
        topper = [(tall(a), tall(g), tall(s), o) for a, g, s, o in TOPP.findall(tekst)]
        fasit = [(10.0, 0.2, 1), (13.0, 0.192, -1), (20.0, 0.9216 * abs(gamma_l), 1 if gamma_l > 0 else -1)]
        for avstand, g, fortegn in fasit:
            naer = [t for t in topper if abs(t[0] - avstand) <= OPPLOSNING]
            if len(naer) != 1:
                feil.append("%s: ingen topp ved %g m i\n%s" % (navn, avstand, tekst))
                continue
            a, gt, s, _ = naer[0]
            print("  %-12s topp ved %6.2f m (fasit %5.2f m, %+.3f m), |Γ| %.2f (fasit %.3f), Γ %+.2f" % (
                navn, a, avstand, a - avstand, gt, g, s))
            if abs(gt - g) > 0.01 or (s > 0) != (fortegn > 0):
                feil.append("%s: topp ved %g m har |Γ| %g og Γ %g, ventet %g og fortegn %d" % (navn, avstand, gt, s, g, fortegn))
        _, _, ohm, avst = rader("--lavpass", "--vf", str(VF), sti)
        for sted, gfasit in [(11.5, 0.2), (16.5, 0.00032), (21.5, 0.00032 + 0.9216 * gamma_l)]:
            z = ohm[np.argmin(np.abs(avst - sted))]
            g = (z - 50) / (z + 50)
            zfasit = 50 * (1 + gfasit) / (1 - gfasit)
            print("  %-12s sprang ved %4.1f m: %7.1f Ω (fasit %7.1f Ω)" % (navn, sted, z, zfasit))
            if abs(g - gfasit) > 0.005:
                feil.append("%s: sprang ved %g m Γ %g, ventet %g" % (navn, sted, g, gfasit))
        # scikit-rf's impulse response finds the end at the same place, counted by its samples.
        _, imp = nett.extrapolate_to_dc(kind="linear", coords="polar").impulse_response(
            window=("kaiser", 6), n=len(tid), bandpass=False)
        forbi = int(15.0 / (C * VF / 2) / dt)
        j = np.argmax(np.abs(imp[len(tid) // 2 + forbi:])) + forbi
        print("  %-12s scikit-rf: enden ved %.2f m" % (navn, C * VF * j * dt / 2))
        if abs(C * VF * j * dt / 2 - 20.0) > OPPLOSNING:
            feil.append("%s: scikit-rf finner enden ved %g m" % (navn, C * VF * j * dt / 2))

    # Off the harmonic grid: band pass only, the same as scikit-rf's.
    sti = os.path.join(mappe, "skjev.s1p")
    skriv_s1p(sti, None, 1.3e6)
    sammenlign("linje fra 1,3 MHz", sti, "normal", False)

    # A real measurement: an open microstrip line, 10 000 points from 1 MHz at 1 MHz steps.
    ekte = os.path.join(fixtures, "real", "scikit-rf__scikit-rf__P1-MSL_Open_50.s1p")
    for vindu in ["normal", "hann"]:
        sammenlign("P1-MSL_Open_50 (ekte)", ekte, vindu, True)

if feil:
    print("\n".join(feil), file=sys.stderr)
    sys.exit(1)
print("alle kjente svar stemmer")
