// The spot archives over the running program's archive tables: 3,500 archived DX spots, the list
// window opened modally as the user opens it, its newest spot, its fields without BEL, its header,
// the deletes after their questions (one spot, the search results) while the cluster input waits,
// emptying the archive, and the statistics of a spot's country.
#include "cluster/cluster_archiv.h"
#include "cluster/cluster_fenster_rollen.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include <iostream>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Plays the user at the archive windows: a test stores rows through TdbCluster, puts its checks
// into imFenster and calls ZeigeSpotArchiv, and the dialog responder set by the fixture runs those
// checks on the list window and then answers mrCancel. Message boxes end in hooks that record
// their texts in fragen, fehler and hinweise, so a test sees both the question and what the answer
// did to the table. An ASSERT inside imFenster leaves only that callback; the lines behind
// ZeigeSpotArchiv still run, which the restoring of settings relies on.
std::string U(const String& s) { return StringToUtf8(s); }

// Counts by walking the records with a table object of its own, so the current record of a
// caller's table is not moved.
Integer Anzahl(enumCluster art) {
    TdbCluster t(art, eTreiberSQLite);
    Integer n = 0;
    for (bool w = t.Erste(1, eDBLimitAll, {}); w; w = t.Naechste(false, true)) ++n;
    return n;
}

// Pumps at least once, even for 0 ms, and keeps pumping until the time is over, because posted
// messages and timers reach the window only while this thread handles its messages.
void Warte(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        Application->ProcessMessages();
    } while (std::chrono::steady_clock::now() < ende);
}

