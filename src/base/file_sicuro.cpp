#include "base/file_sicuro.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

namespace sp::base {
namespace {

struct Motivo {
  int codice;
  const char* testo;
};

// Every error a read or a save may meet, as the user should read it.
constexpr std::array kMotivi{
    Motivo{EACCES, "permesso negato"},
    Motivo{EPERM, "operazione non permessa"},
    Motivo{ENOENT, "file o cartella inesistente"},
    Motivo{ENOTDIR, "un elemento del percorso non \u00e8 una cartella"},
    Motivo{EISDIR, "il percorso \u00e8 una cartella"},
    Motivo{ENOSPC, "spazio esaurito sul disco"},
    Motivo{EDQUOT, "quota del disco superata"},
    Motivo{EROFS, "il disco \u00e8 in sola lettura"},
    Motivo{ENAMETOOLONG, "il nome o il percorso \u00e8 troppo lungo"},
    Motivo{ELOOP, "troppi collegamenti simbolici, forse un ciclo"},
    Motivo{EIO, "errore di lettura o scrittura sul dispositivo"},
    Motivo{EFBIG, "il file \u00e8 troppo grande"},
    Motivo{EBADF, "il flusso \u00e8 chiuso"},
    Motivo{EPIPE, "chi legge ha chiuso il flusso"},
    Motivo{EINVAL, "il percorso o l'operazione non \u00e8 valida"},
    Motivo{EEXIST, "il file esiste gi\u00e0"},
    Motivo{EMFILE, "troppi file aperti dal programma"},
    Motivo{ENFILE, "troppi file aperti nel sistema"},
    Motivo{ENOMEM, "memoria esaurita"},
    Motivo{ETXTBSY, "il file \u00e8 un programma in esecuzione"},
    Motivo{EBUSY, "il file o il dispositivo \u00e8 occupato"},
    Motivo{EAGAIN, "il flusso non \u00e8 pronto, riprovare"},
    Motivo{EINTR, "operazione interrotta"},
    Motivo{ENXIO, "il dispositivo non \u00e8 disponibile"},
    Motivo{ENODEV, "il dispositivo non esiste"},
    Motivo{EXDEV, "il file e la cartella sono su dischi diversi"},
    Motivo{EMLINK, "troppi collegamenti al file"},
    Motivo{EOPNOTSUPP, "operazione non possibile su questo disco"},
    Motivo{EOVERFLOW, "il file \u00e8 troppo grande per questa operazione"},
    Motivo{ESPIPE, "il flusso non si pu\u00f2 riavvolgere"},
    Motivo{ESTALE, "il file di rete non \u00e8 pi\u00f9 disponibile"},
    Motivo{ETIMEDOUT, "il disco di rete non risponde"},
    Motivo{ECONNRESET, "la connessione \u00e8 stata interrotta"},
    Motivo{EFAULT, "indirizzo non valido"},
    Motivo{EILSEQ, "il nome contiene caratteri non validi"},
};

// The name of the hidden file on disk, for a signal handler: its first byte
// is set last and cleared first, so a handler reads a whole name or none.
char gTemporaneo[4096];

void annunciaTemporaneo(const std::string& nome) {
  gTemporaneo[0] = '\0';
  if (nome.empty() || nome.size() >= sizeof gTemporaneo) return;
  std::memcpy(gTemporaneo + 1, nome.c_str() + 1, nome.size());
  gTemporaneo[0] = nome[0];
}

// A short hidden name in `cartella`, so that a target's name of 255 bytes
// still saves: ".sp" and six letters or digits.
std::string nomeNascosto(const std::string& cartella, unsigned tentativo) {
  static constexpr std::string_view kCifre =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  auto x =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      (static_cast<unsigned long long>(::getpid()) << 32U) ^ (tentativo * 0x9E3779B97F4A7C15ULL);
  std::string nome = cartella + ".sp";
  for (int i = 0; i < 6; ++i) {
    nome += kCifre[x % kCifre.size()];
    x /= kCifre.size();
  }
  return nome;
}

// The folder of `percorso`, with its final '/', or "" for the current one.
std::string cartellaDi(const std::string& percorso) {
  const auto barra = percorso.rfind('/');
  return barra == std::string::npos ? "" : percorso.substr(0, barra + 1);
}

// The file `percorso` names past its symbolic links (the path itself when it
// names no file yet); 0 or the error that stops the walk. `perProc` tells a
// link into /proc (/dev/stdout, /dev/fd/N), whose text names no file to replace.
int risolvi(std::string& percorso, bool& perProc) {
  for (int salti = 0; salti < 40; ++salti) {
    struct stat st {};
    if (::lstat(percorso.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    std::array<char, 4096> destinazione{};
    const ssize_t n = ::readlink(percorso.c_str(), destinazione.data(), destinazione.size());
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) == destinazione.size()) return ENAMETOOLONG;
    std::string dove(destinazione.data(), static_cast<std::size_t>(n));
    percorso = dove.starts_with('/') ? dove : cartellaDi(percorso) + dove;
    perProc = perProc || percorso.starts_with("/proc/");
  }
  return ELOOP;
}

}  // namespace

std::string motivoInItaliano(int codice) {
  for (const Motivo& m : kMotivi)
    if (m.codice == codice) return m.testo;
  return "errore di sistema n. " + std::to_string(codice);
}

std::string motivoPerPercorso(int codice, const std::string& percorso, bool creando) {
  if (codice != ENOENT) return motivoInItaliano(codice);
  const std::string cartella = cartellaDi(percorso);
  struct stat st {};
  if (::stat(cartella.empty() ? "." : cartella.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return "la cartella non esiste";
  // Also where the folder exists and will not hold the file (/proc).
  return creando ? "la cartella non accetta nuovi file" : "il file non esiste";
}

const char* temporaneoInCorso() {
  return gTemporaneo;
}

std::array<bool, 3> occupaFlussiChiusi() {
  std::array<bool, 3> chiusi{};
  for (int fd = 0; fd < 3; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    chiusi[static_cast<std::size_t>(fd)] = true;
    const int nuovo = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (nuovo >= 0 && nuovo != fd) {
      ::dup2(nuovo, fd);
      ::close(nuovo);
    }
  }
  return chiusi;
}

FileSicuro::~FileSicuro() {
  abbandona();
}

bool FileSicuro::fallisci(int codice) {
  return fallisci(motivoPerPercorso(codice, bersaglio_.empty() ? percorso_ : bersaglio_, true));
}

bool FileSicuro::fallisci(const std::string& motivo) {
  if (fallito_) return false;
  fallito_ = true;
  switch (modo_) {
    case Modo::senzaNome:
    case Modo::conNome:
      errore_ = "Impossibile salvare \u00ab" + percorso_ + "\u00bb: " + motivo +
                ". Nessun file \u00e8 stato modificato.";
      break;
    case Modo::sulPosto:
      errore_ = "Impossibile salvare \u00ab" + percorso_ + "\u00bb: " + motivo +
                ". Il file ha pi\u00f9 collegamenti ed \u00e8 scritto sul posto: pu\u00f2 "
                "essere rimasto incompleto.";
      break;
    case Modo::flusso:
      errore_ = "Impossibile scrivere su \u00ab" + percorso_ + "\u00bb: " + motivo + ".";
      break;
  }
  abbandona();
  return false;
}

bool FileSicuro::apri() {
  if (fallito_) return false;
  if (percorso_.find('\0') != std::string::npos)
    return fallisci("il percorso contiene un carattere nullo");
  if (percorso_.empty()) return fallisci("il percorso \u00e8 vuoto");
  // The file the path names, past its links; a link that points to a file
  // not there yet leads to where that file is to be made.
  struct stat st {};
  const bool esiste = ::stat(percorso_.c_str(), &st) == 0;
  if (!esiste && errno != ENOENT) return fallisci(errno);
  if (esiste && S_ISDIR(st.st_mode)) return fallisci(EISDIR);
  if (esiste && !S_ISREG(st.st_mode)) {
    // A device, a FIFO or a socket, also through /dev/stdout and its kin.
    modo_ = Modo::flusso;
    return apriAlPosto(percorso_);
  }
  if (esiste && st.st_nlink > 1) {
    modo_ = Modo::sulPosto;
    return apriAlPosto(percorso_);
  }
  bersaglio_ = percorso_;
  bool perProc = false;
  if (const int codice = risolvi(bersaglio_, perProc); codice != 0) return fallisci(codice);
  if (esiste) {
    // Only the very file the path reaches is replaced by name; a file behind
    // a link into /proc (standard output sent to a file) is written to.
    struct stat vero {};
    if (perProc || ::stat(bersaglio_.c_str(), &vero) != 0 || vero.st_dev != st.st_dev ||
        vero.st_ino != st.st_ino) {
      modo_ = Modo::flusso;
      return apriAlPosto(percorso_);
    }
  }
  if (!esiste && bersaglio_.ends_with('/')) return fallisci("il percorso nomina una cartella");

  // Beside the target, so that the file is put in place within one file system.
  cartella_ = cartellaDi(bersaglio_);
  modo_ = Modo::senzaNome;
  fd_ = !senzaNome_ ? -1
                    : ::open(cartella_.empty() ? "." : cartella_.c_str(),
                             O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    if (senzaNome_ && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      return fallisci(errno);
    modo_ = Modo::conNome;
    std::string modello = cartella_ + ".spXXXXXX";
    fd_ = ::mkostemp(modello.data(), O_CLOEXEC);
    if (fd_ < 0) return fallisci(errno);
    temporaneo_ = modello;
    annunciaTemporaneo(temporaneo_);
  }
  // The new file is the old one again: its owner and group where the process
  // may set them (the owner only as root), then its mode, which a change of
  // owner may have cleared of its set-id bits.
  mode_t modo = 0666;
  if (esiste) {
    modo = st.st_mode & 07777;
    if (::fchown(fd_, st.st_uid, st.st_gid) != 0)
      (void)::fchown(fd_, static_cast<uid_t>(-1), st.st_gid);
  } else {
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    modo &= ~maschera;
  }
  if (::fchmod(fd_, modo) != 0) return fallisci(errno);
  return true;
}

bool FileSicuro::apriAlPosto(const std::string& bersaglio) {
  // A regular file behind a stream's name is added to, as a shell's ">>" would.
  const int flag = O_WRONLY | O_NOCTTY | O_CLOEXEC | (modo_ == Modo::sulPosto ? O_TRUNC : O_APPEND);
  fd_ = ::open(bersaglio.c_str(), flag);
  if (fd_ < 0) return fallisci(errno);
  return true;
}

bool FileSicuro::scrivi(std::string_view dati) {
  if (fallito_) return false;
  if (fd_ < 0) return fallisci(EBADF);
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

// Gives the unnamed file a short hidden name, to be renamed over the target.
bool FileSicuro::collega() {
  const std::string fd = "/proc/self/fd/" + std::to_string(fd_);
  for (unsigned tentativo = 0; tentativo < 100; ++tentativo) {
    const std::string nome = nomeNascosto(cartella_, tentativo);
    annunciaTemporaneo(nome);
    int fatto = ::linkat(AT_FDCWD, fd.c_str(), AT_FDCWD, nome.c_str(), AT_SYMLINK_FOLLOW);
    if (fatto != 0 && errno == ENOENT)  // no /proc: the call that needs privileges
      fatto = ::linkat(fd_, "", AT_FDCWD, nome.c_str(), AT_EMPTY_PATH);
    if (fatto == 0) {
      temporaneo_ = nome;
      return true;
    }
    annunciaTemporaneo("");
    if (errno != EEXIST) return fallisci(errno);
  }
  return fallisci(EEXIST);
}

bool FileSicuro::concludi() {
  if (fallito_) return false;
  if (fd_ < 0) return fallisci(EBADF);
  if (modo_ != Modo::flusso && ::fsync(fd_) != 0) return fallisci(errno);
  if (modo_ == Modo::senzaNome && !collega()) return false;
  const int chiuso = ::close(fd_);
  fd_ = -1;
  if (chiuso != 0) return fallisci(errno);
  if (modo_ == Modo::senzaNome || modo_ == Modo::conNome) {
    if (::rename(temporaneo_.c_str(), bersaglio_.c_str()) != 0) return fallisci(errno);
    annunciaTemporaneo("");
    temporaneo_.clear();
    // The rename itself on disk: a failure here changes nothing the user reads.
    const int cartella = ::open(cartella_.empty() ? "." : cartella_.c_str(), O_RDONLY | O_CLOEXEC);
    if (cartella >= 0) {
      (void)::fsync(cartella);
      ::close(cartella);
    }
  }
  return true;
}

void FileSicuro::abbandona() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporaneo_.empty()) ::unlink(temporaneo_.c_str());
  annunciaTemporaneo("");
  temporaneo_.clear();
}

std::optional<std::string> scriviFileSicuro(const std::string& percorso,
                                            std::string_view contenuto) {
  FileSicuro file(percorso);
  if (file.apri() && file.scrivi(contenuto) && file.concludi()) return std::nullopt;
  return file.errore();
}

}  // namespace sp::base
