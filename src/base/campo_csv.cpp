#include "base/campo_csv.h"

namespace sp::base {
namespace {

bool cifra(char c) {
  return c >= '0' && c <= '9';
}

// A number as the file writes one: a sign, digits, with '.' between groups
// of three when the decimal mark is ',', and at most one decimal mark
// followed by digits.
bool numero(std::string_view t, char decimale) {
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
  const std::size_t virgola = t.find(decimale);
  std::string_view intera = t.substr(0, virgola);
  if (virgola != std::string_view::npos) {
    const std::string_view decimali = t.substr(virgola + 1);
    if (decimali.empty()) return false;
    for (const char c : decimali)
      if (!cifra(c)) return false;
  }
  if (intera.empty()) return false;
  const auto punto = decimale == ',' ? intera.find('.') : std::string_view::npos;
  if (punto == std::string_view::npos) {
    for (const char c : intera)
      if (!cifra(c)) return false;
    return true;
  }
  // 1.200 or 12.000.000: one to three digits, then groups of three.
  if (punto == 0 || punto > 3) return false;
  for (std::size_t i = 0; i < intera.size(); ++i) {
    const bool alPunto = i >= punto && (i - punto) % 4 == 0;
    if (alPunto ? intera[i] != '.' : !cifra(intera[i])) return false;
  }
  return (intera.size() - punto) % 4 == 0;
}

}  // namespace

bool sembraFormula(std::string_view testo, char decimale) {
  if (testo.empty()) return false;
  switch (testo[0]) {
    case '=':
    case '@':
    case '\t':
    case '\r':
      return true;
    case '+':
    case '-':
      return !numero(testo, decimale);
    default:
      return false;
  }
}

CampoCsv::CampoCsv(char separatore, char decimale, std::string_view anche, bool senzaVirgolette)
    : decimale_(decimale), senzaVirgolette_(senzaVirgolette) {
  for (const char c : {separatore, '\n', '\r'})
    speciale_[static_cast<unsigned char>(c)] = true;
  if (!senzaVirgolette) speciale_[static_cast<unsigned char>('"')] = true;
  for (const char c : anche)
    speciale_[static_cast<unsigned char>(c)] = true;
}

void CampoCsv::aggiungi(std::string& riga, std::string_view testo) const {
  const std::size_t inizio = riga.size();
  if (sembraFormula(testo, decimale_)) riga += '\'';
  // One pass over the field tells whether it needs quotes.
  bool speciali = false;
  for (const char c : testo)
    speciali |= speciale_[static_cast<unsigned char>(c)];
  if (!speciali) {
    riga += testo;
    return;
  }
  if (senzaVirgolette_) {
    for (const char c : testo)
      riga += speciale_[static_cast<unsigned char>(c)] ? ' ' : c;
    return;
  }
  riga.insert(inizio, 1, '"');
  for (const char c : testo) {
    if (c == '"') riga += '"';
    riga += c;
  }
  riga += '"';
}

}  // namespace sp::base
