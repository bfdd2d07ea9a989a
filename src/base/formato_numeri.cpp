#include "base/formato_numeri.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

namespace sp::base {

// ICU's format, and what writing its plain decimal form by hand needs when it
// is one: ICU takes most of a price to format a number, and the result line,
// the chart, the estimates and the batch pricer format many.
struct NumberFormatter::Format {
  std::unique_ptr<icu::NumberFormat> icu;
  bool semplice = false;  // "#,##0.###" or "0.###", half-even: written by hand
  std::string gruppi;     // the group separator; empty: no grouping
  std::string decimale;   // the decimal separator
};

namespace {

[[noreturn]] void fallisci(const char* perche) {
  std::fprintf(stderr, "stimaprezzi: %s\n", perche);
  std::abort();
}

constexpr int kDecimali = 3;
constexpr std::uint64_t kScala = 1000;  // 10^kDecimali
// Below this, the value times kScala fits in 64 bits with room for rounding.
constexpr double kLimiteSemplice = 1e15;

std::string icuTesto(const icu::NumberFormat& icuFormat, double value) {
  icu::UnicodeString testo;
  icuFormat.format(value, testo);
  std::string risultato;
  testo.toUTF8String(risultato);
  return risultato;
}

// The plain decimal form of a finite, non-negative value below
// kLimiteSemplice: its shortest decimal form (the digits ICU rounds too)
// rounded half-even to kDecimali places, the integer part grouped by three,
// trailing fraction zeros dropped.
std::string scriviSemplice(const NumberFormatter::Format& f, double value) {
  std::array<char, 32> buf{};
  const auto fine =
      std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific).ptr;
  // "d.ddde+XX" or "de-XX": the digits, then the power of ten of the first.
  std::array<int, 20> cifre{};
  int n = 0;
  const char* c = buf.data();
  for (; *c != 'e'; ++c)
    if (*c != '.') cifre[static_cast<std::size_t>(n++)] = *c - '0';
  ++c;
  const bool esponenteNegativo = *c++ == '-';
  int esponente = 0;
  std::from_chars(c, fine, esponente);
  if (esponenteNegativo) esponente = -esponente;

  // The digits down to 10^-kDecimali make the scaled integer; the next one
  // and any after it decide the rounding.
  std::uint64_t scalato = 0;
  for (int potenza = esponente, i = 0; potenza >= -kDecimali; --potenza, ++i)
    scalato =
        scalato * 10 + static_cast<std::uint64_t>(i < n ? cifre[static_cast<std::size_t>(i)] : 0);
  // The digit at 10^-(kDecimali+1); a value that starts further down is below
  // half of the last place, whatever follows.
  const int primaScartata = esponente + kDecimali + 1;
  const int scartata =
      primaScartata >= 0 && primaScartata < n ? cifre[static_cast<std::size_t>(primaScartata)] : 0;
  // The shortest form ends at its last nonzero digit: a lone 5 is a tie.
  const bool altre = primaScartata >= 0 && primaScartata + 1 < n;
  if (scartata > 5 || (scartata == 5 && (altre || scalato % 2 == 1))) ++scalato;

  const std::uint64_t intera = scalato / kScala;
  std::uint64_t frazione = scalato % kScala;
  std::array<char, 24> interaCifre{};
  const auto fineIntera =
      std::to_chars(interaCifre.data(), interaCifre.data() + interaCifre.size(), intera).ptr;
  const auto numeroCifre = fineIntera - interaCifre.data();

