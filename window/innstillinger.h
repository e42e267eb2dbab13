// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings live.
#pragma once

class QString;
// True for the folder the program was installed to (the install prefix's bin, or the Debian
// package's), whatever path leads there.
bool ErInstallasjonsmappe(const QString& programmappe);

// The settings file of a program started from programmappe's program: the user's configuration
// folder for an installed one, beside itself for a copy elsewhere that may write there.
QString StandardInnstillingsfil();

// The language the settings file keeps from the window's choice; nothing when none is kept (or
// the file cannot be read), and the system's language decides.
#include "tekst/sprak.h"
#include <optional>
std::optional<TSprak> LagretSprak(const QString& innstillingsfil);
