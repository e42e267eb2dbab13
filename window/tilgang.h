// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology gets of the controls we draw ourselves: the results grid as a table
// a screen reader can walk cell by cell, and the diagram with its read-out as its value.
#pragma once

// Makes Qt's accessibility ask us for these controls; once, before any of them is created.
void InstallerTilgang();
