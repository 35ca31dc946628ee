// kv-test-lock: keyring
// The external look-up dialog "Log-Optionen" and the call-book page of the settings dialog, shown
// modally on Qt's offscreen platform: the look-up order, the Alt+F8 entry, the defaults, Escape,
// the call-book program's choice, and the QRZ password, which reaches the Secret Service only.
#include "test_einstellungen_fixture.h"

#include "platform/sys/credentials.h"
#include "platform/vcl/input_sim.h"
#include "settings/externe_db.h"
#include "settings/seite_internet.h"
#include "ui/rightpanel/einstellungen_rechts_rolle.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace kvtest_einst;
namespace fs = std::filesystem;

// Entries 1 to 10 of a record: active ones get a name, an address and the name-and-QTH switch.
TEinstellungenExterneDBCtrlRec Rec(const std::string& aktiv, const char16_t* reihenfolge) {
    // All ten rows get a name and an address here; only the switch depends on `aktiv`. The list
    // must begin and end with a comma, because the search is for the number between commas: "1" is
    // found in ",1,2," but not in ",10,".
    TEinstellungenExterneDBCtrlRec r;
    for (size_t n = 1; n <= 10; ++n) {
        auto& e = r.EinCallbook[n - 1];
        e.eName_s = Utf8ToString("Quelle" + std::to_string(n));
        e.eAdresse_s = u"https://example.org/";
        e.cparse_b = aktiv.find("," + std::to_string(n) + ",") != std::string::npos;
    }
    r.ACallbookReihenfolge = reihenfolge;
    return r;
}

// Feeds InitReihenfolge a record and an old order and compares the order it leaves. With 1 and 3
// active, "213" loses the 2 and becomes "13", and an empty order is filled up to "13" in rising
// order. Repeats go, so "2424" gives "24". In "x5a" the letters go, 5 keeps its place and 1 to 4
// follow: "51234". Entry 10 has no single digit: "1610" is read as 1, 6, 1, 0 and ends as "16".
TEST(ExterneDBReihenfolge, EachActiveEntryOneToNineStandsOnceInItsFirstPlace) {
    struct Fall {
        const char* aktiv;
        const char16_t* vorher;
        const char* nachher;
    } const faelle[] = {
        {",1,2,3,", u"213", "213"},    {",1,3,", u"213", "13"},     {",2,4,", u"2424", "24"},
        {",1,3,", u"", "13"},          {",1,2,10,", u" 12 ", "12"}, {",1,6,10,", u"1610", "16"},
        {",1,2,3,4,5,", u"x5a", "51234"},
    };
    TEinstellungenExterneDBCtrl c;
    for (const Fall& f : faelle) {
        auto r = Rec(f.aktiv, f.vorher);
        c.InitReihenfolge(r);
        EXPECT_EQ(U(r.ACallbookReihenfolge), f.nachher) << f.aktiv << " " << U(f.vorher);
    }
    // A row whose switch is on but whose name is empty is not active.
    auto r = Rec(",1,2,", u"12");
    // The record's array counts from 0, so index 1 is row 2.
    r.EinCallbook[1].eName_s.clear();
    c.InitReihenfolge(r);
    EXPECT_EQ(U(r.ACallbookReihenfolge), "1");
}

// Runs the look-up dialog without a user. The responder set in SetUp takes the modal form and
// hands it to `aufExtern`, whose return value becomes the modal result. It also answers the file
// dialog from `datei` and passes other requests to the base fixture's Antworte.
class ExterneDB : public EinstellungenTest {
protected:
    void SetUp() override {
        EinstellungenTest::SetUp();
        SetDialogResponder([this](const TDialogRequest& r) {
            if (r.Kind == dkForm)
                if (auto* f = dynamic_cast<TEinstellungenExterneDBForm*>(r.Form)) {
                    TDialogAnswer a;
                    a.Result = aufExtern ? aufExtern(*f) : Integer(mrCancel);
                    return a;
                }
            if (r.Kind == dkOpenFile) {
                TDialogAnswer a;
                // An empty `datei` plays the user who cancels the file dialog.
                if (datei.empty()) a.Result = mrCancel;
                else a.Value = Utf8ToString(datei), a.Result = mrOk;
                return a;
            }
            return Antworte(r);
        });
        Setups().ResetAllgExternCallbook();
        // The process number in the folder's name keeps test programs that run at the same time
        // apart.
        tmp = fs::temp_directory_path() / ("kv_extdb_" + std::to_string(::getpid()));
        fs::create_directories(tmp);
    }
    void TearDown() override {
        fs::remove_all(tmp);
        EinstellungenTest::TearDown();  // the stored records back, and with them the passwords
    }
    // Stores the callback before Execute, because the responder calls it while Execute is still
    // waiting for the form. The result is the controller's own: true after mrOk, false after
    // mrCancel or mrNo in the tests below.
    bool Dialog(std::function<Integer(TEinstellungenExterneDBForm&)> f, Integer zeile = 0) {
        aufExtern = std::move(f);
        TEinstellungenExterneDBCtrl c(zeile);
        return c.Execute();
    }
    // The stored entries count from 1, the form's arrays and the record's from 0: EinCB[1] belongs
    // to eName[0].
    static ToSetupExternCallBook& CB() { return Setups().getExtern()->Callbook; }

