// The column and favourite-field choosers on the running program's logbook: what "&OK" and
// "Standardeinstellung" store, the 52-byte files, the dialog's list handling; the browser
// favourites settings; the from/to range; the quick search window on the log pane's list.
#include "common/settings_umgebung.h"
#include "core/settings/setups.h"
#include "entry/panes/suche_klein.h"
#include "entry/settings/favoriten_einstellungen.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/settings/spalten_auswahl.h"
#include "entry/settings/zdvonbis_qso.h"
#include "entry/window/logeingabe.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/kbrowser.h"
#include "ui/browser/qkbrow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the choosers and settings dialogs without a user and checks what ends up in the logbook or
// the setup. A controller's Execute() raises its form, the dialog responder passes that form to
// the test's imDialog, and the modal result returned there decides whether the controller stores
// anything. Column sets are byte arrays with one column number per position, where 0 is a free
// place; they are compared before and after. The later tests add the real entry window and work on
// its log list. Logbook settings are shared between tests, so the fixture saves and restores them.
std::vector<Byte> Bytes(std::initializer_list<int> l) { return std::vector<Byte>(l.begin(), l.end()); }

// Stands in for the user at every dialog: a test sets imDialog, datei or suchtext before the
// action, and afterwards reads the requests and errors that were collected.
class ChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::SettingsLogbuch();
        ASSERT_NE(logbuch, nullptr);
        llAlt_ = logbuch->getLL_();
        vorgabeAlt_ = logbuch->neuRecProject().LogVorgabe;
        // The process number in the name keeps test processes running side by side out of each
        // other's files.
        ordner_ = fs::temp_directory_path() / ("kv_spalten_" + std::to_string(::getpid()));
        fs::create_directories(ordner_);
        alteHooks_ = MessageDialogHooks();
        TMessageDialogHooks h = alteHooks_;
        h.Fehler = [this](const String& f) { fehler.push_back(StringToUtf8(f)); };
        SetMessageDialogHooks(h);
        // The previous responder is returned here and goes back in place in TearDown.
        alt_ = SetDialogResponder([this](const TDialogRequest& r) { return Antwort(r); });
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        SetMessageDialogHooks(alteHooks_);
        logbuch->setLL(llAlt_);
        logbuch->neuRecProject().LogVorgabe = vorgabeAlt_;
        logbuch->Change(eDBChangeStd, u"test");
        fs::remove_all(ordner_);
    }
    // Forms are told apart by their type. The quick search gets its text typed in and is answered
    // by button caption. A column chooser goes to imDialog, whose return value becomes the modal
    // result. A form no test has prepared for is cancelled, so it can't store anything by
    // accident.
    TDialogAnswer Antwort(const TDialogRequest& r) {
        TDialogAnswer a;
        switch (r.Kind) {
        case dkForm:
            if (auto* suche = dynamic_cast<TSucheQE_*>(r.Form)) {
                suche->eSuche->SetText(suchtext);
                a.Button = u"Suchen";
                return a;
            }
            if (imDialog) {
                auto* f = dynamic_cast<TSpaltenAuswahlForm*>(r.Form);
                if (f) {
                    a.Result = imDialog(*f);
                    return a;
                }
            }
            a.Result = mrCancel;
            return a;
        case dkOpenFile:
        case dkSaveFile:
            // Each file request is kept, so that tests can check its kind and filter. An empty
            // datei means the user cancels.
            dateidialoge.push_back(r);
            if (datei.empty()) {
                a.Result = mrCancel;
            } else {
                a.Result = mrOk;
                a.Value = Utf8ToString(datei.string());
            }
            return a;
        default: a.Result = mrOk; return a;
        }
    }
    // Copies the 52 stored column bytes of the logbook list, one per position.
    TSpaltenIndexe Gespeichert() {
        TSpaltenIndexe a{};
        std::memcpy(a.data(), logbuch->getLL_().LBSpaltenIndexe, 52);
        return a;
    }
    // Reads the whole settings record, replaces the column bytes and writes it back, so widths and
    // the other lists' columns stay as they were.
    void SetzeGespeichert(const TSpaltenIndexe& a) {
        TLZuvuzev ll = logbuch->getLL_();
        std::memcpy(ll.LBSpaltenIndexe, a.data(), 52);
        logbuch->setLL(ll);
    }
    // The entries of the right list as column numbers.
    static std::vector<Integer> Nummern(const TStrings& ts) {
        std::vector<Integer> r;
        for (Integer i = 0; i < ts.Count(); ++i) r.push_back(SpaltenNummerAusEintrag(ts[i]));
        return r;
    }
    // The display entry of a column as the left list holds it.
    static String Eintrag(TSpaltenAuswahlForm& f, Integer nr) {
        TStrings& l = f.ListeLinks->Items();
        for (Integer i = 0; i < l.Count(); ++i)
            if (SpaltenNummerAusEintrag(l[i]) == nr) return l[i];
        return String();
    }
    // Written in binary mode so that each byte arrives unchanged. The stream is closed on return,
    // so the file is complete when a dialog loads it.
    fs::path Datei(const std::string& name, const std::vector<Byte>& inhalt) {
        const fs::path p = ordner_ / name;
        std::ofstream o(p, std::ios::binary);
        o.write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
        return p;
    }

    TdbProject* logbuch = nullptr;
    std::function<TModalResult(TSpaltenAuswahlForm&)> imDialog;
    String suchtext;  // typed into the quick search window
    fs::path datei;
    std::vector<TDialogRequest> dateidialoge;
    std::vector<std::string> fehler;
    fs::path ordner_;

