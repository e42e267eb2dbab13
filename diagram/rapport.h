// SPDX-License-Identifier: GPL-3.0-or-later
// The report a person can hand on: a heading with the date and the files, the diagram painted by
// the same painting as the window, and the whole results table, on A4 pages in landscape. Drawn
// on any paged device (a PDF writer, a printer); text stays text and lines stay lines.
#pragma once

#include "diagram/tegning.h"

#include <QByteArray>
#include <QDate>

class QPagedPaintDevice;

struct TRapport {
    const TFilListe& Filer;
    const TMaalefil* A = nullptr;
    const TMaalefil* B = nullptr;
    TVisning Visning;            // the view, band and scale top of the diagram
    bool VisDipper = true;
    bool VisBaandbredde = false;
    QDate Dato = QDate::currentDate();
    TMarkorvalg Markorer = {}; // drawn in the diagram, their values listed under it
};

// Paints every page of the report; the device's page layout is set to A4 landscape first.
// Returns the number of pages.
int TegnRapport(QPagedPaintDevice& enhet, const TRapport& r);

// The report as the bytes of a PDF file.
QByteArray RapportSomPDF(const TRapport& r);
