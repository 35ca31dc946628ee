// The call background data's entry dialog and data functions on the running program's real
// background table: the blank-call warning, typing into the upper-case fields, the "Z" mark, the
// hidden membership fields, a call that has a record already, the preloaded form and the delete
// questions.
#include "calls/call_hg_eingabe.h"
#include "calls/call_hg_fkt.h"

#include "core/settings/general_switches.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "tables/calls/call_table.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// A test puts its work on the form into `tun` and then calls a data function. The dialog responder
// runs `tun` when the form is due to be shown, and the hooks collect every warning, hint and
// question in one list, in the order they come.
class CallHGEingabe : public ::testing::Test {
protected:
    void SetUp() override {
        TdbCall c(eCallHG, eTreiberSQLite, eDBFlushNein);
        c.LeereTabelle(false);
        // The settings are copied by value because tests change the program's objects in place.
        // TearDown writes the copies back.
        altZ = *Setups().getZusatzfelder();
        altW = *Setups().getWeitere();
        altHooks = MessageDialogHooks();
        TMessageDialogHooks h = altHooks;
        h.Achtung = [this](const String&, const String& text) { meldungen.push_back(U8(text)); };
        h.Hinweis = [this](const String&, const String& kopf, const String& text, bool, bool) {
            meldungen.push_back(U8(kopf + u" | " + text));
            return false;
        };
        h.JaNeinFrage = [this](const String& cap, const String& kopf, const String& frage, bool, bool) {
            meldungen.push_back(U8(cap + u" | " + kopf + u" | " + frage));
            return antwortJa ? 6 : 7;
        };
        SetMessageDialogHooks(h);
        altResponder = SetDialogResponder([this](const TDialogRequest& q) {
            TDialogAnswer a;
            if (q.Kind == dkForm && q.Form) {
                // For the entry form `tun` does the work. Answered is then set to false, so the
                // outcome is what the form itself holds after its button or SetModalResult. Any
                // other form, or this one while `tun` is empty, is cancelled so that no test waits
                // for input.
                if (auto* f = dynamic_cast<TDatenCallHGEingForm*>(q.Form); f && tun) {
                    ++formen;
                    tun(f);
                    a.Answered = false;
                    return a;
                }
                a.Result = mrCancel;
                return a;
            }
            // Dialogs that are not forms are confirmed.
            a.Result = mrOk;
            return a;
        });
    }
    void TearDown() override {
        // The responder refers to this fixture, so the earlier one must be back before the fixture
        // is destroyed.
        SetDialogResponder(altResponder);
        DatenCallHGFkt().EntfernePreloads();
        SetMessageDialogHooks(altHooks);
        *Setups().getZusatzfelder() = altZ;
        *Setups().getWeitere() = altW;
    }
    // The optional pairs give membership fields as number and value. The new record is searched
    // again after adding, so that the reference returned belongs to it.
    static Integer Lege(const String& call, const String& kennung, std::initializer_list<std::pair<int, String>> m = {}) {
        TdbCall c(eCallHG, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        c.SetCall(call);
        c.SetName(u"Otto");
        c.SetKennung(kennung);
        for (const auto& [n, w] : m) c.SetM(n, w);
        EXPECT_TRUE(c.Add(eDBAddStd));
        EXPECT_TRUE(c.FindeCall(call, false));
        return c.getWorkRefNr();
    }
    static Integer Anzahl() {
        TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
        Integer n = 0;
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) ++n;
        return n;
    }
    std::function<void(TDatenCallHGEingForm*)> tun;
    int formen = 0;
    bool antwortJa = true;
    std::vector<std::string> meldungen;
    ToSetupZusatzfelder altZ;
    ToSetupWeitere altW;
    TMessageDialogHooks altHooks;
    TDialogResponder altResponder;
};

