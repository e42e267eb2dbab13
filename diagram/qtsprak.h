// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a Qt program (the window, and the report's painting): in English, Qt's
// translator from the .qm built into the program serves tr() and the layers without Qt alike, and
// numbers take a decimal point. Norwegian installs nothing: the texts are written in it.
#pragma once

#include "tekst/sprak.h"

class QCoreApplication;

// Once, after the application is made and before the first text is asked for. False (and
// Norwegian) when the translation could not be loaded, which a build without it would be.
bool BrukSprak(QCoreApplication& app, TSprak sprak);
