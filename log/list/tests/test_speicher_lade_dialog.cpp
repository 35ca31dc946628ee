// The dialog "Auswahl" of the QSO selection criteria over the real saved selection values table:
// save and replace by name, load only after a click, delete with its question, double click, the
// close box.
#include "common/liste_umgebung.h"
#include "foundation/dictionary.h"

#include "foundation/message_boxes.h"
#include "log/list/speicher_lade_dialog.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the modal dialog without a user. SetUp swaps the program-wide question hook and dialog
// responder for ones that call back into the fixture, and a test puts its user actions into
// imDialog before it calls Execute. Both replacements hold this, so TearDown must put the old ones
// back before the fixture goes.
class SpeicherLadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::test::ListeLogbuch();
        Leere();
        alteHooks_ = MessageDialogHooks();
        TMessageDialogHooks h = alteHooks_;
        // Records the question's text and answers at once from ja: 6 stands for yes, 7 for no.
        h.JaNeinFrage = [this](const String&, const String&, const String& f, bool, bool) {
            fragen.push_back(StringToUtf8(f));
            return ja ? 6 : 7;
        };
        SetMessageDialogHooks(h);
        // A form of the tested class is handed to imDialog. Other requests, and a dialog opened
        // before imDialog is set, get mrCancel, so no test waits for input.
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            auto* f = dynamic_cast<TSpeicherLadeAusListeTemplateForm*>(r.Form);
            if (r.Kind == dkForm && f && imDialog) {
                a.Result = imDialog(*f);
                return a;
            }
            a.Result = mrCancel;
            return a;
        });
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        SetMessageDialogHooks(alteHooks_);
        Leere();
    }
    // Deletes the first record until none is found, before and after each test, so saved entries
    // do not leak between tests. A failed delete leaves the function through ASSERT_TRUE, which
    // also keeps the loop from running forever on the same record.
    static void Leere() {
        TdbAuswahlWerte t(eAuswahlWerte, eTreiberSQLite);
        while (t.Erste(1, eDBLimit1, String())) ASSERT_TRUE(t.Loesche());
    }
    // One criterion in slot 0, the other slots marked unused with -1. Werte("DL") gives
    // auswFeldnur 2, -1, -1, -1 and auswOpnur 8, -1, -1, -1 with the value "DL". The loop runs
    // over pointers into v, so it fills the record itself.
    static TRecAuswahlValues Werte(const char* wert) {
        TRecAuswahlValues v{};
        for (auto* a : {v.auswFeldnur, v.auswOpnur, v.auswFeldnicht, v.auswOpnicht})
            for (int i = 0; i < 4; ++i) a[i] = -1;
        v.auswFeldnur[0] = 2;
        v.auswOpnur[0] = 8;
        v.auswWertnur[0].Assign(wert);
        return v;
    }
    // Reads the remark from the store and not from the dialog. The text stays empty when no remark
    // is delivered, which the delete test uses to show that an entry is gone.
    static std::string Bemerkung(const char16_t* name) {
        String b;
        SpeicherQSOOptionenFkt().GetAuswahlNameBemerkung(name, b);
        return StringToUtf8(b);
    }
    static std::string Wert(const char16_t* name) {
        TRecAuswahlValues v{};
        SpeicherQSOOptionenFkt().LadeAuswahlwerte(name, v);
        return std::string(v.auswWertnur[0].view());
    }
    // Selects the entry and then calls the click handler directly, since it is the handler that
    // carries the entry into the name and remark fields.
    static void Klicke(TSpeicherLadeAusListeTemplateForm& f, const String& eintrag) {
        f.Liste->SetItemIndex(f.Liste->Items().IndexOf(eintrag));
        f.ListeClick();
    }
    // Pictures are taken only when KORVANE_SCREENS is set and not empty, so a normal run writes
    // none.
    static void Bild(TSpeicherLadeAusListeTemplateForm& f, const char16_t* name) {
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(&f, name));
    }
    // Runs the dialog in save mode (last argument false; true is load mode) and returns whether it
    // ended with a save.
    bool Speichere(const char* wert) {
        TSpeicherQSOOptionenCtrl c(nullptr, Werte(wert), false);
        return c.Execute();
    }

    std::function<TModalResult(TSpeicherLadeAusListeTemplateForm&)> imDialog;
    std::vector<std::string> fragen;
    bool ja = true;

