// lotto: the batch pricer, CSV rows priced by the engine without a window.
//
// Reading a CSV file one row at a time (RFC 4180 quoting), with the
// separator told from the header line: ';', ',' or tab, whichever appears
// most outside quotes there. LF, CRLF or a lone CR, each one line end for
// the lines an error names; a UTF-8 byte-order mark is skipped.
// Memory holds one row and one read block, whatever the file's size: a row
// with a field over kCampoMassimo bytes, over kRigaMassima bytes or over
// kCampiMassimi fields is not kept but told too long, and reading goes on
// from the line after it.
#pragma once

#include <csv.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sp::lotto {

// The separators a header row may tell, the first when it tells none.
inline constexpr std::string_view kSeparatori = ";,\t";

inline constexpr std::size_t kCampoMassimo = std::size_t{1} << 20;
inline constexpr std::size_t kRigaMassima = std::size_t{16} << 20;
inline constexpr std::size_t kCampiMassimi = std::size_t{1} << 16;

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
  // A row too long comes with no fields and troppoLunga().
  bool prossima(std::vector<std::string>& campi);
  // Whether the row last returned was too long to be read.
  bool troppoLunga() const { return troppoLungaLUltima_; }
  // The name an error of reading gives the input ("l'ingresso" by default).
  void nomina(std::string nome) { nome_ = std::move(nome); }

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
    bool troppoLunga = false;
  };

  void preparaParser();
  bool riempi();
  void inizia();
  bool alimenta();
  bool analizza(std::string_view testo);
  bool dividi(std::string_view riga);
  static void suCampo(void* dati, std::size_t n, void* lettore);
  static void suRiga(int fine, void* lettore);

  std::FILE* ingresso_;
  bool soloParser_;
  csv_parser parser_{};
  std::string blocco_;
  std::size_t posizione_ = 0;
  std::size_t letti_ = 0;
  std::size_t lf_ = 0;  // the next LF at or after posizione_, or blocco_'s size
  bool lfNoto_ = false;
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
  std::size_t byteRiga_ = 0;  // of the row being parsed, its fields and separators
  bool troppoLunga_ = false;  // the row being parsed is too long to keep
  bool saltando_ = false;     // its line is being skipped to its end
  bool troppoLungaLUltima_ = false;
  std::string nome_ = "l'ingresso";
  std::string errore_;
};

}  // namespace sp::lotto
