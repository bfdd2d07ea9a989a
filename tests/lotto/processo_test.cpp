// The program as a user runs it: its exit status, its messages, and the
// output file whole or not at all, also when the run is killed halfway.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cartella_di_prova.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

class Processo : public sp::lotto::prova::CartellaDiProva {
 protected:
  // Starts the program with its standard input from a pipe; its standard
  // error goes to a file.
  pid_t avvia(std::vector<std::string> argomenti, int& ingresso) {
    int tubo[2];
    EXPECT_EQ(::pipe(tubo), 0);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[0], 0);
    posix_spawn_file_actions_addclose(&azioni, tubo[1]);
    const std::string errori = (cartella / "errori").string();
    posix_spawn_file_actions_addopen(&azioni, 2, errori.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    argomenti.insert(argomenti.begin(), STIMAPREZZI_LOTTO);
    std::vector<char*> argv;
    for (std::string& a : argomenti)
      argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, STIMAPREZZI_LOTTO, &azioni, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&azioni);
    ::close(tubo[0]);
    ingresso = tubo[1];
    return pid;
  }

  // Runs to the end with `testo` on standard input; the exit status.
  int esegui(std::vector<std::string> argomenti, const std::string& testo = "") {
    int ingresso = -1;
    const pid_t pid = avvia(std::move(argomenti), ingresso);
    const char* p = testo.data();
    std::size_t resto = testo.size();
    while (resto > 0) {
      const ssize_t n = ::write(ingresso, p, resto);
      if (n <= 0) break;
      p += n;
      resto -= static_cast<std::size_t>(n);
    }
    ::close(ingresso);
    int stato = 0;
    ::waitpid(pid, &stato, 0);
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
  }

  // Runs `comando` with sh in the folder, the program as "$P", standard
  // error to the file `errori`; the exit status.
  int sh(const std::string& comando) const {
    ::setenv("P", STIMAPREZZI_LOTTO, 1);
    const int stato =
        std::system(("cd '" + cartella.string() + "' && (" + comando + ") 2>errori").c_str());
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
  }

  std::size_t quanti() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(cartella), {}));
  }
};

const std::string kIntestazione = "categoria;tipo;sottotipo;opzioni;valore\n";
const std::string kRiga =
    "Macchine agricole semoventi;Trattori;Trattori convenzionali;Standard + Con cabina;100\n";

TEST_F(Processo, WrongOptionsExitWithTwoAndSayItInItalian) {
  for (const std::vector<std::string>& argomenti : {std::vector<std::string>{"--sconosciuta"},
                                                    {"--separatore", "|"},
                                                    {"a", "b", "c"},
                                                    {"--elenco", "a", "b"}}) {
    EXPECT_EQ(esegui(argomenti), 2) << argomenti[0];
    EXPECT_NE(errori().find("Prova «stimaprezzi-lotto --help»."), std::string::npos) << errori();
  }
}

TEST_F(Processo, AnUnreadableInputExitsWithOneAndLeavesTheOldFile) {
  scrivi(cartella / "uscita.csv", "vecchio\n");
  EXPECT_EQ(esegui({(cartella / "manca.csv").string(), (cartella / "uscita.csv").string()}), 1);
  EXPECT_NE(errori().find("manca.csv"), std::string::npos) << errori();
  scrivi(cartella / "rotto.csv", kIntestazione + kRiga + "\"aperte\n");
  EXPECT_EQ(esegui({(cartella / "rotto.csv").string(), (cartella / "uscita.csv").string()}), 1);
  EXPECT_NE(errori().find("alla riga 3"), std::string::npos) << errori();
  EXPECT_EQ(leggi(cartella / "uscita.csv"), "vecchio\n");
  EXPECT_EQ(quanti(), 3u);  // the broken input, the output and the error log
}

TEST_F(Processo, AFileIsWrittenWholeWithTheSummaryOnStandardError) {
  scrivi(cartella / "uscita.csv", "vecchio\n");
  EXPECT_EQ(esegui({"-", (cartella / "uscita.csv").string(), "--separatore", ","},
                   kIntestazione + kRiga + kRiga + "Macchine forestali;Pinze\n"),
            0);
  EXPECT_EQ(leggi(cartella / "uscita.csv"),
            "categoria,tipo,sottotipo,opzioni,valore,prezzo di listino,prezzo di "
            "riferimento,esito\n"
            "Macchine agricole semoventi,Trattori,Trattori convenzionali,Standard + Con "
            "cabina,100,58465,46772,ok\n"
            "Macchine agricole semoventi,Trattori,Trattori convenzionali,Standard + Con "
            "cabina,100,58465,46772,ok\n"
            "Macchine forestali,Pinze,,,,,,\"Tipo sconosciuto: \"\"Pinze\"\"\"\n");
  EXPECT_EQ(errori(), "3 righe: 2 con prezzo, 1 senza\n");
}

