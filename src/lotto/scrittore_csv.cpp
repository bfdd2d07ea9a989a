#include "lotto/scrittore_csv.h"

#include <cstring>
#include <utility>

namespace sp::lotto {
namespace {

constexpr std::size_t kBlocco = 1 << 16;

}  // namespace

ScrittoreCsv::ScrittoreCsv(Destinazione scrivi, char separatore, std::string fineRiga)
    : scrivi_(std::move(scrivi)), separatore_(separatore), fineRiga_(std::move(fineRiga)) {
  blocco_.reserve(kBlocco + 1024);
}

void ScrittoreCsv::campo(std::string_view testo) {
  if (!primo_) blocco_ += separatore_;
  primo_ = false;
  // memchr looks at many bytes at once; most fields hold none of the four.
  const auto ha = [testo](char c) { return std::memchr(testo.data(), c, testo.size()) != nullptr; };
  if (testo.empty() || !(ha(separatore_) || ha('"') || ha('\n') || ha('\r'))) {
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
