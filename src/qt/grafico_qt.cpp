/*
 * Shows how a price varies with a value, as a curve, as one fixed price or as a text saying that
 * there is none yet. Each call of mostra picks one of three stacked pages, and for a curve turns
 * the stretches of prices into lists of points for the canvas. The canvas only stores them and
 * asks for a repaint; ranges, ticks and pixel positions are worked out again at every paint, so
 * they follow the widget's size. The page in front is the shared state: the curve and the fixed
 * text are reported only while their own page is current.
 */
#include "qt/grafico_qt.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "motore/prezzi/prezzo.h"

namespace sp {
namespace {

QString testo(const std::string& t) {
  return QString::fromStdString(t);
}

// A caption without its trailing colon, to stand inside a sentence.
QString senzaDuePunti(QString didascalia) {
  // Trimmed before and after the colons go, since spaces may stand on both sides of them: "Potenza
  // : " becomes "Potenza :", then "Potenza ", then "Potenza".
  didascalia = didascalia.trimmed();
  while (didascalia.endsWith(QLatin1Char(':')))
    didascalia.chop(1);
  return didascalia.trimmed();
}

// Round ticks from `da` to `a`: 1, 2 or 5 times a power of ten apart, about
// five of them.
std::vector<double> tacche(double da, double a) {
  // From 80 to 310 the raw step is 46 and its power of ten is 10; the step grows to 20, then 50,
  // where it stops, giving ticks at 100, 150, 200, 250 and 300.
  const double grezzo = (a - da) / 5;
  // Written as a negated test so that NaN is caught along with an empty or reversed range; the
  // logarithm below needs a positive, finite step.
  if (!(grezzo > 0) || !std::isfinite(grezzo)) return {da};
  const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
  double passo = potenza;
  for (const double m : {2.0, 5.0, 10.0})
    if (passo < grezzo) passo = potenza * m;
  std::vector<double> t;
  // The small slack keeps a last tick that rounding has pushed just past the end, and the cap of
  // 20 bounds the loop. A tick that rounding leaves next to zero is stored as plain 0.
  for (double v = std::ceil(da / passo) * passo; v <= a + passo * 1e-9 && t.size() < 20; v += passo)
    t.push_back(std::abs(v) < passo * 1e-9 ? 0 : v);
  return t;
}

struct Estremi {
  double da = 0;
  double a = 1;
  // Linear map from a value to a pixel; the two ends must differ, or it divides by zero. With ends
  // 100 and 300 drawn from 40 to 440, the value 150 falls at 140. The starting pixel may be the
  // larger one, which turns the axis round.
  double posizione(double v, double inizio, double fine) const {
    return inizio + (v - da) / (a - da) * (fine - inizio);
  }
};

}  // namespace

TelaGrafico::TelaGrafico() {
  setMinimumSize(320, 240);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Points are in values and prices, not pixels. An empty list leaves only the background at the
// next paint.
void TelaGrafico::disegna(QList<QList<QPointF>> linee, std::optional<QPointF> segnato,
                          QString titoloX) {
  linee_ = std::move(linee);
  segnato_ = segnato;
  titoloX_ = std::move(titoloX);
  update();
}

void TelaGrafico::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), palette().base());
  if (linee_.isEmpty()) return;

  // The ends start the wrong way round, so the first point sets both of them.
  Estremi x{INFINITY, -INFINITY}, y{INFINITY, -INFINITY};
  for (const auto& linea : linee_)
    for (const QPointF& q : linea) {
      x = {std::min(x.da, q.x()), std::max(x.a, q.x())};
      y = {std::min(y.da, q.y()), std::max(y.a, q.y())};
    }
  // A single value has no width to divide by: 120 alone becomes 119 to 121, with its dot in the
  // middle.
  if (x.da == x.a) x = {x.da - 1, x.a + 1};
  // Prices from 20000 to 70000 get 4000 of air at each end; a flat price of 50000 also gets 4000,
  // taken from the price itself. The lower end is then held at zero or above.
  const double margine = y.a > y.da ? (y.a - y.da) * 0.08 : std::max(1.0, y.a * 0.08);
  y = {std::max(0.0, y.da - margine), y.a + margine};

  const QFontMetrics fm = fontMetrics();
  const std::vector<double> tx = tacche(x.da, x.a), ty = tacche(y.da, y.a);
  // The price labels are measured first, because the widest one decides where the plot's left edge
  // lies.
  int larghezzaY = 0;
  for (double v : ty)
    larghezzaY = std::max(larghezzaY, fm.horizontalAdvance(testo(prezzi::formatta(v))));
  const int riga = fm.height();
  // Only the left and top edges count here; the size is set just below. The left side holds the
  // turned title, then the labels.
  const QRectF area(rect().left() + riga * 1.6 + larghezzaY + 8, rect().top() + riga, 0, 0);
  QRectF piano = area;
  // Labels are centred on their ticks, so half a label's width is kept free for one at the right
  // edge.
  piano.setRight(rect().right() - fm.horizontalAdvance(QStringLiteral("00000")) / 2.0 - 4);
  piano.setBottom(rect().bottom() - riga * 2.6 - 4);
  if (piano.width() < 20 || piano.height() < 20) return;
  const auto px = [&](double v) { return x.posizione(v, piano.left(), piano.right()); };
  // Bottom comes before top because pixels grow downwards while prices must grow upwards.
  const auto py = [&](double v) { return y.posizione(v, piano.bottom(), piano.top()); };

  // Grid, ticks and their labels.
  const QColor griglia = palette().color(QPalette::Mid);
  p.setPen(QPen(griglia, 0.6));
  for (double v : tx) {
    p.drawLine(QPointF(px(v), piano.top()), QPointF(px(v), piano.bottom()));
    const QString t = testo(prezzi::formatta(v));
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRectF(px(v) - 60, piano.bottom() + 4, 120, riga), Qt::AlignHCenter, t);
    // Back to the grid's pen, which the label's colour replaced, for the next line.
    p.setPen(QPen(griglia, 0.6));
  }
  for (double v : ty) {
    p.drawLine(QPointF(piano.left(), py(v)), QPointF(piano.right(), py(v)));
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRectF(piano.left() - larghezzaY - 6, py(v) - riga / 2.0, larghezzaY, riga),
               Qt::AlignRight | Qt::AlignVCenter, testo(prezzi::formatta(v)));
    p.setPen(QPen(griglia, 0.6));
  }
  p.setPen(QPen(palette().color(QPalette::Text), 1));
  p.drawLine(piano.bottomLeft(), piano.bottomRight());
  p.drawLine(piano.bottomLeft(), piano.topLeft());

  // Axis titles.
  QFont grassetto = font();
  grassetto.setBold(true);
  p.setFont(grassetto);
  p.drawText(QRectF(piano.left(), piano.bottom() + riga * 1.4, piano.width(), riga * 1.2),
             Qt::AlignHCenter, titoloX_);
  // After the turn, the text's x axis runs up the screen, so the title's box is as wide as the
  // plot is high and centred on the origin. Restoring brings back upright coordinates for the
  // curve.
  p.save();
  p.translate(rect().left() + 2, piano.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-piano.height() / 2, 0, piano.height(), riga * 1.2), Qt::AlignHCenter, titoloY);
  p.restore();
  p.setFont(font());

  // One line per interval; a single value is a dot.
  const QColor colore = palette().color(QPalette::Highlight);
  p.setPen(QPen(colore, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const auto& linea : linee_) {
    if (linea.size() == 1) {
      p.setBrush(colore);
      p.drawEllipse(QPointF(px(linea[0].x()), py(linea[0].y())), 3, 3);
      // Without this, a longer line drawn after the dot would be filled as a shape.
      p.setBrush(Qt::NoBrush);
      continue;
    }
    QPainterPath tracciato(QPointF(px(linea[0].x()), py(linea[0].y())));
    for (const QPointF& q : linea)
      tracciato.lineTo(px(q.x()), py(q.y()));
    p.drawPath(tracciato);
  }
  // Drawn last, so that the mark lies over the curve.
  if (segnato_) {
    p.setPen(QPen(palette().color(QPalette::Text), 1.5));
    p.setBrush(colore.darker(150));
    p.drawEllipse(QPointF(px(segnato_->x()), py(segnato_->y())), 5.5, 5.5);
  }
}

