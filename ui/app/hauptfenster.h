// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "error_box.h"
#include "tform1.h"

#include <QMainWindow>
#include <QString>
#include <memory>

class QAction;
class QActionGroup;
class QMenu;

namespace cordic::ui {

class Dialogs;
class Fehlerbild;
class Festkommafenster;
class LanguageSwitch;
class Schrittfenster;

// Where a window of the given size goes beside the main window's frame:
// right of it where the screen's room allows, else left of it, else as far
// right as the room allows; top edges level where the room allows.
QPoint besidePosition(const QRect& mainFrame, const QSize& size, const QRect& room);

// The program's main window: the form TForm1, unchanged, beneath a menu bar
// (German, or English by the user's language), and the windows it shows
// beside itself: the step window on F2, the error atlas on F3, the
// fixed-point designer on F4.
class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    // Every window it opens shows its dialogs (error boxes, save dialogs,
    // the guide and the about box) through `dialogs`, which outlive it.
    // Ansicht > Sprache switches `language`, which outlives it too; without
    // one the window has its own, which remembers nothing.
    explicit Hauptfenster(Dialogs& dialogs, LanguageSwitch* language = nullptr);
    ~Hauptfenster() override;

    TForm1* Form1() const { return form_; }
    // The step window once it has been shown, otherwise nullptr.
    Schrittfenster* Schritte() const { return schritte_; }
    // The error atlas once it has been shown, otherwise nullptr.
    Fehlerbild* Atlas() const { return fehlerbild_; }
    // The fixed-point designer once it has been shown, otherwise nullptr.
    Festkommafenster* Festkomma() const { return festkomma_; }

    // Menus as members, so that further views join "Ansicht".
    QMenu* DateiMenu;
    QMenu* AnsichtMenu;
    QMenu* HilfeMenu;
    QAction* TafelSpeichernAction;
    QAction* BeendenAction;
    QAction* SchritteAction;
    QAction* FehlerbildAction;
    QAction* FestkommaAction;
    QMenu* SpracheMenu;
    QAction* DeutschAction;
    QAction* EnglishAction;
    QAction* KurzanleitungAction;
    QAction* UeberAction;

    static QString Kurzanleitung();
    static QString Ueber();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showSteps(bool visible);
    void showAtlas(bool visible);
    void showFixedPoint(bool visible);
    void placeBeside(QWidget* window) const;
    void retranslate();

    Dialogs& dialogs_;
    ErrorBox fehlerBox_;
    TForm1* form_;
    Schrittfenster* schritte_ = nullptr;
    Fehlerbild* fehlerbild_ = nullptr;
    Festkommafenster* festkomma_ = nullptr;
    std::unique_ptr<LanguageSwitch> ownLanguage_;
    LanguageSwitch* language_;
};

} // namespace cordic::ui
