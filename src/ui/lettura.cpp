/*
 * Reads typed text as a double in one left-to-right scan, independent of the locale: white space,
 * sign, whole digits, then a separator and fraction. TextField::doubleValue passes its text
 * through it.
 */
#include "ui/lettura.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "ui/operations.h"

namespace sp::ui {
namespace {

bool spazioAscii(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool cifra(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

double leggiNumero(std::string_view testo) {
  std::size_t i = 0;
  while (i < testo.size() && spazioAscii(testo[i]))
    ++i;

  bool negativo = false;
  if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
    negativo = testo[i] == '-';
    ++i;
  }
  const std::size_t inizioIntera = i;
  while (i < testo.size() && cifra(testo[i]))
    ++i;
  const std::string_view intera = testo.substr(inizioIntera, i - inizioIntera);

  std::string_view frazione;
  // Only one separator is taken and there is no grouping: "1.234,5" gives whole "1" and fraction
  // "234", stops at the comma and reads 1.234.
  if (i < testo.size() && (testo[i] == ',' || testo[i] == '.')) {
    const std::size_t inizioFrazione = ++i;
    while (i < testo.size() && cifra(testo[i]))
      ++i;
    frazione = testo.substr(inizioFrazione, i - inizioFrazione);
  }
  if (intera.empty() && frazione.empty()) return 0;

  // from_chars wants "digits.digits" without a sign; the sign is put back after.
  std::string numero = intera.empty() ? std::string("0") : std::string(intera);
  // "-,50 x" becomes "0.50" here and returns -0.5; "7," has no fraction and stays "7".
  if (!frazione.empty()) {
    numero += '.';
    numero += frazione;
  }
  double valore = 0;
  const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), valore);
  static_cast<void>(fine);
  // from_chars leaves valore untouched when out of range, so the result is chosen here from the
  // whole digits.
  if (errore == std::errc::result_out_of_range) {
    // Out of range below 1 is an underflow, at or above 1 an overflow.
    const bool almenoUno = intera.find_first_not_of('0') != std::string_view::npos;
    valore = almenoUno ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negativo ? -valore : valore;
}

double TextField::doubleValue() const {
  return leggiNumero(stringValue());
}

}  // namespace sp::ui
