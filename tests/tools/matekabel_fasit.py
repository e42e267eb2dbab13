#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Known answers from outside for the feedline correction. An antenna of known impedance is put
# behind a cable by formulas of this script's own (and, for two real files, by scikit-rf's lossy
# line media where it is installed); kurvelo-rapport --punkter with the same cable must give the
# antenna back. Usage: matekabel_fasit.py KURVELO-RAPPORT FIXTURES-FOLDER
import cmath
import csv
import io
import math
import os
import subprocess
import sys
import tempfile

C = 299792458.0
REF = 50.0
rapport, fixtures = sys.argv[1], sys.argv[2]
feil = []


def tap_db100m(f_mhz, tap):
    """Matched loss in dB/100 m: one point scaled as sqrt(f), two as a*sqrt(f) + b*f; a listed
    cable's terms ("ledd", k0, k1, k2) as k0 + k1*sqrt(f) + k2*f."""
    if tap[0] == "ledd":
        _, k0, k1, k2 = tap
        return k0 + k1 * math.sqrt(f_mhz) + k2 * f_mhz
    if len(tap) == 1:
        (f1, l1), = tap
        return l1 * math.sqrt(f_mhz / f1)
    (f1, l1), (f2, l2) = tap
    # Solve [sqrt(f1) f1; sqrt(f2) f2] [a b]' = [l1 l2]'.
    det = math.sqrt(f1) * f2 - f1 * math.sqrt(f2)
    a = (l1 * f2 - f1 * l2) / det
    b = (math.sqrt(f1) * l2 - math.sqrt(f2) * l1) / det
    return a * math.sqrt(f_mhz) + b * f_mhz


def gamma_l(f_mhz, lengde, vf, tap):
    alfa = tap_db100m(f_mhz, tap) / 100.0 / (20.0 / math.log(10.0))
    beta = 2 * math.pi * f_mhz * 1e6 / (vf * C)
    return complex(alfa, beta) * lengde


def inngang(z_last, z0, gl):
    """What the analyser sees: the load through the line."""
    t = cmath.tanh(gl)
    return z0 * (z_last + z0 * t) / (z0 + z_last * t)


def refleksjon(z):
    return (z - REF) / (z + REF)


def skriv_s1p(sti, frekvenser, gammaer):
    with open(sti, "w") as ut:
        ut.write("# MHz S RI R 50\n")
        for f, g in zip(frekvenser, gammaer):
            ut.write("%r %r %r\n" % (f, g.real, g.imag))


def punkter(filer, *valg):
    ut = subprocess.run([rapport, "--punkter", *filer, *valg], capture_output=True, text=True)
    if ut.returncode != 0:
        raise SystemExit("kurvelo-rapport feilet: " + ut.stderr)
    rader = list(csv.DictReader(io.StringIO(ut.stdout)))
    return [(float(r["frekv_mhz"]), complex(float(r["r_ohm"]), float(r["x_ohm"]))) for r in rader]


def sammenlign(navn, fasit, fikk, grense):
    """Largest difference of the load's reflection, |ΔΓ|, over every point."""
    if len(fasit) != len(fikk):
        feil.append("%s: %d punkter, ventet %d" % (navn, len(fikk), len(fasit)))
        return
    verst = max(abs(refleksjon(z) - refleksjon(zf)) for zf, (_, z) in zip(fasit, fikk))
    print("%-44s største |ΔΓ| = %.3g (grense %.2g)" % (navn, verst, grense))
    if not verst <= grense:
        feil.append("%s: |ΔΓ| = %g over %g" % (navn, verst, grense))


