// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests share: the program's style and fonts as at start, a
// window at a chosen client size, the message boxes and save dialogs caught
// instead of shown, the handler names seen, and pointer events sent straight
// to the drawing area.

#include "button.h"
#include "fonts.h"
#include "message_box.h"
#include "paint_box.h"
#include "save_dialog.h"
#include "scroll_bar.h"
#include "style_manager.h"
#include "tform1.h"
#include "cordic/cordic_winkel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using cordic::ui::TForm1;

class WindowFixture {
public:
    WindowFixture()
    {
        cordic::ui::installReplacementFonts();
        if (!cordic::ui::trySetStyle(QStringLiteral("Iceberg Classico"), QStringLiteral(":/styles"), recordBox()))
            qFatal("the program's style is missing");
    }

    // Records a message box instead of showing it.
    cordic::ui::MessageBoxShower recordBox()
    {
        return [this](QWidget*, const cordic::ui::MessageBoxRequest& request) { boxes.push_back(request); };
    }

    // The hooks of the windows it opens.
    cordic::ui::WindowHooks hooks()
    {
        cordic::ui::WindowHooks result;
        result.handlerTrace = [this](std::string_view name) { handlers.emplace_back(name); };
        result.showMessageBox = recordBox();
        result.chooseFile = [this](const QString& offered) {
            offeredNames.push_back(offered);
            return chosenName;
        };
        return result;
    }

    // A new shown window with the given client size.
    TForm1& open(QSize client = QSize(686, 596))
    {
        window.reset();
        handlers.clear();
        boxes.clear();
        window = std::make_unique<TForm1>(hooks());
        window->resize(client);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("window not exposed");
        return *window;
    }

    void clearSeen()
    {
        handlers.clear();
        boxes.clear();
    }

    int seen(std::string_view handler) const
    {
        return static_cast<int>(std::count(handlers.begin(), handlers.end(), handler));
    }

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

    std::unique_ptr<TForm1> window;
    std::vector<std::string> handlers;
    std::vector<cordic::ui::MessageBoxRequest> boxes;
    std::vector<QString> offeredNames;
    std::optional<QString> chosenName;

private:
    void send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget* box = window->PBox;
        QMouseEvent event(type, QPointF(p), box->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    }
};
