// The result page's outputs: the quick-search rule in front of every output that reads the scratch
// table, the export with its progress and its stop, and the questions of the QSL labels.
#include "test_lc_abfrage_fixture.h"

#include "core/facade/controllers.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/window/logeingabe.h"
#include "log/check/log_check_fkt.h"

#include <functional>

namespace {

using namespace lctest;

class LCAusgaben : public LCFensterTest {
protected:
    TLogCheckForm_Abfrage& Suche(bool schnell) {
        if (!geschrieben_) Schreibe({{{2, "DL1AA"}}, {{2, "DL2BB"}}, {{2, "F5XY"}}});
        geschrieben_ = true;
        TLogCheckForm_Abfrage& f = Fenster();
        if (schnell) f.imgschalterSchnellsucheClick();
        else f.imgschalterKomfortsucheClick();
        f.eCall->SetText(u"DL");
        Starte();
        EXPECT_EQ(f.IstDirektMode(), schnell);
        return f;
    }
    void TearDown() override {
        ProgrammFkt().Dienste().LogExportInitDirekt = nullptr;
        LCFensterTest::TearDown();
    }

private:
    bool geschrieben_ = false;
};

// After a quick search each output that reads the scratch table shows its notice, the quick box of
// the page goes off and the search runs again as copies; the output itself does not run.
TEST_F(LCAusgaben, AfterAQuickSearchEachOutputRepeatsTheSearchAsCopiesFirst) {
    Integer exporte = 0;
    struct Export : TLogExportFkt {
        explicit Export(Integer& n) : n(n) {}
        void InitMitDaten(TdbProject*) override {}
        Integer Execute(enumExportWas, Integer, void*, enumExtern, bool&, TqkBrow*, bool, TdbQSO*, const AnsiString&,
                        bool) override {
            return ++n;
        }
        Integer& n;
    };
    ProgrammFkt().Dienste().LogExportInitDirekt = [&](TdbProject*) -> std::unique_ptr<TLogExportFkt> {
        return std::make_unique<Export>(exporte);
    };
    struct Fall {
        const char16_t* caption;
        std::function<TqkBitBtn*(TLogCheckForm_Abfrage&)> knopf;
    };
    const Fall faelle[] = {
        {u"Export aller Einträge", [](TLogCheckForm_Abfrage& f) { return f.btnZuvuzevExportKv4; }},
        {u"Druck aller Einträge", [](TLogCheckForm_Abfrage& f) { return f.btnZuvuzevDruckKv4; }},
        {u"HTML-Datei erstellen", [](TLogCheckForm_Abfrage& f) { return f.btnZuvuzevhtmlkv4; }},
        {u"QSL-Druck", [](TLogCheckForm_Abfrage& f) { return f.btnLELabelKv4; }},
        {u"QSOs auf Karte", [](TLogCheckForm_Abfrage& f) { return f.btnZuvuzevKarteKv4; }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(U8(fall.caption));
        hinweise.clear();
        TLogCheckForm_Abfrage& f = Suche(true);
        fall.knopf(f)->Click();
        ASSERT_FALSE(hinweise.empty());
        EXPECT_EQ(hinweise[0].substr(0, hinweise[0].find('|')), U8(Uebersetze(fall.caption)));
        EXPECT_FALSE(f.cSchnellsuche->Checked());
        EXPECT_FALSE(f.IstDirektMode());
        EXPECT_EQ(Sortiert(Treffer()), (std::vector<std::string>{"DL1AA", "DL2BB"}));
        EXPECT_EQ(exporte, 0);
    }
    // On the copies the export runs.
    w->btnZuvuzevExportKv4->Click();
    EXPECT_EQ(exporte, 1);
}

// The export's progress: the bar shows the count modulo 1000 and moves only at every 50th QSO; a
// second click during the run does nothing, back only asks the run to stop and the result page
// stays; the end takes the progress away.
TEST_F(LCAusgaben, TheExportMovesItsBarEveryFiftiethQsoAndBackOnlyAsksItToStop) {
    TLogCheckForm_Abfrage& f = Suche(false);
    struct Lauf {
        Integer laeufe = 0, sortierung = -1;
        enumExportWas was{};
        std::vector<Integer> positionen;
        bool abbruch = false;
        std::function<void()> mitten;
        TProgressBar* bar = nullptr;
    } lauf;
    struct Export : TLogExportFkt {
        explicit Export(Lauf& l) : l(l) {}
        void InitMitDaten(TdbProject*) override {}
        Integer Execute(enumExportWas was, Integer sort, void*, enumExtern, bool&, TqkBrow*, bool, TdbQSO*,
                        const AnsiString&, bool) override {
            ++l.laeufe;
            l.was = was;
            l.sortierung = sort;
            bool abbruch = false;
            onFortschritt(eExportFInit, 0, 1200, String(), abbruch);
            for (Integer i : {1, 49, 50, 1049, 1050}) {
                onFortschritt(eExportFProgress, i, 1200, u"DL1AA", abbruch);
                l.positionen.push_back(l.bar->Position());
                if (i == 50) l.mitten();
            }
            l.abbruch = abbruch;
            onFortschritt(eExportFEnd, 1200, 1200, String(), abbruch);
            return 0;
        }
        Lauf& l;
    };
    lauf.mitten = [&] {
        EXPECT_TRUE(f.eFortschritt->Visible());
        EXPECT_NE(f.FortschrittExportWinCtrl, nullptr);
        f.btnZuvuzevExportKv4->Click();  // a second export: nothing
        f.btnZuvuzevEndeKv4->Click();    // back: only the stop
        EXPECT_TRUE(f.isVisibleP(f.panelZuvuzev_));
    };
    ProgrammFkt().Dienste().LogExportInitDirekt = [&](TdbProject*) -> std::unique_ptr<TLogExportFkt> {
        auto e = std::make_unique<Export>(lauf);
        return e;
    };
    lauf.bar = f.eFortschritt;
    f.btnZuvuzevExportKv4->Click();
    EXPECT_EQ(lauf.laeufe, 1);
    EXPECT_EQ(lauf.was, eExportWasQSO);
    EXPECT_EQ(lauf.sortierung, f.BrowZuvuzevLC->GetCurrentKeyNr());
    EXPECT_EQ(lauf.positionen, (std::vector<Integer>{0, 0, 50, 50, 50}));
    EXPECT_TRUE(lauf.abbruch);
    EXPECT_FALSE(ProgrammFkt().InExport);
    EXPECT_FALSE(f.eFortschritt->Visible());
    EXPECT_EQ(f.FortschrittExportWinCtrl, nullptr);
    EXPECT_TRUE(f.isVisibleP(f.panelZuvuzev_));
}

// QSL labels without marks: the question for the current QSO, then for all; no to both ends
// without an error. An empty scratch table reports that no QSO is chosen.
TEST_F(LCAusgaben, QslLabelsAskForTheCurrentThenForAllAndAnEmptyListIsAnError) {
    TLogCheckForm_Abfrage& f = Suche(false);
    ja = false;
    f.btnLELabelKv4->Click();
    EXPECT_EQ(fragen, (std::vector<std::string>{U8(Uebersetze(u"QSL-Label nur für das aktuelle QSO drucken?")),
                                                U8(Uebersetze(u"QSL-Label für alle QSO dieser Liste drucken?"))}));
    EXPECT_TRUE(fehler.empty());
    EXPECT_TRUE(f.btnZuvuzevExportKv4->Enabled());

    {
        TdbQSO kopien(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        while (kopien.Erste(eKAll, eDBLimitAll, String()) && kopien.Loesche()) {
        }
        ASSERT_EQ(kopien.getAnzQSO(), 0);
    }
    ja = true;
    f.btnLELabelKv4->Click();
    EXPECT_EQ(fehler, (std::vector<std::string>{U8(Uebersetze(u"Kein QSO ausgewählt!"))}));
}

}  // namespace

namespace {

using namespace lctest;

class LCAendern : public LCFensterTest {
protected:
    // A search with the IOTA result column, in copy or direct mode.
    TLogCheckForm_Abfrage& Suche(bool schnell) {
        Schreibe({{{2, "DL1AA"}, {10, "EU-001"}}, {{2, "DL2BB"}, {10, "EU-002"}}});
        TLogCheckForm_Abfrage& f = Fenster();
        if (schnell) f.imgschalterSchnellsucheClick();
        else f.imgschalterKomfortsucheClick();
        f.eCall->SetText(u"DL");
        Starte();
        EXPECT_EQ(f.IstDirektMode(), schnell);
        f.QSOBrowCtrl->lcstring = u"IOTA";
        return f;
    }
    // The small entry window answers: with a new IOTA saved, or closed without change.
    void Eingabe(const String& iota) {
        SetDialogResponder([this, iota](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            auto* le = r.Kind == dkForm ? dynamic_cast<TLogEingabeAM*>(r.Form) : nullptr;
            if (!le) return a;
            ++gezeigt;
            if (iota.empty()) return a;
            le->Felder.eIOTANr->SetText(iota);
            le->btnSpeichernClick(le->btnSpeichern);
            a.Result = mrOk;
            return a;
        });
    }
    void Pruefe(bool schnell);
    Integer gezeigt = 0;
};

// Pruefe: after a saved change the row's LogCheck value follows the QSO (in the scratch table, or after a
// quick search in the logbook's own table); closed without change nothing is computed again.
void LCAendern::Pruefe(bool schnell) {
    {
        TLogCheckForm_Abfrage& f = Suche(schnell);
        const enumLbWas was = schnell ? eLbLog : eLbQSO;
        Waehle(u"DL1AA");
        Eingabe(u"EU-005");
        f.btnZuvuzevAendernKv4->Click();
        EXPECT_EQ(gezeigt, 1);
        const std::vector<std::string> calls = Spalte(u"WKD", was), werte = Spalte(u"LogCheck", was);
        ASSERT_EQ(calls.size(), werte.size());
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == "DL1AA") EXPECT_EQ(werte[i], "EU005");
        EXPECT_EQ(Anzahl(), " 2");

        // Closed without change: nothing is computed again.
        {
            TdbQSO t(&logbuch->QSOSicht(), was, eDBFlushNein, eTreiberSQLite);
            t.getDB()->SqLiteTreiber->FDConnection->ExecSQL(u"UPDATE " + Tabelle(was) + u" SET LogCheck='alt'");
        }
        Eingabe(String());
        f.btnZuvuzevAendernKv4->Click();
        EXPECT_EQ(gezeigt, 2);
        for (std::size_t i = 0; i < calls.size(); ++i)
            EXPECT_EQ(Spalte(u"LogCheck", was)[i], "alt");
    }
}

TEST_F(LCAendern, ASavedChangeRecomputesTheScratchRowsLogCheckValue) { Pruefe(false); }
TEST_F(LCAendern, AfterAQuickSearchTheLogbooksOwnLogCheckColumnIsUpdated) { Pruefe(true); }

// The value is bound, not glued into the statement: a quote is stored as it stands.
TEST_F(LCAendern, AValueWithAQuoteIsStoredUnchanged) {
    Schreibe({{{2, "DL1AA"}}});
    ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    const ToSetupZusatzfelder alt = z;
    z.L[1].Name = u"Hinweis";
    TdbQSO log(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(log.Erste(eKAll, eDBLimitAll, String()));
    log.LbSet(60, u"O'Brien");
    ASSERT_TRUE(log.Change(eDBChangeFast));
    EXPECT_TRUE(LogCheckFkt().SetzeLogCheck(log, log.getWorkRefNr(), u"Hinweis"));
    EXPECT_EQ(Spalte(u"LogCheck"), (std::vector<std::string>{"O'Brien"}));
    EXPECT_FALSE(LogCheckFkt().SetzeLogCheck(log, 999999, u"Hinweis"));
    z = alt;
}

}  // namespace
