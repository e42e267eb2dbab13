// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings live.
#pragma once

class QString;
// True for the folder the program was installed to (the install prefix's bin, or the Debian
// package's), whatever path leads there.
bool ErInstallasjonsmappe(const QString& programmappe);
