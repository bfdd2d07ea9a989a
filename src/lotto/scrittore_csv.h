// lotto: the batch pricer, CSV rows priced by the engine without a window.
//
// Writing CSV rows, each field as every table of the program writes one
// (base/campo_csv.h): quoted only when it holds the separator, a quote or a
// line break, and a text a spreadsheet would run as a formula marked with an
// apostrophe. Rows are gathered in blocks and handed to a sink, which a file,
// standard output or a test provides.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/campo_csv.h"

namespace sp::lotto {

class ScrittoreCsv {
 public:
  // `scrivi` returns false when the bytes could not be written.
  using Destinazione = std::function<bool(std::string_view)>;

  ScrittoreCsv(Destinazione scrivi, char separatore, std::string fineRiga);

  void campo(std::string_view testo);
  // A field of the header row, quoted also when it holds any separator a
  // reader may choose: read again, the header tells this file's separator.
  void campoDiIntestazione(std::string_view testo);
  // Bytes that are no field (a byte-order mark), as they are.
  void grezzo(std::string_view testo);
  void fineRiga();
  // Hands over what is gathered; false when the sink failed, now or before.
  bool svuota();
  // Whether the sink has refused bytes: what follows is not written.
  bool fallito() const { return fallito_; }

 private:
  void separa();

  Destinazione scrivi_;
  char separatore_;
  base::CampoCsv campo_;
  base::CampoCsv intestazione_;
  std::string fineRiga_;
  std::string blocco_;
  bool primo_ = true;
  bool fallito_ = false;
};

}  // namespace sp::lotto
