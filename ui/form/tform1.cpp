// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform1.h"
#include "pixel_font.h"

#include "anchors.h"
#include "button.h"
#include "palette.h"
#include "canvas.h"
#include "cordic/cordic_winkel.h"
#include "error_box.h"
#include "paint_box.h"
#include "cordic/schrittbild.h"
#include "scroll_bar.h"
#include "tafel.h"
#include "cordic/kurztext.h"
#include "cordic/zahlentext.h"
#include "cordic/zeichenflaeche.h"

#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace cordic::ui {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// The four lines of numbers at the drawing's top left, 20 pixels apart.
void vierZeilen(Canvas& canvas, const std::array<std::string, 4>& zeilen)
{
    for (size_t i = 0; i < zeilen.size(); ++i)
        canvas.textOut(10, 10 + 20 * static_cast<int>(i), QString::fromStdString(zeilen[i]));
}

} // namespace

TForm1::TForm1(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      PBox(new PaintBox(ErrorBox(dialogs), this)),
      TafelButton(new Button(QString(), this)),
      GroupBox1(new QGroupBox(this)),
      NSCroll(new ScrollBar(kMinIterations, kMaxIterations, kStartZahl, ErrorBox(dialogs), GroupBox1)),
      NLbl(new QLabel(QString::fromStdString(GanzzahlText(kStartZahl, 0)), GroupBox1)),
      TafelSaveDialog(std::make_unique<SaveDialog>(dialogs)),
      layout_(std::make_unique<AnchorLayout>(QSize(kDesignClientWidth, kDesignClientHeight))),
      errorBox_(dialogs)
{
    // The title is the form's name in every language.
    setWindowTitle(QStringLiteral("Form1"));  // same in every language
    retranslate();
    setWindowIcon(QIcon(QStringLiteral(":/icons/cordic.png")));
    setFont(pixelFont("MS Sans Serif", 11));

    PBox->setFont(pixelFont("Courier New", 12));
    NLbl->setFont(pixelFont("Tahoma", 16));
    NLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    NLbl->move(29, 28);
    NLbl->adjustSize();
    NSCroll->setGeometry(24, 61, 33, 474);
    GroupBox1->setFocusPolicy(Qt::NoFocus);

    layout_->add(PBox, QRect(0, 0, 578, 596), AnchorLeft | AnchorTop | AnchorRight | AnchorBottom);
    layout_->add(TafelButton, QRect(593, 558, 86, 33), AnchorTop | AnchorRight);
    layout_->add(GroupBox1, QRect(593, 8, 85, 545), AnchorTop | AnchorRight);
    resize(kDesignClientWidth, kDesignClientHeight);

    // Only the button and the scroll bar take the focus; the button first.
    setTabOrder(TafelButton, NSCroll);
    TafelButton->setFocus();

    PBox->OnPaint = [this](Canvas& canvas) { PBoxPaint(canvas); };
    // A failed pointer event also ends the drag, so that moves with no button
    // held cannot keep setting the point after the error box.
    const auto endDragOnFailure = [this](const std::function<void()>& handler) {
        try {
            handler();
        } catch (...) {
            mdrauf_ = false;
            throw;
        }
    };
    PBox->OnMouseDown = [this, endDragOnFailure](Qt::MouseButton button, int x, int y) {
        endDragOnFailure([&] { PBoxMouseDown(button, x, y); });
    };
    PBox->OnMouseMove = [this, endDragOnFailure](int x, int y) {
        endDragOnFailure([&] { PBoxMouseMove(x, y); });
    };
    PBox->OnMouseUp = [this](Qt::MouseButton button, int x, int y) { PBoxMouseUp(button, x, y); };
    NSCroll->OnChange = [this] { NSCrollChange(); };
    connect(TafelButton, &QPushButton::clicked, this,
            [this] { errorBox_.runEvent(this, [this] { TafelButtonClick(); }); });

    FormCreate();
    drehung_ = CordicDrehung(drehwinkel_, n_);
}

TForm1::~TForm1() = default;

void TForm1::retranslate()
{
    TafelButton->setText(tr("mache Tafel"));
    GroupBox1->setTitle(tr("n x CORDIC"));
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layout_->apply(size());
}

void TForm1::FormCreate()
{
    reset(messwerte_);
    mdrauf_ = false;
}

void TForm1::PBoxPaint(Canvas& canvas)
{
    canvas.setBrushColor(kWhite);
    canvas.fillRect(0, 0, PBox->ClientWidth(), PBox->ClientHeight());
    canvas.setPenColor(kRed);

    const Zeichenflaeche f = ZeichenflaecheVon(PBox->ClientWidth(), PBox->ClientHeight());
    canvas.ellipse(f.Ux, f.Uy, 3 * f.Ux, 3 * f.Uy);
    canvas.moveTo(0, f.H2);
    canvas.lineTo(PBox->ClientWidth() - 1, f.H2);
    canvas.moveTo(f.W2, 0);
    canvas.lineTo(f.W2, PBox->ClientHeight() - 1);

    if (modus_ == Modus::Drehung) {
        paintRotation(canvas);
        return;
    }
    const Messwerte& m = messwerte_;
    if (m.mx == 0 && m.my == 0)
        return;

    canvas.setFontSize(12);
    const Pixel ende = VektorEnde(f, m.mx, m.my);
    canvas.setPenColor(kBlue);
    canvas.moveTo(f.W2, f.H2);
    canvas.lineTo(ende.x, ende.y);
    vierZeilen(canvas, Messzeilen(m));
}

// Rotation mode's drawing over the same circle and axes: a thin line in the
// direction to turn to, reaching past the circle so that it shows beside
// the vector's tip; the vector (cos, sin) in blue; the four lines.
void TForm1::paintRotation(Canvas& canvas) const
{
    const Zeichenflaeche f = ZeichenflaecheVon(PBox->ClientWidth(), PBox->ClientHeight());
    constexpr double kZiellaenge = 1.25;  // in radii of the circle
    const Einheitspunkt ziel = DrehReferenz(drehung_);
    const Pixel zielEnde = VektorEnde(f, kZiellaenge * ziel.x, kZiellaenge * ziel.y);
    canvas.setPenColor(farben::kZiel);
    canvas.moveTo(f.W2, f.H2);
    canvas.lineTo(zielEnde.x, zielEnde.y);

    const Pixel ende = VektorEnde(f, drehung_.cos, drehung_.sin);
    canvas.setPenColor(kBlue);
    canvas.moveTo(f.W2, f.H2);
    canvas.lineTo(ende.x, ende.y);

    canvas.setFontSize(12);
    vierZeilen(canvas, Drehzeilen(drehung_));
}

void TForm1::PunktSetzen(int X, int Y)
{
    const Zeichenflaeche f = ZeichenflaecheVon(PBox->ClientWidth(), PBox->ClientHeight());
    if (modus_ == Modus::Drehung) {
        // The angle of the point under the pointer; the vectoring point stays.
        drehwinkel_ = PunktDrehwinkel(XAusSpalte(f, X), YAusZeile(f, Y));
        messenUndMelden();
        return;
    }
    // x is stored before y is divided: a failing y keeps the new x.
    messwerte_.mx = XAusSpalte(f, X);
    messwerte_.my = YAusZeile(f, Y);
    messenUndMelden();
}

void TForm1::PunktUndZahlSetzen(double x, double y, int n)
{
    messwerte_.mx = x;
    messwerte_.my = y;
    zahlUebernehmen(n);
    messenUndMelden();
}

void TForm1::ZahlSetzen(int n)
{
    if (zahlUebernehmen(n))
        messenUndMelden();
}

void TForm1::ModusSetzen(Modus modus)
{
    if (modus == modus_)
        return;
    modus_ = modus;
    messen();
    emit modusGewechselt(modus_);
    emit measured();
}

void TForm1::WinkelUndZahlSetzen(double winkel, int n)
{
    if (!DrehwinkelGueltig(winkel))
        throw std::invalid_argument(
            tr("Der Winkel %1 ist nicht endlich oder liegt jenseits von ±1e15 Grad: so weit reicht die Drehung "
               "nicht.")
                .arg(QString::fromStdString(KurzText(winkel)))
                .toStdString());
    drehwinkel_ = winkel;
    zahlUebernehmen(n);
    messenUndMelden();
}

// Takes n, clamped to 3..25, and shows it in the label and the scroll bar;
// false when n was already that.
bool TForm1::zahlUebernehmen(int n)
{
    n = std::clamp(n, kMinIterations, kMaxIterations);
    if (n == n_)
        return false;
    n_ = n;
    NLbl->setText(QString::fromStdString(GanzzahlText(n_, 0)));
    NLbl->adjustSize();
    NSCroll->ShowPosition(n_);
    return true;
}

// Measures the point with n steps into the record, or in rotation mode
// turns by the angle with n steps, and repaints the drawing from it.
void TForm1::messen()
{
    if (modus_ == Modus::Drehung)
        drehung_ = CordicDrehung(drehwinkel_, n_);
    else
        messwerte_.winkelwert = CordicWinkel(messwerte_, messwerte_.mx, messwerte_.my, n_);
    PBox->Repaint();
}

// The measuring sequence of every change: measure, repaint, announce.
void TForm1::messenUndMelden()
{
    messen();
    emit measured();
}

void TForm1::PBoxMouseDown(Qt::MouseButton, int X, int Y)
{
    mdrauf_ = true;
    PunktSetzen(X, Y);
}

void TForm1::PBoxMouseMove(int X, int Y)
{
    if (mdrauf_)
        PunktSetzen(X, Y);
}

void TForm1::PBoxMouseUp(Qt::MouseButton, int, int)
{
    mdrauf_ = false;
}

void TForm1::NSCrollChange()
{
    ZahlSetzen(NSCroll->Position());
}

// The window as it follows the table export: at the start of each block the
// scroll bar and its label show the block's n, and the drawing the last unit
// vector measured (the user's point before the first) measured with it. The
// export's 7,200 measurements are announced once, when it ends, whether it
// ends well or with an error; the record then holds the last of them.
class TForm1::TafelZuschauer : public TafelBeobachter {
public:
    explicit TafelZuschauer(TForm1& form) : form_(form) {}

    void block(int n) override
    {
        letzteUebernehmen();
        if (form_.zahlUebernehmen(n))
            form_.messen();
    }
    void zeile(const Tafelzeile& zeile) override { letzte_ = zeile.messung; }

    void ende()
    {
        letzteUebernehmen();
        emit form_.measured();
    }

private:
    void letzteUebernehmen()
    {
        if (letzte_)
            form_.messwerte_ = *letzte_;
    }

    TForm1& form_;
    std::optional<Messwerte> letzte_;
};

void TForm1::TafelButtonClick()
{
    if (!TafelSaveDialog->Execute(this))
        return;
    const std::string fileName = QFile::encodeName(TafelSaveDialog->FileName).toStdString();
    TafelZuschauer zuschauer(*this);
    try {
        TafelSchreiben(fileName, &zuschauer);
    } catch (...) {
        zuschauer.ende();
        throw;
    }
    zuschauer.ende();
}

} // namespace cordic::ui
