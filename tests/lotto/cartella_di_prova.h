// A folder of its own for each test that runs the batch pricer as a
// process, removed after it, and the files read and written there whole.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sp::lotto::prova {

class CartellaDiProva : public ::testing::Test {
 protected:
  void SetUp() override {
    cartella = std::filesystem::temp_directory_path() /
               ("lotto_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(cartella);
  }
  void TearDown() override { std::filesystem::remove_all(cartella); }

  static std::string leggi(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream testo;
    testo << in.rdbuf();
    return testo.str();
  }
  static void scrivi(const std::filesystem::path& p, const std::string& testo) {
    std::ofstream(p, std::ios::binary) << testo;
  }
  // What the program wrote on standard error, sent to the file `errori`.
  std::string errori() const { return leggi(cartella / "errori"); }

  std::filesystem::path cartella;
};

}  // namespace sp::lotto::prova
