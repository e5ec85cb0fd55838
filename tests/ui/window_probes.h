// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests and the window benchmark watch a window with: its
// dialogs answered at once instead of by a user, and its paints counted.

#include "dialogs.h"

#include <QEvent>
#include <QObject>
#include <optional>
#include <utility>
#include <vector>

// The dialogs of the windows under test: each request recorded, a save
// dialog answered with chosenName (nothing: cancelled).
class TestDialogs : public cordic::ui::Dialogs {
public:
    void messageBox(QWidget*, const cordic::ui::MessageBoxRequest& request) override { boxes.push_back(request); }
    std::optional<QString> saveFileName(QWidget*, const cordic::ui::SaveFileRequest& request) override
    {
        saveRequests.push_back(request);
        if (request.chosenFilter)
            *request.chosenFilter = chosenFilter;
        return chosenName;
    }
    void notice(QWidget*, const QString& title, const QString& text) override { notices.emplace_back(title, text); }

    std::vector<cordic::ui::MessageBoxRequest> boxes;
    std::vector<cordic::ui::SaveFileRequest> saveRequests;
    std::vector<std::pair<QString, QString>> notices;
    std::optional<QString> chosenName;
    QString chosenFilter;  // told to a request that asks for it
};

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A window's part found by its object name, as a user finds it by what it
// is: nullptr where the window has none of that name and kind.
template <typename T>
T* teil(const QObject& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name));
}
template <typename T>
T* teil(const QObject* window, const char* name)
{
    return window ? teil<T>(*window, name) : nullptr;
}
