// lotto: the batch pricer, CSV rows priced by the engine without a window.
//
// Reading a CSV file one row at a time (RFC 4180 quoting), with the
// separator told from the header line: ';', ',' or tab, whichever appears
// most outside quotes there. LF, CRLF or a lone CR; a UTF-8 byte-order mark is skipped.
// Memory holds one row and one read block, whatever the file's size.
#pragma once

#include <csv.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace sp::lotto {

// The separators a header row may tell, the first when it tells none.
inline constexpr std::string_view kSeparatori = ";,\t";

class LettoreCsv {
 public:
  // A line with no quote and no CR but its end is split at the separator
  // without the parser, as the parser would split it; `soloParser` sends
  // every line to the parser, for comparing the two.
  explicit LettoreCsv(std::FILE* ingresso, bool soloParser = false);
  ~LettoreCsv();
  LettoreCsv(const LettoreCsv&) = delete;
  LettoreCsv& operator=(const LettoreCsv&) = delete;

  // The next row's fields; false at the end of the input or on an error
  // (then errore() says what and at which line). Blank lines are no rows.
  bool prossima(std::vector<std::string>& campi);

  const std::string& errore() const { return errore_; }
  char separatore() const { return separatore_; }
  bool conBom() const { return bom_; }
  // The line ending of the header line: "\r\n" or "\n".
  const char* fineRiga() const { return crlf_ ? "\r\n" : "\n"; }
  // The line on which the row last returned began (1 for the header).
  std::size_t riga() const { return rigaDellUltima_; }
  // Bytes read so far, for a progress bar.
  std::size_t letti() const { return letti_; }

 private:
  struct Pronta {
    std::vector<std::string> campi;
    std::size_t riga = 0;
  };

  bool riempi();
  void inizia();
  bool alimenta();
  bool dividi(std::string_view riga);
  static void suCampo(void* dati, std::size_t n, void* lettore);
  static void suRiga(int fine, void* lettore);

  std::FILE* ingresso_;
  bool soloParser_;
  csv_parser parser_{};
  std::string blocco_;
  std::size_t posizione_ = 0;
  std::size_t letti_ = 0;
  bool fineFile_ = false;
  bool iniziato_ = false;
  bool concluso_ = false;
  bool bom_ = false;
  bool crlf_ = false;
  char separatore_ = ';';

  std::size_t rigaCorrente_ = 1;  // the line being fed to the parser
  std::size_t inizioRiga_ = 1;    // where the row being parsed began
  std::size_t inizioCampo_ = 1;   // where the field being parsed began
  std::size_t rigaDellUltima_ = 0;
  std::vector<Pronta> pronte_;  // buffers reused from row to row
  std::size_t quantePronte_ = 0;
  std::size_t consegnate_ = 0;
  std::size_t campo_ = 0;
  std::string errore_;
};

}  // namespace sp::lotto
