#include "archivio/archivio.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "archivio/archivio_sql.h"

namespace sp::archivio {

std::string percorsoPredefinito() {
  std::string dati;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    dati = xdg;
  } else {
    const char* casa = std::getenv("HOME");
    if (!casa || casa[0] == '\0') {
      const passwd* utente = ::getpwuid(::getuid());
      casa = utente ? utente->pw_dir : "";
    }
    dati = std::string(casa) + "/.local/share";
  }
  return dati + "/stimaprezzi/archivio.sqlite";
}

std::unique_ptr<Archivio> apri(std::string_view dove) {
  if (dove.starts_with("postgresql://") || dove.starts_with("postgres://"))
    return apriPostgresql(dove);
  return apriSqlite(std::string(dove));
}

}  // namespace sp::archivio
