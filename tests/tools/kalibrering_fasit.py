#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Known answers from outside for the user's calibration: scikit-rf's OnePort on the same standards
# gives the corrected reflection the report program must give.
#
#   kalibrering_fasit.py KURVELO-RAPPORT FIXTURES-FOLDER [SHARED-FOLDER]
#       Standards through a made-up error box, and real measured standards (the microstrip set of
#       scikit-rf's examples in the fixtures; a NanoVNA's open and load in the shared folder, when
#       it is there), calibrated with the ideal kit by kurvelo-rapport --kalibrering and by
#       scikit-rf; the largest |ΔΓ| of each case is printed and must stay within 1e-9.
#   kalibrering_fasit.py --lag-fixtur FIXTURES-FOLDER
#       Writes kalibrering/sett_*.txt: kits described by their datasheet figures, made into
#       standards by scikit-rf as its SOLT example makes them, measured through an error box, and
#       a sweep corrected by scikit-rf, for the data tests to hold the kit model and the
#       correction against.
import cmath
import csv
import io
import math
import os
import subprocess
import sys
import tempfile

import numpy as np

# Debian's scikit-rf 0.15 still names numpy's old aliases, which numpy 1.24 took away.
for _alias, _typ in (("complex", complex), ("float", float), ("int", int)):
    if not hasattr(np, _alias):
        setattr(np, _alias, _typ)

import skrf
from skrf.media import DefinedGammaZ0, DistributedCircuit
from skrf.network import a2s

REF = 50.0
GRENSE = 1e-9


def frekvens(f_hz):
    return skrf.Frequency.from_f(np.asarray(f_hz, dtype=float), unit="hz")


def nett(freq, gamma):
    return skrf.Network(frequency=freq, s=np.asarray(gamma, dtype=complex).reshape(-1, 1, 1), z0=REF)


def feilboks(freq, e00, e11, e10e01):
    """The analyser's port as a two-port between its ideal self and the standard."""
    t = np.sqrt(e10e01)
    s = np.array([[e00, t], [t, e11]]).transpose(2, 0, 1)
    return skrf.Network(frequency=freq, s=s, z0=REF)


def boksledd(f_hz, tau):
    """A made-up error box: some directivity, source match and tracking, each turning with f."""
    w = 2 * np.pi * np.asarray(f_hz)
    e00 = 0.04 * np.exp(-1j * w * tau * 0.7) + 0.01
    e11 = 0.12 * np.exp(-1j * w * tau * 1.3) - 0.03j
    e10e01 = 0.82 * np.exp(-2j * w * tau) * (1 - 0.02 * np.sqrt(np.asarray(f_hz) / max(f_hz)))
    return e00, e11, e10e01


def antenne(f_hz, f0):
    """A dipole-like load: series resonance at f0, some radiation resistance."""
    f = np.asarray(f_hz) / f0
    z = 35.0 + 40.0 * f ** 2 + 1j * 400.0 * (f - 1.0 / f)
    return (z - REF) / (z + REF)


# --- the kit model, as scikit-rf's "SOLT Calibration Standards Creation" example builds it ---

def offsetlinje(freq, forsinkelse, tap, z_off):
    """The offset line as a distributed circuit of one unit's length, in a 50 Ω reference."""
    f = freq.f
    r = tap * forsinkelse * np.sqrt(f / 1e9)
    l = forsinkelse * z_off + r / (2 * np.pi * f)
    c = forsinkelse / z_off
    medium = DistributedCircuit(frequency=freq, z0=None, C=c, L=l, R=r, G=0)
    gl, zc = medium.gamma, medium.Z0
    a = np.array([[np.cosh(gl), zc * np.sinh(gl)], [np.sinh(gl) / zc, np.cosh(gl)]]).transpose(2, 0, 1)
    return skrf.Network(frequency=freq, s=a2s(a, REF), z0=REF)


def aapen_standard(freq, forsinkelse, tap, z_off, c):
    ideell = DefinedGammaZ0(frequency=freq, Z0=REF)
    ende = ideell.shunt_capacitor(np.poly1d(c[::-1])(freq.f)) ** ideell.open() if any(c) else ideell.open()
    return offsetlinje(freq, forsinkelse, tap, z_off) ** ende if forsinkelse else ende


