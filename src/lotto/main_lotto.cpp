// stimaprezzi-lotto: prices a CSV file of machines as the window prices each
// one, or writes the catalogue as a template. See `man stimaprezzi-lotto`.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "base/file_sicuro.h"
#include "lotto/elenco.h"
#include "lotto/lotto.h"
#include "motore/prezzi/prezzo.h"

#ifndef STIMAPREZZI_VERSIONE
#define STIMAPREZZI_VERSIONE "?"
#endif

namespace {

constexpr const char* kNome = "stimaprezzi-lotto";

// A signal that ends the process removes the output's temporary file, where
// the file system gave it a name, then ends it as the signal would have.
void suSegnale(int segnale) {
  // An empty string means there is no named temporary file to remove.
  const char* temporaneo = sp::base::temporaneoInCorso();
  if (temporaneo[0] != '\0') unlink(temporaneo);
  // The signal is blocked while its handler runs, so the raised one stays pending and ends the
  // process on return. The parent then sees a death by signal, not a normal exit.
  std::signal(segnale, SIG_DFL);
  std::raise(segnale);
}

void intercettaSegnali() {
  for (const int segnale : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE,
                            SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF}) {
    struct sigaction azione {};
    azione.sa_handler = suSegnale;
    sigemptyset(&azione.sa_mask);
    sigaction(segnale, &azione, nullptr);
  }
}

constexpr const char* kStdoutChiuso =
    "Impossibile scrivere sull'uscita standard: il flusso è chiuso";

void avvisa(const std::string& messaggio) {
  std::fprintf(stderr, "%s: %s\n", kNome, messaggio.c_str());
}

int opzioniSbagliate(const std::string& messaggio) {
  // Returns 2, which esegui passes on as the exit status for a wrong command line; a run that
  // fails on its input or output gives 1.
  avvisa(messaggio);
  std::fprintf(stderr, "Prova «%s --help».\n", kNome);
  return 2;
}

std::optional<char> separatoreDi(const std::string& testo) {
  if (testo == ";" || testo == ",") return testo[0];
  if (testo == "tab" || testo == "\t") return '\t';
  return std::nullopt;
}

// A bar on a terminal: rows done, rows per second and, for a file of known
// size, how much of it is read.
class Avanzamento {
 public:
  Avanzamento(const sp::lotto::LettoreCsv& lettore, long long dimensione)
      : lettore_(lettore), dimensione_(dimensione) {}

  void operator()(std::size_t righe) {
    // The cheap test comes first, so most rows never read the clock. 4,096 and 8,192 are below the
    // threshold, so the first row count that can draw is 12,288.
    if (righe % 4096 != 0 || righe <= 10000) return;
    const auto ora = std::chrono::steady_clock::now();
    // At most one redraw every 200 ms. As ultimo_ starts equal to inizio_, the first drawing also
    // comes at least 200 ms in, so the rate below never divides by zero.
    if (ora - ultimo_ < std::chrono::milliseconds(200)) return;
    ultimo_ = ora;
    const double secondi = std::chrono::duration<double>(ora - inizio_).count();
    std::string riga = "\r";
    if (dimensione_ > 0) {
      // Capped at 1 because the file may grow while it is read; a larger share would make 30 -
      // pieni wrap around. Half read gives 15 "#", 15 "-" and "50 %".
      const double parte =
          std::min(1.0, static_cast<double>(lettore_.letti()) / static_cast<double>(dimensione_));
      const auto pieni = static_cast<std::size_t>(parte * 30);
      riga += "[" + std::string(pieni, '#') + std::string(30 - pieni, '-') + "] " +
              std::to_string(static_cast<int>(parte * 100)) + " %  ";
    }
    riga += sp::prezzi::formatta(static_cast<double>(righe)) + " righe, " +
            sp::prezzi::formatta(std::round(static_cast<double>(righe) / secondi)) +
            " righe/s\033[K";
    std::fputs(riga.c_str(), stderr);
    mostrato_ = true;
  }

  void chiudi() {
    if (mostrato_) std::fputs("\r\033[K", stderr);
  }

 private:
  const sp::lotto::LettoreCsv& lettore_;
  long long dimensione_;
  std::chrono::steady_clock::time_point inizio_ = std::chrono::steady_clock::now();
  // Initialised from inizio_, so it must stay declared after it.
  std::chrono::steady_clock::time_point ultimo_ = inizio_;
  bool mostrato_ = false;
};