class ClusterArchiv : public ::testing::Test {
protected:
    void SetUp() override {
        // The present hooks are kept for TearDown and also serve as the base of the new set, so
        // the hooks not replaced below keep working.
        altBoxen_ = MessageDialogHooks();
        TMessageDialogHooks h = altBoxen_;
        // The text is recorded before waehrendFrage runs, so the callback acts while the question
        // still stands unanswered. The result 6 is Yes and 7 is No, as with IDYES and IDNO of
        // Windows.
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            fragen.push_back(U(frage));
            if (waehrendFrage) waehrendFrage();
            return Integer(antwort ? 6 : 7);
        };
        h.Fehler = [this](const String& s) { fehler.push_back(U(s)); };
        h.Hinweis = [this](const String&, const String&, const String& s, bool, bool c) {
            hinweise.push_back(U(s));
            return c;
        };
        SetMessageDialogHooks(h);
        // Only the list window is handled here. The short wait lets the messages of its opening
        // run before the checks, and the picture is taken after them, so it shows the state the
        // checks left behind; it needs both the environment variable and a name in bild.
        altAntworten_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            if (auto* d = dynamic_cast<TDatenListeForm*>(r.Form)) {
                Warte(50);
                if (imFenster) imFenster(*d);
                if (std::getenv("KORVANE_SCREENS") && !bild.empty()) SaveFormScreenshot(d, Utf8ToString(bild));
                a.Result = mrCancel;
                return a;
            }
            // A form of another kind is reported as unanswered instead of being closed with a
            // made-up result.
            a.Answered = false;
            return a;
        });
        // All three tables start empty, since the tests compare exact record counts and expect
        // certain rows to be the newest.
        TdbCluster dx(eClusterDX, eTreiberSQLite);
        dx.LeereTabelle(false);
        TdbCluster ww(eClusterWWV, eTreiberSQLite);
        ww.LeereTabelle(false);
        TdbCluster ci(eCluster, eTreiberSQLite);
        ci.LeereTabelle(false);
    }
    // The hooks and the responder hold lambdas that capture this fixture, so they have to be put
    // back before it is destroyed.
    void TearDown() override {
        SetMessageDialogHooks(altBoxen_);
        SetDialogResponder(altAntworten_);
        TdbCluster dx(eClusterDX, eTreiberSQLite);
        dx.LeereTabelle(false);
    }
    // 3,500 spots over ten days; the last is the newest. Answers the record number of the last.
    Integer Fuellen() {
        TdbCluster t(eClusterDX, eTreiberSQLite);
        // The 3,500 additions run between StartCache and EndCache; the result of EndCache is
        // checked before a test reads the rows.
        t.StartCache(false, false);
        Integer letzte = 0;
        for (Integer i = 0; i < 3500; ++i) {
            t.Clear();
            // The integer division puts 350 spots on each day: i = 0 falls ten days back and i =
            // 3499 gives 9, which is yesterday. No spot of today is made here, so one added by
            // Spot() is newer than all of these.
            t.SetDatum(Dates().Today() - 10 + i / 350);
            // The steps of 240 seconds end at 349 * 240 = 83,760, or 23:16, and so stay within the
            // day.
            t.SetZeit((i % 350) * 240);
            // For i = 27 the call is JA7AB. The calls repeat after 130 spots, so a call alone does
            // not identify a record.
            t.SetDXCall(u"JA" + IntToStr(i % 10) + u"A" + String(1, Char(u'A' + i % 26)));
            t.SetDXCC(u"JA");
            t.SetFreq(14.025 + (i % 7) * 0.001);
            t.SetDeCall(u"DL1ABC");
            t.SetS(u"CQ test");
            t.SetCltel(Byte(i % 4));
            EXPECT_TRUE(t.Add());
            letzte = t.getWorkRefNr();
        }
        EXPECT_TRUE(t.EndCache(true));
        return letzte;
    }
    // Adds one spot of today at 23:59, later than everything from Fuellen(), and answers its
    // record number. Each spot gets the country JA whatever its call says; a test that needs
    // another country changes the record afterwards. A `such` of 0 leaves the spot out of the
    // search results.
    Integer Spot(const String& call, const String& text, Byte cltel, const String& decall = u"DL1ABC", Char such = 0) {
        TdbCluster t(eClusterDX, eTreiberSQLite);
        t.Clear();
        t.SetDatum(Dates().Today());
        t.SetZeit(23 * 3600 + 59 * 60);
        t.SetDXCall(call);
        t.SetDXCC(u"JA");
        t.SetFreq(14.025);
        t.SetDeCall(decall);
        t.SetS(text);
        t.SetCltel(cltel);
        t.SetSuchergebnis(such);
        EXPECT_TRUE(t.Add());
        return t.getWorkRefNr();
    }
    std::vector<std::string> fragen, fehler, hinweise;
    bool antwort = true;
    std::function<void()> waehrendFrage;
    std::function<void(TDatenListeForm&)> imFenster;
    std::string bild;

private:
    TMessageDialogHooks altBoxen_;
    TDialogResponder altAntworten_;
};

