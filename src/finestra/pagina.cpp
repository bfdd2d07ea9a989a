/*
 * Builds HTML fragments as strings, from escaped text and formatted amounts up to table rows and
 * the whole price table. Rows all go through one function that escapes the caption but inserts the
 * value as markup, so whoever supplies a value must escape its text first.
 */
#include "finestra/pagina.h"

#include "motore/prezzi/prezzo.h"

namespace sp::pagina {

std::string html(std::string_view testo) {
  std::string t;
  // One pass over the input, so an ampersand it writes is not escaped again: "a<b" becomes
  // "a&lt;b".
  for (char c : testo) {
    switch (c) {
      case '<':
        t += "&lt;";
        break;
      case '>':
        t += "&gt;";
        break;
      case '&':
        t += "&amp;";
        break;
      case '"':
        t += "&quot;";
        break;
      default:
        t += c;
    }
  }
  return t;
}

std::string euro(double importo) {
  return "\u20ac " + prezzi::formatta(importo);
}

std::string riga(std::string_view voce, std::string_view valore, bool forte) {
  // The search may resume at the same position because the replacement holds no space: "20 %"
  // becomes "20&nbsp;%" and cannot match again.
  std::string v = forte ? "<b>" + std::string(valore) + "</b>" : std::string(valore);
  // A per cent stays with its number when the line wraps.
  for (std::size_t i = v.find(" %"); i != std::string::npos; i = v.find(" %", i))
    v.replace(i, 1, "&nbsp;");
  return "<tr><td width=\"45%\">" + html(voce) + "</td><td>" + v + "</td></tr>\n";
}

std::string rigaOpzioni(const std::vector<std::string>& didascalie) {
  std::string opzioni;
  for (const std::string& o : didascalie)
    opzioni += (opzioni.empty() ? "" : ", ") + html(o);
  return riga("Opzioni", opzioni.empty() ? "nessuna" : opzioni);
}

std::string rigaValore(std::string_view didascalia, double valore, std::string_view ammessi) {
  std::string v = html(prezzi::formatta(valore));
  // The tags are added after escaping, otherwise they would be printed as text.
  if (!ammessi.empty()) v += "<br><small>" + html(ammessi) + "</small>";
  return riga(didascalia, v);
}

// The percentage comes from kSconto, the share of the list price that remains (0.8 reads as 20),
// while the amount is the difference of the two arguments; both agree only if riferimento was
// computed with that share.
std::string tabellaPrezzo(double listino, double riferimento) {
  return "<h3>Prezzo</h3>\n<table width=\"100%\" cellpadding=\"4\">\n" +
         riga("Prezzo di listino", html(euro(listino))) +
         riga("Sconto del " + prezzi::formatta((1 - prezzi::kSconto) * 100) + " %",
              html("\u2212 " + euro(listino - riferimento))) +
         riga("Prezzo di riferimento", html(euro(riferimento)), true) + "</table>\n";
}

}  // namespace sp::pagina