// Standard output, or a file written whole or not at all.
class Uscita {
 public:
  explicit Uscita(const std::string& percorso) {
    // Leaves file_ empty, which every other method takes to mean standard output.
    if (percorso.empty() || percorso == "-") return;
    file_.emplace(percorso);
  }

  bool apri() { return !file_ || file_->apri(); }
  bool suStdout() const { return !file_; }

  bool scrivi(std::string_view dati) {
    if (file_) return file_->scrivi(dati);
    if (std::fwrite(dati.data(), 1, dati.size(), stdout) == dati.size()) return true;
    errore_ = "Impossibile scrivere sull'uscita standard: " + sp::base::motivoInItaliano(errno);
    return false;
  }

  // Completes the output, or drops it when the run failed.
  bool concludi(bool riuscito) {
    if (!file_) {
      // fwrite only fills a buffer, so a full disk or closed pipe may show up first at this flush.
      // Bytes already sent cannot be taken back, so riuscito makes no difference on standard
      // output.
      if (std::fflush(stdout) == 0) return true;
      errore_ = "Impossibile scrivere sull'uscita standard: " + sp::base::motivoInItaliano(errno);
      return false;
    }
    if (riuscito) return file_->concludi();
    file_->abbandona();
    return true;
  }

  std::string errore() const { return file_ ? file_->errore() : errore_; }

 private:
  std::optional<sp::base::FileSicuro> file_;
  std::string errore_;
};