TEST_F(ClusterArchiv, TheDXArchiveOpensOnItsNewestSpotAndShowsItsFieldsWithoutBEL) {
    Fuellen();
    const Integer neu = Spot(u"JA9ZZ", u"CQ\x07 up\x07", 3, u"VUZAZUV");
    // Shows after the call that the window came up; without it the test would pass even if the
    // checks in the callback had never run.
    bool gesehen = false;
    imFenster = [&](TDatenListeForm& f) {
        gesehen = true;
        EXPECT_EQ(U(f.fCaption), U(Uebersetze(u"DX-Spot-Archiv")));
        EXPECT_EQ(f.Brow->BrowID, 25);
        EXPECT_EQ(f.Brow->GetCurrentDatRef(), neu);
        auto* c = dynamic_cast<TClusterDXBrowCtrl*>(f.ctrl->BrowCtrl.get());
        ASSERT_NE(c, nullptr);
        TdbCluster s(eClusterDX, eTreiberSQLite);
        ASSERT_TRUE(s.reloadRef(neu));
        // A cloud spot has no source text; BEL is gone (the archive keeps no locator of the DX station).
        EXPECT_EQ(c->DoBrowGetCalcField(u"TNC/Telnet", s), "");
        EXPECT_EQ(c->DoBrowGetCalcField(u"Bemerkung", s), "CQ up");
        const AnsiString fr = c->DoBrowGetCalcField(u"Freq.", s);
        // 14.025 MHz is shown in kHz. Only the end of the text is compared, which leaves open how
        // the thousands are written.
        EXPECT_TRUE(fr.ends_with("025.0")) << fr;
        EXPECT_EQ(c->DoBrowGetCalcField(u"UTC", s), "23:59");
        // The printed row has no BEL either and a blank in front.
        c->inzeilendruck = true;
        RowRec rr{};
        // Only the record number is filled in; the controller finds the rest of the row by it.
        rr.Ref = neu;
        c->DoBrowBuildRow(rr);
        // The controller still serves the open window, so the print mode must not stay on.
        c->inzeilendruck = false;
        EXPECT_EQ(rr.Row.find('\x07'), std::string::npos);
        EXPECT_EQ(rr.Row.substr(0, 1), " ");
        // The date column is as wide as the short date format.
        const String kopf = f.Brow->lwHeader;
        // The first title, up to the semicolon, has to equal "Datum." padded or cut to the length
        // of the short date picture.
        EXPECT_EQ(U(kopf.substr(0, kopf.find(u';'))), U(Strings().PadCut(u"Datum.", Byte(ShortDatePicture.size()), true)));
    };
    bild = "cluster_archiv_dx";
    ClusterDXFkt().ZeigeSpotArchiv();
    EXPECT_TRUE(gesehen);
}

TEST_F(ClusterArchiv, DeletingAsksAndRemovesExactlyTheSpotsWhileArrivingLinesWait) {
    Fuellen();
    const Integer eins = Spot(u"JA1DEL", u"weg", 1);
    std::vector<Integer> gefunden;
    for (Integer i = 0; i < 3; ++i) gefunden.push_back(Spot(u"JA2S" + IntToStr(i), u"gefunden", 1, u"DL1ABC", u'J'));
    const Integer bleibt = Spot(u"JA3KEEP", u"bleibt", 1);
    TdbCluster t(eClusterDX, eTreiberSQLite);
    // The link with every source off: its tables only, as the parser stores into them.
    const ToSetupCluster alt = *Setups().getCluster();
    Setups().InitCluster(false, false);
    ToSetupCluster c = *Setups().getCluster();
    c.Sonst.TNC = c.Sonst.KVClusterCloud = c.Sonst.Hintergrund = false;
    c.Sonst.Telnet1 = c.Sonst.Telnet2 = 0;
    c.Anzeige.wiederholung = 0;
    Setups().setCluster(c);
    Clusterss().open(eDCD_Alle);
    // Counted after the link is open, so that only lines arriving from here on make a difference.
    const Integer vorher = Anzahl(eCluster);
    imFenster = [&](TDatenListeForm& f) {
        // One spot: its question; a line arriving meanwhile waits and is stored after it.
        f.Brow->SetAndUpdateBrowser(eins, eBrowRefExakt, true, u"");
        Warte(20);
        // The button deletes the current record, so the test goes no further unless the grid
        // really stands on this spot.
        ASSERT_EQ(f.Brow->GetCurrentDatRef(), eins);
        // Runs inside the question hook, between the click and its answer. The lock has to be set
        // at that moment, and the line is handed in just as a source would deliver it.
        waehrendFrage = [] {
            EXPECT_TRUE(Clusterss().ClusterSperre);
            Clusterss().AuswertungClusterZeile("To ALL de DL9XYZ: waiting line\r\n", eDCD_Telnet1, true);
        };
        f.btnLoeschenClick();
        // Cleared so that the later questions do not feed in the line again; the count at the end
        // allows exactly one.
        waehrendFrage = nullptr;
        ASSERT_FALSE(fragen.empty());
        EXPECT_EQ(fragen.back(), U(Uebersetze(u"Clustereintrag löschen?")));
        EXPECT_FALSE(t.reloadRef(eins));
        EXPECT_FALSE(Clusterss().ClusterSperre);
        // No: nothing goes.
        antwort = false;
        f.Brow->SetAndUpdateBrowser(bleibt, eBrowRefExakt, true, u"");
        Warte(20);
        f.btnLoeschenClick();
        EXPECT_TRUE(t.reloadRef(bleibt));
        antwort = true;
        // The search results: all found spots, each once.
        f.Brow->ResetBrow(4, 0, u"", u"", true, true, eBrowRefExakt);
        Warte(30);
        ASSERT_EQ(f.Brow->GetCurrentKeyNr(), 5);
        const size_t n = fragen.size();
        f.btnLoeschenClick();
        // Deleting search results asks twice, and both questions are answered Yes here.
        ASSERT_EQ(fragen.size(), n + 2);
        EXPECT_EQ(fragen[n], U(Uebersetze(u"alle gefundenen Datensätze löschen?")));
        EXPECT_EQ(fragen[n + 1], U(Uebersetze(u"alle selektierten Einträge löschen?")));
        for (Integer r : gefunden) EXPECT_FALSE(t.reloadRef(r));
        EXPECT_TRUE(t.reloadRef(bleibt));
        // Of 3,500 + 1 + 3 + 1 spots, the single one and the three found ones are gone, which
        // leaves 3,501.
        EXPECT_EQ(Anzahl(t.GetTyp()), 3500 + 1);
    };
    ClusterDXFkt().ZeigeSpotArchiv();
    Warte(1500);  // the waiting line is handed on after the lock
    EXPECT_EQ(Anzahl(eCluster), vorher + 1);
    // The link is closed while the settings it was opened with still hold; only then do the old
    // ones return.
    Clusterss().close(false, false, eDCD_Alle);
    Setups().setCluster(alt);
}

