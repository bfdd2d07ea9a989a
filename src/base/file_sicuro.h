// base: groundwork beside the engine, Italian numbers read and written, files saved whole.
//
// Writing a file the user keeps as a whole or not at all.
//
// A regular file is replaced whole: the text goes to an unnamed file in the
// target's folder (a short hidden name where the file system has no unnamed
// files), flushed to disk and put in place of the target only once complete,
// with the old file's mode and, where the process may set them, its owner and
// group. A failed or interrupted write never leaves half a file, nor on a
// kill a name behind. A symbolic link is followed: the file it points to is
// replaced and the link stays. A file with more than one hard link is written
// in place, truncated and rewritten, so that every name keeps seeing it; a
// device, a FIFO or a socket is written to as a stream, never replaced, and
// so is a file reached through /proc (/dev/stdout sent to a file).
// A failure is said in Italian, with the path and the reason.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sp::base {

class FileSicuro {
 public:
  // How the target is written, as apri() finds it.
  enum class Modo {
    senzaNome,  // an unnamed file, linked in place when complete
    conNome,    // a hidden temporary file, renamed over the target
    sulPosto,   // a regular file of several hard links, truncated and rewritten
    flusso,     // a device, FIFO or socket, written to directly
  };

  // `senzaNome` false asks for the hidden named file even where the file
  // system has unnamed ones (the way every other file system is written).
  explicit FileSicuro(std::string percorso, bool senzaNome = true)
      : percorso_(std::move(percorso)), senzaNome_(senzaNome) {}
  ~FileSicuro();  // a file never completed is removed
  FileSicuro(const FileSicuro&) = delete;
  FileSicuro& operator=(const FileSicuro&) = delete;

  // Each step returns false on failure and leaves the reason in errore();
  // after a failure every later step fails at once.
  bool apri();
  bool scrivi(std::string_view dati);
  // Flushes, closes and puts the file in place.
  bool concludi();
  // Drops what was written; a replaced target stays as it was.
  void abbandona();

  const std::string& errore() const { return errore_; }
  Modo modo() const { return modo_; }

 private:
  bool fallisci(int codice);
  bool fallisci(const std::string& motivo);
  bool apriAlPosto(const std::string& bersaglio);
  bool collega();

  std::string percorso_;
  std::string bersaglio_;  // the file the path names, past its symbolic links
  std::string cartella_;   // the target's folder, with its final '/'
  std::string temporaneo_;
  std::string errore_;
  Modo modo_ = Modo::senzaNome;
  int fd_ = -1;
  bool senzaNome_;
  bool fallito_ = false;
};

// The reason of a failed system call, in Italian, for every error the
// program may meet; an unknown one by its number.
std::string motivoInItaliano(int codice);

// The same for a call on `percorso`: a missing file is told from a missing
// folder, and a folder that exists but creates no file from both. `creando`
// when the call was to make the file.
std::string motivoPerPercorso(int codice, const std::string& percorso, bool creando);

// The hidden temporary file now on disk, "" when none: async-signal-safe, for
// a signal handler to remove it before the process dies.
const char* temporaneoInCorso();

// Standard input, output and error that the caller closed are held by
// /dev/null, so that no file the program opens takes their place; the
// answer says which of the three were closed.
std::array<bool, 3> occupaFlussiChiusi();

// Writes `contenuto` to `percorso` safely; the Italian message on failure.
std::optional<std::string> scriviFileSicuro(const std::string& percorso,
                                            std::string_view contenuto);

}  // namespace sp::base
