// SPDX-License-Identifier: GPL-3.0-or-later
// What a load or a sweep that runs while the window answers needs of the GUI: a busy cursor, and
// Escape to call it off.
#pragma once

#include <QApplication>
#include <QKeyEvent>

#include <functional>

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
