// qt: the Qt window, the one folder whose files include Qt Widgets.
//
// The window's style and images, made without asking Qt's image plugins.
#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <QString>

namespace sp {

// A PNG image read by Qt's own reader. A QIcon made from a file name first
// asks each installed image plugin whether it reads the file, loading every
// one of them: at start-up that costs a tenth of the time to the first window.
QPixmap immaginePng(const QString& percorso);

// The platform's style, but for the menu bar's overflow arrow, made from
// the same image as the style's own, read as above.
class StileQt final : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icona, const QStyleOption* opzione,
                     const QWidget* widget) const override;
};

}  // namespace sp
