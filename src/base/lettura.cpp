#include "base/lettura.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace sp::base {
namespace {

bool spazioAscii(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool cifra(char c) {
  return c >= '0' && c <= '9';
}

bool lettera(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Reads a number's digits from `t` at `i`: on success `intera` and `frazione`
// hold its digits (separators dropped) and `i` stands past it.
class Scanner {
 public:
  explicit Scanner(std::string_view t) : t_(t) {}

  std::size_t conta(std::size_t da, bool (*tipo)(char)) const {
    std::size_t n = 0;
    while (da + n < t_.size() && tipo(t_[da + n]))
      ++n;
    return n;
  }
  bool a(std::size_t i, char c) const { return i < t_.size() && t_[i] == c; }
  bool cifraIn(std::size_t i) const { return i < t_.size() && cifra(t_[i]); }

  // "1.200", "12.500,75": true when the text from `i` is a grouped integer.
  bool raggruppato(std::size_t& i, std::string& intera, std::string& frazione) const {
    const std::size_t primo = conta(i, cifra);
    if (primo < 1 || primo > 3 || t_[i] == '0') return false;
    std::size_t j = i + primo;
    std::string cifre(t_.substr(i, primo));
    std::size_t gruppi = 0;
    while (a(j, '.') && conta(j + 1, cifra) == 3) {
      cifre += t_.substr(j + 1, 3);
      j += 4;
      ++gruppi;
    }
    if (gruppi == 0 || cifraIn(j) || a(j, '.')) return false;
    intera = std::move(cifre);
    if (a(j, ',')) {
      const std::size_t decimali = conta(j + 1, cifra);
      frazione = std::string(t_.substr(j + 1, decimali));
      j += 1 + decimali;
    }
    i = j;
    return true;
  }

  // "6,4", "6.4", "5,", ",5": digits with at most one separator.
  bool semplice(std::size_t& i, std::string& intera, std::string& frazione) const {
    std::size_t j = i;
    const std::size_t n = conta(j, cifra);
    intera = std::string(t_.substr(j, n));
    j += n;
    if (a(j, ',') || a(j, '.')) {
      const std::size_t decimali = conta(j + 1, cifra);
      frazione = std::string(t_.substr(j + 1, decimali));
      j += 1 + decimali;
    }
    if (intera.empty() && frazione.empty()) return false;
    i = j;
    return true;
  }

  // What may follow a number: white space, or one unit word between blanks.
  // True when nothing else follows; `unita` is then the word, if any.
  bool soloUnitaDopo(std::size_t i, std::string_view& unita) const {
    i += conta(i, spazioAscii);
    const std::size_t lettere = conta(i, lettera);
    unita = t_.substr(i, lettere);
    i += lettere;
    i += conta(i, spazioAscii);
    return i == t_.size();
  }

 private:
  std::string_view t_;
};

double valoreDi(const std::string& intera, const std::string& frazione) {
  // from_chars wants "digits.digits" without a sign; the sign is put back after.
  std::string numero = intera.empty() ? std::string("0") : intera;
  if (!frazione.empty()) {
    numero += '.';
    numero += frazione;
  }
  double valore = 0;
  const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), valore);
  static_cast<void>(fine);
  if (errore == std::errc::result_out_of_range) {
    // Out of range below 1 is an underflow, at or above 1 an overflow.
    const bool almenoUno = intera.find_first_not_of('0') != std::string::npos;
    valore = almenoUno ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return valore;
}

}  // namespace

Lettura leggi(std::string_view testo) {
  const Scanner s(testo);
  std::size_t i = s.conta(0, spazioAscii);
  if (i == testo.size()) return {};

  bool negativo = false;
  if (s.a(i, '+') || s.a(i, '-')) {
    negativo = testo[i] == '-';
    ++i;
  }
  std::string intera;
  std::string frazione;
  // Grouping is tried first: "1.200" is twelve hundred, not one point two.
  if (!s.raggruppato(i, intera, frazione) && !s.semplice(i, intera, frazione))
    return {Lettura::Tipo::illeggibile, 0, {}};
  std::string_view unita;
  if (!s.soloUnitaDopo(i, unita))
    return {Lettura::Tipo::numero, std::numeric_limits<double>::quiet_NaN(), {}};
  const double valore = valoreDi(intera, frazione);
  return {Lettura::Tipo::numero, negativo ? -valore : valore, unita};
}

double leggiNumero(std::string_view testo) {
  return leggi(testo).valore;
}

}  // namespace sp::base
