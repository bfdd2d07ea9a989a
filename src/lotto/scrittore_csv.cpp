/*
 * Gathers fields into one block and hands it to the sink at the first row end where it holds 65536
 * bytes or more. Whatever remains after the last row goes out only if the caller calls svuota.
 */
#include "lotto/scrittore_csv.h"

#include <utility>

#include "lotto/lettore_csv.h"

namespace sp::lotto {
namespace {

constexpr std::size_t kBlocco = 1 << 16;

// The decimal mark of the numbers a file with this separator holds.
char decimaleDi(char separatore) {
  return separatore == ',' ? '.' : ',';
}

}  // namespace

ScrittoreCsv::ScrittoreCsv(Destinazione scrivi, char separatore, std::string fineRiga)
    : scrivi_(std::move(scrivi)),
      separatore_(separatore),
      campo_(separatore, decimaleDi(separatore)),
      intestazione_(separatore, decimaleDi(separatore), kSeparatori),
      fineRiga_(std::move(fineRiga)) {
  blocco_.reserve(kBlocco + 1024);
}

void ScrittoreCsv::separa() {
  if (!primo_) blocco_ += separatore_;
  primo_ = false;
}

void ScrittoreCsv::campo(std::string_view testo) {
  separa();
  campo_.aggiungi(blocco_, testo);
}

void ScrittoreCsv::campoDiIntestazione(std::string_view testo) {
  separa();
  intestazione_.aggiungi(blocco_, testo);
}

void ScrittoreCsv::grezzo(std::string_view testo) {
  blocco_ += testo;
}

void ScrittoreCsv::fineRiga() {
  blocco_ += fineRiga_;
  primo_ = true;
  if (blocco_.size() >= kBlocco) svuota();
}

bool ScrittoreCsv::svuota() {
  // Once the sink has failed it is not called again; the block is still cleared, so memory stays
  // bounded however many rows follow.
  if (!fallito_ && !blocco_.empty() && !scrivi_(blocco_)) fallito_ = true;
  blocco_.clear();
  return !fallito_;
}

}  // namespace sp::lotto
