// SPDX-License-Identifier: GPL-3.0-or-later
// "Mål…": sweeps an analyser over USB from the window: a pocket VNA with the text shell, a
// NanoVNA V2 or LiteVNA, or a RigExpert AA. The port (its USB ids, what the device says of itself,
// or what stands in the way of it), the range (a band of the plan, the whole plan, or typed), the
// points and the mean of several sweeps; "Mål" saves one sweep as a file and adds it to the list,
// "Gjenta" sweeps again and again into one live trace for trimming, "Lagre" keeps the live trace's
// sweep as a file; while it runs, a large read-out gives the dip, its SWR and the next cut. A sweep that came without calibration (the V2's) is offered to be calibrated,
// or saved marked uncalibrated. The device works on a thread of its own; the window stays free,
// Escape stops.
#pragma once

#include "analysator/maalejobb.h"
#include "analysator/port.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TTrimfelt;
class TEscapeAvbryter;
class TMainForm;

// Where the dialog finds ports and opens them, and the clocks a sweep goes by: the system's, or a
// test's stand-in.
struct TAnalysatortilgang {
    std::function<std::vector<TPortinfo>()> Porter = [] { return FinnPorter(); };
    TMaalejobb::TStraumlager Aapne = AapneSerieport;
    TFrister Frister;
    TUr Ur;
};

class TMaaledialog : public QDialog {
    Q_OBJECT
public:
    TMaaledialog(TMainForm& vindu, TAnalysatortilgang tilgang);
    ~TMaaledialog() override;

    bool Maaler() const { return jobb_ != nullptr; }
    // The folder sweeps are saved in.
    QString Mappe() const;
    void SettMappe(const QString& mappe);
    // Fills the range's selector from the window's plan and band.
    void FyllOmraader();
    // The calibration that sweeps without one get from here on (empty: none); a sweep that waits
    // for one gets it at once and is saved.
    void BrukKalibrering(TKalibreringssteg steg);
    // The sweep that waits for a calibration or to be saved uncalibrated, if one does.
    const std::optional<TMaalesvar>& Ukalibrert() const { return ukalibrert_; }

signals:
    // A sweep was saved and added (sti), or the live trace was renewed.
    void Lagret(const QString& sti);
    void Fornyet();
    // "Kalibrer…" was chosen for a sweep without calibration: whoever offers a calibration opens
    // its dialog and answers with BrukKalibrering. The button is there only while someone listens.
    void KalibreringOnsket();

private:
    void FyllPorter();
    void Spor(int rad, const std::string& sti);
    void VisOpphav(int rad, const TOpphav& opphav);
    void VisOmraadet();
    void Start(bool gjenta);
    void Stopp();
    void TaImot();
    void Ferdig();
    bool LagreNy(const TMaalesvar& svar); // under a time name, added to the list
    void LagreSiste();
    // A sweep without calibration: calibrated where a calibration is in force (false with the
    // fault said), else left as it is.
    bool Kalibrer(TMaalesvar& svar);
    // Saves it, calibrated or offered to be (or saved marked uncalibrated).
    void LagreEllerTilby(TMaalesvar svar);
    void TilbyKalibrering(TMaalesvar svar);
    void SkjulTilbudet();
    void VisPortensType();
    void Meld(const QString& tekst, bool feil = false);
    void reject() override; // Escape and closing stop the device first
    void VisKnapper();
    // The live trace's dip and next cut, for the band swept (or the trim advice's, for a range).
    void VisTrimavlesning();
    // A window whose renewals cost it much slows the sweeps down, so it keeps a small share.
    void HoldTakt();

    TMainForm& vindu_;
    TAnalysatortilgang tilgang_;
    QComboBox* port_ = nullptr;
    QComboBox* omraade_ = nullptr;
    QLineEdit* fra_ = nullptr;
    QLineEdit* til_ = nullptr;
    QSpinBox* punkter_ = nullptr;
    QSpinBox* snitt_ = nullptr;
    QLineEdit* mappe_ = nullptr;
    QLabel* melding_ = nullptr;
    QPushButton* maal_ = nullptr;
    QPushButton* gjenta_ = nullptr;
    QPushButton* lagre_ = nullptr;
    QPushButton* stopp_ = nullptr;
    QLabel* om_ = nullptr;
    TTrimfelt* trimfelt_ = nullptr; // shown from the first live sweep on
    QWidget* tilbud_ = nullptr; // the offer for a sweep without calibration
    QLabel* tilbudstekst_ = nullptr;
    QPushButton* kalibrer_ = nullptr;
    std::unique_ptr<QObject> vekker_; // queued calls from the job's thread land here
    std::unique_ptr<TMaalejobb> jobb_;
    std::vector<std::unique_ptr<TMaalejobb>> prober_; // "info" and "version" of the listed analysers
    std::unique_ptr<TEscapeAvbryter> escape_; // Escape anywhere stops the device while it sweeps
    bool gjenta_aktiv_ = false;
    bool feilet_ = false; // the work under way has said a fault
    bool stoppet_ = false; // called off by the user
    bool lagret_ = false;  // a sweep of the work under way is saved
    std::optional<TMaalesvar> siste_; // the live trace's last sweep, for "Lagre"
    std::optional<TMaalesvar> ukalibrert_; // waits for a calibration or to be saved as it is
    TKalibreringssteg kalibrering_;
    std::string levendeSti_;
    std::optional<std::chrono::nanoseconds> arbeidVedForrige_; // the window's work at the last renewal
    int sveiptBaand_ = -1; // the band of the plan the live sweep covers; −1 for none
};
