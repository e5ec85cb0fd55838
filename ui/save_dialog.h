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
    // True with FileName set when the user confirms, false when cancelled.
    bool Execute(QWidget* parent);
    QString FileName;

    // Stands in for the modal dialog (tests): gets the offered name, returns
    // the chosen one or nothing for a cancel. nullptr: the real dialog.
    using Chooser = std::function<std::optional<QString>(const QString& offered)>;
    static void setChooser(Chooser chooser);
};

} // namespace cordic::ui
