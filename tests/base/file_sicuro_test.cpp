// Saving a file safely, with real files: the new text replaces the old one
// only when complete, and a failure says where and why and changes nothing.
#include "base/file_sicuro.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace sp::base {
namespace {

namespace fs = std::filesystem;

class FileSicuroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cartella = fs::temp_directory_path() /
               ("file_sicuro_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(cartella);
  }
  void TearDown() override {
    fs::permissions(cartella, fs::perms::owner_all);
    fs::remove_all(cartella);
  }
  static std::string leggi(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream testo;
    testo << in.rdbuf();
    return testo.str();
  }
  std::size_t quanti() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(cartella), {}));
  }
  fs::path cartella;
};

TEST_F(FileSicuroTest, ReplacesTheOldFileWholeAndLeavesNoTemporaryFile) {
  const fs::path file = cartella / "stime.csv";
  std::ofstream(file) << "vecchio";
  EXPECT_EQ(scriviFileSicuro(file.string(), "nuovo;1,5\n"), std::nullopt);
  EXPECT_EQ(leggi(file), "nuovo;1,5\n");
  EXPECT_EQ(quanti(), 1u);
}

TEST_F(FileSicuroTest, AnAbandonedWriteLeavesTheOldFile) {
  const fs::path file = cartella / "stime.csv";
  std::ofstream(file) << "vecchio";
  {
    FileSicuro scrittura(file.string());
    ASSERT_TRUE(scrittura.apri());
    ASSERT_TRUE(scrittura.scrivi("a met"));
    // Where the file system has unnamed files, the text being written has no
    // name a kill could leave behind.
    if (scrittura.modo() == FileSicuro::Modo::senzaNome) {
      EXPECT_EQ(quanti(), 1u);
    }
  }  // never completed
  EXPECT_EQ(leggi(file), "vecchio");
  EXPECT_EQ(quanti(), 1u);
}

TEST_F(FileSicuroTest, AFailureNamesThePathAndTheReasonInItalian) {
  const fs::path mancante = cartella / "non_esiste" / "stime.csv";
  const auto errore = scriviFileSicuro(mancante.string(), "x");
  ASSERT_TRUE(errore);
  EXPECT_NE(errore->find(mancante.string()), std::string::npos) << *errore;
  EXPECT_NE(errore->find("la cartella non esiste"), std::string::npos) << *errore;
}

// /proc exists and creates no file in it: the system's reason, not a missing
// folder.
TEST_F(FileSicuroTest, AFolderThatRefusesTheFileIsNotCalledMissing) {
  if (!fs::is_directory("/proc/self")) GTEST_SKIP() << "no /proc here";
  const auto errore = scriviFileSicuro("/proc/x.csv", "x");
  ASSERT_TRUE(errore);
  EXPECT_EQ(errore->find("la cartella non esiste"), std::string::npos) << *errore;
  EXPECT_EQ(errore->rfind("Impossibile salvare \u00ab/proc/x.csv\u00bb: ", 0), 0u) << *errore;
}

// A folder the user may not write into: by its permissions, or, for root whom
// permissions do not stop, a file system mounted read-only.
TEST_F(FileSicuroTest, AReadOnlyFolderLeavesTheOldFile) {
  fs::path dove = cartella;
  std::string motivo = "permesso negato";
  if (::geteuid() == 0) {
    dove = cartella / "sola_lettura";
    fs::create_directories(dove);
    if (std::system(
            ("mount -t tmpfs -o size=16k tmpfs '" + dove.string() + "' 2>/dev/null").c_str()) !=
        0) {
      GTEST_SKIP() << "no file system can be mounted here";
    }
    std::ofstream(dove / "stime.csv") << "vecchio";
    ASSERT_EQ(std::system(("mount -o remount,ro '" + dove.string() + "'").c_str()), 0);
    motivo = "il disco \u00e8 in sola lettura";
  } else {
    std::ofstream(dove / "stime.csv") << "vecchio";
    fs::permissions(dove, fs::perms::owner_read | fs::perms::owner_exec);
  }
  const auto errore = scriviFileSicuro((dove / "stime.csv").string(), "nuovo");
  ASSERT_TRUE(errore);
  EXPECT_NE(errore->find(motivo), std::string::npos) << *errore;
  EXPECT_EQ(leggi(dove / "stime.csv"), "vecchio");
  if (::geteuid() == 0) {
    EXPECT_EQ(std::system(("umount '" + dove.string() + "'").c_str()), 0);
  }
}

// A small file system of its own, filled up: only where the machine lets a
// test mount one (as root, with tmpfs).
TEST_F(FileSicuroTest, AFullDiskLeavesTheOldFile) {
  const fs::path disco = cartella / "disco";
  fs::create_directories(disco);
  const std::string monta = "mount -t tmpfs -o size=16k tmpfs '" + disco.string() + "' 2>/dev/null";
  if (::geteuid() != 0 || std::system(monta.c_str()) != 0) {
    GTEST_SKIP() << "no small file system can be mounted here";
  }
  const fs::path file = disco / "stime.csv";
  std::ofstream(file) << "vecchio";
  const auto errore = scriviFileSicuro(file.string(), std::string(1 << 20, 'x'));
  ASSERT_TRUE(errore);
  EXPECT_NE(errore->find("spazio esaurito sul disco"), std::string::npos) << *errore;
  EXPECT_EQ(leggi(file), "vecchio");
  EXPECT_EQ(std::distance(fs::directory_iterator(disco), {}), 1);
  EXPECT_EQ(std::system(("umount '" + disco.string() + "'").c_str()), 0);
}

