// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>
#include <QWidget>

namespace cordic::ui {

// The frame every tool window of the program shares (the step window, the
// error atlas, the fixed-point designer, the guide): a window of its own
// that does not keep the program alive, closed by Esc and Ctrl+W, zoomed by
// Ctrl+plus, Ctrl+minus and Ctrl+0, told of a change of language through
// retranslate(), announcing its close by one signal once it is closed.
// Where it opens and what it remembers is its owner's business; the size it
// opens at is its own.
class Werkzeugfenster : public QWidget {
    Q_OBJECT
public:
    explicit Werkzeugfenster(QWidget* parent = nullptr);

    // The size the window opens at: the size it asks for, never below what
    // its layout needs.
    QSize oeffnungsGroesse() const;

signals:
    // The user (or its owner) closed it; it is hidden now.
    void geschlossen();

protected:
    // The size it would like, where its layout's own hint is too small for
    // comfort (a table as wide as its columns); none: the layout's hint.
    void setGewuenschteGroesse(QSize size) { gewuenscht_ = size; }
    // Every text it shows, in the language now installed.
    virtual void retranslate() {}

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize gewuenscht_;
};

} // namespace cordic::ui