private:
    TLZuvuzev llAlt_{};
    TLogVorgabe vorgabeAlt_{};
    TMessageDialogHooks alteHooks_;
    TDialogResponder alt_;
};

TEST(ColumnEntries, NumberIsReadUpToTheParenthesis) {
    struct Fall {
        const char16_t* eintrag;
        Integer nr;
    } faelle[] = {{u"(02)  Call", 2}, {u"(18)  QRG", 18}, {u"(123)  Feld", 123}, {u"Hauptfelder", 0},
                  {u"(2", 0},         {u"()  x", 0},      {u"(999)  x", 0},      {u"(4a)  x", 0}};
    for (const Fall& f : faelle) EXPECT_EQ(SpaltenNummerAusEintrag(f.eintrag), f.nr) << StringToUtf8(f.eintrag);
    // Numbers are padded to two digits, while three digits stay as they are.
    EXPECT_EQ(SpaltenEintrag(7, u"DOK"), u"(07)  DOK");
    EXPECT_EQ(SpaltenEintrag(123, u"X"), u"(123)  X");
    TStringList sechzig;
    // Even i give 1 + i and odd i give 100 + i, so the list starts 1, 101, 3, 103. The heading
    // inserted at index 1 moves the rest up by one: 101 lands at position 2, and position 51 gets
    // the entry of i = 50, which is 51. Of the 61 entries the last nine fall away.
    for (int i = 0; i < 60; ++i) sechzig.Add(SpaltenEintrag(i % 2 ? 100 + i : 1 + i, u"x"));
    sechzig.Insert(1, u"Zusatzfelder");
    const TSpaltenIndexe a = SpaltenAusListe(sechzig);
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[1], 0);  // the heading keeps its position free
    EXPECT_EQ(a[2], 101);
    EXPECT_EQ(a[51], 51);  // entries past the 52nd are not stored
}

