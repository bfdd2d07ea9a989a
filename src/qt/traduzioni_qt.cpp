/*
 * Loads the qtbase texts for a locale and hands them to the application.
 */
#include "qt/traduzioni_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sp {

bool caricaTraduzioniQt(const QLocale& locale) {
  // Installing takes no ownership: the application, as parent, keeps it alive.
  auto* traduzione = new QTranslator(QCoreApplication::instance());
  if (!traduzione->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traduzione;
    return false;
  }
  return QCoreApplication::installTranslator(traduzione);
}

}  // namespace sp