with tempfile.TemporaryDirectory() as mappe:
    # A series-resonant antenna near 14 MHz with some radiation resistance, 1–30 MHz.
    frekvenser = [1.0 + 29.0 * i / 580 for i in range(581)]
    antenne = [complex(30.0 + 40.0 * (f / 14.0) ** 2, 300.0 * (f / 14.0 - 14.0 / f)) for f in frekvenser]

    kabler = [
        ("modell, ett tap", 50.0, 25.0, 0.66, [(10.0, 4.6)], ["--kabel", "1=25,0.66,4.6@10"]),
        ("modell, to tap og Z0 75", 75.0, 10.0, 0.8, [(10.0, 3.0), (100.0, 10.0)], ["--kabel", "1=10,0.8,3@10,10@100,Z0=75"]),
        # AC6LA's Belden 8267 in AntScope2's table: k1 0.189926, k2 0.002161 dB/100 ft.
        ("kjent kabel RG-213, 30 m", 50.0, 30.0, 0.66, ("ledd", 0.0, 0.189926 / 0.3048, 0.002161 / 0.3048),
         ["--kabel", "1=RG-213,30"]),
        # RG-59's steel centre: a constant 0.2679 dB/100 ft beside k1 0.2637 and k2 0.004183.
        ("kjent kabel RG-59 med k0, 20 m", 75.0, 20.0, 0.66,
         ("ledd", 0.2679 / 0.3048, 0.2637 / 0.3048, 0.004183 / 0.3048), ["--kabel", "1=RG-59,20"]),
        ("tabellens kabel LMR®-400, 15 m", 50.0, 15.0, 0.84, ("ledd", 0.0, 0.121879 / 0.3048, 0.000276 / 0.3048),
         ["--kabel", "1=LMR®-400,15"]),
        ("uten tap, halv bølge på 14 MHz", 50.0, 7.0, 0.98, [(10.0, 0.0)], ["--kabel", "1=7,0.98,0@10"]),
    ]
    for navn, z0, lengde, vf, tap, valg in kabler:
        maalt = os.path.join(mappe, "maalt.s1p")
        skriv_s1p(maalt, frekvenser,
                  [refleksjon(inngang(z, z0, gamma_l(f, lengde, vf, tap))) for f, z in zip(frekvenser, antenne)])
        fikk = punkter([maalt], *valg)
        sammenlign(navn, antenne, fikk, 1e-9)
        relativ = max(abs(z - zf) / abs(zf) for zf, (_, z) in zip(antenne, fikk))
        print("%-44s største relative feil i Z = %.3g" % ("", relativ))
        if not relativ <= 1e-9:
            feil.append("%s: relativ feil i Z %g" % (navn, relativ))

    # The same cable measured open and shorted, finely sampled beyond the sweep: the same
    # correction as the model, to the accuracy of interpolating between its points.
    z0, lengde, vf, tap = 50.0, 25.0, 0.66, [(10.0, 4.6)]
    maalt = os.path.join(mappe, "maalt.s1p")
    skriv_s1p(maalt, frekvenser,
              [refleksjon(inngang(z, z0, gamma_l(f, lengde, vf, tap))) for f, z in zip(frekvenser, antenne)])
    # A grid of its own, so the sweep's frequencies fall between its points.
    kabelfrekvenser = [0.9017 + 30.2 * i / 6173 for i in range(6174)]
    # Between two points a straight line misses e^(-2jβl) by at most (phase step)² / 8, and the
    # load's reflection by that over the cable's loss there and back (largest at the top).
    steg = kabelfrekvenser[1] - kabelfrekvenser[0]
    fasesteg = 4 * math.pi * lengde * steg * 1e6 / (vf * C)
    grense = fasesteg ** 2 / 8 / abs(cmath.exp(-2 * gamma_l(frekvenser[-1], lengde, vf, tap))) * 1.01
    for navn, fortegn, valg in [("målt kabel, åpen", 1, "--kabelfil"), ("målt kabel, kortsluttet", -1, "--kabelfil-kort")]:
        kabel = os.path.join(mappe, "kabel.s1p")
        skriv_s1p(kabel, kabelfrekvenser, [fortegn * cmath.exp(-2 * gamma_l(f, lengde, vf, tap)) for f in kabelfrekvenser])
        sammenlign(navn, antenne, punkter([maalt], valg, "1=" + kabel), grense)

    # Two real files as the antenna, put behind 20 m of lossy line by scikit-rf.
    try:
        import numpy as np
        import skrf
    except ImportError:
        print("scikit-rf mangler: de ekte filene gjennom skrf hoppes over")
        skrf = None
    if skrf is not None:
        for fil in ["antenne.s1p", "real/andypfau__sparameterviewer__dipole.s1p"]:
            sti = os.path.join(fixtures, fil)
            original = punkter([sti])
            f_mhz = np.array([f for f, _ in original])
            z_ant = np.array([z for _, z in original])
            frekvens = skrf.Frequency.from_f(f_mhz * 1e6, unit="Hz")
            alfa = np.array([tap_db100m(f, [(10.0, 2.0), (100.0, 6.0)]) for f in f_mhz]) / 100.0 / (20.0 / np.log(10.0))
            beta = 2 * np.pi * f_mhz * 1e6 / (0.66 * C)
            media = skrf.media.DefinedGammaZ0(frekvens, z0=50.0, gamma=alfa + 1j * beta)
            last = skrf.Network(frequency=frekvens, s=((z_ant - REF) / (z_ant + REF)).reshape(-1, 1, 1), z0=REF)
            maalt_nett = media.line(20.0, unit="m") ** last
            maalt = os.path.join(mappe, "ekte.s1p")
            skriv_s1p(maalt, list(f_mhz), list(maalt_nett.s[:, 0, 0]))
            sammenlign("skrf: " + os.path.basename(fil), list(z_ant),
                       punkter([maalt], "--kabel", "1=20,0.66,2@10,6@100"), 1e-9)

if feil:
    print("\n".join(feil), file=sys.stderr)
    sys.exit(1)
print("alle kjente svar stemmer")
