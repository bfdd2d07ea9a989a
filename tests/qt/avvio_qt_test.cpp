// The real window at launch, made without loading what only later actions
// need.
#include <QApplication>
#include <QFile>
#include <QTest>

#include "avviata_qt.h"
#include "qt/stile_qt.h"

namespace sp {
namespace {

// The image plugins mapped into this process.
QStringList pluginDiImmagini() {
  QFile mappe(QStringLiteral("/proc/self/maps"));
  if (!mappe.open(QIODevice::ReadOnly)) return {QStringLiteral("/proc/self/maps unreadable")};
  QStringList trovati;
  for (const QByteArray& riga : mappe.readAll().split('\n'))
    if (riga.contains("/imageformats/")) trovati << QString::fromUtf8(riga);
  return trovati;
}

}  // namespace

class AvvioQtTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(new StileQt); }

  // Nothing at launch reads an image through Qt's plugins, which would load
  // every one of them: the menu bar's arrow and the program's icon are read
  // by Qt's own PNG reader.
  void theWindowStartsWithoutImagePlugins() {
    test::FinestraAvviata a;
    a.f.finestra()->show();
    QVERIFY(QTest::qWaitForWindowExposed(a.f.finestra()));
    auto* stile = static_cast<QProxyStyle*>(QApplication::style());
    const QIcon freccia = stile->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QCOMPARE(pluginDiImmagini(), QStringList());
    // The same arrow as the style's own.
    const QIcon propria =
        stile->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QCOMPARE(freccia.availableSizes(), propria.availableSizes());
    for (const QSize lato : propria.availableSizes())
      QCOMPARE(freccia.pixmap(lato).toImage().convertToFormat(QImage::Format_ARGB32),
               propria.pixmap(lato).toImage().convertToFormat(QImage::Format_ARGB32));
  }

  void aPngIsReadAndAMissingOneIsEmpty() {
    const QPixmap freccia =
        immaginePng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fileinfo-16.png"));
    QCOMPARE(freccia.size(), QSize(16, 16));
    QVERIFY(immaginePng(QStringLiteral(":/nessuna/immagine.png")).isNull());
  }
};

}  // namespace sp

QTEST_MAIN(sp::AvvioQtTest)
#include "avvio_qt_test.moc"
