#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace cordic::ui {

// A modal message box with the error icon and one button. Everything that
// shows one goes through here, so that tests can catch the request instead
// of blocking on a dialog.
struct MessageBoxRequest {
    QString title;
    QString text;
    QString buttonText;  // with its access key marked by "&"
};

using MessageBoxHandler = std::function<void(QWidget* parent, const MessageBoxRequest&)>;

void showMessageBox(QWidget* parent, const MessageBoxRequest& request);

// Replaces how boxes are shown (nullptr: the real modal box again).
void setMessageBoxHandler(MessageBoxHandler handler);

} // namespace cordic::ui
