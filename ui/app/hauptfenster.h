// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "error_box.h"
#include "tform1.h"

#include "werkzeugtafel.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class QSettings;

namespace cordic::ui {

class Anleitung;
class Dialogs;
class Fehlerbild;
class Festkommafenster;
class LanguageSwitch;
class Punkteingabe;
class Schrittfenster;

// The program's main window: the form TForm1, unchanged, beneath a menu bar
// (German, or English by the user's language), and the windows it shows
// beside itself: the step window on F2, the error atlas on F3, the
// fixed-point designer on F4, the guide on F1. They are its tool windows,
// one table of them: above it, without a task-bar entry of their own, closed
// with it, placed where they leave its scroll bar and button in sight.
class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    // Every window it opens shows its dialogs (error boxes, save dialogs,
    // the guide and the about box) through `dialogs`, which outlive it.
    // Ansicht > Sprache switches `language`, which outlives it too; without
    // one the window has its own, which remembers nothing. With `settings`
    // (which outlive it) the tool windows' places, sizes and whether they
    // were open are kept there from run to run; the main window's own start
    // is not.
    explicit Hauptfenster(Dialogs& dialogs, LanguageSwitch* language = nullptr, QSettings* settings = nullptr);
    ~Hauptfenster() override;

    TForm1* Form1() const { return form_; }
    // The step window once it has been shown, otherwise nullptr.
    Schrittfenster* Schritte() const;
    // The error atlas once it has been shown, otherwise nullptr.
    Fehlerbild* Atlas() const;
    // The fixed-point designer once it has been shown, otherwise nullptr.
    Festkommafenster* Festkomma() const;
    // The point dialog once it has been opened, otherwise nullptr.
    Punkteingabe* PunktDialog() const { return punkteingabe_; }
    // The guide's window once it has been opened, otherwise nullptr.
    Anleitung* Hilfe() const;

    // The menus' entries; the menus themselves are found by their object
    // names (DateiMenu, AnsichtMenu, ModusMenu, SpracheMenu, HilfeMenu).
    QAction* TafelSpeichernAction;
    QAction* ZeichnungSpeichernAction;  // the drawing area as a picture
    QAction* BeendenAction;
    QAction* SchritteAction;
    QAction* FehlerbildAction;
    QAction* FestkommaAction;
    QAction* DeutschAction;
    QAction* EnglishAction;
    QAction* PunktAction;  // Ctrl+E from every window of the program
    QAction* VektorAction;   // Ansicht > Modus: measure angle and length (Ctrl+1)
    QAction* DrehungAction;  // Ansicht > Modus: sine and cosine (Ctrl+2)
    QAction* KurzanleitungAction;
    QAction* UeberAction;
    QAction* MenueAction;  // F10: into the menu bar

    // The part of the main window a tool window never covers (the scroll
    // bar, the label of n and the button), in screen pixels.
    QRect keepVisible() const;

    static QString Ueber();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The program's keys (F1 to F4, Ctrl+E, Ctrl+Q, the zoom) before any
    // field that would take them for itself.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPointDialog();
    void retranslate();
    void place(QWidget* window, QSize smallest, bool standsAlone) const;
    // The user's change of point and n, with the form's error box if the
    // measurement fails.
    void punktSetzen(double x, double y, int n);
    // The same for rotation mode's angle, in degrees.
    void winkelSetzen(double winkel, int n);
    // The mode chosen in the menu (or remembered): the form's, and kept in
    // the settings.
    void modusWaehlen(Modus modus);

    QMenu* DateiMenu;
    QMenu* AnsichtMenu;
    QMenu* HilfeMenu;
    QMenu* SpracheMenu;
    QMenu* ModusMenu;
    QSettings* settings_;
    bool reopened_ = false;

    Dialogs& dialogs_;
    ErrorBox fehlerBox_;
    TForm1* form_;
    Werkzeugtafel werkzeuge_;
    QList<QKeySequence> programmTasten_;
    std::unique_ptr<LanguageSwitch> ownLanguage_;
    LanguageSwitch* language_;
    Punkteingabe* punkteingabe_ = nullptr;
};

} // namespace cordic::ui
