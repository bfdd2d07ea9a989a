#include "lotto/scrittore_csv.h"

#include <cstring>
#include <utility>

#include "lotto/lettore_csv.h"

namespace sp::lotto {
namespace {

constexpr std::size_t kBlocco = 1 << 16;

// memchr looks at many bytes at once; most fields hold none of these. An
// empty view may have no data at all, which memchr must not be given.
bool contiene(std::string_view testo, char c) {
  return !testo.empty() && std::memchr(testo.data(), c, testo.size()) != nullptr;
}

bool vaTraVirgolette(std::string_view testo, char separatore) {
  return contiene(testo, separatore) || contiene(testo, '"') || contiene(testo, '\n') ||
         contiene(testo, '\r');
}

}  // namespace

ScrittoreCsv::ScrittoreCsv(Destinazione scrivi, char separatore, std::string fineRiga)
    : scrivi_(std::move(scrivi)), separatore_(separatore), fineRiga_(std::move(fineRiga)) {
  blocco_.reserve(kBlocco + 1024);
}

void ScrittoreCsv::campo(std::string_view testo) {
  aggiungi(testo, vaTraVirgolette(testo, separatore_));
}

void ScrittoreCsv::campoDiIntestazione(std::string_view testo) {
  bool altroSeparatore = false;
  for (const char s : kSeparatori)
    altroSeparatore = altroSeparatore || contiene(testo, s);
  aggiungi(testo, altroSeparatore || vaTraVirgolette(testo, separatore_));
}

void ScrittoreCsv::aggiungi(std::string_view testo, bool traVirgolette) {
  if (!primo_) blocco_ += separatore_;
  primo_ = false;
  if (!traVirgolette) {
    blocco_ += testo;
    return;
  }
  blocco_ += '"';
  for (const char c : testo) {
    if (c == '"') blocco_ += '"';
    blocco_ += c;
  }
  blocco_ += '"';
}

void ScrittoreCsv::fineRiga() {
  blocco_ += fineRiga_;
  primo_ = true;
  if (blocco_.size() >= kBlocco) svuota();
}

bool ScrittoreCsv::svuota() {
  if (!fallito_ && !blocco_.empty() && !scrivi_(blocco_)) fallito_ = true;
  blocco_.clear();
  return !fallito_;
}

}  // namespace sp::lotto