// "&OK" stores the right list in its order; "Standardeinstellung" clears the columns, and for the
// logbook list its widths too; cancelling stores nothing.
TEST_F(ChooserTest, ColumnChoiceStoresOnOkAndStandard) {
    TLZuvuzev ll = logbuch->getLL_();
    // A width of 80 and an inbox column of 2 are set as markers, to show later which of the
    // settings each choice clears.
    ll.LBSpalten_[0] = 80;
    ll.QESpaltenIndexe[0] = 2;
    logbuch->setLL(ll);
    imDialog = [&](TSpaltenAuswahlForm& f) {
        SaveFormScreenshot(&f, u"log_column_chooser");
        f.AlleLoeschen();
        // The order 2, 1, 18 is not ascending, so the check also proves that the order of choosing
        // is kept.
        for (Integer nr : {2, 1, 18}) {
            f.ListeLinks->SetItemIndex(f.ListeLinks->Items().IndexOf(Eintrag(f, nr)));
            f.LinksNachRechts();
        }
        return TModalResult(mrOk);
    };
    TLogSpaltenAuswahlCtrl c(logbuch, eShowZuvuzev);
    EXPECT_TRUE(c.Execute());
    TSpaltenIndexe soll{2, 1, 18};
    EXPECT_EQ(Gespeichert(), soll);
    EXPECT_EQ(static_cast<int>(logbuch->getLL_().LBSpalten_[0]), 80);

    imDialog = [](TSpaltenAuswahlForm& f) {
        // The list is emptied before cancelling, so an unchanged store shows that the edit was
        // really discarded.
        f.AlleLoeschen();
        return TModalResult(mrCancel);
    };
    EXPECT_FALSE(c.Execute());
    EXPECT_EQ(Gespeichert(), soll);

    // 6 is the modal result that takes the "Standardeinstellung" path in the controllers.
    imDialog = [](TSpaltenAuswahlForm&) { return TModalResult(6); };
    EXPECT_TRUE(c.Execute());
    EXPECT_EQ(Gespeichert(), TSpaltenIndexe{});
    EXPECT_EQ(static_cast<int>(logbuch->getLL_().LBSpalten_[0]), 0);
    // The QSL inbox list: only its columns go.
    ll = logbuch->getLL_();
    // The step before cleared the width. It is set again to show that the inbox list's standard
    // leaves the logbook list's widths alone.
    ll.LBSpalten_[0] = 80;
    logbuch->setLL(ll);
    TLogSpaltenAuswahlCtrl e(logbuch, eShowEingang);
    EXPECT_TRUE(e.Execute());
    EXPECT_EQ(logbuch->getLL_().QESpaltenIndexe[0], 0);
    EXPECT_EQ(static_cast<int>(logbuch->getLL_().LBSpalten_[0]), 80);
}

// Saving writes the stored columns, not the rearranged list; a loaded file fills the right list
// (positions 1–10 from a 10-byte file, the rest as stored) and is stored on "&OK" only; a file
// over 52 bytes is refused.
TEST_F(ChooserTest, ColumnSetFiles) {
    // Twelve columns are stored, two more than the ten-byte file below covers, so 30 and 31 at
    // positions 11 and 12 show what happens to the rest.
    SetzeGespeichert(TSpaltenIndexe{2, 1, 18, 16, 19, 20, 6, 7, 13, 12, 30, 31});
    const TSpaltenIndexe vorher = Gespeichert();
    std::vector<Integer> geladen;
    datei = ordner_ / "spalten.lsl";
    imDialog = [&](TSpaltenAuswahlForm& f) {
        // The right list is emptied before saving. The file must still hold all 52 stored bytes,
        // which shows that the list is not its source.
        f.AlleLoeschen();
        f.ZelkBtn1->Click();
        return TModalResult(mrCancel);
    };
    TLogSpaltenAuswahlCtrl c(logbuch, eShowZuvuzev);
    c.Execute();
    ASSERT_EQ(dateidialoge.size(), 1u);
    EXPECT_EQ(dateidialoge[0].Kind, dkSaveFile);
    EXPECT_NE(dateidialoge[0].Filter.find(u"*.lsl"), String::npos);
    {
        std::ifstream in(datei, std::ios::binary);
        const std::vector<Byte> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(b, std::vector<Byte>(vorher.begin(), vorher.end()));
    }

    datei = Datei("zehn.lsl", Bytes({1, 2, 28, 44, 16, 18, 0, 0, 0, 0}));
    imDialog = [&](TSpaltenAuswahlForm& f) {
        f.ZelkBtn2->Click();
        geladen = Nummern(f.ListeRechtsLB->Items());
        return TModalResult(mrCancel);
    };
    c.Execute();
    // The file's ten bytes replace positions 1 to 10, including its four zeros, and 30 and 31
    // remain from the store. The list leaves out free positions, so eight entries show.
    EXPECT_EQ(geladen, (std::vector<Integer>{1, 2, 28, 44, 16, 18, 30, 31}));
    EXPECT_EQ(Gespeichert(), vorher);  // cancelled: nothing stored
    imDialog = [&](TSpaltenAuswahlForm& f) {
        f.ZelkBtn2->Click();
        return TModalResult(mrOk);
    };
    c.Execute();
    // The chosen list is stored closed up.
    TSpaltenIndexe soll{1, 2, 28, 44, 16, 18, 30, 31};
    EXPECT_EQ(Gespeichert(), soll);

    // 53 bytes is one more than the limit. One error is reported and the list keeps showing the
    // stored columns.
    datei = Datei("gross.lsl", std::vector<Byte>(53, 5));
    imDialog = [&](TSpaltenAuswahlForm& f) {
        f.ZelkBtn2->Click();
        geladen = Nummern(f.ListeRechtsLB->Items());
        return TModalResult(mrCancel);
    };
    c.Execute();
    EXPECT_EQ(fehler.size(), 1u);
    EXPECT_EQ(geladen, (std::vector<Integer>{1, 2, 28, 44, 16, 18, 30, 31}));
}

