// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace cordic::ui {

// The save-file dialog of the table export: no filter, no default extension,
// no question before replacing a file; it offers the last confirmed name again.
class SaveDialog {
public:
    // Stands in for the modal dialog (tests): gets the offered name, returns
    // the chosen one or nothing for a cancel.
    using Chooser = std::function<std::optional<QString>(const QString& offered)>;

    // Without a chooser the real dialog is shown.
    explicit SaveDialog(Chooser chooser = nullptr);

    // True with FileName set when the user confirms, false when cancelled.
    bool Execute(QWidget* parent);
    QString FileName;

private:
    Chooser chooser_;
};

} // namespace cordic::ui