// Targets that are no regular file are written to, never replaced; "-" is
// standard output, for the list of machines too.
TEST_F(Processo, AnOutputThatIsNoRegularFileIsWrittenAsAStream) {
  scrivi(cartella / "in.csv", kIntestazione + kRiga);
  ASSERT_EQ(::mkfifo((cartella / "tubo").c_str(), 0600), 0);
  fs::create_symlink("/dev/stdout", cartella / "uscita.csv");
  struct Caso {
    const char* comando;
    const char* file;  // where the output is read
  };
  for (const Caso& c : {
           Caso{"\"$P\" in.csv /dev/null", nullptr},
           Caso{"cat tubo > da_tubo & \"$P\" in.csv tubo; wait", "da_tubo"},
           Caso{"\"$P\" in.csv uscita.csv | cat > da_link", "da_link"},
           Caso{"\"$P\" in.csv - > da_trattino", "da_trattino"},
           Caso{"\"$P\" --elenco - > elenco", "elenco"},
       }) {
    SCOPED_TRACE(c.comando);
    EXPECT_EQ(sh(c.comando), 0) << errori();
    if (c.file == nullptr) continue;
    const std::string testo = leggi(cartella / c.file);
    if (std::string(c.file) == "elenco") {
      EXPECT_TRUE(testo.starts_with("categoria;tipo;sottotipo;opzioni;")) << testo.substr(0, 200);
    } else {
      EXPECT_EQ(testo.substr(testo.find('\n') + 1),
                kRiga.substr(0, kRiga.size() - 1) + ";58465;46772;ok\n");
    }
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_fifo(cartella / "tubo"));
  EXPECT_TRUE(fs::is_symlink(cartella / "uscita.csv"));
}

// Each failure is said in Italian and truly, with the exit status 1: a
// byte-order mark not written, closed standard streams, missing files.
TEST_F(Processo, EveryFailureIsSaidTrulyInItalian) {
  scrivi(cartella / "in.csv", kIntestazione + kRiga);
  scrivi(cartella / "bom.csv", "\xEF\xBB\xBF" + kIntestazione + kRiga);
  fs::create_symlink("ciclo", cartella / "ciclo");
  fs::create_directories(cartella / "sotto");
  struct Caso {
    const char* comando;
    const char* messaggio;
  };
  for (const Caso& c : {
           Caso{"\"$P\" bom.csv /dev/full",
                "Impossibile scrivere su «/dev/full»: spazio esaurito "
                "sul disco."},
           Caso{"\"$P\" in.csv > /dev/full",
                "Impossibile scrivere sull'uscita standard: spazio "
                "esaurito sul disco"},
           Caso{"\"$P\" - out.csv <&-",
                "Impossibile leggere l'ingresso standard: il flusso è "
                "chiuso"},
           Caso{"\"$P\" in.csv >&-",
                "Impossibile scrivere sull'uscita standard: il flusso è "
                "chiuso"},
           Caso{"\"$P\" manca.csv out.csv", "Impossibile aprire \"manca.csv\": il file non esiste"},
           Caso{"\"$P\" nessuna/manca.csv out.csv",
                "Impossibile aprire \"nessuna/manca.csv\": la cartella non esiste"},
           Caso{"\"$P\" sotto out.csv",
                "Impossibile leggere \"sotto\": il percorso è una cartella"},
           Caso{"\"$P\" in.csv ciclo",
                "Impossibile salvare «ciclo»: troppi collegamenti "
                "simbolici, forse un ciclo."},
           Caso{"\"$P\" in.csv sotto/",
                "Impossibile salvare «sotto/»: il percorso è una "
                "cartella."},
       }) {
    SCOPED_TRACE(c.comando);
    EXPECT_EQ(sh(c.comando), 1);
    EXPECT_NE(errori().find(c.messaggio), std::string::npos) << errori();
  }
  EXPECT_FALSE(fs::exists(cartella / "out.csv"));
}

// Whether `pid` has written part of its output in `cartella`: an unnamed
// file open there, or a hidden one beside the target, holds bytes.
bool aMeta(pid_t pid, const fs::path& cartella) {
  std::error_code e;
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", e)) {
    const fs::path dove = fs::read_symlink(fd.path(), e);
    struct stat st {};
    if (!e && dove.string().starts_with(cartella.string()) && ::stat(fd.path().c_str(), &st) == 0 &&
        S_ISREG(st.st_mode) && st.st_size > 0 && dove.filename() != "errori")
      return true;
  }
  return false;
}

// Killed while rows are still coming, by any signal that ends the process:
// the old file stays as it was and no name is left beside it.
TEST_F(Processo, ARunKilledHalfwayLeavesNoHalfFile) {
  // SIGQUIT and SIGXCPU would dump a core where the test runs.
  const rlimit senzaCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &senzaCore);
  for (const int segnale :
       {SIGTERM, SIGINT, SIGKILL, SIGQUIT, SIGUSR1, SIGALRM, SIGPIPE, SIGXCPU, SIGHUP}) {
    SCOPED_TRACE(strsignal(segnale));
    const fs::path uscita = cartella / "listino.csv";
    scrivi(uscita, "vecchio\n");
    int ingresso = -1;
    const pid_t pid = avvia({"-", uscita.string()}, ingresso);
    std::string blocco = kIntestazione;
    for (int i = 0; i < 20000; ++i)
      blocco += kRiga;
    ASSERT_EQ(::write(ingresso, blocco.data(), blocco.size()), static_cast<ssize_t>(blocco.size()));
    // Wait until part of the output is on disk, beside the old file.
    bool scritto = false;
    for (int attesa = 0; attesa < 500 && !scritto; ++attesa) {
      scritto = aMeta(pid, cartella);
      if (!scritto) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(scritto) << "no partial output appeared";
    ::kill(pid, segnale);
    int stato = 0;
    ::waitpid(pid, &stato, 0);
    ::close(ingresso);
    ASSERT_TRUE(WIFSIGNALED(stato));
    EXPECT_EQ(WTERMSIG(stato), segnale);
    EXPECT_EQ(leggi(uscita), "vecchio\n");
    for (const auto& voce : fs::directory_iterator(cartella))
      EXPECT_TRUE(voce.path().filename() == "listino.csv" || voce.path().filename() == "errori")
          << voce.path();
  }
}

}  // namespace
