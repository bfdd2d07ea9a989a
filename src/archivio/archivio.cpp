/*
 * Chooses which engine serves an archive, and where the desktop's own file lives. The text given
 * to `apri` decides: a PostgreSQL scheme leads to code loaded at run time from a shared module,
 * anything else goes to SQLite as a path. Without the module only PostgreSQL URLs are affected:
 * they get an archive with no connection and the reason in its notice.
 */
#include "archivio/archivio.h"

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "archivio/archivio_sql.h"
#include "archivio/testi.h"

namespace sp::archivio {

namespace {
constexpr std::string_view kModuloPostgresql = "stimaprezzi-postgresql.so";
}  // namespace

std::string percorsoPredefinito() {
  std::string dati;
  // Only an absolute value counts. Without one HOME is used, and the user's password entry when
  // HOME is unset or empty.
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

// The PostgreSQL module: beside the program in the build tree, else where
// it is installed, else on the library path.
std::unique_ptr<Archivio> apriPostgresql(std::string_view url) {
  using Apri = Archivio* (*)(const char*, std::size_t);
  // Runs at the first PostgreSQL URL and keeps its answer, failure included, until the process
  // ends. The module is not closed, because the archives it returns run its code.
  static const Apri apriModulo = []() -> Apri {
    std::string cartella;
    char programma[4096];
    if (const ssize_t n = ::readlink("/proc/self/exe", programma, sizeof programma - 1); n > 0) {
      cartella.assign(programma, static_cast<std::size_t>(n));
      // "/usr/bin/stimaprezzi" leaves "/usr/bin/", slash included.
      cartella.erase(cartella.rfind('/') + 1);
    }
    // The last name has no slash, which makes dlopen search the library path.
    for (const std::string& percorso :
         {cartella + std::string(kModuloPostgresql),
          cartella + STIMAPREZZI_MODULI "/" + std::string(kModuloPostgresql),
          std::string(kModuloPostgresql)})
      if (void* modulo = ::dlopen(percorso.c_str(), RTLD_NOW | RTLD_LOCAL))
        if (void* f = ::dlsym(modulo, "stimaprezzi_apri_postgresql"))
          return reinterpret_cast<Apri>(f);
    return nullptr;
  }();
  if (!apriModulo)
    return std::make_unique<ArchivioSql>(
        senzaPassword(url), nullptr, false,
        testo(Testo::ModuloMancante, {std::string(kModuloPostgresql)}));
  return std::unique_ptr<Archivio>(apriModulo(url.data(), url.size()));
}

std::unique_ptr<Archivio> apri(std::string_view dove) {
  if (dove.starts_with("postgresql://") || dove.starts_with("postgres://"))
    return apriPostgresql(dove);
  return apriSqlite(std::string(dove));
}

}  // namespace sp::archivio
