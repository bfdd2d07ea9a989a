// Saving a file safely, with real files: the new text replaces the old one
// only when complete, and a failure says where and why and changes nothing.
#include "base/file_sicuro.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace
}  // namespace sp::base
