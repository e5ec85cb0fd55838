// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace cordic::ui {

// A modal message box with the error icon and one button.
struct MessageBoxRequest {
    QString title;
    QString text;
    QString buttonText;  // with its access key marked by "&"
};

// How a box is shown. The program shows the real modal box; tests pass one
// that records the request instead of blocking on a dialog.
using MessageBoxShower = std::function<void(QWidget* parent, const MessageBoxRequest&)>;

// The real modal box.
void showMessageBox(QWidget* parent, const MessageBoxRequest& request);

} // namespace cordic::ui
