// The window's forms of a pratica on a session: a form with a wrong field
// changes nothing and says why beside that field; a right one goes through
// the session; the choice of a quote and its way back to the lowest; the
// net beside a quote typed with VAT; the warnings line.
#include <gtest/gtest.h>

#include "finestra/moduli_pratica.h"

namespace sp::finestra {
namespace {

// The full expected message, including the letter that would make the code right, so the test also
// fixes the hint given to the user.
constexpr std::string_view kCfSbagliato =
    "Codice fiscale non valido: il carattere di controllo dovrebbe essere \"U\"";

// The order is applicant, tax code, technician, place and notes, and the errors use the same
// indexes: errori[1] speaks of the code. The last text has two lines, so a round trip also has to
// keep the line break.
TestiPratica rossi(std::string codice) {
  return {"Azienda agricola Rossi", std::move(codice), "Dott. agr. Bianchi", "Bologna",
          "Bando 2026\nsottomisura 4.1"};
}

TEST(ModuloPratica, AWrongFieldCreatesNothingAndSaysWhyBesideIt) {
  Sessione s;
  // Two fields are wrong at once, so the check must go on after the first error and report both.
  TestiPratica testi = rossi("RSSMRA80A01H501X");
  testi[0] = "  ";
  const EsitoPratica sbagliato = nuovaPratica(s, testi, "19/12/2026");
  EXPECT_FALSE(sbagliato.riuscito());
  EXPECT_EQ(sbagliato.errori[0], "Il richiedente non pu\u00f2 restare vuoto");
  EXPECT_EQ(sbagliato.errori[1], kCfSbagliato);
  EXPECT_EQ(sbagliato.errori[2], "");
  EXPECT_FALSE(s.pratica());
  // The archive is checked too, since a pratica could be absent from the session and still have
  // been stored.
  EXPECT_TRUE(s.archivio().pratiche("").empty());

  // The code is typed in small letters and must come back in capitals, both from the session and
  // from the archive.
  const EsitoPratica giusto = nuovaPratica(s, rossi("rssmra80a01h501u"), "19/12/2026");
  ASSERT_TRUE(giusto.riuscito()) << giusto.generale;
  ASSERT_TRUE(s.pratica());
  const TestiPratica attesi = rossi("RSSMRA80A01H501U");
  EXPECT_EQ(testiPratica(*s.pratica()), attesi);
  EXPECT_EQ(testiPratica(*s.archivio().leggiPratica(s.pratica()->id)), attesi);
  EXPECT_EQ(pratica::scriviData(*s.pratica()->data), "19/12/2026");
}

TEST(ModuloPratica, EditingKeepsThePraticaUntilEveryFieldIsRight) {
  Sessione s;
  // With no pratica open there is no field to blame, so the message is the general one.
  EXPECT_EQ(modificaPratica(s, rossi("")).generale, kNessunaPratica);
  ASSERT_TRUE(nuovaPratica(s, rossi(""), "19/12/2026").riuscito());
  // A copy, so that the whole pratica can be compared after the refused edit.
  const pratica::Pratica prima = *s.pratica();

  TestiPratica testi = rossi("RSSMRA80A01H501X");
  // A right value beside a wrong one: it must not slip through on its own.
  testi[3] = "Modena";
  EXPECT_EQ(modificaPratica(s, testi).errori[1], kCfSbagliato);
  EXPECT_EQ(*s.pratica(), prima);

  // Eleven digits are accepted in place of the sixteen-character code if the last one checks.
  // Doubling every second digit of 0123456789 and casting out nines gives a sum of 43, and 7
  // completes it to 50.
  testi[1] = "01234567897";
  ASSERT_TRUE(modificaPratica(s, testi).riuscito());
  EXPECT_EQ(s.archivio().leggiPratica(prima.id)->luogo, "Modena");
  EXPECT_EQ(s.pratica()->codice, "01234567897");
}

// Quote 0 is the lowest valid amount and so the one chosen by default. Quote 2 has no readable
// amount, which lets the tests cover a quote that cannot be chosen.
struct TrePreventivi : ::testing::Test {
  Sessione s;
  void SetUp() override {
    s.impostaPreventivo(0, "45.000", "Agri Emilia");
    s.impostaPreventivo(1, "57.340", "Trattori Po");
    s.impostaPreventivo(2, "abc", "Reno");
  }
};

TEST_F(TrePreventivi, AWrongDetailChangesNoneOfTheQuote) {
  ModuloPreventivo m = moduloPreventivo(s, 1);
  m.testi[0] = "01234567890";  // a wrong check digit
  // This date and the description below are right, and they are here to show that they are dropped
  // together with the wrong fields.
  m.testi[1] = "05/12/2026";
  m.conIva = true;  // without its rate
  m.descrizione = "Trattore con caricatore";
  const EsitoPreventivo esito = applicaPreventivo(s, 1, m);
  EXPECT_NE(esito.errori[0].find("Partita IVA non valida"), std::string::npos) << esito.errori[0];
  EXPECT_EQ(esito.errori[1], "");
  EXPECT_NE(esito.errori[3].find("Aliquota IVA mancante"), std::string::npos) << esito.errori[3];
  // Compared with an empty Macchina, so a single detail that was set would be noticed.
  EXPECT_EQ(s.dossier(), pratica::Macchina{});
}

TEST_F(TrePreventivi, ARightFormSetsDetailsVatAndDescription) {
  ModuloPreventivo m = moduloPreventivo(s, 1);
  // The first four texts are the VAT number, the date, the days of validity and the VAT rate, in
  // the order of the error indexes used above.
  m.testi = {"12345678903", "05/12/2026", "30", "22", "60.000", "5", "90 giorni", "bonifico", ""};
  m.conIva = true;
  m.firmato = true;
  m.descrizione = "Trattore con caricatore";
  ASSERT_TRUE(applicaPreventivo(s, 1, m).riuscito());
  const pratica::DettagliPreventivo& d = s.dossier().dettagli[1];
  EXPECT_EQ(d.piva, "12345678903");
  EXPECT_TRUE(d.conIva);
  EXPECT_EQ(d.aliquota, 22);
  EXPECT_TRUE(d.firmato);
  EXPECT_EQ(d.validita.giorni, 30);
  EXPECT_EQ(s.dossier().descrizione, "Trattore con caricatore");
  // With VAT included the net is the amount divided by one plus the rate: 57340 / 1.22 = 47000.
  EXPECT_DOUBLE_EQ(*s.raffronto().voci[1].netto, 57340 / 1.22);
  // The form shows again what it set.
  EXPECT_EQ(moduloPreventivo(s, 1), m);

  // The rate "22" stays in the form, but without conIva it is not applied and the typed amount
  // counts as net.
  m.conIva = false;
  m.firmato = false;
  ASSERT_TRUE(applicaPreventivo(s, 1, m).riuscito());
  EXPECT_FALSE(s.dossier().dettagli[1].conIva);
  EXPECT_FALSE(s.dossier().dettagli[1].firmato);
  EXPECT_DOUBLE_EQ(*s.raffronto().voci[1].netto, 57340);
}

TEST_F(TrePreventivi, ChoosingAnotherQuoteAndGoingBackToTheLowest) {
  EXPECT_TRUE(sceltoDaSolo(s, 0));
  EXPECT_TRUE(moduloPreventivo(s, 0).scelto);
  EXPECT_FALSE(sceltaDaMotivare(s, 0));
  // Taking anything but the lowest quote needs a reason, so the form has to ask for one here and
  // not for quote 0.
  EXPECT_TRUE(sceltaDaMotivare(s, 1));

  ModuloPreventivo m = moduloPreventivo(s, 1);
  m.scelto = true;
  ASSERT_TRUE(applicaPreventivo(s, 1, m).riuscito());
  EXPECT_EQ(s.raffronto().scelto, 1u);
  EXPECT_FALSE(sceltoDaSolo(s, 0));
  // The choice is accepted without its reason, but the documents cannot be printed until one is
  // given.
  EXPECT_TRUE(pratica::nonStampabile(s.preventivi(), s.dossier()));

  m.motivo = "Assistenza vicina";
  ASSERT_TRUE(applicaPreventivo(s, 1, m).riuscito());
  EXPECT_EQ(s.dossier().motivo, "Assistenza vicina");
  EXPECT_FALSE(pratica::nonStampabile(s.preventivi(), s.dossier()));
  EXPECT_EQ(moduloPreventivo(s, 1).motivo, "Assistenza vicina");

  // The form still carries the old reason, yet clearing the choice empties it in the dossier, as
  // the lowest quote needs none.
  m.scelto = false;
  ASSERT_TRUE(applicaPreventivo(s, 1, m).riuscito());
  EXPECT_EQ(s.raffronto().scelto, 0u);
  EXPECT_EQ(s.dossier().motivo, "");
  EXPECT_TRUE(sceltoDaSolo(s, 0));

  // A quote that is no amount cannot be chosen, and nothing else is set.
  ModuloPreventivo reno = moduloPreventivo(s, 2);
  reno.scelto = true;
  reno.testi[6] = "15 giorni";
  const EsitoPreventivo esito = applicaPreventivo(s, 2, reno);
  EXPECT_EQ(esito.errori[kErroreScelta],
            "Non si pu\u00f2 scegliere il preventivo 3 (Reno): non ha un importo valido");
  // The text typed in the same form is dropped along with the refused choice.
  EXPECT_EQ(s.dossier().dettagli[2].testi[6], "");
}

TEST(ModuloPreventivo, TheNetBesideAQuoteTypedWithVat) {
  // The net is shown only when it can be computed: 61000 / 1.22 = 50000, and 11050.50 / 1.105
  // gives about 10000.452. The other rows lack the VAT flag, a usable rate or a readable amount,
  // and leave the text empty.
  const struct {
    const char* importo;
    bool conIva;
    const char* aliquota;
    const char* atteso;
  } casi[] = {
      {"61.000", true, "22", "Netto \u20ac 50.000"},
      {"€ 11.050,50", true, "10,5 %", "Netto \u20ac 10.000,452"},
      {"61.000", false, "22", ""},
      {"61.000", true, "", ""},
      {"61.000", true, "100", ""},
      {"abc", true, "22", ""},
  };
  for (const auto& c : casi)
    EXPECT_EQ(testoNetto(c.importo, c.conIva, c.aliquota), c.atteso)
        << c.importo << " " << c.aliquota;
}

TEST(AvvisiCorrenti, OnlyWhileAPraticaIsOpen) {
  Sessione s;
  // One valid quote would already deserve a warning, so the empty list below is due to the missing
  // pratica alone.
  s.impostaPreventivo(0, "45.000", "Agri Emilia");
  EXPECT_TRUE(avvisiCorrenti(s).empty());
  ASSERT_TRUE(nuovaPratica(s, rossi(""), "19/12/2026").riuscito());
  EXPECT_EQ(avvisiCorrenti(s),
            std::vector<std::string>{"Un solo preventivo valido: ne servono tre"});
  ModuloPreventivo m = moduloPreventivo(s, 0);
  // One day after the date of the pratica, the smallest gap in days that counts as later.
  m.testi[1] = "20/12/2026";
  ASSERT_TRUE(applicaPreventivo(s, 0, m).riuscito());
  // The warning on the number of quotes stays in first place, so the one on the date is found at
  // index 1.
  EXPECT_EQ(avvisiCorrenti(s).at(1),
            "Il preventivo 1 (Agri Emilia) \u00e8 datato 20/12/2026, dopo la data della pratica "
            "(19/12/2026)");
  // The quote and its date remain in the session; closing the pratica is what silences the
  // warnings.
  s.chiudiPratica();
  EXPECT_TRUE(avvisiCorrenti(s).empty());
}

}  // namespace
}  // namespace sp::finestra
