// SPDX-License-Identifier: GPL-3.0-or-later
// Grey text that stays readable: the platform's grey-text colour where it is dark enough,
// otherwise the same grey darkened until it is.
#pragma once

#include <QColor>

#include <initializer_list>

class QPalette;

// Contrast ratio of two colours as WCAG defines it, from 1 (none) to 21 (black on white).
double Kontrast(QColor a, QColor b);

// `graa`, darkened in small steps until its contrast with every background is at least 4.5 : 1.
QColor LesbarGraa(QColor graa, std::initializer_list<QColor> bakgrunner);

// The grey of grey text in the window, readable on every background of the table, the file list
// and the A/B bar.
QColor Graatekst(const QPalette& pal);
