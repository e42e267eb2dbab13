// SPDX-License-Identifier: GPL-3.0-or-later
// "Kalibrer…": the user's own calibration. The one in use is shown, chosen from a saved file or let
// go; a new one is made from a short, an open and a load, each chosen as a file or measured with
// the connected analyser at the same points (the dialog says which to connect next and shows each
// sweep on a small Smith chart), with an ideal or a described kit, and saved as a file of its own
// before it is used. The device works on a thread of its own (the capture's job); closing stops it.
#pragma once

#include "analysator/kalibreringssteg.h"
#include "data/kalibrering.h"
#include "window/maaledialog.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TMainForm;
class TStandardbilde;

class TKalibreringsdialog : public QDialog {
    Q_OBJECT
public:
    TKalibreringsdialog(TMainForm& vindu, TAnalysatortilgang tilgang);
    ~TKalibreringsdialog() override;

    bool Maaler() const { return jobb_ != nullptr; }
    // The calibration in use as the window has it, and the analysers' ports, shown anew.
    void Forny();
    // The standard k (0 short, 1 open, 2 load) as it stands: its sweep, or null.
    const TSveip* Standard(int k) const { return standarder_[static_cast<std::size_t>(k)] ? &*standarder_[static_cast<std::size_t>(k)] : nullptr; }

signals:
    // A sweep of a standard came from the analyser (k as above).
    void Maalt(int k);

private:
    struct TFelter; // the kit's fields
    void FyllPorter();
    void VisIBruk();
    void VelgLagret();
    void Slipp();
    void VelgStandardfil(int k);
    void LesStandardfil(int k);
    void MaalStandard(int k);
    void TaImot();
    void GlemMaalte();
    void LagreOgBruk();
    std::optional<TKalibreringssett> Sett(std::string& feil) const;
    void VisNeste();
    void Meld(const QString& tekst, bool feil = false);
    void reject() override; // closing stops the device first

    TMainForm& vindu_;
    TAnalysatortilgang tilgang_;
    QLabel* iBruk_ = nullptr;
    std::array<QLineEdit*, 3> filer_{};
    std::array<QLabel*, 3> om_{};
    std::array<QPushButton*, 3> maal_{};
    std::array<std::optional<TSveip>, 3> standarder_;
    std::array<bool, 3> fraAnalysator_{};
    QComboBox* port_ = nullptr;
    QLineEdit* fra_ = nullptr;
    QLineEdit* til_ = nullptr;
    QSpinBox* punkter_ = nullptr;
    QComboBox* settvalg_ = nullptr;
    QGroupBox* settboks_ = nullptr;
    std::unique_ptr<TFelter> felter_;
    QLabel* neste_ = nullptr;
    QLabel* melding_ = nullptr;
    TStandardbilde* bilde_ = nullptr;
    std::unique_ptr<QObject> vekker_; // queued calls from the job's thread land here
    std::unique_ptr<TMaalejobb> jobb_;
    int maales_ = -1;      // the standard being measured
    bool avbrutt_ = false; // closed while it measured
};
