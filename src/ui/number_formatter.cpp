/*
 * Formats doubles as text through ICU number formats shared by all NumberFormatter objects. Each
 * setter looks up the format for the current locale and grouping and keeps a pointer to it, which
 * stringForObjectValue uses. A format that can't be built, or an unsupported style, aborts the
 * program.
 */
#include "ui/number_formatter.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

namespace sp::ui {

struct NumberFormatter::Format {
  std::unique_ptr<icu::NumberFormat> icu;
};

namespace {

[[noreturn]] void fallisci(const char* perche) {
  std::fprintf(stderr, "stimaprezzi: %s\n", perche);
  std::abort();
}

// Builds each locale and grouping pair once. Grouping is part of the key, so switching it off for
// one formatter leaves the others' format alone. std::map never moves its elements, so the
// returned references stay valid as more are added.
const NumberFormatter::Format& formatoDi(std::string_view locale, bool raggruppa = true) {
  static std::map<std::pair<std::string, bool>, NumberFormatter::Format> formati;
  const std::pair<std::string, bool> chiave(std::string(locale), raggruppa);
  if (auto trovato = formati.find(chiave); trovato != formati.end()) return trovato->second;
  UErrorCode stato = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> icuFormat(
      icu::NumberFormat::createInstance(icu::Locale::createFromName(chiave.first.c_str()), stato));
  if (U_FAILURE(stato) || !icuFormat) fallisci("ICU cannot build the number format");
  if (!raggruppa) icuFormat->setGroupingUsed(false);  // the default is left untouched
  return formati.emplace(chiave, NumberFormatter::Format{std::move(icuFormat)}).first->second;
}

}  // namespace

void NumberFormatter::setNumberStyle(int style) {
  if (style != kNumberStyleDecimal) fallisci("only the decimal number style exists");
}

void NumberFormatter::setLocale(std::string_view locale) {
  locale_ = locale;
  format_ = &formatoDi(locale_, raggruppa_);
}

void NumberFormatter::setUsesGroupingSeparator(bool uses) {
  raggruppa_ = uses;
  format_ = &formatoDi(locale_, raggruppa_);
}

std::string NumberFormatter::stringForObjectValue(double value) const {
  // With no format chosen yet, Italian with default grouping applies.
  const Format& formato = format_ ? *format_ : formatoDi("it_IT");
  icu::UnicodeString testo;
  formato.icu->format(value, testo);
  std::string risultato;
  testo.toUTF8String(risultato);
  return risultato;
}

}  // namespace sp::ui
