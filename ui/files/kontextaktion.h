// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <functional>

class QAction;
class QWidget;

namespace cordic::ui {

// The texts of the views' context menus, in one translation context.
#define CORDIC_DATEI_TEXT(text) QT_TRANSLATE_NOOP("cordic::ui::Dateien", text)

// An entry of a view's context menu, `text` marked by CORDIC_DATEI_TEXT: its
// text follows the language shown, and `what` runs when it is chosen.
QAction* kontextAktion(QWidget* view, const char* text, std::function<void()> what);

} // namespace cordic::ui
