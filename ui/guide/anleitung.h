// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace cordic::ui {

// The window "Kurzanleitung": the German guide in a help browser. Its pages
// are HTML with pictures of the program, compiled into the program as
// resources (qrc:/anleitung/). Links within the guide open in it; the
// buttons go back and to the contents.
class Anleitung : public QWidget {
    Q_OBJECT
public:
    explicit Anleitung(QWidget* parent = nullptr);

    // Controls.
    QTextBrowser* Browser;
    QToolButton* ZurueckButton;
    QToolButton* InhaltButton;

    // The guide's first page, where the contents are.
    static QUrl startseite();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

} // namespace cordic::ui
