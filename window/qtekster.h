// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs (the file dialog, the message box's buttons, the print dialog, a text field's
// menu) in Norwegian like the rest of the window. Debian's Qt has no Bokmål of its own, so the
// texts these dialogs show are given here.
#pragma once

class QCoreApplication;

// Installed once, before the first window is made; lives as long as the program.
void BrukNorskeQtTekster(QCoreApplication& app);
