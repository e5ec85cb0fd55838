// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests share: the program's style and fonts as at start, a
// window at a chosen client size, its dialogs answered by the test instead of
// a user, its announcements and paints counted, and pointer events sent
// straight to the drawing area.

#include "button.h"
#include "fonts.h"
#include "hauptfenster.h"
#include "paint_box.h"
#include "scroll_bar.h"
#include "style_manager.h"
#include "tform1.h"
#include "window_probes.h"
#include "cordic/cordic_winkel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>
#include <memory>

using cordic::ui::TForm1;

class WindowFixture {
public:
    WindowFixture()
    {
        cordic::ui::installReplacementFonts();
        if (!cordic::ui::trySetStyle(QStringLiteral("Iceberg Classico"), dialogs))
            qFatal("the program's style is missing");
    }

    // A new shown window with the given client size.
    TForm1& open(QSize client = QSize(686, 596))
    {
        window.reset();
        clearSeen();
        window = std::make_unique<TForm1>(dialogs);
        watch(*window);
        window->resize(client);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("window not exposed");
        return *window;
    }

    // The whole program's main window, shown, active and watched; its
    // dialogs are this fixture's.
    std::unique_ptr<cordic::ui::Hauptfenster> openMain()
    {
        clearSeen();
        auto main = std::make_unique<cordic::ui::Hauptfenster>(dialogs);
        watch(*main->Form1());
        main->show();
        QApplication::setActiveWindow(main.get());
        if (!QTest::qWaitForWindowActive(main.get()))
            qFatal("main window not active");
        return main;
    }

    // Counts what the form announces and how often its drawing area paints.
    void watch(TForm1& form)
    {
        QObject::disconnect(announcements_);
        announcements_ = QObject::connect(&form, &TForm1::measured, [this] { ++measured; });
        form.PBox->installEventFilter(&paintCounter_);
    }

    void clearSeen()
    {
        dialogs.boxes.clear();
        dialogs.saveRequests.clear();
        measured = 0;
        paintCounter_.paints = 0;
    }

    // Paints of the watched drawing area since clearSeen().
    int paints() const { return paintCounter_.paints; }

    // Pointer events delivered to the drawing area, as the window system
    // delivers them while it holds the pointer for it.
    void press(Qt::MouseButton button, QPoint p, Qt::MouseButtons held = {})
    {
        send(QEvent::MouseButtonPress, p, button, held | button);
    }
    void move(QPoint p, Qt::MouseButtons held) { send(QEvent::MouseMove, p, Qt::NoButton, held); }
    void release(Qt::MouseButton button, QPoint p, Qt::MouseButtons stillHeld = {})
    {
        send(QEvent::MouseButtonRelease, p, button, stillHeld);
    }

private:
    // Before the window: it outlives what it watches.
    PaintCounter paintCounter_;
    QMetaObject::Connection announcements_;

public:
    TestDialogs dialogs;  // before the window: the window uses it to the end
    std::unique_ptr<TForm1> window;
    int measured = 0;     // measured() of the watched form since clearSeen()

private:
    void send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget* box = window->PBox;
        QMouseEvent event(type, QPointF(p), box->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    }
};