TEST_F(CallHGEingabe, ABlankCallStaysOpenAndTypedTextKeepsItsCase) {
    tun = [&](TDatenCallHGEingForm* f) {
        EXPECT_EQ(U8(f->Caption()), U8(Uebersetze(u"Eingabe Hintergrunddaten")));
        EXPECT_EQ(U8(f->lCaption2->Caption()), U8(Uebersetze(u"Neuer Eintrag")));
        EXPECT_EQ(f->ActiveControl(), f->eCall);
        f->eCall->SetText(u"   ");
        f->BitBtn1Click();
        EXPECT_EQ(f->ModalResult(), mrNone);
        // The three blanks of the refused attempt are removed first. Otherwise the typed call
        // would be entered beside them.
        f->eCall->SetText(u"");
        kv::test::TippeText(f->eCall, u"dl1ab");
        kv::test::TippeText(f->eName, u"Otto");
        // Call and DOK are typed in small letters and expected as "DL1AB" and "P01". The birth
        // date and the remarks contain mixed case and must come back as typed.
        kv::test::TippeText(f->eDOK, u"p01");
        kv::test::TippeText(f->eBirth, u"3. Mai");
        kv::test::TippeText(f->eWeitere, u"netter OM");
        SaveFormScreenshot(f, u"call_hg_eingabe");
        f->BitBtn1Click();
    };
    Integer ref = 0;
    // Neu returns the number of the new record in `ref`, and reloadRef uses it to read that record
    // through a separate table object.
    ASSERT_TRUE(DatenCallHGFkt().Neu(ref, nullptr));
    // One message in all: the blank attempt was reported, and the completed form was saved without
    // further notice.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], U8(Uebersetze(u"kein Call angegeben")));
    TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(t.reloadRef(ref));
    EXPECT_EQ(U8(t.Call()), "DL1AB");
    EXPECT_EQ(U8(t.Name()), "Otto");
    EXPECT_EQ(U8(t.DOK()), "P01");
    // Only the beginning is compared, so the stored birth date may carry something after the typed
    // text.
    EXPECT_EQ(U8(t.GebDatum()).find("3. Mai"), 0u) << U8(t.GebDatum());
    EXPECT_EQ(U8(t.Mitglied()), "netter OM");
    EXPECT_EQ(U8(t.Kennung()), "Z");
}

// A record from a member list ("C") saved unchanged carries "Z"; hidden membership fields keep
// their values; the DOK label shows the setting's name.
TEST_F(CallHGEingabe, SavingMarksTheRecordAndKeepsHiddenFields) {
    auto& z = *Setups().getZusatzfelder();
    // Only field 2 of the ten stays visible. Field 5, which also gets a value below, is thereby
    // hidden.
    for (int i = 1; i <= 10; ++i) z.M[i].vis = i == 2;
    z.M[2].Name = u"Club";
    Setups().getWeitere()->DOKLang = u"Distrikt";
    const Integer ref = Lege(u"DL1AB", u"C", {{2, u"22"}, {5, u"X5"}});
    tun = [&](TDatenCallHGEingForm* f) {
        EXPECT_EQ(U8(f->lDOK->Caption()), "Distrikt");
        EXPECT_EQ(U8(f->lM[2]->Caption()), "Club");
        EXPECT_FALSE(f->eM[5]->Visible());
        EXPECT_TRUE(f->eM[2]->Visible());
        // The hidden field is filled like a visible one. Saving takes the fields from the form, so
        // a field left empty here would wipe the stored "X5".
        EXPECT_EQ(U8(f->eM[5]->Text()), "X5");
        f->BitBtn1Click();
    };
    ASSERT_TRUE(DatenCallHGFkt().Aendern(ref, nullptr));
    TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(t.reloadRef(ref));
    EXPECT_EQ(U8(t.Kennung()), "Z");
    EXPECT_EQ(U8(t.M(5)), "X5");
    EXPECT_EQ(U8(t.M(2)), "22");
    // Cancel writes nothing.
    tun = [&](TDatenCallHGEingForm* f) {
        f->eName->SetText(u"Fritz");
        f->SetModalResult(mrCancel);
    };
    EXPECT_FALSE(DatenCallHGFkt().Aendern(ref, nullptr));
    // The record is read again into the same table object. Without that it would still hold the
    // values loaded before the cancelled change.
    ASSERT_TRUE(t.reloadRef(ref));
    EXPECT_EQ(U8(t.Name()), "Otto");
}