def kort_standard(freq, forsinkelse, tap, z_off, l):
    ideell = DefinedGammaZ0(frequency=freq, Z0=REF)
    ende = ideell.inductor(np.poly1d(l[::-1])(freq.f)) ** ideell.short() if any(l) else ideell.short()
    return offsetlinje(freq, forsinkelse, tap, z_off) ** ende if forsinkelse else ende


def last_standard(freq, z):
    return DefinedGammaZ0(frequency=freq, Z0=REF).load((z - REF) / (z + REF))


def onport(maalte, ideelle, dut):
    kal = skrf.OnePort(measured=maalte, ideals=ideelle)
    kal.run()
    return kal.apply_cal(dut)


# Datasheet figures in SI: delay s, loss Ω/s, offset Z0 Ω, C0…C3 (F, F/Hz, …), L0…L3 (H, H/Hz, …).
SETT = {
    # Keysight 85033E, 3.5 mm plug, DC–9 GHz (the figures of scikit-rf's example).
    "85033e": dict(
        aapen=(29.243e-12, 2.2e9, 50.0, [49.433e-15, -310.13e-27, 23.168e-36, -0.15966e-45]),
        kort=(31.785e-12, 2.36e9, 50.0, [2.0765e-12, -108.54e-24, 2.1705e-33, -0.01e-42]),
        last=50.0 + 0j,
        f=np.linspace(1e6, 9e9, 61), tau=0.2e-9),
    # Keysight 85032F, type N plug, DC–9 GHz: an offset Z0 off the reference, and a load a little
    # off 50 Ω, over the amateur bands up to 1,3 GHz.
    "85032f": dict(
        aapen=(40.856e-12, 0.93e9, 50.0, [89.939e-15, 2536.8e-27, -264.99e-36, 13.4e-45]),
        kort=(45.955e-12, 1.087e9, 49.992, [3.3998e-12, -496.4808e-24, 34.8314e-33, -0.7847e-42]),
        last=50.5 + 0.3j,
        f=np.linspace(1.8e6, 1.3e9, 41), tau=1.5e-9),
    # A generic flush SMA kit: no offset at all, only the open's capacitance and the short's
    # inductance, over HF.
    "flush": dict(
        aapen=(0.0, 0.0, 50.0, [13.670e-15, 0.0, 0.0, 0.0]),
        kort=(0.0, 0.0, 50.0, [5.0e-12, 0.0, 0.0, 0.0]),
        last=49.8 + 0j,
        f=np.linspace(1e6, 60e6, 31), tau=5e-9),
}


