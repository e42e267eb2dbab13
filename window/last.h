// SPDX-License-Identifier: GPL-3.0-or-later
// The window's load under way, for the two files that start, follow and end it.
#pragma once

#include "window/mainform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

// A busy cursor for a batch of files, put aside while an error box waits for the user.
class TOpptatt {
public:
    TOpptatt() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TOpptatt() { QApplication::restoreOverrideCursor(); }
    TOpptatt(const TOpptatt&) = delete;
    TOpptatt& operator=(const TOpptatt&) = delete;
};

// Escape anywhere in the window calls a load off, unless a box has the keyboard.
class TEscapeAvbryter : public QObject {
public:
    explicit TEscapeAvbryter(std::function<void()> avbryt) : avbryt_(std::move(avbryt))
    {
        qApp->installEventFilter(this);
    }
    ~TEscapeAvbryter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
            !QApplication::activeModalWidget()) {
            avbryt_();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> avbryt_;
};

// A load under way. The job wakes the window through queued calls on Vekker, which go with it
// if it goes first; the job is stopped and waited for before Vekker goes.
struct TMainForm::TLast {
    std::vector<std::string> Navn;
    TLastevalg Valg;
    std::unique_ptr<QObject> Vekker = std::make_unique<QObject>();
    std::unique_ptr<TLesejobb> Jobb;
    std::size_t Gjort = 0;
    std::vector<TLesefeil> Feil;
    std::size_t Forhaandsfeil = 0; // the first of Feil, found before the reading
    std::string BorteMappe;
    bool Behandler = false; // TaImotLest is under way
    QString ForStatus;      // the status line before the progress took it
    QString Vist;           // the progress last shown
    QElapsedTimer Klokke;
    QTimer Fremdrift;
    std::unique_ptr<TEscapeAvbryter> Escape;
    std::optional<TOpptatt> Opptatt;
};