// The dialog's list handling: headings are not taken, a drop below the last entry moves to the
// end, "Löschen" selects the entry now at that place.
TEST_F(ChooserTest, DialogListHandling) {
    // The form is built directly here, without a controller, so nothing is stored and imDialog
    // plays no part.
    TSpaltenAuswahlForm f(nullptr, u"Zuvuzevspalten", u"", u"", false);
    TStringList links, rechts;
    for (const char16_t* t : {u"Hauptfelder", u"(02)  Call", u"(01)  Datum"}) links.Add(t);
    for (const char16_t* t : {u"(02)  Call", u"(01)  Datum", u"(18)  QRG"}) rechts.Add(t);
    f.DatenInForm(links, rechts);
    // Index 0 is the heading "Hauptfelder"; taking it over leaves the right list at three entries.
    f.ListeLinks->SetItemIndex(0);
    f.LinksNachRechts();
    EXPECT_EQ(f.ListeRechtsLB->Items().Count(), 3);
    f.ListeLinks->SetItemIndex(1);
    f.btnLinksRechts->Click();
    // Column 2 is already in the right list and is added a second time: the dialog does not filter
    // duplicates.
    EXPECT_EQ(Nummern(f.ListeRechtsLB->Items()), (std::vector<Integer>{2, 1, 18, 2}));
    f.ListeRechtsLB->SetItemIndex(0);
    // -1 stands for a drop below the last entry. The 2 leaves the front and is appended, which
    // turns 2, 1, 18, 2 into 1, 18, 2, 2.
    f.VerschiebeRechts(-1);
    EXPECT_EQ(Nummern(f.ListeRechtsLB->Items()), (std::vector<Integer>{1, 18, 2, 2}));
    f.ListeRechtsLB->SetItemIndex(3);
    // The last 2 is taken out and put in at index 1, giving 1, 2, 18, 2.
    f.VerschiebeRechts(1);
    EXPECT_EQ(Nummern(f.ListeRechtsLB->Items()), (std::vector<Integer>{1, 2, 18, 2}));
    f.ListeRechtsLB->SetItemIndex(3);
    f.LoescheRechts();
    // The deleted entry was the last one, so no entry has index 3 any more and the selection falls
    // back to the new last one.
    EXPECT_EQ(f.ListeRechtsLB->ItemIndex(), 2);
    f.ListeRechtsLB->SetItemIndex(0);
    f.BitBtn1->Click();
    // Deleting at the front keeps index 0, where 2 has moved up from behind the removed 1.
    EXPECT_EQ(f.ListeRechtsLB->ItemIndex(), 0);
    EXPECT_EQ(Nummern(f.ListeRechtsLB->Items()), (std::vector<Integer>{2, 18}));
    f.BitBtn2->Click();
    EXPECT_EQ(f.ListeRechtsLB->Items().Count(), 0);
}