GraficoPrezzi::GraficoPrezzi()
    : pagine_(new QStackedLayout),
      // Also while the options chosen give no price: the line under the field
      // says which choice is missing.
      vuoto_(new QLabel(QStringLiteral("Qui si vedr\u00e0 il prezzo di riferimento al variare "
                                       "del valore,\nquando la macchina e le opzioni scelte "
                                       "hanno un prezzo."))),
      fisso_(new QLabel),
      tela_(new TelaGrafico),
      didascalia_(new QLabel),
      segnato_(new QLabel) {
  // Lines broken by hand: a label that wraps its words would have every
  // layout of the window work out heights for widths.
  for (QLabel* l : {vuoto_, fisso_})
    l->setAlignment(Qt::AlignCenter);
  fisso_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Their lines there or not, so that the window does not move with them.
  didascalia_->setMinimumHeight(2 * didascalia_->fontMetrics().lineSpacing());
  segnato_->setMinimumHeight(segnato_->fontMetrics().lineSpacing());

  auto* area = new QWidget;
  // The pages get their parent through this layout, and the area gets its own from the outer one,
  // so all are deleted with the chart. The first page added is the one in front at the start.
  area->setLayout(pagine_);
  pagine_->addWidget(vuoto_);
  pagine_->addWidget(fisso_);
  pagine_->addWidget(tela_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area, 1);
  layout->addWidget(didascalia_);
  layout->addWidget(segnato_);
  setMinimumSize(480, 360);
  setAccessibleName(QStringLiteral("Grafico del prezzo"));
}