    // While this is unset, an opened look-up dialog is cancelled, so a test that forgets it does
    // not hang.
    std::function<Integer(TEinstellungenExterneDBForm&)> aufExtern;
    std::string datei;
    fs::path tmp;
};

TEST_F(ExterneDB, TheListFollowsTheOrderAndASwitchOrADragBringsItInLine) {
    ToSetupExternCallBook& cb = CB();
    // The switch is set on exactly the three entries named in the order "213", so the list has
    // nothing to drop or to add when it opens.
    for (size_t n = 1; n <= 3; ++n) {
        cb.EinCB[n].Name = Utf8ToString("Q" + std::to_string(n));
        cb.EinCB[n].Pfad = u"https://example.org/";
        cb.EinCB[n].Parse = true;
    }
    cb.CallbookReihenfolge = u"213";
    EXPECT_TRUE(Dialog([&](TEinstellungenExterneDBForm& f) {
        SaveFormScreenshot(&f, u"externe_db");
        std::vector<std::string> liste;
        for (Integer i = 0; i < f.Liste->Count(); ++i) liste.push_back(U(f.Liste->Items()[i]));
        EXPECT_EQ(liste, (std::vector<std::string>{"Q2", "Q1", "Q3"}));
        kv::test::KlickeMaus(f.cparse[1], 6, 6);  // row 2 off
        // Switching row 2 off takes its digit out of the order and its line out of the list at
        // once, before OK.
        EXPECT_EQ(U(f.acallbookreihenfolge), "13");
        EXPECT_EQ(f.Liste->Count(), 2);
        // Q3 dragged with the mouse below the last item, then Q1 dropped on the list's border,
        // outside its client area: both go to the end.
        const TRect r = f.Liste->ClientRect();
        const TRect erstes = f.Liste->ItemRect(0);
        // Item 0 is now entry 1, since the order is "13". The pointer moves in steps of 6 pixels,
        // as a real drag does, and the release near the lower edge puts the entry behind the
        // other: "31".
        kv::test::DrueckeMaus(f.Liste, erstes.Left + 5, erstes.Top + 3);
        for (Integer y = erstes.Top + 6; y < r.Bottom - 2; y += 6) kv::test::ZieheMaus(f.Liste, erstes.Left + 5, y);
        kv::test::LasseMausLos(f.Liste, erstes.Left + 5, r.Bottom - 2);
        kv::test::WarteEinstellungen(10);
        EXPECT_EQ(U(f.acallbookreihenfolge), "31");
        // Item 0 is now entry 3. The handler is called directly with an x 20 pixels right of the
        // client area, a point a simulated drag inside the list would not reach; the order turns
        // back to "13".
        f.Liste->SetItemIndex(0);
        f.ListeDragDrop(r.Right + 20, r.Top + 2);
        EXPECT_EQ(U(f.acallbookreihenfolge), "13");
        return Integer(mrOk);
    }));
    EXPECT_EQ(U(CB().CallbookReihenfolge), "13");
    EXPECT_FALSE(CB().EinCB[2].Parse);
}

