// verifica: test machinery, never linked into the program.
//
// Random but valid user actions on the window model, for the random walk and
// the action fuzzer.
//
// The choices come from a Scelte: a seeded generator in the walk, the fuzz
// input in the fuzzer, so both explore the same actions. Typed values gather
// round the bounds of the price rules: those of every rule, and those that the
// range messages of the machine now chosen have named so far.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "finestra/modello/finestra_modello.h"
#include "verifica/invarianti.h"

namespace sp {

class Scelte {
 public:
  virtual ~Scelte() = default;
  // A number from 0 to n - 1; n is at least 1.
  virtual std::uint64_t sotto(std::uint64_t n) = 0;

  bool percento(std::uint64_t p) { return sotto(100) < p; }
};

// mt19937_64's sequence is fixed by the standard; the reduction to a range is
// done here, not by a library distribution, so a seed walks the same way with
// every compiler.
class ScelteCasuali final : public Scelte {
 public:
  explicit ScelteCasuali(std::uint64_t seme) : generatore_(seme) {}
  std::uint64_t sotto(std::uint64_t n) override { return generatore_() % n; }

 private:
  std::mt19937_64 generatore_;
};

// Reads the choices off a byte string, first byte most significant, as many
// bytes as the range needs; once the bytes run out every choice is 0.
class ScelteDaByte final : public Scelte {
 public:
  ScelteDaByte(const std::uint8_t* dati, std::size_t lunghezza) : dati_(dati), resto_(lunghezza) {}
  std::uint64_t sotto(std::uint64_t n) override;
  bool finite() const { return resto_ == 0; }

 private:
  const std::uint8_t* dati_;
  std::size_t resto_;
};

// Every bound of every price rule's ranges and pieces, read off the rule
// tables, and 0, in ascending order.
const std::vector<double>& limitiDelleRegole();

// Texts that people type or paste and that the read step must survive.
extern const std::vector<std::string> kTestiCattivi;

class GeneratoreAzioni {
 public:
  // The next action for the window as it is now.
  Azione prossima(const AppModello& app, Scelte& scelte);

  // Something to type for the machine now chosen: mostly a value round a
  // bound, sometimes a bad text, sometimes arbitrary bytes.
  std::string testo(const StatoScelte& stato, Scelte& scelte);

  // A value round a bound, written as someone might type it.
  std::string valore(const StatoScelte& stato, Scelte& scelte);

  // Notes the bounds that the range messages of these alerts name, for the
  // machine now chosen.
  void impara(const StatoScelte& stato, std::span<const finestra::modello::AlertMostrato> alert);

 private:
  using Selezione = std::array<std::int64_t, 3>;

  std::size_t alertLetti_ = 0;
  std::map<Selezione, std::vector<double>> limitiImparati_;
};

// The number a range message names first and second ("compreso tra 41 e
// 170 CV" gives 41 and 170); empty when the message names none.
std::vector<double> limitiDelMessaggio(std::string_view messaggio);

}  // namespace sp
