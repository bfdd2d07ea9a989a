// The chart of the reference price over the first value's accepted set, as
// the real window shows it: one line per interval (a gap stays a gap), the
// typed value marked with its amount, "Prezzo fisso" and the amount when
// every value gives the same, and nothing while no machine is chosen. The
// chart itself is built the first time there is one to draw, so that the
// window starts as fast without it.
#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>

#include "app/suggerimenti.h"

class QChart;
class QChartView;
class QLabel;
class QScatterSeries;
class QXYSeries;
class QStackedLayout;
class QValueAxis;

namespace sp {

class GraficoPrezzi final : public QWidget {
 public:
  GraficoPrezzi();

  // `valore` and `secondo` are the captions of the two value fields.
  void mostra(const Grafico& grafico, const QString& valore, const QString& secondo);

  // What the chart says in words: its caption, and the typed value's amount.
  QString didascalia() const;
  QString segnato() const;
  // The points of each line drawn; none while no curve is shown.
  QList<QList<QPointF>> linee() const;
  bool mostraCurva() const;
  QString testoFisso() const;

 private:
  void costruisciGrafico();

  QStackedLayout* pagine_;
  QLabel* vuoto_;
  QLabel* fisso_;
  QChart* chart_ = nullptr;
  QChartView* vista_ = nullptr;
  QValueAxis* asseX_ = nullptr;
  QValueAxis* asseY_ = nullptr;
  QScatterSeries* punto_ = nullptr;
  std::vector<QXYSeries*> linee_;
  QLabel* didascalia_;
  QLabel* segnato_;
};

}  // namespace sp
