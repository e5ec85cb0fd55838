// SPDX-License-Identifier: GPL-3.0-or-later
#include "anleitung.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace cordic::ui {

Anleitung::Anleitung(QWidget* parent)
    : Werkzeugfenster(parent),
      Browser(new QTextBrowser(this)),
      ZurueckButton(new QToolButton(this)),
      InhaltButton(new QToolButton(this))
{
    setGewuenschteGroesse(QSize(760, 720));
    ZurueckButton->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    ZurueckButton->setEnabled(false);
    retranslate();

    // Only the guide's own pages: an outside link goes nowhere.
    Browser->setOpenLinks(true);
    Browser->setOpenExternalLinks(false);
    Browser->setSearchPaths({QStringLiteral(":/anleitung")});
    Browser->setSource(startseite());

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ZurueckButton);
    knoepfe->addWidget(InhaltButton);
    knoepfe->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(knoepfe);
    layout->addWidget(Browser, 1);

    connect(ZurueckButton, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(Browser, &QTextBrowser::backwardAvailable, ZurueckButton, &QToolButton::setEnabled);
    connect(InhaltButton, &QToolButton::clicked, this, [this] {
        Browser->setSource(startseite());
        Browser->scrollToAnchor(QStringLiteral("inhalt"));
    });
}

void Anleitung::retranslate()
{
    zeigeSprache();
    setWindowTitle(tr("Kurzanleitung"));
    ZurueckButton->setText(tr("← Zurück"));
    ZurueckButton->setToolTip(tr("Zur zuletzt gezeigten Stelle der Anleitung (Alt+Links)"));
    InhaltButton->setText(tr("Inhalt"));
    InhaltButton->setToolTip(tr("Zum Inhaltsverzeichnis am Anfang der Anleitung"));
}

void Anleitung::zeigeSprache()
{
    const QUrl seite = startseite();
    if (Browser->source().isEmpty() || Browser->source().path() == seite.path())
        return;
    // The same place in the other language's page; the way back led
    // through the old language's pages, so it starts anew.
    QUrl stelle = seite;
    stelle.setFragment(Browser->source().fragment());
    Browser->setSource(stelle);
    Browser->clearHistory();
}

QUrl Anleitung::startseite()
{
    //: The guide's page in this language, a resource of the program:
    //: qrc:/anleitung/index_en.html is the English one.
    return QUrl(tr("qrc:/anleitung/index.html"));
}

} // namespace cordic::ui