// A target that is no regular file is written to as a stream and stays what
// it was: a device is never replaced, a FIFO's reader gets the text.
TEST_F(FileSicuroTest, ADeviceOrAFifoIsWrittenToAndNeverReplaced) {
  // /dev/null itself, and through a link in the folder.
  const fs::path collegamento = cartella / "nulla.csv";
  fs::create_symlink("/dev/null", collegamento);
  for (const std::string& bersaglio : {std::string("/dev/null"), collegamento.string()}) {
    SCOPED_TRACE(bersaglio);
    FileSicuro file(bersaglio);
    ASSERT_TRUE(file.apri()) << file.errore();
    EXPECT_EQ(file.modo(), FileSicuro::Modo::flusso);
    ASSERT_TRUE(file.scrivi("x;1\n") && file.concludi()) << file.errore();
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(collegamento));
  }
  EXPECT_EQ(quanti(), 1u);

  const fs::path fifo = cartella / "tubo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string letto;
  std::thread lettore([&] { letto = leggi(fifo); });
  const auto errore = scriviFileSicuro(fifo.string(), "a;b\n");
  lettore.join();
  EXPECT_EQ(errore, std::nullopt);
  EXPECT_EQ(letto, "a;b\n");
  EXPECT_TRUE(fs::is_fifo(fifo));

  // Standard output sent to a file, reached through /proc as /dev/stdout
  // reaches it: written to after what it holds, never replaced by name.
  const fs::path uscita = cartella / "uscita";
  std::ofstream(uscita) << "prima\n";
  const int fd = ::open(uscita.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  struct stat prima {};
  ASSERT_EQ(::stat(uscita.c_str(), &prima), 0);
  const fs::path perProc = cartella / "stdout.csv";
  fs::create_symlink("/proc/self/fd/" + std::to_string(fd), perProc);
  EXPECT_EQ(scriviFileSicuro(perProc.string(), "dopo\n"), std::nullopt);
  ::close(fd);
  struct stat dopo {};
  ASSERT_EQ(::stat(uscita.c_str(), &dopo), 0);
  EXPECT_EQ(dopo.st_ino, prima.st_ino);
  EXPECT_EQ(leggi(uscita), "prima\ndopo\n");
  EXPECT_TRUE(fs::is_symlink(perProc));
  EXPECT_EQ(quanti(), 4u);
}

