// The batch pricer's memory on hostile files, measured on the process. This
// test has an executable of its own: a child counts in its peak the memory
// of the process it was forked from, which must stay small.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../cartella_di_prova.h"

namespace {

namespace fs = std::filesystem;

using Memoria = sp::lotto::prova::CartellaDiProva;

const std::string kIntestazione = "categoria;tipo;sottotipo;opzioni;valore\n";
const std::string kRiga =
    "Macchine agricole semoventi;Trattori;Trattori convenzionali;Standard + Con cabina;100\n";

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kConAsan = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kConAsan = true;
#else
constexpr bool kConAsan = false;
#endif
#else
constexpr bool kConAsan = false;
#endif

// Hostile files under a limit of 64 MB of address space: each is read to
// the end (or refused for a header too long) without the memory growing, a
// row too long is answered so and the rows after it are priced.
TEST_F(Memoria, StaysBoundedOnHostileFiles) {
  constexpr std::size_t kMB = std::size_t{1} << 20;
  const auto file = [&](const char* nome, const std::string& riga, std::size_t ripeti = 1) {
    std::ofstream f(cartella / nome, std::ios::binary);
    f << kIntestazione;
    for (std::size_t i = 0; i < ripeti; ++i)
      f << riga;
    f << "\n" << kRiga;
  };
  file("separatori.csv", std::string(kMB, ';'), 40);
  file("titolo.csv", std::string(kMB, 'x'), 100);
  file("titolo_di_un_mega.csv", std::string(kMB - 1, 'x') + ";a");
  {
    std::ofstream f(cartella / "virgolette.csv", std::ios::binary);
    f << kIntestazione << '"';
    for (int i = 0; i < 40; ++i)
      f << std::string(kMB, 'x') << (i % 8 == 0 ? "\r" : "");
    f << "\"\n" << kRiga;
  }
  struct Caso {
    std::string ingresso;
    int codice;
    std::size_t righe;      // of the output, header included
    const char* messaggio;  // of a failure
  };
  // A quoted field too long is cut at its line's end: each line of the rest
  // of it is a row too long, its closing quote among them.
  for (const Caso& c : {Caso{"separatori.csv", 0, 3, ""}, Caso{"titolo.csv", 0, 3, ""},
                        Caso{"titolo_di_un_mega.csv", 0, 3, ""}, Caso{"virgolette.csv", 0, 7, ""},
                        Caso{"/dev/zero", 1, 0, "Riga troppo lunga alla riga 1: "}}) {
    SCOPED_TRACE(c.ingresso);
    const fs::path uscita = cartella / "uscita.csv";
    fs::remove(uscita);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // ASan reserves terabytes of address space: there only the resident
      // memory is measured.
      if (!kConAsan) {
        const rlimit limite{64 * kMB, 64 * kMB};
        ::setrlimit(RLIMIT_AS, &limite);
      }
      const std::string errori = (cartella / "errori").string();
      ::freopen(errori.c_str(), "w", stderr);
      const std::string ingresso =
          c.ingresso.starts_with('/') ? c.ingresso : (cartella / c.ingresso).string();
      ::execl(STIMAPREZZI_LOTTO, STIMAPREZZI_LOTTO, ingresso.c_str(), uscita.c_str(), nullptr);
      ::_exit(127);
    }
    int stato = 0;
    rusage uso{};
    ASSERT_EQ(::wait4(pid, &stato, 0, &uso), pid);
    ASSERT_TRUE(WIFEXITED(stato)) << errori();
    EXPECT_EQ(WEXITSTATUS(stato), c.codice) << errori();
    if (!kConAsan) {
      EXPECT_LT(static_cast<std::size_t>(uso.ru_maxrss) * 1024, 64 * kMB);
    }
    if (c.codice != 0) {
      EXPECT_NE(errori().find(c.messaggio), std::string::npos) << errori();
      EXPECT_FALSE(fs::exists(uscita));
      continue;
    }
    const std::string testo = leggi(uscita);
    EXPECT_LT(testo.size(), 2 * kMB);
    std::size_t righe = 0;
    for (const char ch : testo)
      righe += ch == '\n' ? 1 : 0;
    EXPECT_EQ(righe, c.righe);
    EXPECT_TRUE(testo.ends_with(";58465;46772;ok\n")) << testo.substr(0, 300);
  }
}

// Memory that runs out, at any limit under which the program starts at all
// but cannot read the file whole: the run ends with status 2 and says so in
// Italian, never with an exception or a signal.
TEST_F(Memoria, ExhaustedMemoryEndsWithStatusTwoAndAnItalianMessage) {
  if (kConAsan) GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space";
  constexpr std::size_t kMB = std::size_t{1} << 20;
  scrivi(cartella / "vuoto.csv", kIntestazione);
  {
    std::ofstream f(cartella / "mega.csv", std::ios::binary);
    f << kIntestazione;
    for (int i = 0; i < 3; ++i)
      f << std::string(kMB - 10, 'x') << ";a\n";
  }
  // The wait status of a run on `ingresso` under `limite` MB of address space.
  const auto corsa = [&](std::size_t limite, const char* ingresso) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      const rlimit r{limite * kMB, limite * kMB};
      ::setrlimit(RLIMIT_AS, &r);
      const std::string errori = (cartella / "errori").string();
      ::freopen(errori.c_str(), "w", stderr);
      const std::string percorso = (cartella / ingresso).string();
      ::execl(STIMAPREZZI_LOTTO, STIMAPREZZI_LOTTO, percorso.c_str(), "/dev/null", nullptr);
      ::_exit(126);
    }
    int stato = 0;
    ::waitpid(pid, &stato, 0);
    return stato;
  };
  int esauriti = 0;
  for (std::size_t limite = 24; limite <= 96; ++limite) {
    SCOPED_TRACE(std::to_string(limite) + " MB");
    // Too little to load the libraries or make a first allocation: the
    // program does not start, whatever its input.
    const int vuoto = corsa(limite, "vuoto.csv");
    if (!WIFEXITED(vuoto) || WEXITSTATUS(vuoto) != 0) continue;
    const int stato = corsa(limite, "mega.csv");
    ASSERT_TRUE(WIFEXITED(stato)) << "signal " << WTERMSIG(stato) << ": " << errori();
    if (WEXITSTATUS(stato) == 2) {
      ++esauriti;
      EXPECT_EQ(errori(),
                "stimaprezzi-lotto: memoria esaurita: il file non \u00e8 stato scritto\n");
    } else {
      EXPECT_EQ(WEXITSTATUS(stato), 0) << errori();
    }
  }
  EXPECT_GT(esauriti, 0) << "no limit made the memory run out";
}

}  // namespace