// A logbook without favourites gets the first-use set; "Standardeinstellung" stores the standard
// set (UTC as 44) and keeps the text-hint flag; "&OK" stores fields closed up and the flag.
TEST_F(ChooserTest, FavouriteFields) {
    logbuch->setQSOFelderFavoriten(TSpaltenIndexe{});
    logbuch->setQSOFelderFavoritenTexthint(false);
    TQSOFelderFavoritenAuswahlCtrl c(logbuch, eShowZuvuzev);
    TQSOFelderFavoritenAuswahlCtrlRec R;
    // Just preparing the data already writes the first-use set to the logbook; no "&OK" is needed
    // for that.
    c.InitDatenRec(R);
    EXPECT_EQ(logbuch->QSOFelderFavoriten(), TQSOFelderFavoritenAuswahlCtrl::ErstSatz());
    EXPECT_EQ(Nummern(*R.tsrechts.get()), (std::vector<Integer>{2, 1, 44, 18, 16, 30, 31, 13, 12, 19, 20, 6, 7}));
    EXPECT_GT(R.tsLinks.get()->Count(), 13);
    // Paired with the InitDatenRec above, once the lists in R have been read.
    c.EntferneDatenRec(R);

    std::vector<Integer> gezeigt;
    imDialog = [&](TSpaltenAuswahlForm& f) {
        SaveFormScreenshot(&f, u"favourite_fields_chooser");
        gezeigt = Nummern(f.ListeRechtsLB->Items());
        // The box is ticked although the result is 6, so the flag staying false below proves that
        // this path ignores it.
        f.checktexthint->SetChecked(true);
        return TModalResult(6);
    };
    // Stored gaps are not shown: 2, 0, 1, 0, 0, 18 appears as 2, 1, 18.
    logbuch->setQSOFelderFavoriten(TSpaltenIndexe{2, 0, 1, 0, 0, 18});
    EXPECT_TRUE(c.Execute());
    EXPECT_EQ(gezeigt, (std::vector<Integer>{2, 1, 18}));
    // The standard set is not the first-use set: it has 11 fields instead of 13, without 20 and 7,
    // and 6 comes before 19.
    TSpaltenIndexe standard{2, 1, 44, 18, 16, 30, 31, 6, 19, 13, 12};
    EXPECT_EQ(logbuch->QSOFelderFavoriten(), standard);
    EXPECT_FALSE(logbuch->QSOFelderFavoritenTexthint());

    logbuch->setQSOFelderFavoriten(TSpaltenIndexe{2, 0, 1, 0, 0, 18});
    imDialog = [&](TSpaltenAuswahlForm& f) {
        f.checktexthint->SetChecked(true);
        return TModalResult(mrOk);
    };
    EXPECT_TRUE(c.Execute());
    EXPECT_EQ(logbuch->QSOFelderFavoriten(), (TSpaltenIndexe{2, 1, 18}));
    EXPECT_TRUE(logbuch->QSOFelderFavoritenTexthint());

    // A loaded file shows at once and is stored on "&OK" only.
    datei = Datei("fav.qfv", Bytes({19, 20}));
    imDialog = [&](TSpaltenAuswahlForm& f) {
        f.ZelkBtn2->Click();
        gezeigt = Nummern(f.ListeRechtsLB->Items());
        return TModalResult(mrCancel);
    };
    EXPECT_FALSE(c.Execute());
    EXPECT_EQ(gezeigt, (std::vector<Integer>{19, 20, 18}));
    EXPECT_EQ(logbuch->QSOFelderFavoriten(), (TSpaltenIndexe{2, 1, 18}));
    EXPECT_NE(dateidialoge.back().Filter.find(u"*.qfv"), String::npos);
}

// The favourites text splits at commas; saving joins the lines and drops leading empty ones; a
// new position clears the stored browser place, a new list keeps it.
TEST_F(ChooserTest, BrowserFavouritesSettings) {
    // A copy of the whole settings object, written back in the last line. The checks in between
    // are EXPECTs, which don't leave the function on failure, so that line is still reached.
    ToSetupExtern alt = *Setups().getExtern();
    struct Fall {
        const char16_t* gespeichert;
        std::vector<std::string> zeilen;
        const char16_t* danach;
    } faelle[] = {
        {u"http://a.de,https://b.de[B],http://c.de", {"http://a.de", "https://b.de[B]", "http://c.de"},
         u"http://a.de,https://b.de[B],http://c.de"},
        {u"http://a.de,", {"http://a.de"}, u"http://a.de"},
        {u"http://a.de,,http://c.de", {"http://a.de", "", "http://c.de"}, u"http://a.de,,http://c.de"},
        {u",,http://c.de", {"", "", "http://c.de"}, u"http://c.de"},
    };
    // Each text makes the full round: setup to record, record to form, and back again. A trailing
    // comma gives no extra line, an empty line in the middle survives, and two leading commas show
    // as two empty lines that are dropped on saving.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(StringToUtf8(fall.gespeichert));
        Setups().getExtern()->Web.LEFavoriten = fall.gespeichert;
        TLEEinstellungenFavoritenCtrl c(nullptr);
        TLEEinstellungenFavoritenCtrlRec R;
        c.InitDatenRec(R);
        TLEEinstellungenFavoritenForm f(nullptr, &c);
        f.DatenInForm(R);
        std::vector<std::string> z;
        for (Integer i = 0; i < f.memofavoriten->Lines().Count(); ++i) z.push_back(StringToUtf8(f.memofavoriten->Lines()[i]));
        EXPECT_EQ(z, fall.zeilen);
        f.DatenAusForm(R);
        c.SpeichereDatenRec(R);
        EXPECT_EQ(Setups().getExtern()->Web.LEFavoriten, fall.danach);
    }
    Setups().getExtern()->Web.LEPosxyFavoriten = 1234;
    Setups().getExtern()->Web.LEPositionFavoriten = 0;
    TLEEinstellungenFavoritenCtrl c(nullptr);
    TLEEinstellungenFavoritenCtrlRec R;
    c.InitDatenRec(R);
    // Only the list differs from what was loaded, so the stored place of 1234 must survive this
    // save.
    R.memofavoriten_s = "http://x.de";
    c.SpeichereDatenRec(R);
    EXPECT_EQ(Setups().getExtern()->Web.LEPosxyFavoriten, 1234);
    // The position changes from 0 to 2, and the place stored for the old position is reset to 0.
    R.position_b = 2;
    c.SpeichereDatenRec(R);
    EXPECT_EQ(Setups().getExtern()->Web.LEPosxyFavoriten, 0);
    EXPECT_EQ(Setups().getExtern()->Web.LEPositionFavoriten, 2);
    *Setups().getExtern() = alt;
}

