#include "base/file_sicuro.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace sp::base {

std::string motivoInItaliano(int codice) {
  switch (codice) {
    case EACCES:
    case EPERM:
      return "permesso negato";
    case ENOENT:
      // Also where the folder exists and will not hold the file (/proc).
      return "file o cartella inesistente";
    case ENOTDIR:
      return "un elemento del percorso non è una cartella";
    case EISDIR:
      return "il percorso è una cartella";
    case ENOSPC:
      return "spazio esaurito sul disco";
    case EDQUOT:
      return "quota del disco superata";
    case EROFS:
      return "il disco è in sola lettura";
    case ENAMETOOLONG:
      return "il percorso è troppo lungo";
    case EIO:
      return "errore di scrittura sul dispositivo";
    case EFBIG:
      return "il file è troppo grande";
    default:
      return std::strerror(codice);
  }
}

FileSicuro::~FileSicuro() {
  abbandona();
}

bool FileSicuro::fallisci(int codice) {
  errore_ = "Impossibile salvare \u00ab" + percorso_ + "\u00bb: " + motivoInItaliano(codice) +
            ". Nessun file \u00e8 stato modificato.";
  abbandona();
  return false;
}

bool FileSicuro::apri() {
  // Beside the target, so that the rename stays within one file system.
  const auto barra = percorso_.rfind('/');
  const std::string cartella = barra == std::string::npos ? "." : percorso_.substr(0, barra + 1);
  const std::string nome = barra == std::string::npos ? percorso_ : percorso_.substr(barra + 1);
  std::string modello = (barra == std::string::npos ? "" : cartella) + "." + nome + ".XXXXXX";
  std::vector<char> buffer(modello.begin(), modello.end());
  buffer.push_back('\0');
  fd_ = ::mkstemp(buffer.data());
  if (fd_ < 0) return fallisci(errno);
  temporaneo_ = buffer.data();
  // mkstemp makes the file private; a saved file gets the usual permissions.
  const mode_t maschera = ::umask(0);
  ::umask(maschera);
  ::fchmod(fd_, 0666 & ~maschera);
  return true;
}

bool FileSicuro::scrivi(std::string_view dati) {
  while (!dati.empty()) {
    const ssize_t scritti = ::write(fd_, dati.data(), dati.size());
    if (scritti < 0) {
      if (errno == EINTR) continue;
      return fallisci(errno);
    }
    dati.remove_prefix(static_cast<std::size_t>(scritti));
  }
  return true;
}

bool FileSicuro::concludi() {
  if (::fsync(fd_) != 0) return fallisci(errno);
  const int chiuso = ::close(fd_);
  fd_ = -1;
  if (chiuso != 0) return fallisci(errno);
  if (::rename(temporaneo_.c_str(), percorso_.c_str()) != 0) return fallisci(errno);
  temporaneo_.clear();
  return true;
}

void FileSicuro::abbandona() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporaneo_.empty()) ::unlink(temporaneo_.c_str());
  temporaneo_.clear();
}

std::optional<std::string> scriviFileSicuro(const std::string& percorso,
                                            std::string_view contenuto) {
  FileSicuro file(percorso);
  if (file.apri() && file.scrivi(contenuto) && file.concludi()) return std::nullopt;
  return file.errore();
}

}  // namespace sp::base
