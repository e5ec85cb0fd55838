// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QWidget;

namespace cordic::ui {

class Dialogs;

// The save-file dialog of the table export: no filter, no default extension,
// no question before replacing a file; it offers the last confirmed name again.
class SaveDialog {
public:
    explicit SaveDialog(Dialogs& dialogs) : dialogs_(dialogs) {}

    // True with FileName set when the user confirms, false when cancelled.
    bool Execute(QWidget* parent);
    QString FileName;

private:
    Dialogs& dialogs_;
};

} // namespace cordic::ui