// The log pane's list through the real start-up: the quick search narrows to the base call and
// stands on the first QSO of the typed call; Escape leaves the list as it was; the from/to range
// follows the list's sort key.
class QuickSearchTest : public ChooserTest {
protected:
    void SetUp() override {
        // The base fixture has to run first, since it provides the logbook and installs the
        // responder.
        ChooserTest::SetUp();
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        while (q.Erste(eKDatum, eDBLimit1, String())) ASSERT_TRUE(q.Loesche());
        // Three of the calls share the base DL1AB, DL1ABC merely begins with it, and DK7QQ lies
        // outside the searched range.
        for (const char* c : {"DL1AB", "DL1AB/P", "DL1ABC", "EA8/DL1AB", "DK7QQ"}) {
            q.Clear();
            q.LbSet(2, Utf8ToString(c));
            q.LbSet(1, u"2025-01-02");
            q.LbSet(28, u"12:00");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->Show();
        // Gives the window 100 ms of message processing to finish its start-up before the pane is
        // looked up.
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        while (std::chrono::steady_clock::now() < ende) {
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        auto* c = dynamic_cast<TLEControlLog*>(w->LEControlLog.get());
        ASSERT_TRUE(c && c->LogForm);
        liste = c->LogForm->BrowZuvuzev;
    }
    void TearDown() override {
        // The window is closed before the base class restores the logbook it shows. From here on
        // liste is dangling, because the list belongs to the window.
        w.reset();
        ChooserTest::TearDown();
    }
    std::unique_ptr<TLogEingabeAM> w;
    TqkBrow* liste = nullptr;
};

TEST_F(QuickSearchTest, NarrowsToTheBaseCallAndStandsOnTheTypedCall) {
    struct Fall {
        const char16_t* getippt;
        std::string lkey, call;  // call: the row the list stands on, empty for reference 0
    } faelle[] = {
        {u"ea8/dl1ab", "DL1AB", "EA8/DL1AB"},  // lower case is searched in upper case
        {u"DL1AB", "DL1AB", ""},  // prefix and base alike: the range only
        {u"DL1AB/P", "DL1AB", ""},
    };
    TSucheQE_ f(nullptr, liste, logbuch);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(StringToUtf8(fall.getippt));
        // With qe_ set the search uses key 5. The second form below leaves it alone and ends on
        // key 6.
        f.qe_ = true;
        f.eSuche->SetText(fall.getippt);
        f.btnendekv3Click(nullptr);
        EXPECT_EQ(f.ModalResult(), mrOk);
        EXPECT_EQ(liste->GetCurrentKeyNr(), 5);
        EXPECT_EQ(StringToUtf8(kv::detail::KeyText(liste->PBrowser->LowKey_)), fall.lkey);
        // Six Z after the base call form the upper end of the range. In string order DL1ABC still
        // lies below DL1ABZZZZZZ, so longer calls with the same beginning are included.
        EXPECT_EQ(StringToUtf8(kv::detail::KeyText(liste->PBrowser->HighKey_)), fall.lkey + "ZZZZZZ");
        if (fall.call.empty()) {
            // Reference 0 means that no single row was looked for; the narrowed range is the whole
            // result.
            EXPECT_EQ(f.LetzteRef(), 0);
            continue;
        }
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(q.FindByRef(f.LetzteRef()));
        EXPECT_EQ(StringToUtf8(Trim(q.LbGet(2))), fall.call);
        EXPECT_EQ(liste->GetCurrentDatRef(), f.LetzteRef());
    }
    f.Show();
    Application->ProcessMessages();
    // A missing screenshot counts as a failure only if KORVANE_SCREENS is set.
    EXPECT_TRUE(SaveFormScreenshot(&f, u"quick_search") || !std::getenv("KORVANE_SCREENS"));
    f.Hide();

    // A contest log list takes key 6; Escape closes with Cancel and changes nothing.
    TSucheQE_ g(nullptr, liste, logbuch);
    g.eSuche->SetText(u"DK7QQ");
    g.initMitDaten(liste, logbuch);
    // initMitDaten empties the search field, so the text typed before does not carry over to the
    // next search.
    EXPECT_TRUE(g.eSuche->Text().empty());
    // 27 is the key code of Escape.
    Word esc = 27;
    g.OnKeyDown(&g, esc, TShiftState());
    EXPECT_EQ(g.ModalResult(), mrCancel);
    EXPECT_EQ(liste->GetCurrentKeyNr(), 5);
    g.eSuche->SetText(u"DK7QQ");
    g.btnendekv3Click(nullptr);
    EXPECT_EQ(liste->GetCurrentKeyNr(), 6);
}

// The pane's "Suche" and "Spalten" buttons reach the quick search and the column choice through
// the running program's modules.
TEST_F(QuickSearchTest, ThePanesButtonsOpenTheQuickSearchAndTheColumnChoice) {
    auto* c = dynamic_cast<TLEControlLog*>(w->LEControlLog.get());
    suchtext = u"ea8/dl1ab";
    // The click raises the quick search form; Antwort() types suchtext into it and answers with
    // "Suchen".
    c->LogForm->btnZuvuzevSucheKv4->Click();
    EXPECT_EQ(StringToUtf8(kv::detail::KeyText(liste->PBrowser->LowKey_)), "DL1AB");
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.FindByRef(liste->GetCurrentDatRef()));
    EXPECT_EQ(StringToUtf8(Trim(q.LbGet(2))), "EA8/DL1AB");