private:
    TMessageDialogHooks alteHooks_;
    TDialogResponder alt_;
};

TEST_F(SpeicherLadeTest, SaveModeAddsANewNameAndReplacesAnExistingOne) {
    imDialog = [](TSpeicherLadeAusListeTemplateForm& f) {
        EXPECT_TRUE(f.btnSpeichernkv4->Visible());
        EXPECT_FALSE(f.btnLadenkv4->Visible());
        EXPECT_FALSE(f.btnSpeichernkv4->Enabled());
        f.eName->SetText(u"   ");  // blanks only: "Speichern" stays disabled
        EXPECT_FALSE(f.btnSpeichernkv4->Enabled());
        f.eName->SetText(u"DX Europa");
        f.eBem->SetText(u"erste");
        EXPECT_TRUE(f.btnSpeichernkv4->Enabled());
        f.btnSpeichernkv4->Click();
        // mrNone leaves the outcome to the button clicked above: Execute still returns true.
        return mrNone;
    };
    ASSERT_TRUE(Speichere("DL"));
    imDialog = [](TSpeicherLadeAusListeTemplateForm& f) {
        f.eName->SetText(u"Asien");
        f.btnSpeichernkv4->Click();
        return mrNone;
    };
    ASSERT_TRUE(Speichere("JA"));
    imDialog = [](TSpeicherLadeAusListeTemplateForm& f) {
        // the list is sorted by name
        EXPECT_EQ(f.Liste->Items().Count(), 2);
        EXPECT_EQ(StringToUtf8(f.Liste->Items()[0]), "Asien");
        f.eName->SetText(u"DX Europa");
        f.eBem->SetText(u"zweite");
        Bild(f, u"auswahl_speichern");
        f.btnSpeichernkv4->Click();
        return mrNone;
    };
    // The third save reuses a stored name, so the count stays at 2: "DX Europa" changes from "DL"
    // to "OE" and gets the new remark, while "Asien" keeps "JA".
    ASSERT_TRUE(Speichere("OE"));
    TStringList ts;
    SpeicherQSOOptionenFkt().GetListeAuswahlwerte(ts);
    EXPECT_EQ(ts.Count(), 2);
    EXPECT_EQ(Bemerkung(u"DX Europa"), "zweite");
    EXPECT_EQ(Wert(u"DX Europa"), "OE");
    EXPECT_EQ(Wert(u"Asien"), "JA");
}

TEST_F(SpeicherLadeTest, LoadModeIsReadOnlyAndLoadsOnlyAfterAClick) {
    SpeicherQSOOptionenFkt().SpeichereAuswahlwerte(u"Nordamerika", u"W und VE", Werte("W"));
    SpeicherQSOOptionenFkt().SpeichereAuswahlwerte(u"Ozeanien", u"", Werte("VK"));
    imDialog = [](TSpeicherLadeAusListeTemplateForm& f) {
        EXPECT_TRUE(f.eName->ReadOnly());
        EXPECT_TRUE(f.eBem->ReadOnly());
        EXPECT_FALSE(f.btnSpeichernkv4->Visible());
        EXPECT_TRUE(f.btnLadenkv4->Visible());
        EXPECT_FALSE(f.btnLadenkv4->Enabled());
        EXPECT_EQ(StringToUtf8(f.lCaption2->Caption()), StringToUtf8(Uebersetze(u"Einstellung auswählen")));
        f.btnLadenkv4->Click();  // no entry chosen: the dialog stays open
        EXPECT_EQ(f.ModalResult(), mrNone);
        Klicke(f, u"Nordamerika");
        EXPECT_EQ(StringToUtf8(f.eName->Text()), "Nordamerika");
        EXPECT_EQ(StringToUtf8(f.eBem->Text()), "W und VE");
        EXPECT_TRUE(f.btnLadenkv4->Enabled());
        Bild(f, u"auswahl_laden");
        f.btnLadenkv4->Click();
        return mrNone;
    };
    // Starts from a zeroed record. The "W" and the -1 in slot 1 checked below can therefore only
    // come from the loaded entry.
    TSpeicherQSOOptionenCtrl c(nullptr, TRecAuswahlValues{}, true);
    ASSERT_TRUE(c.Execute());
    EXPECT_EQ(c.AuswahlValues.auswWertnur[0].view(), "W");
    EXPECT_EQ(c.AuswahlValues.auswOpnur[1], -1);
}