// A new record, or a changed call, that another record carries is refused and said.
TEST_F(CallHGEingabe, ACallWithARecordAlreadyIsRefused) {
    Lege(u"DL1AB", u"C");
    const Integer zweiter = Lege(u"DL2CD", u"C");
    // The same entry serves both calls below: for Neu it fills in a call already taken, and for
    // Aendern it renames DL2CD to that call.
    tun = [&](TDatenCallHGEingForm* f) {
        f->eCall->SetText(u"DL1AB");
        f->BitBtn1Click();
    };
    Integer ref = 0;
    EXPECT_FALSE(DatenCallHGFkt().Neu(ref, nullptr));
    EXPECT_FALSE(DatenCallHGFkt().Aendern(zweiter, nullptr));
    // Still the two records laid down at the start, so the refused new entry added none. One
    // message for each refusal is expected next.
    EXPECT_EQ(Anzahl(), 2);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_NE(meldungen[0].find("DL1AB"), std::string::npos) << meldungen[0];
    TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(t.reloadRef(zweiter));
    EXPECT_EQ(U8(t.Call()), "DL2CD");
}

TEST_F(CallHGEingabe, APreloadedFormNeverOpensOnAButton) {
    const Integer ref = Lege(u"DL1AB", u"C");
    // Without the preload switch nothing is kept.
    ASSERT_FALSE(KV7Fkt(eKV7FktPreload));
    DatenCallHGFkt().StartePreloads(nullptr);
    EXPECT_FALSE(DatenCallHGFkt().HatPreload());
    SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    DatenCallHGFkt().StartePreloads(nullptr);
    // The scheme is needed only while the form is being created. A form already preloaded is kept
    // when the switch goes off again, as the next check shows.
    SetupHooks().Farbschema = nullptr;
    ASSERT_TRUE(DatenCallHGFkt().HatPreload());
    TDatenCallHGEingForm* erste = nullptr;
    tun = [&](TDatenCallHGEingForm* f) {
        if (!erste) {
            erste = f;
            // The first showing ends with the focus on a button. A kept form would retain that
            // state, so the second showing must put the focus back on the call field by itself.
            f->SetActiveControl(f->BitBtn2);
            f->SetModalResult(mrCancel);
            return;
        }
        EXPECT_EQ(f, erste);
        EXPECT_EQ(f->ActiveControl(), f->eCall);
        f->SetModalResult(mrCancel);
    };
    EXPECT_FALSE(DatenCallHGFkt().Aendern(ref, nullptr));
    EXPECT_FALSE(DatenCallHGFkt().Aendern(ref, nullptr));
    // The checks on the second showing sit inside `tun`. This count proves that they were reached.
    EXPECT_EQ(formen, 2);
}

TEST_F(CallHGEingabe, DeleteAsksOnceAndNamesASingleCall) {
    const Integer a = Lege(u"DL1AB", u"C"), b = Lege(u"DL2CD", u"C"), c = Lege(u"DL3EF", u"Z");
    TStringList eins;
    // Records to delete are passed as reference numbers in text form, one to a line.
    eins.Add(IntToStr(a));
    antwortJa = false;
    EXPECT_FALSE(DatenCallHGFkt().Loeschen(eins));
    EXPECT_EQ(Anzahl(), 3);
    antwortJa = true;
    TStringList zwei;
    zwei.Add(IntToStr(b));
    zwei.Add(IntToStr(c));
    EXPECT_TRUE(DatenCallHGFkt().Loeschen(zwei));
    // Three records less the two confirmed ones leave DL1AB, whose deletion was declined.
    EXPECT_EQ(Anzahl(), 1);
    ASSERT_EQ(meldungen.size(), 2u);
    // With a single entry the question ends with the call in brackets. With several it speaks of
    // all selected entries, and it is asked once for the whole list, which is why two deletions
    // give two messages.
    EXPECT_EQ(meldungen[0], U8(Uebersetze(u"Löschen") + u" | " + Uebersetze(u"Sicherheitsabfrage") + u" | " +
                               Uebersetze(u"Call löschen?") + u" (DL1AB)"));
    EXPECT_EQ(meldungen[1], U8(Uebersetze(u"Löschen") + u" | " + Uebersetze(u"Sicherheitsabfrage") + u" | " +
                               Uebersetze(u"alle selektierten Einträge löschen?")));
    // An empty list deletes nothing and is reported as false, the same result as a declined
    // question.
    EXPECT_FALSE(DatenCallHGFkt().Loeschen(TStringList{}));
}

}  // namespace