  std::string testo;
  testo.reserve(static_cast<std::size_t>(numeroCifre) * 2 + 8);
  for (auto i = 0; i < numeroCifre; ++i) {
    if (!f.gruppi.empty() && i > 0 && (numeroCifre - i) % 3 == 0) testo += f.gruppi;
    testo += interaCifre[static_cast<std::size_t>(i)];
  }
  if (frazione != 0) {
    testo += f.decimale;
    for (std::uint64_t peso = kScala / 10; frazione != 0; peso /= 10) {
      testo += static_cast<char>('0' + frazione / peso);
      frazione %= peso;
    }
  }
  return testo;
}

std::string simbolo(const icu::DecimalFormatSymbols& simboli,
                    icu::DecimalFormatSymbols::ENumberFormatSymbol quale) {
  std::string testo;
  simboli.getSymbol(quale).toUTF8String(testo);
  return testo;
}

// Whether the ICU format is the plain decimal form the hand writer knows,
// read from the format itself and then tried on values that show its
// grouping, rounding and separators.
void riconosciSemplice(NumberFormatter::Format& f) {
  const auto* dec = dynamic_cast<const icu::DecimalFormat*>(f.icu.get());
  if (dec == nullptr) return;
  icu::UnicodeString schema, prefisso, suffisso;
  dec->toPattern(schema);
  dec->getPositivePrefix(prefisso);
  dec->getPositiveSuffix(suffisso);
  const bool raggruppa = dec->isGroupingUsed();
  const bool formaNota =
      (schema == icu::UnicodeString(u"#,##0.###") || schema == icu::UnicodeString(u"0.###") ||
       schema == icu::UnicodeString(u"#0.###")) &&
      prefisso.isEmpty() && suffisso.isEmpty() && dec->getMaximumFractionDigits() == kDecimali &&
      dec->getMinimumFractionDigits() == 0 && dec->getMinimumIntegerDigits() == 1 &&
      dec->getRoundingMode() == icu::DecimalFormat::kRoundHalfEven && dec->getMultiplier() == 1 &&
      !dec->areSignificantDigitsUsed() && !dec->isScientificNotation() &&
      !dec->isDecimalSeparatorAlwaysShown() && dec->getRoundingIncrement() == 0 &&
      (!raggruppa || (dec->getGroupingSize() == 3 && (dec->getSecondaryGroupingSize() <= 0 ||
                                                      dec->getSecondaryGroupingSize() == 3)));
  const icu::DecimalFormatSymbols* simboli = dec->getDecimalFormatSymbols();
  if (!formaNota || simboli == nullptr ||
      simbolo(*simboli, icu::DecimalFormatSymbols::kZeroDigitSymbol) != "0")
    return;
  f.decimale = simbolo(*simboli, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
  if (raggruppa) f.gruppi = simbolo(*simboli, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
  for (const double prova : {0.0, 1.0, 12.0, 123.0, 1234.0, 12345.0, 123456.0, 1234567.0, 0.5,
                             0.0625, 0.0635, 1.0005, 999.9996, 1248.42, 2.5e-4, 123456789012.345})
    if (scriviSemplice(f, prova) != icuTesto(*f.icu, prova)) {
      f.gruppi.clear();
      return;
    }
  f.semplice = true;
}

const NumberFormatter::Format& formatoDi(std::string_view locale, bool raggruppa = true) {
  static std::map<std::pair<std::string, bool>, NumberFormatter::Format> formati;
  const std::pair<std::string, bool> chiave(std::string(locale), raggruppa);
  if (auto trovato = formati.find(chiave); trovato != formati.end()) return trovato->second;
  UErrorCode stato = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> icuFormat(
      icu::NumberFormat::createInstance(icu::Locale::createFromName(chiave.first.c_str()), stato));
  if (U_FAILURE(stato) || !icuFormat) fallisci("ICU cannot build the number format");
  if (!raggruppa) icuFormat->setGroupingUsed(false);  // the default is left untouched
  NumberFormatter::Format formato;
  formato.icu = std::move(icuFormat);
  riconosciSemplice(formato);
  return formati.emplace(chiave, std::move(formato)).first->second;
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

const NumberFormatter::Format& NumberFormatter::formato() const {
  return format_ ? *format_ : formatoDi("it_IT");
}

std::string NumberFormatter::stringForObjectValue(double value) const {
  const Format& formato = this->formato();
  // Negative values, -0, huge ones, infinities and NaN: ICU's own text.
  if (formato.semplice && value >= 0 && !std::signbit(value) && value < kLimiteSemplice)
    return scriviSemplice(formato, value);
  return icuTesto(*formato.icu, value);
}

bool NumberFormatter::writesPlainFormItself() const {
  return formato().semplice;
}

}  // namespace sp::base
