// lotto: the batch pricer, CSV rows priced by the engine without a window.
//
// Matching what a person typed in a spreadsheet against the titles of the
// menus and the captions of the option controls: case and runs of blanks do
// not count, a misspelt title is also known by its correct spelling, and a
// title missed by a letter or two is suggested.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sp::lotto {

// Case-folded (Unicode), blanks around removed and each run of blanks inside
// made one space.
std::string normalizza(std::string_view testo);

// The number of single-character insertions, deletions and substitutions
// that turn one text into the other (bytes of normalised texts).
std::size_t distanza(std::string_view a, std::string_view b);

// A list of titles, normalised once, as written and correctly spelt.
class Elenco {
 public:
  explicit Elenco(std::span<const std::string_view> titoli);

  // The position of the title `testo` names, if one.
  std::optional<std::size_t> cerca(std::string_view testo) const;
  // The title nearest to `testo`, as the list writes it, when one is close
  // enough to be a slip.
  std::optional<std::string_view> forse(std::string_view testo) const;

  std::span<const std::string_view> titoli() const { return titoli_; }

 private:
  std::span<const std::string_view> titoli_;
  std::vector<std::string> normalizzati_;
  std::vector<std::string> corretti_;  // the same as normalizzati_ but where misspelt
};

}  // namespace sp::lotto