    // Shows that the chooser really opened; without it a button that does nothing would be noticed
    // only through the stored columns.
    bool gezeigt = false;
    imDialog = [&](TSpaltenAuswahlForm& f) {
        gezeigt = true;
        f.AlleLoeschen();
        f.ListeLinks->SetItemIndex(f.ListeLinks->Items().IndexOf(Eintrag(f, 19)));
        f.LinksNachRechts();
        return TModalResult(mrOk);
    };
    c->LogForm->btnZuvuzevSetupKv4->Click();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(Gespeichert(), TSpaltenIndexe{19});
}

TEST_F(QuickSearchTest, FromToRangeFollowsTheSortKey) {
    struct Fall {
        // Expected per sort key: whether a range exists, the field it applies to, the input length
        // and the value type. Key 5 ranges over the call in field 2 and key 6 over the date in
        // field 1, whose ten characters fit 2025-01-02. Key 7 has no range, so the numbers stay 0
        // and the type is eVonBisNone.
        Word key;
        bool init;
        Integer feld, laenge;
        enumVonBis typ;
    } faelle[] = {{5, true, 2, 6, eVonBisString}, {6, true, 1, 10, eVonBisDate}, {19, true, 59, 6, eVonBisLong}, {7, false, 0, 0, eVonBisNone}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.key);
        liste->SetKeyNr(fall.key, true);
        // SetKeyNr can leave another key in place. Such a case is skipped, because the range would
        // then be that of the other key.
        if (liste->GetCurrentKeyNr() != fall.key) continue;  // a key the logbook lacks
        TZDVonBisQSO r(liste, logbuch, nullptr, u"Zuvuzev " + logbuch->Name(), String());
        EXPECT_EQ(r.Initialisiert, fall.init);
        EXPECT_EQ(r.PVBConst, fall.feld);
        EXPECT_EQ(r.Laenge, fall.laenge);
        EXPECT_EQ(r.VBTyp, fall.typ);
        // The title passed in also holds the logbook's name; DatName keeps just the part before
        // it.
        EXPECT_EQ(r.DatName, u"Zuvuzev");
    }
}

}  // namespace
