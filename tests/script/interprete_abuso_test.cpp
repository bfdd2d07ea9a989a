// The scripted front end under abuse: long lines, CRLF endings, binary junk,
// unknown commands, input that stops mid-sequence. Every answer is one line
// of valid JSON in valid UTF-8; a refusal says why and changes nothing; the
// program ends with status 0 when its input ends.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "script/interprete.h"

namespace sp {
namespace {

using namespace std::string_literals;

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool utf8Valido(std::string_view t) {
  // Each pass takes one whole character. The ASCII branch advances i itself, the other branches
  // set n, the number of continuation bytes, and leave the advance to the end of the loop.
  for (std::size_t i = 0; i < t.size();) {
    const auto b = static_cast<unsigned char>(t[i]);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (b < 0x80) {
      ++i;
      continue;
    }
    // The lead ranges shut out bytes that cannot start a valid sequence: 0x80 to 0xbf are
    // continuation bytes, 0xc0 and 0xc1 could only begin overlong forms, and 0xf5 upwards would
    // pass U+10FFFF.
    if (b >= 0xc2 && b <= 0xdf) {
      n = 1;
      cp = b & 0x1fu;
    } else if (b >= 0xe0 && b <= 0xef) {
      n = 2;
      cp = b & 0x0fu;
    } else if (b >= 0xf0 && b <= 0xf4) {
      n = 3;
      cp = b & 0x07u;
    } else {
      return false;
    }
    // i + n is the index of the last continuation byte, so it must lie inside the text. For
    // "12,5\xe2\x82" the size is 6, i is 4 and n is 2: 6 >= 6, cut off.
    if (i + n >= t.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto c = static_cast<unsigned char>(t[i + k]);
      if ((c & 0xc0u) != 0x80u) return false;
      // Six payload bits are added per byte: \xc3\xa8 starts at 3 and becomes 3 << 6 | 0x28 =
      // 0xe8.
      cp = cp << 6 | (c & 0x3fu);
    }
    // Indexed by n, the smallest code point that needs that many continuation bytes. \xe0\x80\xaf
    // decodes to 0x2f, below 0x800, and is refused as overlong. Entry 0 is a filler, since ASCII
    // never gets here.
    const std::uint32_t minimo[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimo[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    i += n + 1;
  }
  return true;
}

// One answer: a single line of valid UTF-8 and valid JSON with "ok".
nlohmann::json letta(const std::string& risposta) {
  EXPECT_EQ(risposta.find('\n'), std::string::npos);
  EXPECT_TRUE(utf8Valido(risposta)) << risposta.substr(0, 200);
  // The false turns exceptions off: a text that does not parse gives a discarded value, which the
  // next check reports with its first 200 bytes.
  auto json = nlohmann::json::parse(risposta, nullptr, false);
  EXPECT_FALSE(json.is_discarded()) << risposta.substr(0, 200);
  // The order matters. Indexing by key throws on a value that is neither object nor null, so the
  // type is tested first; on this non-const object a missing "ok" is inserted as null and fails
  // is_boolean.
  if (json.is_discarded() || !json.is_object() || !json["ok"].is_boolean()) {
    ADD_FAILURE() << "no \"ok\": " << risposta.substr(0, 200);
    return nlohmann::json::object({{"ok", false}, {"error", ""}});
  }
  return json;
}

// nome becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. testo is a std::string because some lines hold a NUL.
struct Riga {
  const char* nome;
  std::string testo;

  // GoogleTest finds this by argument lookup and prints the name in place of a text that may be a
  // megabyte long.
  friend void PrintTo(const Riga& r, std::ostream* os) { *os << r.nome; }
};

class RigheRifiutate : public ::testing::TestWithParam<Riga> {};

// Brings the interpreter to a calculated state, then compares the whole avvio() answer before and
// after the bad line. Starting from choices, a typed value and a calculation gives a wrongful
// reset something to disturb.
TEST_P(RigheRifiutate, AnswerOkFalseAndChangeNothing) {
  Interprete interprete;
  bool esci = false;
  for (const char* preparazione :
       {"scegli popscelta 4", "scegli popprimascelta 3", "scrivi txtprima 30", "calcola"})
    ASSERT_TRUE(letta(interprete.esegui(preparazione, esci))["ok"].get<bool>()) << preparazione;
  const std::string prima = interprete.avvio();

  const auto json = letta(interprete.esegui(GetParam().testo, esci));
  EXPECT_FALSE(json["ok"].get<bool>());
  EXPECT_TRUE(json["error"].is_string());
  // A refused line must not ask the program to end either.
  EXPECT_FALSE(esci);
  EXPECT_EQ(interprete.avvio(), prima);
}

// 255 bytes, starting with NUL. The newline is left out because it separates commands in the
// program's input. The counter is an int, as an unsigned char would wrap before reaching 256.
std::string tuttiIByte() {
  std::string t;
  for (int b = 0; b < 256; ++b)
    if (b != '\n') t += static_cast<char>(b);
  return t;
}

// The s suffix on "calcola\0"s keeps the NUL in the string; built from a plain literal, the text
// would stop before it and be the valid command calcola. The cases run after the preparation
// above, so an index or option is judged against those choices.
INSTANTIATE_TEST_SUITE_P(
    Casi, RigheRifiutate,
    ::testing::Values(Riga{"empty", ""}, Riga{"unknown_command", "stampa"},
                      Riga{"unknown_command_with_arguments", "apri popscelta 1"},
                      Riga{"command_in_upper_case", "CALCOLA"},
                      Riga{"carriage_return_left_in_the_line", "calcola\r"},
                      Riga{"nul_inside_a_command", "calcola\0"s}, Riga{"every_byte", tuttiIByte()},
                      Riga{"invalid_utf8_command", "\xff\xfe\xfd"},
                      Riga{"invalid_utf8_outlet", "premi Radio\xc3"},
                      Riga{"index_beyond_64_bits", "scegli popscelta 99999999999999999999999"},
                      Riga{"negative_index", "scegli popscelta -1"},
                      Riga{"index_past_the_end", "scegli popscelta 5"},
                      Riga{"disabled_menu", "scegli popsecondascelta 0"},
                      Riga{"hidden_field", "scrivi txtseconda 5"},
                      Riga{"disabled_option", "premi RadioCVT"},
                      Riga{"very_long_unknown_line", std::string(1 << 20, 'z')},
                      Riga{"very_long_outlet_name", "premi " + std::string(1 << 20, 'R')}),
    [](const auto& riga) { return std::string(riga.param.nome); });

// 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds. Digits that overflow
// must get the same message as an ordinary index past the end, while "1x" gets the one about how N
// is written.
TEST(InterpreteAbuso, AnIndexTooLargeForSixtyFourBitsIsPastTheEnd) {
  Interprete interprete;
  bool esci = false;
  for (const char* riga : {"scegli popscelta 9223372036854775808",
                           "scegli popscelta "
                           "99999999999999999999999"})
    EXPECT_EQ(letta(interprete.esegui(riga, esci))["error"], "the menu has no such item") << riga;
  EXPECT_EQ(letta(interprete.esegui("scegli popscelta 1x", esci))["error"],
            "N must be written in decimal digits");
}

TEST(InterpreteAbuso, InvalidUtf8TypedStaysValidInTheAnswer) {
  Interprete interprete;
  bool esci = false;
  // Three kinds of bad bytes after the 5: \xff, which no sequence contains, \xc3 without its
  // continuation byte, and an encoded surrogate.
  const auto json = letta(interprete.esegui("scrivi txtprima 5\xff\xc3(\xed\xa0\x80", esci));
  ASSERT_TRUE(json["ok"].get<bool>());
  const std::string mostrato = json["window"]["txtprima"]["text"];
  EXPECT_TRUE(mostrato.starts_with("5")) << mostrato;
  EXPECT_NE(mostrato.find("\xef\xbf\xbd"), std::string::npos) << "U+FFFD stands for bad bytes";
  EXPECT_EQ(interprete.app().finestra.txtprima.text(), "5\xff\xc3(\xed\xa0\x80"s)
      << "the field keeps the bytes as typed";
  EXPECT_EQ(letta(interprete.esegui("calcola", esci))["stato"]["prezzo"], 0);
}

// The answer is written without the library's tree, so it must be what the
// library would dump: parsed and dumped again it reads the same, byte for
// byte, and a typed text appears as the library escapes it.
TEST(InterpreteAbuso, AnswersAreTheLibrarysOwnDump) {
  using Ordinato = nlohmann::ordered_json;
  // Indent -1 gives one compact line, false leaves non-ASCII characters unescaped, and the replace
  // handler writes U+FFFD for bad bytes where the default would throw.
  const auto dump = [](const Ordinato& j) {
    return j.dump(-1, ' ', false, Ordinato::error_handler_t::replace);
  };
  // One form per text: a bad byte anywhere sends the whole text to the library.
  const std::string testi[] = {tuttiIByte(),
                               "\"quoted\" back\\slash /slash",
                               "\x01\x08\t\r\x0c\x1f",
                               "del \x7f",
                               "\xc3\xa8 \xe2\x82\xac \xf0\x9f\x9a\x9c",  // è € tractor
                               "\xc0\xaf",                                // overlong forms
                               "\xc1\xbf",
                               "\xe0\x80\xaf",
                               "\xf0\x8f\xbf\xbf",
                               "\xed\xa0\x80",  // surrogates
                               "\xed\xbf\xbf",
                               "\xf4\x90\x80\x80",  // past U+10FFFF
                               "\xf5\x80\x80\x80",
                               "\x80",  // a lone continuation byte
                               "\xff",
                               "12,5\xe2\x82",  // cut off at the end
                               "\xf0\x9f\x9a",
                               "\xc3(",
                               "\xe2\x82("};
  for (const std::string& t : testi) {
    Interprete interprete;
    bool esci = false;
    // The text goes in as a field's value, after a quote's amount and in the place of the amount.
    // Refusals are compared with the library's dump too.
    const std::string righe[] = {"scegli popscelta 4",
                                 "scegli popprimascelta 3",
                                 "scrivi txtprima " + t,
                                 "preventivo 1 1.000,5 " + t,
                                 "preventivo 2 333,333",
                                 "preventivo 3 " + t,
                                 "calcola"};
    for (const std::string& riga : righe) {
      const std::string risposta = interprete.esegui(riga, esci);
      // The ordered type keeps the keys as they were written; the plain json type sorts them, and
      // the dump would then differ from the answer.
      const auto json = Ordinato::parse(risposta, nullptr, false);
      ASSERT_FALSE(json.is_discarded()) << riga << "\n" << risposta;
      EXPECT_EQ(dump(json), risposta) << riga;
      if (riga.starts_with("scrivi ") || riga.starts_with("preventivo 1 ")) {
        // The dumped text includes its quotation marks, so the answer must hold it as one complete
        // string, not as a piece of a longer one.
        EXPECT_NE(risposta.find(dump(Ordinato(t))), std::string::npos) << riga;
      }
    }
  }
}

// A 3 followed by 1048576 zeros exceeds the largest finite double. Typing it is accepted; the
// range is reported by calcola, as an alert.
TEST(InterpreteAbuso, AMegabyteTypedIsReadAndAnswered) {
  Interprete interprete;
  bool esci = false;
  for (const char* riga : {"scegli popscelta 4", "scegli popprimascelta 3"})
    interprete.esegui(riga, esci);
  const auto scritto =
      letta(interprete.esegui("scrivi txtprima 3" + std::string(1 << 20, '0'), esci));
  EXPECT_TRUE(scritto["ok"].get<bool>());
  const auto calcolato = letta(interprete.esegui("calcola", esci));
  // calcolato is const, so reading element 0 of an empty array would be undefined; the assertion
  // stops the test first.
  ASSERT_EQ(calcolato["alerts"].size(), 1u);
  EXPECT_EQ(calcolato["alerts"][0]["informativeText"],
            "Il valore digitato deve essere compreso tra 19 e 48 CV");
}

// The real program as a process: input from a file, answers line by line.
struct Esecuzione {
  int stato = -1;
  std::vector<std::string> righe;
};

// Files are named after the running test, so tests do not overwrite each other's; a second call in
// one test would reuse them.
Esecuzione esegui(const std::string& ingresso) {
  const std::string base = ::testing::TempDir() + "stimaprezzi_script_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // The temporary stream closes at the end of this statement, so the input is written out before
  // the shell opens it.
  std::ofstream(base + ".in", std::ios::binary) << ingresso;
  const std::string comando = "'" STIMAPREZZI_SCRIPT "' < '" + base + ".in' > '" + base + ".out'";
  Esecuzione e;
  const int stato = std::system(comando.c_str());
  // system() returns a wait status, not an exit code. 128 plus the signal is also the shell's own
  // convention: signal 11 reads as 139 whichever process it ended.
  e.stato = WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato);
  std::ifstream uscita(base + ".out", std::ios::binary);
  for (std::string riga; std::getline(uscita, riga);)
    e.righe.push_back(riga);
  return e;
}

// One entry per output line, the launch answer first, so a run has one more entry than commands
// answered. Passing through letta also checks the form of each line.
std::vector<bool> esiti(const Esecuzione& e) {
  std::vector<bool> ok;
  for (const auto& riga : e.righe)
    ok.push_back(letta(riga)["ok"].get<bool>());
  return ok;
}

TEST(ScriptProcesso, CrlfEndingsAreAccepted) {
  // The carriage return has to go while the program reads its input: handed straight to esegui of
  // Interprete, "calcola\r" is refused.
  const auto e =
      esegui("scegli popscelta 4\r\nscegli popprimascelta 3\r\nscrivi txtprima 30\r\ncalcola\r\n");
  EXPECT_EQ(e.stato, 0);
  EXPECT_EQ(esiti(e), std::vector<bool>(5, true));
  ASSERT_EQ(e.righe.size(), 5u);
  EXPECT_EQ(letta(e.righe[3])["window"]["txtprima"]["text"], "30") << "no CR in the text";
  EXPECT_GT(letta(e.righe[4])["stato"]["prezzo"].get<double>(), 0);
}

TEST(ScriptProcesso, InputClosedMidSequenceEndsCleanly) {
  // No quit command and no newline after the last, cut-off line.
  const auto e = esegui("scegli popscelta 4\nscegli popprimascelta 3\nscrivi txtpr");
  EXPECT_EQ(e.stato, 0);
  // The cut-off "scrivi txtpr" still counts as a line and gets its own refusal, after the launch
  // and two accepted commands.
  EXPECT_EQ(esiti(e), (std::vector<bool>{true, true, true, false}));
}

TEST(ScriptProcesso, EmptyInputAnswersLaunchOnly) {
  const auto e = esegui("");
  EXPECT_EQ(e.stato, 0);
  EXPECT_EQ(esiti(e), std::vector<bool>{true});
}

TEST(ScriptProcesso, NothingIsReadAfterQuit) {
  const auto e = esegui("esci\ncalcola\n");
  EXPECT_EQ(e.stato, 0);
  // The two answers are the launch and esci itself; calcola gets none.
  EXPECT_EQ(esiti(e), (std::vector<bool>{true, true}));
}

TEST(ScriptProcesso, BinaryJunkAndLongLinesAreRefusedOneByOne) {
  // The fixed seed gives the same 16384 bytes on each run, so a failure can be repeated.
  std::mt19937_64 generatore(5);
  std::string junk;
  for (int i = 0; i < 1 << 14; ++i)
    junk += static_cast<char>(generatore() & 0xff);
  const std::string ingresso = junk + "\n" + std::string(4 << 20, 'q') + "\nscegli popscelta 3\n";
  const auto e = esegui(ingresso);
  EXPECT_EQ(e.stato, 0);
  const auto ok = esiti(e);
  // The newline added after the junk closes its last line, so k newlines inside it make k + 1
  // lines. Empty ones count, since they are answered as well.
  const std::size_t righeJunk =
      static_cast<std::size_t>(std::count(junk.begin(), junk.end(), '\n')) + 1;
  // The launch, the junk lines, then the four-megabyte line and the final command.
  ASSERT_EQ(ok.size(), 1 + righeJunk + 2);
  EXPECT_EQ(std::count(ok.begin(), ok.end(), true), 2) << "launch and the last command";
  EXPECT_TRUE(ok.back());
}

// An output that refuses the answers ends the program with status 1 and
// one line on standard error that says why.
TEST(ScriptProcesso, ABrokenOutputEndsWithStatusOneAndSaysWhy) {
  const std::string base = ::testing::TempDir() + "stimaprezzi_script_uscita_rotta";
  std::ofstream(base + ".in") << "scegli popscelta 4\ncalcola\n";
  struct Caso {
    const char* uscita;
    const char* motivo;
  };
  // Writes to /dev/full fail as on a full disk, while >&- starts the program with its standard
  // output closed. Each case has its own expected reason.
  for (const Caso& c :
       {Caso{"> /dev/full", "spazio esaurito sul disco"}, Caso{">&-", "il flusso \u00e8 chiuso"}}) {
    SCOPED_TRACE(c.uscita);
    // The shell empties the .err file on each run, so the second case does not read the first
    // one's message.
    const std::string comando =
        "'" STIMAPREZZI_SCRIPT "' < '" + base + ".in' " + c.uscita + " 2> '" + base + ".err'";
    const int stato = std::system(comando.c_str());
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 1);
    std::ifstream errori(base + ".err");
    std::vector<std::string> righe;
    for (std::string riga; std::getline(errori, riga);)
      righe.push_back(riga);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0], std::string("stimaprezzi-script: impossibile scrivere sull'uscita "
                                    "standard: ") +
                            c.motivo);
  }
}

}  // namespace
}  // namespace sp
