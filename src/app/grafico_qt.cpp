/*
 * Shows the reference price as a curve, as one fixed amount, or as an invitation to choose a
 * machine, each on its own page of a stacked layout. mostra picks the page from the kind of
 * Grafico it gets and fills the two text lines under the pages. The chart objects are built at the
 * first curve and then reused, while the line series are replaced with each new curve. Leaving a
 * page does not empty it, so the accessors look at the current page before they answer.
 */
#include "app/grafico_qt.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "pricing/prezzo.h"

namespace sp {
namespace {

QString testo(const std::string& t) {
  return QString::fromStdString(t);
}

// A caption without its trailing colon, to stand inside a sentence.
QString senzaDuePunti(QString didascalia) {
  // Trimmed before and after the loop: "Valore : " loses its outer blank, then the colon, then the
  // blank that stood before the colon.
  didascalia = didascalia.trimmed();
  while (didascalia.endsWith(QLatin1Char(':')))
    didascalia.chop(1);
  return didascalia.trimmed();
}

// Ticks at round values (1, 2 or 5 times a power of ten apart, about five
// of them), the axis still ending at the set's own bounds; the labels with
// the decimals the step needs.
void tacche(QValueAxis* asse, double da, double a) {
  // Needs a greater than da, since the logarithm of a zero width gives no usable step. For 0 to
  // 1200 the raw step is 240 and the power 100; the loop tries 200, still too small, then stops at
  // 500, so the ticks fall on 0, 500 and 1000.
  const double grezzo = (a - da) / 5;
  const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
  double passo = potenza;
  for (const double m : {2.0, 5.0, 10.0})
    if (passo < grezzo) passo = potenza * m;
  asse->setRange(da, a);
  asse->setTickType(QValueAxis::TicksDynamic);
  // The first multiple of the step at or above the lower bound: with da 130 and a step of 500 the
  // ticks are anchored at 500, not at 130.
  asse->setTickAnchor(std::ceil(da / passo) * passo);
  asse->setTickInterval(passo);
  // A step of 500 gives -2, clamped to no decimals; a step of 0.2 gives one decimal.
  const int decimali = std::clamp(static_cast<int>(-std::floor(std::log10(passo))), 0, 3);
  asse->setLabelFormat(QStringLiteral("%.%1f").arg(decimali));
}

}  // namespace

GraficoPrezzi::GraficoPrezzi()
    : pagine_(new QStackedLayout),
      vuoto_(new QLabel(QStringLiteral("Scegli una macchina: qui si vedr\u00e0 il prezzo di "
                                       "riferimento al variare del valore."))),
      fisso_(new QLabel),
      didascalia_(new QLabel),
      segnato_(new QLabel) {
  for (QLabel* l : {vuoto_, fisso_}) {
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
  }
  QFont grande = fisso_->font();
  grande.setPointSizeF(grande.pointSizeF() * 1.5);
  fisso_->setFont(grande);
  fisso_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Their lines there or not, so that the window does not move with them.
  didascalia_->setMinimumHeight(2 * didascalia_->fontMetrics().lineSpacing());
  segnato_->setMinimumHeight(segnato_->fontMetrics().lineSpacing());

  auto* area = new QWidget;
  area->setLayout(pagine_);
  // The first page added becomes the current one, so the invitation shows until mostra is called.
  pagine_->addWidget(vuoto_);
  pagine_->addWidget(fisso_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area, 1);
  layout->addWidget(didascalia_);
  layout->addWidget(segnato_);
  setMinimumSize(480, 360);
  setAccessibleName(QStringLiteral("Grafico del prezzo"));
}

// Called once, from mostra, when chart_ is still null. The axes and punto_ made here stay for the
// widget's life.
void GraficoPrezzi::costruisciGrafico() {
  chart_ = new QChart;
  chart_->setLocalizeNumbers(true);
  chart_->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  chart_->legend()->hide();
  chart_->setMargins(QMargins(4, 4, 4, 4));
  asseX_ = new QValueAxis;
  asseY_ = new QValueAxis;
  asseY_->setTitleText(QStringLiteral("Prezzo di riferimento (\u20ac)"));
  chart_->addAxis(asseX_, Qt::AlignBottom);
  chart_->addAxis(asseY_, Qt::AlignLeft);
  punto_ = new QScatterSeries;
  punto_->setMarkerSize(11);
  // A series can be attached to an axis only when both already belong to the chart, hence axes
  // first, then the series, then the attachments.
  chart_->addSeries(punto_);
  punto_->attachAxis(asseX_);
  punto_->attachAxis(asseY_);
  vista_ = new QChartView(chart_);
  vista_->setRenderHint(QPainter::Antialiasing);
  vista_->setFocusPolicy(Qt::NoFocus);
  pagine_->addWidget(vista_);
}

void GraficoPrezzi::mostra(const Grafico& g, const QString& valore, const QString& secondo) {
  // Cleared before the switch, because the case without a machine returns early and must leave no
  // words from the previous chart.
  didascalia_->clear();
  segnato_->clear();
  switch (g.tipo) {
    case Grafico::Tipo::nessuno:
      pagine_->setCurrentWidget(vuoto_);
      return;
    case Grafico::Tipo::fisso:
      fisso_->setText(QStringLiteral("Prezzo fisso: \u20ac ") +
                      testo(pricing::formatta(g.fisso.prezzo)));
      pagine_->setCurrentWidget(fisso_);
      break;
    case Grafico::Tipo::curva: {
      if (!chart_) costruisciGrafico();
      for (QXYSeries* l : linee_) {
        // removeSeries hands ownership back to the caller, so each old line has to be deleted
        // here.
        chart_->removeSeries(l);
        delete l;
      }
      linee_.clear();
      // Inverted infinities, so that the first point sets all four bounds.
      double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY;
      const QColor colore = chart_->palette().color(QPalette::Highlight);
      for (const auto& tratto : g.tratti) {
        // A single value is a point; a line needs two.
        QXYSeries* linea =
            tratto.size() == 1 ? static_cast<QXYSeries*>(new QScatterSeries) : new QLineSeries;
        linea->setColor(colore);
        // Read after setColor, so that a line's pen keeps the colour and only its width changes.
        QPen penna = linea->pen();
        penna.setWidthF(2.5);
        linea->setPen(penna);
        for (const PuntoPrezzo& p : tratto) {
          linea->append(p.valore, p.prezzo);
          xMin = std::min(xMin, p.valore);
          xMax = std::max(xMax, p.valore);
          yMin = std::min(yMin, p.prezzo);
          yMax = std::max(yMax, p.prezzo);
        }
        chart_->addSeries(linea);
        linea->attachAxis(asseX_);
        linea->attachAxis(asseY_);
        linee_.push_back(linea);
      }
      punto_->clear();
      if (g.segnato) punto_->append(g.segnato->valore, g.segnato->prezzo);
      // A lone value, say 5, gets the range 4 to 6, because tacche cannot work with a width of
      // zero.
      if (xMin == xMax) {
        xMin -= 1;
        xMax += 1;
      }
      // Room of 5% above and below: prices from 100 to 300 give an axis from 90 to 310. A flat
      // curve has no height to take 5% of, so it uses 5% of the price, at least 1: a flat 400
      // gives 380 to 420. The lower end is never drawn below zero.
      const double margine = yMax > yMin ? (yMax - yMin) * 0.05 : std::max(1.0, yMax * 0.05);
      tacche(asseX_, xMin, xMax);
      tacche(asseY_, std::max(0.0, yMin - margine), yMax + margine);
      asseX_->setTitleText(senzaDuePunti(valore));
      pagine_->setCurrentWidget(vista_);
      break;
    }
  }
  QString frase = g.tipo == Grafico::Tipo::fisso
                      ? QStringLiteral("Lo stesso prezzo per qualunque valore")
                      : QStringLiteral(
                            "Prezzo di riferimento con scontistica applicata al "
                            "variare di: ") +
                            senzaDuePunti(valore);
  // The second value is named with its origin, typed or the lowest accepted. The three texts are
  // passed to one arg call, so a percent sign inside a caption is not taken for a placeholder.
  if (g.secondo) {
    frase += QStringLiteral(", con %1 %2 (%3)")
                 .arg(senzaDuePunti(secondo), testo(pricing::formatta(*g.secondo)),
                      g.secondoDigitato ? QStringLiteral("il valore digitato")
                                        : QStringLiteral("il minimo ammesso"));
  }
  didascalia_->setText(frase);
  if (g.segnato)
    segnato_->setText(QStringLiteral("Valore digitato %1: \u20ac %2")
                          .arg(testo(pricing::formatta(g.segnato->valore)),
                               testo(pricing::formatta(g.segnato->prezzo))));
}

QString GraficoPrezzi::didascalia() const {
  return didascalia_->text();
}
QString GraficoPrezzi::segnato() const {
  return segnato_->text();
}
// linee_ still holds the last curve after another page is shown, so the page is tested first.
QList<QList<QPointF>> GraficoPrezzi::linee() const {
  QList<QList<QPointF>> punti;
  if (mostraCurva())
    for (const QXYSeries* l : linee_)
      punti << l->points();
  return punti;
}
bool GraficoPrezzi::mostraCurva() const {
  // vista_ is null until the first curve has been drawn.
  return vista_ && pagine_->currentWidget() == vista_;
}
QString GraficoPrezzi::testoFisso() const {
  // The label keeps its last text when another page takes over, so it counts only while it is the
  // current one.
  return pagine_->currentWidget() == fisso_ ? fisso_->text() : QString();
}

}  // namespace sp
