// qt: the Qt window, the one folder whose files include Qt Widgets.
//
// The chart of the reference price over the first value's accepted set, as
// the real window shows it: one line per interval (a gap stays a gap), the
// typed value marked with its amount, "Prezzo fisso" and the amount when
// every value gives the same, and nothing while no machine is chosen.
//
// It is drawn with QPainter: the chart library cost the window a third more
// time to its first frame and memory than the start-up allows.
#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>
#include <optional>

#include "finestra/suggerimenti.h"

class QLabel;
class QStackedLayout;

namespace sp {

class TelaGrafico;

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
  QStackedLayout* pagine_;
  QLabel* vuoto_;
  QLabel* fisso_;
  bool fissoIngrandito_ = false;
  TelaGrafico* tela_;
  QLabel* didascalia_;
  QLabel* segnato_;
};

// The axes, their ticks in it_IT, and the lines: the reference price over a
// value in the window, the remaining value over the years in the costs panel.
class TelaGrafico final : public QWidget {
 public:
  TelaGrafico();
  QString titoloY = QStringLiteral("Prezzo di riferimento (\u20ac)");
  void disegna(QList<QList<QPointF>> linee, std::optional<QPointF> segnato, QString titoloX);
  const QList<QList<QPointF>>& linee() const { return linee_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QList<QList<QPointF>> linee_;
  std::optional<QPointF> segnato_;
  QString titoloX_;
};

}  // namespace sp
