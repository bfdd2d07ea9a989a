// base: groundwork beside the engine, Italian numbers read and written, files saved whole.
//
// Writing a file the user keeps as a whole or not at all.
//
// The text goes to a temporary file in the target's folder, which is flushed
// to disk and renamed over the target only once complete: a failed or
// interrupted write never leaves half a file and never damages the file it
// would replace. A failure is said in Italian, with the path and the reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sp::base {

class FileSicuro {
 public:
  explicit FileSicuro(std::string percorso) : percorso_(std::move(percorso)) {}
  ~FileSicuro();  // a file never completed is removed
  FileSicuro(const FileSicuro&) = delete;
  FileSicuro& operator=(const FileSicuro&) = delete;

  // Each step returns false on failure and leaves the reason in errore().
  bool apri();
  bool scrivi(std::string_view dati);
  // Flushes, closes and renames into place.
  bool concludi();
  // Removes the temporary file; the target stays as it was.
  void abbandona();

  const std::string& errore() const { return errore_; }
  // The temporary file, while one is open (for a signal handler to remove).
  const std::string& temporaneo() const { return temporaneo_; }

 private:
  bool fallisci(int codice);

  std::string percorso_;
  std::string temporaneo_;
  std::string errore_;
  int fd_ = -1;
};

// The reason of a failed system call, in Italian.
std::string motivoInItaliano(int codice);

// Writes `contenuto` to `percorso` safely; the Italian message on failure.
std::optional<std::string> scriviFileSicuro(const std::string& percorso,
                                            std::string_view contenuto);

}  // namespace sp::base
