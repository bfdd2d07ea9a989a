// base: groundwork beside the engine, Italian numbers read and written, files saved whole.
//
// One field of a CSV or clipboard row, as every table the program writes
// for a spreadsheet writes it. A text that a spreadsheet would run as a
// formula (it begins with '=', '+', '-', '@', a tab or a carriage return and
// is no number in the file's own format) gets a leading apostrophe, the
// spreadsheets' own mark of a text; a field with the separator, a quote or a
// line end is quoted, its quotes doubled. Where a field cannot be quoted
// (the clipboard's tab-separated rows) its tabs and line ends become blanks.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sp::base {

class CampoCsv {
 public:
  // `decimale` is the decimal mark of the file's numbers: ',' (with '.'
  // between thousands) or '.' (with no mark between them). `anche` are more
  // characters that make a field quoted. With `senzaVirgolette` nothing is
  // quoted, and the separator and line ends become blanks.
  CampoCsv(char separatore, char decimale, std::string_view anche = {},
           bool senzaVirgolette = false);

  // Appends `testo` as one field, without the separator before it.
  void aggiungi(std::string& riga, std::string_view testo) const;

 private:
  std::array<bool, 256> speciale_{};
  char decimale_;
  bool senzaVirgolette_;
};

// Whether a spreadsheet would run `testo` as a formula: it begins with '=',
// '+', '-', '@', a tab or a CR and is not a number written with `decimale`.
bool sembraFormula(std::string_view testo, char decimale);

}  // namespace sp::base