// The new file is the old one again: its mode, its owner and its group; a
// new file gets the usual mode.
TEST_F(FileSicuroTest, TheReplacedFileKeepsItsModeAndOwner) {
  struct Caso {
    mode_t modo;
    bool altroProprietario;
  };
  const bool root = ::geteuid() == 0;
  const passwd* nobody = ::getpwnam("nobody");
  for (const Caso c : {Caso{0600, false}, Caso{0600, true}, Caso{0640, true}, Caso{0755, false},
                       Caso{0444, true}}) {
    if (c.altroProprietario && (!root || nobody == nullptr)) continue;
    SCOPED_TRACE(std::to_string(c.modo));
    const fs::path file = cartella / "stime.csv";
    fs::remove(file);
    std::ofstream(file) << "vecchio";
    ASSERT_EQ(::chmod(file.c_str(), c.modo), 0);
    const uid_t uid = c.altroProprietario ? nobody->pw_uid : ::geteuid();
    const gid_t gid = c.altroProprietario ? nobody->pw_gid : ::getegid();
    ASSERT_EQ(::chown(file.c_str(), uid, gid), 0);
    ASSERT_EQ(scriviFileSicuro(file.string(), "nuovo"), std::nullopt);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.modo);
    EXPECT_EQ(st.st_uid, uid);
    EXPECT_EQ(st.st_gid, gid);
    EXPECT_EQ(leggi(file), "nuovo");
  }
  const fs::path nuovo = cartella / "nuovo.csv";
  const mode_t maschera = ::umask(022);
  ASSERT_EQ(scriviFileSicuro(nuovo.string(), "x"), std::nullopt);
  ::umask(maschera);
  struct stat st {};
  ASSERT_EQ(::stat(nuovo.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// A symbolic link stays, and the file it points to is replaced (or made, for
// a link to a file not there yet); a file of two hard links is rewritten in
// place, so that both names see the new text.
TEST_F(FileSicuroTest, LinksAreKept) {
  const fs::path vero = cartella / "vero.csv";
  const fs::path link = cartella / "link.csv";
  std::ofstream(vero) << "vecchio";
  fs::create_symlink("vero.csv", link);
  ASSERT_EQ(scriviFileSicuro(link.string(), "nuovo"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(leggi(vero), "nuovo");

  const fs::path pendente = cartella / "pendente.csv";
  fs::create_symlink("sotto/creato.csv", pendente);
  fs::create_directories(cartella / "sotto");
  ASSERT_EQ(scriviFileSicuro(pendente.string(), "fatto"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(pendente));
  EXPECT_EQ(leggi(cartella / "sotto" / "creato.csv"), "fatto");

  const fs::path secondo = cartella / "secondo.csv";
  fs::create_hard_link(vero, secondo);
  FileSicuro file(secondo.string());
  ASSERT_TRUE(file.apri());
  EXPECT_EQ(file.modo(), FileSicuro::Modo::sulPosto);
  ASSERT_TRUE(file.scrivi("in") && file.scrivi(" loco") && file.concludi()) << file.errore();
  EXPECT_EQ(leggi(vero), "in loco");
  EXPECT_EQ(fs::hard_link_count(vero), 2u);
  EXPECT_EQ(quanti(), 5u);  // the two names, the two links and the folder
}

// The longest name a folder holds still saves: the hidden name beside it is
// short.
TEST_F(FileSicuroTest, ANameOf255BytesSaves) {
  const fs::path file = cartella / (std::string(251, 'n') + ".csv");
  std::ofstream(file) << "vecchio";
  ASSERT_EQ(scriviFileSicuro(file.string(), "nuovo"), std::nullopt);
  EXPECT_EQ(leggi(file), "nuovo");
  EXPECT_EQ(quanti(), 1u);
}

// The hidden named file, where a file system has no unnamed ones: the same
// replacement, its name short and known to a signal handler while it is on
// disk, and nothing left after a completed or an abandoned write.
TEST_F(FileSicuroTest, TheNamedTemporaryFileReplacesAsWellAndLeavesNothing) {
  const fs::path file = cartella / (std::string(251, 'n') + ".csv");
  std::ofstream(file) << "vecchio";
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  {
    FileSicuro abbandonato(file.string(), false);
    ASSERT_TRUE(abbandonato.apri()) << abbandonato.errore();
    EXPECT_EQ(abbandonato.modo(), FileSicuro::Modo::conNome);
    const std::string nascosto = temporaneoInCorso();
    EXPECT_EQ(fs::path(nascosto).parent_path(), cartella);
    EXPECT_EQ(fs::path(nascosto).filename().string().size(), 9u);
    EXPECT_TRUE(fs::exists(nascosto));
    ASSERT_TRUE(abbandonato.scrivi("a met"));
  }
  EXPECT_STREQ(temporaneoInCorso(), "");
  EXPECT_EQ(leggi(file), "vecchio");
  EXPECT_EQ(quanti(), 1u);

  FileSicuro file2(file.string(), false);
  ASSERT_TRUE(file2.apri() && file2.scrivi("nuovo") && file2.concludi()) << file2.errore();
  EXPECT_STREQ(temporaneoInCorso(), "");
  EXPECT_EQ(leggi(file), "nuovo");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(quanti(), 1u);
}

// Every failure names the path and says why in Italian, never in the C
// library's English.
TEST_F(FileSicuroTest, EveryFailureIsSaidTrulyInItalian) {
  const fs::path ciclo = cartella / "ciclo.csv";
  fs::create_symlink("ciclo.csv", ciclo);
  const fs::path file = cartella / "file.csv";
  std::ofstream(file) << "vecchio";
  fs::create_directories(cartella / "sotto");
  struct Caso {
    std::string percorso;
    std::string motivo;
  };
  const std::vector<Caso> casi{
      {ciclo.string(), "troppi collegamenti simbolici, forse un ciclo"},
      {".", "il percorso \u00e8 una cartella"},
      {(cartella / "sotto").string() + "/", "il percorso \u00e8 una cartella"},
      {file.string() + "/", "un elemento del percorso non \u00e8 una cartella"},
      {(cartella / "nessuna" / "x.csv").string(), "la cartella non esiste"},
      {(cartella / "nessuna").string() + "/", "il percorso nomina una cartella"},
      {std::string("stime\0.csv", 10), "il percorso contiene un carattere nullo"},
      {"", "il percorso \u00e8 vuoto"},
      {"/dev/full", "spazio esaurito sul disco"},
      {(cartella / (std::string(256, 'n'))).string(), "il nome o il percorso \u00e8 troppo lungo"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.percorso);
    const auto errore = scriviFileSicuro(c.percorso, "x");
    ASSERT_TRUE(errore);
    EXPECT_NE(errore->find("\u00ab" + c.percorso + "\u00bb: " + c.motivo + "."), std::string::npos)
        << *errore;
  }
  EXPECT_EQ(leggi(file), "vecchio");
  EXPECT_EQ(motivoInItaliano(EBADF), "il flusso \u00e8 chiuso");
  EXPECT_EQ(motivoInItaliano(4242), "errore di sistema n. 4242");
  EXPECT_EQ(motivoPerPercorso(ENOENT, (cartella / "manca.csv").string(), false),
            "il file non esiste");
}

}  // namespace
}  // namespace sp::base