def lag_fixtur(mappe):
    os.makedirs(mappe, exist_ok=True)
    for navn, s in SETT.items():
        f_hz = s["f"]
        freq = frekvens(f_hz)
        ideelle = [kort_standard(freq, *s["kort"]), aapen_standard(freq, *s["aapen"]), last_standard(freq, s["last"])]
        boks = feilboks(freq, *boksledd(f_hz, s["tau"]))
        maalte = [boks ** std for std in ideelle]
        dut = boks ** nett(freq, antenne(f_hz, f_hz[len(f_hz) // 3]))
        rettet = onport(maalte, ideelle, dut)
        sti = os.path.join(mappe, "sett_%s.txt" % navn)
        with open(sti, "w") as ut:
            ut.write("# Laget av tests/tools/kalibrering_fasit.py --lag-fixtur med scikit-rf %s.\n" % skrf.__version__)
            ut.write("# Settet i SI: forsinkelse s, tap ohm/s, offset-Z0 ohm, polynom C0..C3 (F, F/Hz, ...) eller L0..L3.\n")
            for std in ("kort", "aapen"):
                d, t, z, p = s[std]
                ut.write("%s %r %r %r %s\n" % (std, d, t, z, " ".join(repr(v) for v in p)))
            ut.write("last %r %r\n" % (s["last"].real, s["last"].imag))
            ut.write("# f_hz, så re og im av: kort, åpen og last målt; kort, åpen og last slik settet er;"
                     " sveipet målt; sveipet rettet av scikit-rf\n")
            for k in range(len(f_hz)):
                tall = [f_hz[k]]
                for n in maalte + ideelle + [dut, rettet]:
                    g = n.s[k, 0, 0]
                    tall += [g.real, g.imag]
                ut.write(" ".join(repr(float(v)) for v in tall) + "\n")
        print("skrev", sti)


# --- the report program against scikit-rf ---

def skriv_s1p(sti, f_hz, gamma):
    with open(sti, "w") as ut:
        ut.write("# Hz S RI R 50\n")
        for f, g in zip(f_hz, gamma):
            ut.write("%r %r %r\n" % (float(f), float(g.real), float(g.imag)))


def punkter(rapport, filer, *valg):
    ut = subprocess.run([rapport, "--punkter", *filer, *valg], capture_output=True, text=True)
    if ut.returncode != 0:
        raise SystemExit("kurvelo-rapport feilet: " + ut.stderr)
    rader = list(csv.DictReader(io.StringIO(ut.stdout)))
    return ut.stderr, [(float(r["frekv_mhz"]), complex(float(r["r_ohm"]), float(r["x_ohm"]))) for r in rader]


def refleksjon(z):
    # R 1e9 Ω is how a point tells total reflection (Γ within 1e-9 of 1), not a resistance.
    return 1.0 if z == 1e9 else (z - REF) / (z + REF)


def les_s1p(sti, rader=None):
    """Frequencies (Hz) and S11 of a one-port file in RI or MA, as scikit-rf reads it."""
    n = skrf.Network(sti)
    f, s = n.f, n.s[:, 0, 0]
    return (f[:rader], s[:rader]) if rader else (f, s)


def main(rapport, fixtures, delt):
    feil = []

    def sammenlign(navn, fasit, fikk):
        if len(fasit) != len(fikk):
            feil.append("%s: %d punkter, ventet %d" % (navn, len(fikk), len(fasit)))
            return
        verst = max(abs(refleksjon(z) - g) for g, (_, z) in zip(fasit, fikk))
        print("%-62s største |ΔΓ| = %.3g (grense %.0e)" % (navn, verst, GRENSE))
        if not verst <= GRENSE:
            feil.append("%s: |ΔΓ| = %g over %g" % (navn, verst, GRENSE))

    def kalibrer(navn, f_hz, kort, aapen, last, dut, mappe):
        """The ideal kit: both calibrate the same standards and correct the same sweep."""
        freq = frekvens(f_hz)
        filer = []
        for std, g in (("kort", kort), ("aapen", aapen), ("last", last)):
            filer.append(os.path.join(mappe, std + ".s1p"))
            skriv_s1p(filer[-1], f_hz, g)
        ideell = DefinedGammaZ0(frequency=freq, Z0=REF)
        rettet = onport([nett(freq, kort), nett(freq, aapen), nett(freq, last)],
                        [ideell.short(), ideell.open(), ideell.match()], nett(freq, dut))
        maalt = os.path.join(mappe, "dut.s1p")
        skriv_s1p(maalt, f_hz, dut)
        _, fikk = punkter(rapport, [maalt], "--kalibrering", ",".join(filer))
        sammenlign(navn, list(rettet.s[:, 0, 0]), fikk)
        # The same through a saved calibration: written, read back, the same answers.
        kalfil = os.path.join(mappe, "kal.txt")
        ut = subprocess.run([rapport, "--kalibrering", ",".join(filer), "--skriv-kalibrering", kalfil],
                            capture_output=True, text=True)
        if ut.returncode != 0:
            feil.append("%s: --skriv-kalibrering feilet: %s" % (navn, ut.stderr))
            return
        _, lagret = punkter(rapport, [maalt], "--kalibrering", kalfil)
        sammenlign(navn + ", lagret kalibrering", list(rettet.s[:, 0, 0]), lagret)

    with tempfile.TemporaryDirectory() as mappe:
        # Synthetic: 1–30 MHz through a made-up error box, and the antenna behind it; the
        # calibration must give the antenna back too.
        f_hz = np.linspace(1e6, 30e6, 291)
        boks = boksledd(f_hz, 5e-9)
        gjennom = lambda g: boks[0] + boks[2] * g / (1 - boks[1] * g)
        ant = antenne(f_hz, 14.1e6)
        kalibrer("syntetisk feilboks, ideelt sett", f_hz, gjennom(-np.ones_like(f_hz)), gjennom(np.ones_like(f_hz)),
                 gjennom(np.zeros_like(f_hz)), gjennom(ant), mappe)
        _, fikk = punkter(rapport, [os.path.join(mappe, "dut.s1p")], "--kalibrering",
                          ",".join(os.path.join(mappe, s + ".s1p") for s in ("kort", "aapen", "last")))
        sammenlign("syntetisk feilboks: antennen selv", list(ant), fikk)

        # Measured: scikit-rf's microstrip short, open and load (one VNA session, the first
        # 100 points, 1–100 MHz), and a sweep through the same port made up from them.
        ekte = os.path.join(fixtures, "real")
        egne = os.path.join(fixtures, "kalibrering")
        f_k, kort = les_s1p(os.path.join(egne, "scikit-rf__scikit-rf__P1-MSL_Short_50_1-100MHz.s1p"))
        f_a, aapen = les_s1p(os.path.join(ekte, "scikit-rf__scikit-rf__P1-MSL_Open_50.s1p"), len(f_k))
        f_l, last = les_s1p(os.path.join(egne, "scikit-rf__scikit-rf__P1-MSL_Load_50_1-100MHz.s1p"))
        assert np.allclose(f_k, f_a) and np.allclose(f_k, f_l)
        dut = 0.5 * aapen + 0.3 * kort + 0.2 * last + 0.1j * (aapen - kort) * np.cos(f_k / 7e6)
        kalibrer("målte standarder (scikit-rf, mikrostripe)", f_k, kort, aapen, last, dut, mappe)
        # The whole open of that session, 1 MHz–10 GHz: its first 100 points calibrated, the other
        # 9900 as measured, and said so.
        hele = os.path.join(ekte, "scikit-rf__scikit-rf__P1-MSL_Open_50.s1p")
        standarder = ",".join(os.path.join(mappe, s + ".s1p") for s in ("kort", "aapen", "last"))
        melding, fikk = punkter(rapport, [hele], "--kalibrering", standarder)
        _, som_maalt = punkter(rapport, [hele])
        freq = frekvens(f_k)
        ideell = DefinedGammaZ0(frequency=freq, Z0=REF)
        rettet = onport([nett(freq, kort), nett(freq, aapen), nett(freq, last)],
                        [ideell.short(), ideell.open(), ideell.match()], nett(freq, aapen))
        sammenlign("mikrostripens hele åpne, de 100 kalibrerte punktene", list(rettet.s[:, 0, 0]), fikk[:len(f_k)])
        if fikk[len(f_k):] != som_maalt[len(f_k):]:
            feil.append("punktene utenfor kalibreringen er ikke som målt")
        if "9900 punkter ligger utenfor kalibreringen (1–100 MHz)" not in melding:
            feil.append("punktene utenfor er ikke nevnt: " + melding)

        # Measured: a NanoVNA's open and load of one session and an antenna of the same session
        # (read from the shared folder; no short was measured then, so an ideal one stands in).
        if delt:
            stamme = os.path.join(delt, "SmittyHalibut__DoubleDeltaSlotAntenna__2021-01-05_")
            if os.path.exists(stamme + "Open.s1p"):
                f_o, aapen = les_s1p(stamme + "Open.s1p")
                _, last = les_s1p(stamme + "Load.s1p")
                _, ant = les_s1p(stamme + "Single-NS.s1p")
                kalibrer("målt åpen og last (NanoVNA), ideell kort", f_o, -np.ones_like(aapen), aapen, last, ant, mappe)
            else:
                print("de delte filene mangler: NanoVNA-settet hoppes over")

    if feil:
        print("\n".join(feil), file=sys.stderr)
        sys.exit(1)
    print("alle kjente svar stemmer")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--lag-fixtur":
        lag_fixtur(os.path.join(sys.argv[2], "kalibrering"))
    elif len(sys.argv) in (3, 4):
        main(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else None)
    else:
        raise SystemExit(__doc__ if __doc__ else "bruk: se toppen av filen")
