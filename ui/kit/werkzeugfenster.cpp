// SPDX-License-Identifier: GPL-3.0-or-later
#include "werkzeugfenster.h"

#include "zoom.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>

namespace cordic::ui {

Werkzeugfenster::Werkzeugfenster(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    // It goes when the main window goes; it does not keep the program alive.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The window owns each action, and the window context lets its shortcuts fire whichever child
    // has the focus.
    const auto keys = [this](const QList<QKeySequence>& sequences, auto what) {
        auto* action = new QAction(this);
        action->setShortcuts(sequences);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, what);
    };
    keys({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}, [this] { close(); });
    // Ctrl+= is listed too because on many keyboards plus is the shifted "=" key.
    keys({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         [this] { setZoom(this, zoomedIn(zoomOf(this))); });
    keys({QKeySequence::ZoomOut}, [this] { setZoom(this, zoomedOut(zoomOf(this))); });
    keys({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { setZoom(this, 1.0); });
}

QSize Werkzeugfenster::oeffnungsGroesse() const
{
    // A default QSize is invalid, so without a wish the layout's hint counts. expandedTo takes the
    // larger value per dimension: a wish of 300 x 500 with a minimum hint of 400 x 200 gives 400 x
    // 500.
    const QSize wanted = gewuenscht_.isValid() ? gewuenscht_ : sizeHint();
    return wanted.expandedTo(minimumSizeHint()).expandedTo(minimumSize());
}

void Werkzeugfenster::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Asked after the base handler, so a close that was ignored announces nothing.
    if (event->isAccepted())
        emit geschlossen();
}

void Werkzeugfenster::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace cordic::ui
