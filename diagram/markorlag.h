// SPDX-License-Identifier: GPL-3.0-or-later
// The user's markers in the views: over the views over frequency a dashed line at each marker's
// frequency, named M1 … M8 at the top; on the Smith chart a mark where each shown file is at that
// frequency; in the history, whose rows are frequencies, a line across; and in each a box with
// each marker's values for every shown file and the delta.
#pragma once

class TLag;

// Over the SWR and the impedance view.
const TLag& Markorlaget();
// Over the Smith chart.
const TLag& Smithmarkorlaget();
// Over the history.
const TLag& Historikkmarkorlaget();