class TZaehler final : public IClusterStatistikTabelle {
public:
    bool Da() override { return true; }
    // Gives the name JA for any country but reports success for JA only, so a caller that ignored
    // the result would show up in gezeigt.
    bool SucheDXCC(TdbProject*, const String& dxcc, String& sname) override {
        gesucht.push_back(U(dxcc));
        sname = u"JA";
        return dxcc == u"JA";
    }
    void ZeigeTabelle(TdbProject*, const String&, const String& sname, Char band, Char) override {
        gezeigt.push_back(U(sname) + ":" + char(band));
    }
    std::vector<std::string> gesucht, gezeigt;
};

TEST_F(ClusterArchiv, StatisticsAndEmptyingTheArchive) {
    const Integer ja = Spot(u"JA1ABC", u"cq", 1);
    const Integer w = Spot(u"W1AW", u"cq", 1);
    {
        TdbCluster t(eClusterDX, eTreiberSQLite);
        ASSERT_TRUE(t.reloadRef(w));
        // Spot() stored JA for both calls; W1AW needs a country that the counters below do not
        // know.
        t.SetDXCC(u"K");
        t.SetclBandcode(u'e');
        ASSERT_TRUE(t.Change());
        ASSERT_TRUE(t.reloadRef(ja));
        t.SetclBandcode(u'e');
        ASSERT_TRUE(t.Change());
    }
    TZaehler z;
    imFenster = [&](TDatenListeForm& f) {
        // Without the counters the user is told that they are missing.
        f.Brow->SetAndUpdateBrowser(ja, eBrowRefExakt, true, u"");
        Warte(20);
        f.menuitemZusatzfunktion2Click();
        EXPECT_EQ(hinweise.size(), 1u);
        // From here to the end of the callback the role leads to z, so the same click that just
        // gave the notice now reaches the counters.
        TRolleEinsatz<IClusterStatistikTabelle> e(ClusterStatistikTabelleRolle(), z);
        f.menuitemZusatzfunktion2Click();
        EXPECT_EQ(z.gezeigt, std::vector<std::string>{"JA:e"});
        f.Brow->SetAndUpdateBrowser(w, eBrowRefExakt, true, u"");
        Warte(20);
        ASSERT_EQ(f.Brow->GetCurrentDatRef(), w);
        f.menuitemZusatzfunktion2Click();
        // For K the lookup answers false: the user gets the error, and gezeigt keeps its single
        // entry.
        EXPECT_EQ(fehler, std::vector<std::string>{U(Uebersetze(u"Kein Statistikeintrag zum DXCC vorhanden."))});
        EXPECT_EQ(z.gezeigt.size(), 1u);
        // "Datenbank löschen" empties the table after its question.
        f.menuitemZusatzfunktion1Click();
        EXPECT_EQ(fragen.back(), U(Uebersetze(u"alle Einträge des Spotarchivs löschen?")));
        TdbCluster t(eClusterDX, eTreiberSQLite);
        EXPECT_EQ(Anzahl(t.GetTyp()), 0);
    };
    ClusterDXFkt().ZeigeSpotArchiv();
}