int esegui(int argc, char** argv) {
  // Done before any file is opened, since a new file takes the lowest free descriptor and could
  // land on that of a closed standard stream. The result is indexed by descriptor: 0 is input, 1
  // output.
  const std::array<bool, 3> chiusi = sp::base::occupaFlussiChiusi();
  CLI::App app{
      "Prezza un file CSV di macchine agricole come la finestra di stimaprezzi prezza "
      "ciascuna, oppure scrive il catalogo con i valori ammessi.",
      kNome};
  app.get_formatter()->label("Usage", "Uso");
  app.get_formatter()->label("OPTIONS", "OPZIONI");
  app.get_formatter()->label("Options", "Opzioni");
  app.get_formatter()->label("Positionals", "Argomenti");
  app.get_formatter()->label("TEXT", "TESTO");
  app.option_defaults()->group("Opzioni");
  app.set_help_flag("-h,--help", "Mostra questo aiuto ed esce");
  app.set_version_flag("-V,--version", std::string(kNome) + " " + STIMAPREZZI_VERSIONE,
                       "Mostra la versione ed esce");
  std::string ingresso;
  std::string uscita;
  std::string separatore;
  bool elenco = false;
  app.add_option("INGRESSO", ingresso, "Il file CSV da prezzare (- o nulla: l'ingresso standard)");
  app.add_option("USCITA", uscita, "Il file da scrivere (- o nulla: l'uscita standard)");
  app.add_flag("--elenco", elenco, "Scrive il catalogo: una riga per macchina e opzioni");
  app.add_option("--separatore", separatore,
                 "Il separatore dell'uscita: ';', ',' o tab (di norma quello dell'ingresso)");
  try {
    // Help and version requests arrive as CLI::Success. All the exceptions caught here derive from
    // ParseError, so that handler must stay last.
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ExtrasError& e) {
    const std::string testo = e.what();
    // Keeps only what follows the first ": " of the library's English message, the unexpected
    // arguments themselves, or the whole text if there is none.
    const auto due = testo.find(": ");
    return opzioniSbagliate("argomento inatteso: " +
                            (due == std::string::npos ? testo : testo.substr(due + 2)));
  } catch (const CLI::ArgumentMismatch&) {
    return opzioniSbagliate("un'opzione è senza il suo valore");
  } catch (const CLI::ParseError&) {
    return opzioniSbagliate("opzioni non valide");
  }
  std::optional<char> sep;
  // The count catches an explicit empty value, which must be refused and not taken as "use the
  // input's separator".
  if (!separatore.empty() || app.count("--separatore") > 0) {
    sep = separatoreDi(separatore);
    if (!sep)
      return opzioniSbagliate("separatore non valido: \"" + separatore +
                              "\" (si usa ';', ',' o tab)");
  }
  if (elenco && !uscita.empty())
    return opzioniSbagliate("con --elenco si dà al più il file da scrivere");
  // With --elenco there is no input, so the first positional argument is the file to write.
  if (elenco) uscita = ingresso;

  // Installed before the output is opened, so that a signal finds the handler ready once a
  // temporary file exists.
  intercettaSegnali();

  Uscita out(uscita);
  if (out.suStdout() && chiusi[1]) {
    avvisa(kStdoutChiuso);
    return 1;
  }
  const auto scrivi = [&out](std::string_view dati) { return out.scrivi(dati); };

  if (elenco) {
    if (!out.apri()) {
      avvisa(out.errore());
      return 1;
    }
    sp::lotto::ScrittoreCsv csv(scrivi, sep.value_or(';'), "\n");
    sp::lotto::scriviElenco(csv);
    // The writer is flushed before the output is completed, or its last bytes would be missing.
    // The error is read before the output is dropped.
    if (!csv.svuota() || !out.concludi(true)) {
      avvisa(out.errore());
      out.concludi(false);
      return 1;
    }
    return 0;
  }

  std::FILE* file = stdin;
  std::string nome = "l'ingresso standard";
  if (!ingresso.empty() && ingresso != "-") {
    file = std::fopen(ingresso.c_str(), "rb");
    if (file == nullptr) {
      avvisa("Impossibile aprire \"" + ingresso +
             "\": " + sp::base::motivoPerPercorso(errno, ingresso, false));
      return 1;
    }
    nome = "\"" + ingresso + "\"";
  } else if (chiusi[0]) {
    avvisa("Impossibile leggere l'ingresso standard: il flusso è chiuso");
    return 1;
  }
  long long dimensione = 0;
  struct stat st {};
  // Only a regular file has a meaningful size. For a pipe or a terminal it stays 0, and the
  // progress line shows rows and rate without the bar.
  if (fstat(fileno(file), &st) == 0 && S_ISREG(st.st_mode)) dimensione = st.st_size;

  // Opened only after the input, so a wrong input name returns before the output is touched.
  if (!out.apri()) {
    avvisa(out.errore());
    return 1;
  }
  sp::lotto::LettoreCsv lettore(file);
  lettore.nomina(nome);
  std::optional<Avanzamento> barra;
  // Drawn only when standard error is a terminal, which keeps control sequences out of a
  // redirected log. Otherwise avanzamento stays empty and prezzaFile skips the call.
  if (isatty(STDERR_FILENO)) barra.emplace(lettore, dimensione);
  std::function<void(std::size_t)> avanzamento;
  if (barra) avanzamento = [&barra](std::size_t righe) { (*barra)(righe); };

  const sp::lotto::Bilancio b = sp::lotto::prezzaFile(lettore, scrivi, sep, avanzamento);
  // Clears the progress line first, so that the error or summary starts on a clean one.
  if (barra) barra->chiudi();
  if (file != stdin) std::fclose(file);
  if (b.codice != 0) {
    // When the sink refused the bytes the reason is held by out, and b.errore may be empty.
    avvisa(b.uscitaFallita ? out.errore() : b.errore);
    out.concludi(false);
    return 1;
  }
  if (!out.concludi(true)) {
    avvisa(out.errore());
    return 1;
  }
  // Sent to standard error, because standard output may be carrying the CSV.
  std::fprintf(stderr, "%s\n", sp::lotto::riepilogo(b).c_str());
  return 0;
}

// Memory exhausted ends the run at once, with nothing to allocate: the
// output's unnamed file goes with the process, a named one is removed, and
// the old file stays.
[[noreturn]] void memoriaEsaurita() {
  const char* temporaneo = sp::base::temporaneoInCorso();
  if (temporaneo[0] != '\0') unlink(temporaneo);
  static constexpr char kMessaggio[] =
      "stimaprezzi-lotto: memoria esaurita: il file non \u00e8 stato scritto\n";
  (void)!write(STDERR_FILENO, kMessaggio, sizeof kMessaggio - 1);
  // Skips exit handlers and stdio flushing, which could allocate again or write out a partial
  // buffer.
  _exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  // Called when operator new cannot get memory. As the handler never returns, the catch below
  // serves only a bad_alloc thrown in some other way.
  std::set_new_handler(memoriaEsaurita);
  try {
    return esegui(argc, argv);
  } catch (const std::bad_alloc&) {
    memoriaEsaurita();
  }
}
