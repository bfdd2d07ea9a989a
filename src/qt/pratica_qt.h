// qt: the Qt window, the one folder whose files include Qt Widgets.
//
// The window's pratica: the File menu's items for it (Nuova, Apri, Modifica
// and Chiudi pratica, Stampa, Esporta PDF and CSV), their dialogs, each built
// when opened, a quote's details, a record moved to another pratica, and the
// window's title naming the one open. The dialogs show the forms of
// finestra/moduli_pratica.h: a wrong field says why beside it and the dialog
// stays open, with nothing changed.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "finestra/moduli_pratica.h"
#include "finestra/sessione.h"
#include "qt/menu_qt.h"

namespace sp {

// Nuova pratica… and Modifica pratica…: the applicant, its tax code, the
// technician, the place and the notes.
class DialogoPratica final : public QDialog {
 public:
  // A new pratica when `nuova`, else the open one's fields.
  DialogoPratica(Sessione& sessione, bool nuova, QWidget* genitore);
  void accept() override;

  std::array<QLineEdit*, 4> campi{};  // applicant, tax code, technician, place
  QPlainTextEdit* note;
  std::array<QLabel*, pratica::kCampiPratica.size()> errori{};
  QLabel* generale;

 private:
  Sessione& sessione_;
  bool nuova_;
};

// Apri pratica…, and where to move a record: the archive's pratiche with a
// search field; Return or a double click takes the current one.
class DialogoScegliPratica final : public QDialog {
 public:
  // With `nessuna`, the first row is "Nessuna pratica" (id 0).
  DialogoScegliPratica(Sessione& sessione, const QString& titolo, bool nessuna, QWidget* genitore);
  void accept() override;
  // The id taken, once accepted.
  std::optional<std::int64_t> scelta() const { return scelta_; }

  QLineEdit* cerca;
  QListWidget* elenco;

 private:
  void riempi(const QString& filtro);

  Sessione& sessione_;
  bool nessuna_;
  std::optional<std::int64_t> scelta_;
};

// Dettagli…: a quote's nine details, the choice with its reason and the
// machine's description, from the keyboard: the first field has the focus,
// Tab goes down, Return accepts and Esc cancels.
class DialogoDettagli final : public QDialog {
 public:
  DialogoDettagli(Sessione& sessione, std::size_t k, QWidget* genitore);
  void accept() override;

  QLineEdit* piva;
  QLineEdit* data;
  QLineEdit* validita;
  QCheckBox* conIva;
  QLineEdit* aliquota;
  QLabel* netto;
  QLineEdit* listino;
  QLineEdit* sconto;
  QLineEdit* consegna;
  QLineEdit* pagamento;
  QCheckBox* firmato;
  QCheckBox* scegli;
  QLineEdit* motivo;
  QLineEdit* descrizione;
  // Beside the nine fields, then beside the choice.
  std::array<QLabel*, finestra::kErroreScelta + 1> errori{};

 private:
  finestra::ModuloPreventivo modulo() const;
  std::array<QLineEdit*, 8> campiDiTesto() const;
  void abilita();

  Sessione& sessione_;
  std::size_t k_;
};

class PraticaQt {
 public:
  // `dopo` shows in the window what an item changed.
  PraticaQt(QMainWindow& finestra, Sessione& sessione, MenuQt& menu, std::function<void()> dopo);

  // The window's title and the items as the open pratica has them.
  void aggiorna();
  // Dettagli… of quote k (from 0).
  void dettagli(std::size_t k);
  // Moves the records `ids` into a pratica the user picks, or out of any.
  void sposta(const std::vector<std::int64_t>& ids);

  // Each save or print returns the Italian message of a refusal or a
  // failure, after showing it.
  std::optional<std::string> stampa();
  std::optional<std::string> esportaPdf(const std::string& percorso);
  std::optional<std::string> esportaCsv(const std::string& percorso);

  QAction* nuova;
  QAction* apri;
  QAction* modifica;
  QAction* chiudi;
  QAction* stampaPratica;
  QAction* pdf;
  QAction* csv;

 private:
  // Why the open pratica cannot be printed, shown; none when it can.
  std::optional<std::string> nonStampabile();

  QMainWindow& finestra_;
  Sessione& sessione_;
  MenuQt& menu_;
  std::function<void()> dopo_;
  QString titolo_;  // the window's own, without a pratica
};

}  // namespace sp
