// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

class QWidget;

namespace cordic::ui {

// A modal message box with the error icon and one button.
struct MessageBoxRequest {
    QString title;
    QString text;
    QString buttonText;  // with its access key marked by "&"
};

// A modal dialog that asks for the name of a file to save to.
struct SaveFileRequest {
    QString caption;  // the title; empty: the dialog's own ("Speichern unter")
    QString offered;  // the name offered at first; empty: none
    // "PNG-Bild (*.png);;SVG-Grafik (*.svg)": a name typed without an ending
    // gets the chosen filter's. Empty: every file, no ending added.
    QString filters;
    bool askBeforeReplacing = true;  // whether an existing file is replaced only after a question
    QString* chosenFilter = nullptr;  // where the filter the user chose is told, if anywhere
};

// Every dialog the windows open, behind one interface that all of a
// program's windows share: the program passes the real ones, tests pass
// their own that record the request and answer it at once.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Returns when the user has closed the box.
    virtual void messageBox(QWidget* parent, const MessageBoxRequest& request) = 0;
    // The chosen name, or nothing for a cancel.
    virtual std::optional<QString> saveFileName(QWidget* parent, const SaveFileRequest& request) = 0;
    // An information box with one button (the guide, the about box). It
    // does not block: the program goes on beside it.
    virtual void notice(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The dialogs the user sees.
class RealDialogs : public Dialogs {
public:
    void messageBox(QWidget* parent, const MessageBoxRequest& request) override;
    std::optional<QString> saveFileName(QWidget* parent, const SaveFileRequest& request) override;
    void notice(QWidget* parent, const QString& title, const QString& text) override;
};

} // namespace cordic::ui