TEST_F(ExterneDB, TheHighestAltF8RowWinsTheDefaultsStayAfterCancelAndEscapeAsksFirst) {
    // Each pair is the stored entry and the one expected after row 3 is clicked and OK pressed. A
    // stored 7 is higher than 3 and stays; a stored 1 gives way to 3.
    struct Fall {
        Byte gespeichert, danach;
    } const faelle[] = {{7, 7}, {1, 3}};
    for (const Fall& fall : faelle) {
        CB().CallbookAF8 = fall.gespeichert;
        EXPECT_TRUE(Dialog([&](TEinstellungenExterneDBForm& f) {
            // Index z is row z + 1, so rows 2 to 5 must start unchecked, for the stored 7 as well
            // as for the stored 1.
            for (size_t z = 1; z < 5; ++z) EXPECT_FALSE(f.raf8[z]->Checked()) << z;
            kv::test::KlickeMaus(f.raf8[2], 6, 6);  // row 3
            return Integer(mrOk);
        }));
        EXPECT_EQ(CB().CallbookAF8, fall.danach) << int(fall.gespeichert);
    }

    // "Standardeinstellung", then "Abbrechen": the defaults stay.
    CB().EinCB[1].Name = u"Alt";
    // Order and Alt+F8 entry start with values that differ from the defaults, so the "12345" and 2
    // expected below can only come from the button.
    CB().CallbookReihenfolge = u"2";
    CB().CallbookAF8 = 5;
    EXPECT_FALSE(Dialog([&](TEinstellungenExterneDBForm& f) {
        kv::test::KlickeMaus(f.btnstandard, 10, 10);
        EXPECT_EQ(U(f.eName[0]->Text()), "ZIV");
        return Integer(mrCancel);
    }));
    EXPECT_EQ(U(CB().EinCB[1].Name), "ZIV");
    EXPECT_TRUE(CB().EinCB[3].Web);
    EXPECT_EQ(U(CB().EinCB[3].Name), U(SetupCallbookWebName));
    EXPECT_EQ(U(CB().CallbookReihenfolge), "12345");
    EXPECT_EQ(CB().CallbookAF8, 2);

    // "Standardeinstellung", then OK: an Alt+F8 entry that no row shows does not come back.
    CB().CallbookAF8 = 7;
    CB().EinCB[7].Name = u"Sieben";
    EXPECT_TRUE(Dialog([&](TEinstellungenExterneDBForm& f) {
        kv::test::KlickeMaus(f.btnstandard, 10, 10);
        return Integer(mrOk);
    }));
    EXPECT_EQ(CB().CallbookAF8, 2);
    EXPECT_EQ(U(CB().EinCB[7].Name), "");

    // Escape: "Abbrechen" stays, "Nein" closes without storing.
    std::vector<bool> offen;
    EXPECT_FALSE(Dialog([&](TEinstellungenExterneDBForm& f) {
        // Changes a row first, so that Escape has something to ask about; the empty name checked
        // at the end shows that the change was dropped.
        f.eName[1]->SetText(u"Neu");
        antworten = {mrCancel};
        Word k = VK_ESCAPE;
        f.FormKeyDown(k);
        // mrNone means that the form is still open, so the two Escapes must record true, then
        // false.
        offen.push_back(f.ModalResult() == mrNone);
        antworten = {mrNo};
        // Set afresh, so that the second call sees Escape whatever the first one did with `k`.
        k = VK_ESCAPE;
        f.FormKeyDown(k);
        offen.push_back(f.ModalResult() == mrNone);
        return Integer(f.ModalResult());
    }));
    EXPECT_EQ(offen, (std::vector<bool>{true, false}));
    EXPECT_EQ(U(CB().EinCB[2].Name), "");
}