TEST_F(ClusterArchiv, TheWWVArchiveListsItsLinesAndDeletesItsSearchResults) {
    TdbCluster t(eClusterWWV, eTreiberSQLite);
    std::vector<Integer> refs;
    for (Integer i = 0; i < 5; ++i) {
        t.Clear();
        t.SetDatum(Dates().Today());
        t.SetZeit(i * 60);
        t.SetS(u"WWV de W1AW <" + IntToStr(i) + u">: SFI=150\x07");
        t.SetCltel(0);
        // The odd ones, 1 and 3, are marked as search results; 0, 2 and 4 have to survive the
        // deletion.
        t.SetSuchergebnis(i % 2 ? u'J' : 0);
        ASSERT_TRUE(t.Add());
        refs.push_back(t.getWorkRefNr());
    }
    imFenster = [&](TDatenListeForm& f) {
        EXPECT_EQ(U(f.fCaption), U(Uebersetze(u"WWV-Spot-Archiv")));
        EXPECT_EQ(f.Brow->BrowID, 26);
        // The times rise by a minute with i, so the row stored last is also the newest.
        EXPECT_EQ(f.Brow->GetCurrentDatRef(), refs.back());
        auto* c = dynamic_cast<TClusterDXBrowCtrl*>(f.ctrl->BrowCtrl.get());
        ASSERT_NE(c, nullptr);
        TdbCluster s(eClusterWWV, eTreiberSQLite);
        ASSERT_TRUE(s.reloadRef(refs[0]));
        EXPECT_EQ(c->DoBrowGetCalcField(u"s", s), "WWV de W1AW <0>: SFI=150");
        // Source number 0 is shown as TNC, whereas number 3 in the DX archive gave an empty text.
        EXPECT_EQ(c->DoBrowGetCalcField(u"TNC/Telnet", s), "TNC");
        // The search results have their own order (position 1) and their question.
        f.Brow->ResetBrow(1, 0, u"", u"", true, true, eBrowRefExakt);
        Warte(30);
        ASSERT_EQ(f.Brow->GetCurrentKeyNr(), 2);
        f.btnLoeschenClick();
        ASSERT_GE(fragen.size(), 1u);
        EXPECT_EQ(fragen[0], U(Uebersetze(u"alle gefundenen Datensätze löschen?")));
        EXPECT_TRUE(t.reloadRef(refs[0]));
        EXPECT_FALSE(t.reloadRef(refs[1]));
        EXPECT_FALSE(t.reloadRef(refs[3]));
        EXPECT_EQ(Anzahl(t.GetTyp()), 3);
    };
    bild = "cluster_archiv_wwv";
    ClusterWWVFkt().ZeigeSpotArchiv();
}

}  // namespace
