/*
 * Reads PNG images with the format fixed, and builds the toolbar's extension arrow from them in
 * three sizes; other icons come from the base style.
 */
#include "qt/stile_qt.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace sp {

QPixmap immaginePng(const QString& percorso) {
  QImageReader lettore(percorso, "png");
  // Otherwise a file that fails as PNG would be tried as other formats.
  lettore.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(lettore.read());
}

QIcon StileQt::standardIcon(StandardPixmap icona, const QStyleOption* opzione,
                            const QWidget* widget) const {
  if (icona != SP_ToolBarHorizontalExtensionButton)
    return QProxyStyle::standardIcon(icona, opzione, widget);
  const bool rtl =
      (opzione ? opzione->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
  QIcon freccia;
  for (const int lato : {8, 16, 32}) {
    // Right to left at 16 gives toolbar-ext-h-rtl-16.png.
    const QPixmap immagine = immaginePng(
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1%2.png")
            .arg(rtl ? QStringLiteral("rtl-") : QString())
            .arg(lato));
    // One unreadable size drops the whole set.
    if (immagine.isNull()) return QProxyStyle::standardIcon(icona, opzione, widget);
    freccia.addPixmap(immagine);
  }
  return freccia;
}

}  // namespace sp
