// The function search on the running program: the main window's function texts and keywords, the
// search lists built once, a chosen start-page function, checking menu entries by caption, and
// search queries without their SQL.
#include "mainwin/window/tests/test_haupt_fixture.h"
#include "mainwin/window/wartungsdienste_rolle.h"

#include "platform/rtl/classes.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/actnman.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_auswahl_dialog.h"

#include <memory>

namespace {

// Stands in for the backup module: hands each backup or restore to the test.
struct TWartungsProbe final : TWartungsdiensteNull {
    // Held by value, so the probe keeps its own copy of the callable, while whatever a lambda
    // captures by reference must outlive the probe.
    std::function<void(TCustomForm*, bool, bool)> f;
    explicit TWartungsProbe(std::function<void(TCustomForm*, bool, bool)> g) : f(std::move(g)) {}
    void DoBackupRestore(TCustomForm* o, bool b, bool a) override { f(o, b, a); }
};

using kv::test::THauptTest;

// The QSO entry's module with two functions.
class LEFunktionen : public TKVModulLEBasis {
public:
    // Both texts are comma texts whose entries belong together by position: "#Neues QSO" goes with
    // "eintragen,loggen". The inner quotes keep that comma inside one entry, so each text yields
    // two entries.
    String NebenFunktionen() override { return u"\"#Neues QSO\",\"Letztes QSO\""; }
    String NebenKeywords() override { return u"\"eintragen,loggen\",\"#zuletzt\""; }
};

class HauptSuche : public THauptTest {
protected:
    // The lists are built only when missing, so a list left over would keep the next test from
    // building its own. The module is removed here even for tests that never registered it.
    void TearDown() override {
        KVModulHauptFkt().Entferne(eHauptModul_LE, &le);
        KVModulHauptFkt().tsSucheAlleEinstellungen.reset();
        KVModulHauptFkt().tsSucheAlleFunktionen.reset();
        THauptTest::TearDown();
    }
    // Splits as SetCommaText does: outside quotes a space separates entries as well as a comma, so
    // texts with blanks need quotes to stay whole.
    static std::unique_ptr<TStringList> Liste(const String& commaText) {
        auto l = std::make_unique<TStringList>();
        l->SetCommaText(commaText);
        return l;
    }
    LEFunktionen le;
};

TEST_F(HauptSuche, TheMainWindowPublishes36FunctionsWithTheirKeywords) {
    const auto fl = Liste(haupt->NebenFunktionen());
    const auto kl = Liste(haupt->NebenKeywords());
    const TStringList& f = *fl;
    const TStringList& k = *kl;
    // Asserted rather than expected, because the fixed indexes below, up to 35, would otherwise
    // reach past the end.
    ASSERT_EQ(f.Count(), 36);
    ASSERT_EQ(k.Count(), 36);
    EXPECT_EQ(f[0], Uebersetze(u"Zuvuzev als Liste öffnen"));
    EXPECT_EQ(f[35], Uebersetze(u"Fernwartung starten"));
    // Function names of the main window carry no leading #, whereas some of its keyword entries,
    // such as 2 and 18, do.
    for (Integer i = 0; i < f.Count(); ++i) EXPECT_FALSE(f[i].starts_with(u"#")) << i;
    EXPECT_TRUE(k[2].starts_with(u"#" + Uebersetze(u"einlesen") + u"," + Uebersetze(u"importieren") + u",Korvane4,"));
    EXPECT_EQ(k[20], Uebersetze(u"Datensicherung") + u"," + Uebersetze(u"Daten retten") + u"," +
                         Uebersetze(u"Datenrettung") + u"," + Uebersetze(u"Restore"));
    EXPECT_TRUE(k[18].starts_with(u"#"));
}

TEST_F(HauptSuche, TheSearchListsHoldFunctionLinesAndAreBuiltOnce) {
    KVModulHauptFkt().Registriere(eHauptModul_LE, &le);
    // The window's first show made the right-hand panel object the lists are built through.
    ASSERT_NE(haupt->TqkForm::RechtsCtrl(), nullptr);
    KVModulHauptFkt().AufbauSuche();
    ASSERT_NE(KVModulHauptFkt().tsSucheAlleFunktionen, nullptr);
    const TStringList& f = *KVModulHauptFkt().tsSucheAlleFunktionen;
    ASSERT_GE(f.Count(), 38);
    const String qso = Uebersetze(u"QSO-Eingabe");
    // Fields are separated by semicolons, with the function sixth and its keywords eighth. The
    // leading # stays in the text, and commas within the keywords do not split the field.
    EXPECT_EQ(f[0], u"11;" + qso + u";-1;;4;#Neues QSO;0;eintragen,loggen;");
    EXPECT_EQ(f[1], u"11;" + qso + u";-1;;4;Letztes QSO;0;#zuletzt;");
    EXPECT_EQ(f[2], u"1;" + Uebersetze(u"Startseite") + u";-1;;4;" + Uebersetze(u"Zuvuzev als Liste öffnen") + u";0;" +
                        Uebersetze(u"Zuvuzevliste") + u"," + Uebersetze(u"Zuvuzev drucken") + u"," +
                        Uebersetze(u"QSOs ausdrucken") + u";");
    // 2 functions of the entry's module plus 36 of the main window.
    EXPECT_EQ(f.Count(), 38);
    // The settings lines of the start page's panel and the entry's panel came first.
    EXPECT_GT(KVModulHauptFkt().tsSucheAlleEinstellungen->Count(), 20);
    EXPECT_FALSE(oSetups->getWeitere()->Rechts_InSuchaufbau);
    const Integer n = f.Count();
    // A second build must not append: the count stays at 38 instead of growing to 76.
    KVModulHauptFkt().AufbauSuche();
    EXPECT_EQ(KVModulHauptFkt().tsSucheAlleFunktionen->Count(), n);
    EXPECT_FALSE(KVModulHauptFkt().LadeVorSuche());
}

TEST_F(HauptSuche, RestoringABackupFromTheSearchOpensTheBackupChoice) {
    // Each row pairs the dialog's answer with the expected call: 101 sets only the backup flag,
    // 102 sets neither flag, 103 sets only the automatic flag, and cancelling makes no call at
    // all.
    struct {
        TModalResult antwort;
        Integer aufrufe;
        bool backup, automatisch;
    } const faelle[] = {{mrCancel, 0, false, false}, {102, 1, false, false}, {101, 1, true, false}, {103, 1, false, true}};
    for (const auto& fall : faelle) {
        String titel;
        SetDialogResponder([&](const TDialogRequest& r) {
            TDialogAnswer a;
            // Only a form dialog of this type has caption1. For another kind of request w is null
            // and titel stays empty, which the check on the title would then report.
            if (auto* w = r.Kind == dkForm ? dynamic_cast<TAuswahlMitSchalternTemplateForm*>(r.Form) : nullptr)
                titel = w->caption1;
            a.Result = fall.antwort;
            return a;
        });
        // Fresh in each pass, so the cancelled case shows untouched values and no row inherits
        // flags from the one before.
        Integer aufrufe = 0;
        bool backup = false, automatisch = false;
        TWartungsProbe probe([&](TCustomForm* o, bool b, bool a) {
            EXPECT_EQ(o, haupt);
            ++aufrufe, backup = b, automatisch = a;
        });
        TRolleEinsatz<IWartungsdienste> einsatz(WartungsdiensteRolle(), probe);
        haupt->NebenFunktionen();
        haupt->HauptwinFkt(eNebenFkt_TextParam, Uebersetze(u"Backup zurücklesen"));
        EXPECT_EQ(titel, Uebersetze(u"Datensicherung"));
        EXPECT_EQ(aufrufe, fall.aufrufe) << fall.antwort;
        EXPECT_EQ(backup, fall.backup);
        EXPECT_EQ(automatisch, fall.automatisch);
        // Background work must not stay stopped after the command, whichever answer was given,
        // cancelling included.
        EXPECT_FALSE(oProgrammFkt->hintergrundstop);
    }
    // Another sub-function or an unknown text does nothing.
    Integer aufrufe = 0;
    TWartungsProbe probe([&](TCustomForm*, bool, bool) { ++aufrufe; });
    TRolleEinsatz<IWartungsdienste> einsatz(WartungsdiensteRolle(), probe);
    // Replaces the loop's responder, whose references ended with the last pass. It answers 101,
    // which would start a backup if a dialog did appear, so a count of 0 cannot come from a
    // cancelled choice.
    SetDialogResponder([](const TDialogRequest&) {
        TDialogAnswer a;
        a.Result = 101;
        return a;
    });
    haupt->HauptwinFkt(eNebenFkt_None, Uebersetze(u"Backup zurücklesen"));
    haupt->HauptwinFkt(eNebenFkt_TextParam, u"Gibt es nicht");
    EXPECT_EQ(aufrufe, 0);
}

TEST_F(HauptSuche, CheckActionMatchesDropDownEntriesWithoutAmpersands) {
    ASSERT_NE(haupt->actionmanager, nullptr);
    TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
    TAction* import = nullptr;
    TAction* oben = nullptr;
    for (Integer i = 0; i < bar.Count(); ++i) {
        // An entry on the bar may have no action, so the pointer is tested before its caption is
        // read.
        if (bar[i]->Action() && Trim(bar[i]->Action()->Caption()) == Uebersetze(u"Zuvuzev")) oben = bar[i]->Action();
        for (Integer j = 0; j < bar[i]->Items().Count(); ++j)
            if (TAction* a = bar[i]->Items()[j]->Action(); a && a->Caption() == Uebersetze(u"Import")) import = a;
    }
    ASSERT_NE(import, nullptr);
    ASSERT_NE(oben, nullptr);
    // The ampersand and the trailing blank are not part of the entry's caption, so finding it
    // shows that both are ignored in the comparison.
    haupt->CheckAction(u"&" + Uebersetze(u"Import") + u" ", true);
    EXPECT_TRUE(import->Checked());
    haupt->CheckAction(Uebersetze(u"Import"), false);
    EXPECT_FALSE(import->Checked());
    // A bar entry is not compared.
    haupt->CheckAction(u"&" + Uebersetze(u"Zuvuzev"), true);
    EXPECT_FALSE(oben->Checked());
}

TEST_F(HauptSuche, ASearchQueryGoesOnOnlyWhenAllowedAndWithoutItsSQL) {
    Integer id = 0;
    // Starts with a text of its own, so the empty string expected at the end proves that the role
    // was called with an empty SQL text and not merely left uncalled.
    String begriff, sql = u"ungesetzt";
    struct TSuche final : TWartungsdiensteNull {
        Integer& id;
        String &begriff, &sql;
        TSuche(Integer& i, String& b, String& q) : id(i), begriff(b), sql(q) {}
        void SendeSuchabfrage(Integer b, const String& s, const String& q) override { id = b, begriff = s, sql = q; }
    } suche(id, begriff, sql);
    TRolleEinsatz<IWartungsdienste> einsatz(WartungsdiensteRolle(), suche);
    oSetups->getWeitere()->iSucheSenden = false;
    oProgrammFkt->SendeSuchabfrage(4711, u"DL1ABC", u"SELECT * FROM QSO WHERE Call='DL1ABC'");
    // The id still has its starting value, so nothing was passed on while sending was off.
    EXPECT_EQ(id, 0);
    oSetups->getWeitere()->iSucheSenden = true;
    oProgrammFkt->SendeSuchabfrage(4711, u"DL1ABC", u"SELECT * FROM QSO WHERE Call='DL1ABC'");
    // Switched off before the checks, so the setting does not stay on when one of them fails.
    oSetups->getWeitere()->iSucheSenden = false;
    EXPECT_EQ(id, 4711);
    EXPECT_EQ(begriff, u"DL1ABC");
    EXPECT_EQ(sql, String());
}

}  // namespace
