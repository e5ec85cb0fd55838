// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in German: the scroll bar's context menu and the save-file
// dialog, as the program loads Qt's translations at start. Screenshots of
// both are kept under build/screenshots.

#include "save_dialog.h"
#include "translations.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QTimer>
#include <functional>

namespace {

// Runs `look` on the popup or modal window that `open` brings up and
// blocks on, then closes it; fails the test if none comes up.
void whileOpen(const std::function<void()>& open, const std::function<void(QWidget*)>& look)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown)
            shown = QApplication::activeModalWidget();
        if (!shown || !shown->isVisible())
            return;
        poll.stop();
        seen = true;
        look(shown);
        shown->close();
    });
    poll.start();
    QTimer::singleShot(10000, [&] {  // never block the run for good
        if (QWidget* shown = QApplication::activePopupWidget())
            shown->close();
        if (QWidget* shown = QApplication::activeModalWidget())
            shown->close();
    });
    open();
    QVERIFY(seen);
}

void keepScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = QStringLiteral(CORDIC_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    widget->grab().save(folder + QLatin1Char('/') + name);
}

} // namespace

class GermanTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void scrollBarMenu();
    void saveDialog();

private:
    WindowFixture fixture;
};

void GermanTest::initTestCase()
{
    QVERIFY2(cordic::ui::installGermanQtTexts(*qApp), "Qt's German texts (qt6-translations-l10n) not found");
}

void GermanTest::scrollBarMenu()
{
    TForm1& w = fixture.open();
    QStringList texts;
    whileOpen(
        [&] {
            const QPoint at(16, 200);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.NSCroll->mapToGlobal(at));
            QApplication::sendEvent(w.NSCroll, &event);
        },
        [&](QWidget* popup) {
            for (QAction* action : popup->actions())
                if (!action->isSeparator())
                    texts << action->text();
            keepScreenshot(popup, QStringLiteral("scroll-bar-menu.png"));
        });
    // The first entry and the ends of a vertical scroll bar.
    QVERIFY2(texts.size() >= 3, qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(texts.value(0), QStringLiteral("Hierher scrollen"));
    QVERIFY2(texts.contains(QStringLiteral("Anfang")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY2(texts.contains(QStringLiteral("Ende")), qPrintable(texts.join(QLatin1Char('|'))));
}

void GermanTest::saveDialog()
{
    // The program's own dialog, not a stand-in.
    cordic::ui::RealDialogs real;
    cordic::ui::SaveDialog dialog(real);
    QString accept, title;
    whileOpen([&] { QVERIFY(!dialog.Execute(nullptr)); },
              [&](QWidget* shown) {
                  title = shown->windowTitle();
                  if (auto* buttons = shown->findChild<QDialogButtonBox*>())
                      for (QAbstractButton* button : buttons->buttons())
                          if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                              accept = button->text();
                  shown->resize(700, 450);
                  keepScreenshot(shown, QStringLiteral("save-dialog.png"));
              });
    QCOMPARE(accept.remove(QLatin1Char('&')), QStringLiteral("Speichern"));
    QCOMPARE(title, QStringLiteral("Speichern unter"));
}

QTEST_MAIN(GermanTest)
#include "german_test.moc"