TEST_F(SpeicherLadeTest, DeleteAsksFirstAndEmptiesBothFields) {
    SpeicherQSOOptionenFkt().SpeichereAuswahlwerte(u"Alt", u"weg damit", Werte("DL"));
    SpeicherQSOOptionenFkt().SpeichereAuswahlwerte(u"Bleibt", u"", Werte("F"));
    imDialog = [this](TSpeicherLadeAusListeTemplateForm& f) {
        Klicke(f, u"Alt");
        ja = false;
        f.btnLoeschenkv4->Click();
        EXPECT_EQ(f.Liste->Items().Count(), 2);
        EXPECT_EQ(StringToUtf8(f.eName->Text()), "Alt");
        ja = true;
        f.btnLoeschenkv4->Click();
        EXPECT_EQ(f.Liste->Items().Count(), 1);
        EXPECT_TRUE(f.eName->Text().empty());
        EXPECT_TRUE(f.eBem->Text().empty());
        EXPECT_FALSE(f.btnSpeichernkv4->Enabled());
        // Deleting stays possible with no entry chosen, so the next click still asks its question:
        // three questions in all, but one deletion.
        EXPECT_TRUE(f.btnLoeschenkv4->Enabled());
        f.btnLoeschenkv4->Click();  // nothing chosen: nothing deleted
        EXPECT_EQ(f.Liste->Items().Count(), 1);
        return mrCancel;
    };
    // The deletion works on the table at once. Leaving with mrCancel makes Execute return false
    // but does not bring "Alt" back.
    EXPECT_FALSE(Speichere("X"));
    EXPECT_EQ(fragen, (std::vector<std::string>{StringToUtf8(Uebersetze(u"Eintrag löschen?")), StringToUtf8(Uebersetze(u"Eintrag löschen?")), StringToUtf8(Uebersetze(u"Eintrag löschen?"))}));
    EXPECT_TRUE(Bemerkung(u"Alt").empty());
    EXPECT_EQ(Wert(u"Bleibt"), "F");
}

TEST_F(SpeicherLadeTest, DoubleClickOverwritesAndTheCloseBoxStoresNothing) {
    SpeicherQSOOptionenFkt().SpeichereAuswahlwerte(u"Contest", u"Bemerkung bleibt", Werte("DL"));
    imDialog = [](TSpeicherLadeAusListeTemplateForm& f) {
        f.Liste->SetItemIndex(0);
        // In save mode a double click stores under the clicked entry without a question. "DL"
        // becomes "HB9", and the entry's own remark is kept.
        f.ListeDblclick();
        return mrNone;
    };
    ASSERT_TRUE(Speichere("HB9"));
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(Wert(u"Contest"), "HB9");
    EXPECT_EQ(Bemerkung(u"Contest"), "Bemerkung bleibt");

    imDialog = [](TSpeicherLadeAusListeTemplateForm& f) {
        f.eName->SetText(u"Contest");
        f.eBem->SetText(u"neu");
        // Name and remark are filled in, yet leaving by this button stores neither "OK1" nor
        // "neu", as the last two checks show.
        f.qkBitBtn1->Click();
        return mrNone;
    };
    EXPECT_FALSE(Speichere("OK1"));
    imDialog = [](TSpeicherLadeAusListeTemplateForm& f) {
        f.Liste->SetItemIndex(0);
        f.ListeClick();
        f.Close();  // the window's close box
        return mrNone;
    };
    // "vorher" is the caller's own value. It must survive, because a clicked entry reaches
    // AuswahlValues only through a completed load.
    TSpeicherQSOOptionenCtrl laden(nullptr, Werte("vorher"), true);
    EXPECT_FALSE(laden.Execute());
    EXPECT_EQ(laden.AuswahlValues.auswWertnur[0].view(), "vorher");
    EXPECT_EQ(Wert(u"Contest"), "HB9");
    EXPECT_EQ(Bemerkung(u"Contest"), "Bemerkung bleibt");
}

}  // namespace
