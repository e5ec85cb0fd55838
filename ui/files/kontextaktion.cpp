// SPDX-License-Identifier: GPL-3.0-or-later
#include "kontextaktion.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace cordic::ui {
namespace {

// Gives the action its text again whenever its view is told of a new language.
class Uebersetzer : public QObject {
public:
    // The action is the parent, so this object goes when the action does. The text is kept as a
    // bare pointer and must outlive both, as a literal does.
    Uebersetzer(QAction* action, const char* text) : QObject(action), action_(action), text_(text) { setze(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            setze();
        // The base returns false, so the view still handles the event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    void setze() { action_->setText(QCoreApplication::translate("cordic::ui::Dateien", text_)); }

    QAction* action_;
    const char* text_;
};

} // namespace

QAction* kontextAktion(QWidget* view, const char* text, std::function<void()> what)
{
    auto* action = new QAction(view);
    view->installEventFilter(new Uebersetzer(action, text));
    view->addAction(action);
    // With this policy Qt builds the menu from the view's actions, so a further call simply adds
    // an entry.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    QObject::connect(action, &QAction::triggered, view, std::move(what));
    return action;
}

} // namespace cordic::ui