// Follows a password from the keyboard to the key ring and back. The settings dialog opens the
// look-up dialog from its call-book page, so the responder answers one modal form while the other
// is still open. The QRZ entry is number 3, hence "Callbook3" as its name in the Secret Service.
TEST_F(ExterneDB, TheQrzPasswordReachesTheSecretServiceOnlyAndComesBackAfterARestart) {
    const String user = u"dl1pwtest", pw = u"Geheim-86-xyz";
    Lauf(eProgEinstStartNone, [&](TEinstellungenKVForm& d) {
        for (TPanel* p : d.menue)
            if (p->Tag() == d.Tab(eSeiteInternet)->Tag()) p->Click();
        kv::test::WarteEinstellungen(10);
        auto* s = dynamic_cast<TEinstellungenKVFormInternet*>(d.seitenformen[eSeiteInternet].get());
        // A fatal assertion returns nothing and cannot stand in a lambda that returns an Integer,
        // so the null case cancels the dialog by hand.
        EXPECT_NE(s, nullptr);
        if (!s) return Integer(mrCancel);
        SaveFormScreenshot(&d, u"einstellungen_callbook");
        aufExtern = [&](TEinstellungenExterneDBForm& f) {
            EXPECT_EQ(f.eqrzcom_pw->PasswordChar(), u'*');
            EXPECT_TRUE(f.cHTTPS->Checked());
            // Checked and disabled together: the user sees that HTTPS is used and cannot switch it
            // off.
            EXPECT_FALSE(f.cHTTPS->Enabled());
            kv::test::TippeText(f.eqrzcom_user, user);
            kv::test::TippeText(f.eqrzcom_pw, pw);
            SaveFormScreenshot(&f, u"externe_db_passwort");
            // The form's own button closes it, so its real closing path runs and the modal result
            // is the one it sets.
            kv::test::KlickeMaus(f.btnEndekv4, 10, 10);
            return Integer(f.ModalResult());
        };
        kv::test::KlickeMaus(s->btnexternecalldaten, 10, 10);
        return Integer(mrOk);
    });
    EXPECT_EQ(U(CB().EinCB[3].User), U(user));
    String gelesen;
    ASSERT_TRUE(LookupPassword(u"Korvane", u"Callbook3", gelesen));
    EXPECT_EQ(U(gelesen), U(pw));
    // The settings database holds no trace of it, in any of the encodings a record could use.
    const std::string ansi = U(pw);
    // The low byte goes first, so "G" becomes the bytes 47 00.
    std::string utf16;
    for (Char c : pw) utf16 += char(c & 0xFF), utf16 += char(c >> 8);
    for (const std::vector<Byte>& rec : Records()) {
        const std::string b(rec.begin(), rec.end());
        EXPECT_EQ(b.find(ansi), std::string::npos);
        EXPECT_EQ(b.find(utf16), std::string::npos);
    }
    // A restart reads it back from the Secret Service.
    CB().EinCB[3].PW.clear();
    LeseSetups();
    EXPECT_EQ(U(CB().EinCB[3].PW), U(pw));
    EXPECT_EQ(U(CB().EinCB[3].User), U(user));
    // The key ring outlives the process, so the test takes its own entry out again.
    DeletePassword(u"Korvane", u"Callbook3");
}

TEST_F(ExterneDB, TheCallbookProgramIsStoredAtOnceWhenItIsTheRightExecutableFile) {
    // Writes a small script and sets its mode with chmod, since a file made by a stream is not
    // executable by itself.
    auto programm = [&](const char* name, mode_t modus) {
        const fs::path p = tmp / name;
        std::ofstream(p) << "#!/bin/sh\n";
        ::chmod(p.c_str(), modus);
        return p.string();
    };
    // The name and the execute permission must both be right: the first file has a wrong name, the
    // second lacks the permission, the third case is a cancelled file dialog, and only the last
    // one passes.
    struct Fall {
        std::string datei;
        bool ok;
    } const faelle[] = {{programm("callbook.txt", 0755), false},
                        {programm("CALLBOOK.EXE", 0644), false},
                        {"", false},
                        {programm("Callbk96.exe", 0755), true}};
    TEinstellungenExterneDBCtrl c;
    for (const Fall& f : faelle) {
        CB().EinCB[1].Pfad = u"/vorher";
        datei = f.datei;
        meldungen.clear();
        String pfad = u"/vorher";
        EXPECT_EQ(c.CallbookAuswaehlen(pfad), f.ok) << f.datei;
        // What is stored is the program's folder, not the file itself; after a refusal "/vorher"
        // must still stand, in the setup and in the caller's variable.
        EXPECT_EQ(U(CB().EinCB[1].Pfad), f.ok ? tmp.string() : "/vorher") << f.datei;
        EXPECT_EQ(U(pfad), f.ok ? tmp.string() : "/vorher");
        // Only a refused file brings a message; cancelling stays silent.
        EXPECT_EQ(!meldungen.empty(), !f.ok && !f.datei.empty()) << f.datei;
    }
    // The right-hand web look-up panel gets this controller, without a form.
    auto rechts = RechtsEinstellungen().ErstelleEinstellungenExterneDBCtrl();
    ASSERT_NE(rechts, nullptr);
    TEinstellungenExterneDBCtrlRec r;
    rechts->InitDatenRec(r);
    // Row 0 of the record shows entry 1, which still holds the folder from the last case above.
    EXPECT_EQ(U(r.EinCallbook[0].eAdresse_s), tmp.string());
}

}  // namespace
