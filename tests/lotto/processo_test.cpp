// The program as a user runs it: its exit status, its messages, and the
// output file whole or not at all, also when the run is killed halfway.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

class Processo : public ::testing::Test {
 protected:
  void SetUp() override {
    cartella = fs::temp_directory_path() /
               ("lotto_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(cartella);
  }
  void TearDown() override { fs::remove_all(cartella); }

  static std::string leggi(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream testo;
    testo << in.rdbuf();
    return testo.str();
  }
  static void scrivi(const fs::path& p, const std::string& testo) {
    std::ofstream(p, std::ios::binary) << testo;
  }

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

  std::string errori() const { return leggi(cartella / "errori"); }
  std::size_t quanti() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(cartella), {}));
  }

  fs::path cartella;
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
