// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// Rows of fields as text for a spreadsheet, for one separator
// (base/campo_csv.h): a CSV field with the separator, a quote or a line end
// is quoted; a tab-separated field cannot quote, so its tabs and line ends
// become blanks. A text a spreadsheet would run as a formula gets a leading
// apostrophe in both. Numbers are written as an Italian spreadsheet reads
// them (decimal comma, no grouping).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/campo_csv.h"

namespace sp {

// The byte-order mark a CSV file opens with, for spreadsheets to read UTF-8.
inline constexpr std::string_view kBom = "\xef\xbb\xbf";

class Righe {
 public:
  explicit Righe(char separatore)
      : separatore_(separatore), campo_(separatore, ',', {}, separatore == '\t') {}

  void campo(std::string_view testo);
  // Every digit the double needs; empty for none.
  void numero(std::optional<double> v);
  // Rounded as the result line rounds it; empty for none.
  void importo(std::optional<double> v);
  // Appends the row and the line end to `testo`, and starts a new row.
  void fine(std::string& testo, std::string_view finRiga);

 private:
  char separatore_;
  base::CampoCsv campo_;
  std::string riga_;
  bool primo_ = true;
};

}  // namespace sp
