// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "werkzeugfenster.h"

class QTextBrowser;
class QToolButton;

namespace cordic::ui {

// The window "Kurzanleitung": the guide in a help browser, in the language
// the windows speak. Its pages are HTML with pictures of the program,
// compiled into the program as resources (qrc:/anleitung/, one page per
// language). Links within the guide open in it; the buttons go back and to
// the contents.
class Anleitung : public Werkzeugfenster {
    Q_OBJECT
public:
    explicit Anleitung(QWidget* parent = nullptr);

    // Controls.
    QTextBrowser* Browser;
    QToolButton* ZurueckButton;
    QToolButton* InhaltButton;

    // The guide's first page, where the contents are, in the language of
    // the installed translation.
    static QUrl startseite();

protected:
    void retranslate() override;

private:
    // After a change of language: the page of the new language, at the
    // same section.
    void zeigeSprache();
};

} // namespace cordic::ui
