#include "lotto/lettore_csv.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

#include "base/file_sicuro.h"

namespace sp::lotto {
namespace {

constexpr std::size_t kBlocco = 1 << 16;
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Blanks are part of a field: nothing is trimmed.
int nessunoSpazio(unsigned char) {
  return 0;
}

// The separator of the header row: the candidate seen most often outside
// quotes, ';' when none is. The row ends where the parser ends it, at a CR
// as at an LF.
char separatoreDi(std::string_view testo) {
  std::array<std::size_t, kSeparatori.size()> conti{};
  bool virgolette = false;
  for (const char c : testo) {
    if (c == '"') virgolette = !virgolette;
    if (virgolette) continue;
    if (c == '\n' || c == '\r') break;
    for (std::size_t i = 0; i < kSeparatori.size(); ++i)
      if (c == kSeparatori[i]) ++conti[i];
  }
  const auto massimo = std::max_element(conti.begin(), conti.end());
  return *massimo == 0 ? kSeparatori[0]
                       : kSeparatori[static_cast<std::size_t>(massimo - conti.begin())];
}

}  // namespace

LettoreCsv::LettoreCsv(std::FILE* ingresso, bool soloParser)
    : ingresso_(ingresso), soloParser_(soloParser) {
  preparaParser();
}

LettoreCsv::~LettoreCsv() {
  csv_free(&parser_);
}

void LettoreCsv::preparaParser() {
  csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
  csv_set_space_func(&parser_, nessunoSpazio);
  csv_set_delim(&parser_, static_cast<unsigned char>(separatore_));
}

// Appends a block to what is left unread; false at the end of the input.
bool LettoreCsv::riempi() {
  if (fineFile_) return false;
  blocco_.erase(0, posizione_);
  posizione_ = 0;
  lfNoto_ = false;
  const std::size_t prima = blocco_.size();
  blocco_.resize(prima + kBlocco);
  const std::size_t n = std::fread(blocco_.data() + prima, 1, kBlocco, ingresso_);
  blocco_.resize(prima + n);
  letti_ += n;
  if (n < kBlocco) {
    if (std::ferror(ingresso_)) {
      errore_ = "Impossibile leggere " + nome_ + ": " + base::motivoInItaliano(errno);
      fineFile_ = true;
      return false;
    }
    fineFile_ = true;
  }
  return n > 0;
}

// The header line tells the separator and the line ending; it is looked for
// within the first blocks.
void LettoreCsv::inizia() {
  iniziato_ = true;
  while (blocco_.find('\n') == std::string::npos && blocco_.size() < 4 * kBlocco && riempi()) {
  }
  if (blocco_.starts_with(kBom)) {
    bom_ = true;
    posizione_ = kBom.size();
  }
  const std::string_view testo = std::string_view(blocco_).substr(posizione_);
  separatore_ = separatoreDi(testo);
  const auto a = testo.find('\n');
  crlf_ = a != std::string_view::npos && a > 0 && testo[a - 1] == '\r';
  csv_set_delim(&parser_, static_cast<unsigned char>(separatore_));
}

// Feeds the parser up to the next line end (CR, LF or CRLF), a piece at a
// time; false when nothing is left.
bool LettoreCsv::alimenta() {
  if (posizione_ == blocco_.size() && !riempi()) return false;
  if (!lfNoto_ || lf_ < posizione_) {
    const auto a = blocco_.find('\n', posizione_);
    lf_ = a == std::string::npos ? blocco_.size() : a;
    lfNoto_ = true;
  }
  std::string_view resto = std::string_view(blocco_).substr(posizione_);
  std::size_t fine = lf_ - posizione_;  // where the line's end begins
  std::size_t lunga = fine < resto.size() ? 1 : 0;
  if (const void* cr = fine == 0 ? nullptr : std::memchr(resto.data(), '\r', fine)) {
    const auto c = static_cast<std::size_t>(static_cast<const char*>(cr) - resto.data());
    lunga = c + 1 == fine && lunga == 1 ? 2 : 1;
    fine = c;
  }
  // A CR last in the block may be the first half of a CRLF.
  if (lunga == 1 && fine + 1 == resto.size() && resto[fine] == '\r' && !fineFile_) {
    if (riempi()) return true;
    if (!errore_.empty()) return false;
    resto = std::string_view(blocco_).substr(posizione_);
  }
  if (lunga == 0) {  // no line end in the block: a piece of a long line
    if (saltando_) {
      posizione_ = blocco_.size();
      return true;
    }
    const std::size_t pezzo = std::min(resto.size(), kBlocco);
    if (!analizza(resto.substr(0, pezzo))) return false;
    return true;
  }
  const std::size_t quanti = fine + lunga;
  if (saltando_) {  // the row too long ends here, the next begins after it
    posizione_ += quanti;
    saltando_ = false;
    inizioRiga_ = inizioCampo_ = rigaCorrente_ + 1;
    ++rigaCorrente_;
    return true;
  }
  // Between rows, a plain line needs no parser.
  const bool traRighe = campo_ == 0 && !parser_.quoted && parser_.entry_pos == 0;
  if (!soloParser_ && traRighe && dividi(resto.substr(0, fine))) {
    posizione_ += quanti;
    ++rigaCorrente_;
    return true;
  }
  const std::string_view riga = resto.substr(0, quanti);
  for (std::size_t dato = 0; dato < riga.size() && !saltando_; dato += kBlocco)
    if (!analizza(riga.substr(dato, kBlocco))) return false;
  if (saltando_) return true;  // the rest of the line is skipped from here
  // A blank line between rows is no row: the next one begins after it.
  if (fine == 0 && traRighe) inizioRiga_ = inizioCampo_ = rigaCorrente_ + 1;
  ++rigaCorrente_;
  return true;
}

// One piece of a line through the parser, whose field buffer grows
// geometrically so that a long field is read in linear time; a field too long
// to keep stops the row, whose line is then skipped.
bool LettoreCsv::analizza(std::string_view testo) {
  csv_set_blk_size(&parser_, std::max<std::size_t>(parser_.entry_size, 4096));
  const std::size_t presi = csv_parse(&parser_, testo.data(), testo.size(), suCampo, suRiga, this);
  posizione_ += presi;
  if (presi < testo.size()) {
    // Memory exhausted is told as everywhere else, by the program's end.
    if (csv_error(&parser_) != CSV_EPARSE) throw std::bad_alloc();
    errore_ = "Virgolette fuori posto alla riga " + std::to_string(rigaCorrente_) +
              ": un campo tra virgolette va chiuso e seguito dal separatore";
    return false;
  }
  if (parser_.entry_pos > kCampoMassimo || byteRiga_ + parser_.entry_pos > kRigaMassima) {
    // The parser starts anew, without the field it holds; the row is
    // answered at once, and the rest of its line skipped.
    csv_free(&parser_);
    preparaParser();
    troppoLunga_ = saltando_ = true;
    suRiga('\n', this);
  }
  return true;
}

// A line without its end: false, with nothing done, when it holds a quote,
// which only the parser reads right.
bool LettoreCsv::dividi(std::string_view riga) {
  if (!riga.empty() && std::memchr(riga.data(), '"', riga.size()) != nullptr) return false;
  if (riga.empty()) {  // a blank line is no row
    inizioRiga_ = inizioCampo_ = rigaCorrente_ + 1;
    return true;
  }
  for (;;) {
    const auto fine = riga.find(separatore_);
    const std::string_view campo = riga.substr(0, fine);
    suCampo(const_cast<char*>(campo.data()), campo.size(), this);
    if (fine == std::string_view::npos) break;
    riga.remove_prefix(fine + 1);
  }
  suRiga('\n', this);
  return true;
}

void LettoreCsv::suCampo(void* dati, std::size_t n, void* io) {
  auto& l = *static_cast<LettoreCsv*>(io);
  l.inizioCampo_ = l.rigaCorrente_;
  l.byteRiga_ += n + 1;
  if (l.troppoLunga_ || n > kCampoMassimo || l.byteRiga_ > kRigaMassima ||
      l.campo_ >= kCampiMassimi) {
    l.troppoLunga_ = true;  // the row's fields are no longer kept
    return;
  }
  if (l.quantePronte_ == l.pronte_.size()) l.pronte_.emplace_back();
  Pronta& p = l.pronte_[l.quantePronte_];
  if (l.campo_ == 0) p.riga = l.inizioRiga_;
  if (l.campo_ == p.campi.size()) p.campi.emplace_back();
  p.campi[l.campo_++].assign(static_cast<const char*>(dati), n);
}

void LettoreCsv::suRiga(int, void* io) {
  auto& l = *static_cast<LettoreCsv*>(io);
  if (l.quantePronte_ == l.pronte_.size()) l.pronte_.emplace_back();
  Pronta& p = l.pronte_[l.quantePronte_++];
  if (l.campo_ == 0) p.riga = l.inizioRiga_;
  p.troppoLunga = l.troppoLunga_;
  // A row too long keeps none of its fields, nor their memory.
  if (l.troppoLunga_)
    std::vector<std::string>().swap(p.campi);
  else
    p.campi.resize(l.campo_);
  l.campo_ = 0;
  l.byteRiga_ = 0;
  l.troppoLunga_ = false;
  // The row ends on this line; the next begins on the following one.
  l.inizioRiga_ = l.inizioCampo_ = l.rigaCorrente_ + 1;
}

bool LettoreCsv::prossima(std::vector<std::string>& campi) {
  if (!iniziato_) inizia();
  if (consegnate_ == quantePronte_) {
    // The slots are reused from the first; a row begun on the same line as
    // the last one delivered moves there with its fields.
    if (quantePronte_ < pronte_.size()) std::swap(pronte_[0], pronte_[quantePronte_]);
    consegnate_ = quantePronte_ = 0;
    while (quantePronte_ == 0 && errore_.empty()) {
      if (alimenta()) continue;
      if (!errore_.empty()) break;
      saltando_ = false;  // the file may end on a row too long
      if (concluso_) break;
      concluso_ = true;
      if (csv_fini(&parser_, suCampo, suRiga, this) != 0)
        errore_ = "Virgolette non chiuse: il campo aperto alla riga " +
                  std::to_string(inizioCampo_) + " non termina prima della fine del file";
      break;
    }
    if (quantePronte_ == 0) return false;
  }
  Pronta& p = pronte_[consegnate_++];
  std::swap(campi, p.campi);
  rigaDellUltima_ = p.riga;
  troppoLungaLUltima_ = p.troppoLunga;
  return true;
}

}  // namespace sp::lotto
