#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A pocket VNA's shell on a pseudo-terminal, for the real window's test: prints the terminal's
# path, then answers "info", "version" and "scan START STOP POINTS 3" (at most 101 points) over a
# series resonance at 7.1 MHz, with echo, CR LF and the "ch> " prompt, until it is killed. Other
# control characters are passed by, as the firmware's line reader does. It keeps only the device's
# end open: a port held here too would be another program holding it.
import cmath
import os
import pty
import select
import time
import tty

master, slave = pty.openpty()
tty.setraw(slave)
print(os.ttyname(slave), flush=True)
os.close(slave)


def gamma(f):
    z = complex(50.0 + 5.0 * f / 7.1e6, 50.0 * 20.0 * (f / 7.1e6 - 7.1e6 / f))
    return (z - 50.0) / (z + 50.0)


def svar(kommando):
    ut = kommando + "\r\n"
    ord_ = kommando.split()
    if kommando == "info":
        ut += "Board: NanoVNA-H (stand-in)\r\n"
    elif kommando == "version":
        ut += "1.2.27-stand-in\r\n"
    elif len(ord_) == 5 and ord_[0] == "scan":
        fra, til, n = int(ord_[1]), int(ord_[2]), int(ord_[3])
        if n > 101:
            ut += "sweep points exceeds range 101\r\n"
        else:
            for i in range(n):
                f = fra + (til - fra) * i // (n - 1) if n > 1 else fra
                g = gamma(f)
                ut += "%d %.6f %.6f \r\n" % (f, g.real, g.imag)
    elif kommando:
        ut += ord_[0] + "?\r\n"
    return ut + "ch> "


linje = b""
while True:
    klar, _, _ = select.select([master], [], [], 1.0)
    if not klar:
        continue
    try:
        inn = os.read(master, 4096)
    except OSError:  # no port open at the other end yet, or any more
        time.sleep(0.01)
        continue
    for c in inn:
        if c == 13:
            os.write(master, svar(linje.decode("ascii", "replace")).encode())
            linje = b""
        elif c >= 32:
            linje += bytes([c])