void GraficoPrezzi::mostra(const Grafico& g, const QString& valore, const QString& secondo) {
  // Cleared before the choice, since the case without a price returns early and must not keep the
  // previous captions.
  didascalia_->clear();
  segnato_->clear();
  switch (g.tipo) {
    case Grafico::Tipo::nessuno:
      pagine_->setCurrentWidget(vuoto_);
      tela_->disegna({}, std::nullopt, {});
      return;
    case Grafico::Tipo::fisso:
      // In a larger face, loaded when first needed rather than at start-up.
      if (!fissoIngrandito_) {
        // The new size is taken from the current one, so the flag lets it happen once: otherwise
        // 10 points would become 15, then 22.5 at the next fixed price.
        QFont grande = fisso_->font();
        grande.setPointSizeF(grande.pointSizeF() * 1.5);
        fisso_->setFont(grande);
        fissoIngrandito_ = true;
      }
      fisso_->setText(QStringLiteral("Prezzo fisso: \u20ac ") +
                      testo(prezzi::formatta(g.fisso.prezzo)));
      pagine_->setCurrentWidget(fisso_);
      tela_->disegna({}, std::nullopt, {});
      break;
    case Grafico::Tipo::curva: {
      QList<QList<QPointF>> linee;
      for (const auto& tratto : g.tratti) {
        QList<QPointF> punti;
        for (const PuntoPrezzo& q : tratto)
          punti << QPointF(q.valore, q.prezzo);
        linee << punti;
      }
      std::optional<QPointF> punto;
      if (g.segnato) punto = QPointF(g.segnato->valore, g.segnato->prezzo);
      tela_->disegna(std::move(linee), punto, senzaDuePunti(valore));
      pagine_->setCurrentWidget(tela_);
      break;
    }
  }
  QString frase =
      g.tipo == Grafico::Tipo::fisso
          ? QStringLiteral("Lo stesso prezzo per qualunque valore")
          : QStringLiteral("Prezzo di riferimento al variare di: ") + senzaDuePunti(valore);
  // This second line says at which second value the prices hold, and whether it was typed or is
  // the minimum. All three texts go in one call, so a percent sign inside a caption is not taken
  // for a placeholder.
  if (g.secondo) {
    frase += QStringLiteral("\ncon %1 %2 (%3)")
                 .arg(senzaDuePunti(secondo), testo(prezzi::formatta(*g.secondo)),
                      g.secondoDigitato ? QStringLiteral("il valore digitato")
                                        : QStringLiteral("il minimo ammesso"));
  }
  didascalia_->setText(frase);
  if (g.segnato)
    segnato_->setText(QStringLiteral("Valore digitato %1: \u20ac %2")
                          .arg(testo(prezzi::formatta(g.segnato->valore)),
                               testo(prezzi::formatta(g.segnato->prezzo))));
  // The painted curve has no text a screen reader could find, so the canvas carries both captions
  // as its description.
  tela_->setAccessibleDescription(frase + QLatin1Char('\n') + segnato_->text());
}

QString GraficoPrezzi::didascalia() const {
  return didascalia_->text();
}
QString GraficoPrezzi::segnato() const {
  return segnato_->text();
}
// Empty unless the curve is in front, whatever the canvas holds.
QList<QList<QPointF>> GraficoPrezzi::linee() const {
  return mostraCurva() ? tela_->linee() : QList<QList<QPointF>>{};
}
bool GraficoPrezzi::mostraCurva() const {
  return pagine_->currentWidget() == tela_;
}
QString GraficoPrezzi::testoFisso() const {
  return pagine_->currentWidget() == fisso_ ? fisso_->text() : QString();
}

}  // namespace sp
