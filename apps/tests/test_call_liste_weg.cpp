// The call list through the program's real start: its program-wide data functions and entry
// services exist once the modules started, the call list shows in its window on the real call
// tables in each of its layouts, and its commands open the real windows: "new" the entry window,
// where a call, a name and a note are entered; "change" shows them again with the QSOs from two
// logbooks and the call-book reader's answer; "search" the extended search, whose hit the list
// then stands on.
#include "calls/call_eing_fkt.h"
#include "calls/call_eingabe_form.h"
#include "calls/call_liste.h"
#include "calls/call_liste_fkt.h"
#include "calls/callbook_leser.h"
#include "tables/calls/call_table.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/reftables/daten_liste.h"
#include "ui/reftables/such_dialog.h"

#include "apps/tests/common/laufendes_programm.h"
#include "platform/vcl/input_sim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

class CallListeWeg : public kvtest::TLaufendesProgramm {
protected:
    void TearDown() override {
        SetFormShownHook(nullptr);
        CallbookLeserProgramm.clear();
        zweites.reset();
        kvtest::TLaufendesProgramm::TearDown();
    }
    static void Schreibe(TdbProject* p, std::initializer_list<const char16_t*> calls) {
        TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const char16_t* call : calls) {
            q.Clear();
            q.LbSet(2, call);
            q.LbSet(1, u"2025-05-01");
            q.LbSet(28, u"12:00");
            q.LbSet(16, u"CW");
            q.LbSet(19, u"Otto");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    std::unique_ptr<TdbProject> zweites;
};

class TCallListeSeite : public TDatenListeCtrl {
public:
    TCallListeSeite() {
        browdbfeld = new TdbCall(eCallCB, eTreiberSQLite, eDBFlushNein);
        DatenFkt = &DatenCallCBFkt();
        Init(nullptr, false, u"liCBw", nullptr, false);
        Caption = u"Call-Liste";
    }
    void InitBrowCtrl() override {
        BrowCtrl = std::make_unique<TDatenCallCBBrowCtrl>(DatenListeForm->Brow, false, browdbfeld, DatenListeForm, ebrLayoutListe1);
    }
};

TEST_F(CallListeWeg, TheListsCommandsOpenTheEntryWindowAndTheSearch) {
    Starte("kv_callweg_");
    // Two logbooks with QSOs of the call, one of them portable.
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    zweites = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    zweites->Clear();
    zweites->neuRecProject() = logbuch->neuRecProject();
    zweites->neuRecProject().autore = 0;
    zweites->setName(u"Fieldday");
    ASSERT_TRUE(zweites->Add(u"test"));
    Schreibe(logbuch, {u"DL1AB", u"DL1AB/P", u"DK9ZZ"});
    Schreibe(zweites.get(), {u"DL1AB"});
    // The call-book program: a reader script of the test's own.
    const std::filesystem::path leser = wurzel / "leser.sh";
    std::ofstream(leser) << "#!/bin/sh\ni=1; while [ $i -le 30 ]; do echo \"Zeile $i\"; i=$((i+1)); done > cb.txt\n";
    std::filesystem::permissions(leser, std::filesystem::perms::owner_all);
    CallbookLeserProgramm = Utf8ToString(leser.string());
    Setups().getExtern()->Callbook.EinCB[1].Pfad = u"/cd/rac";
    {
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        c.SetCall(u"DK2XX");
        c.SetName(u"Hans");
        ASSERT_TRUE(c.Add(eDBAddStd));
    }

    TCallListeSeite seite;
    seite.ErstelleForm(nullptr, false);
    seite.DatenListeForm->SetBounds(20, 20, 760, 420);
    seite.DatenListeForm->Show();
    Pumpe();
    TqkBrow& brow = *seite.DatenListeForm->Brow;
    brow.SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    Pumpe();
    EXPECT_EQ(brow.BrowID, 32);

    // "New": the entry window; call, name and note typed, the note saved, OK.
    int fenster = 0;
    SetFormShownHook([&](TCustomForm* f) {
        auto* w = dynamic_cast<TDatenCallCBEingForm*>(f);
        if (!w || !w->IsModal()) return;
        ++fenster;
        kv::test::TippeText(w->eCLCall, u"dl1ab");
        kv::test::TippeText(w->eCLName, u"otto");
        w->ZeigeSeite(w->TabNotiz->Tag());
        kv::test::TippeText(w->MemoCallnotiz, u"Trifft sich Sonntags auf 80 m");
        w->lSaveNotizkv4->Click();
        w->btnendekv4->Click();
    });
    seite.DatenListeForm->MenuItemNeu->Click();
    Pumpe();
    ASSERT_EQ(fenster, 1);
    TdbCall t(eCallCB, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(t.FindeCall(u"DL1AB", false));
    EXPECT_EQ(StringToUtf8(Trim(t.Name())), "Otto");
    brow.SetAndUpdateBrowser(t.getWorkRefNr(), eBrowRefExakt, true, u"");
    Pumpe();

    // "Change": the entry again, its QSOs of both logbooks, the call-book page the reader's answer.
    std::string call, name, notiz, stadt;
    std::vector<std::string> logs;
    SetFormShownHook([&](TCustomForm* f) {
        auto* w = dynamic_cast<TDatenCallCBEingForm*>(f);
        if (!w || !w->IsModal()) return;
        ++fenster;
        call = StringToUtf8(w->eCLCall->Text());
        name = StringToUtf8(w->eCLName->Text());
        notiz = StringToUtf8(w->MemoCallnotiz->Text());
        static const char16_t* const bilder[8] = {u"call_entry_page_general", u"call_entry_page_memberships",
                                                  u"call_entry_page_web",     u"call_entry_page_note",
                                                  u"call_entry_page_op_log",  u"call_entry_page_callbook",
                                                  u"call_entry_page_map",     u"call_entry_page_qsl"};
        TPanel* const menue[8] = {w->panelMenueAllgemein, w->panelMenueMitgliedschaften, w->panelMenueZusatz,
                                  w->panelMenueNotiz,     w->panelMenueOpLog,            w->panelMenueCallbook,
                                  w->panelMenueKarte,     w->panelMenueQSL};
        // From the last page back, so that the first entry changes the page too.
        w->ZeigeSeite(w->tabqsl->Tag());
        for (Integer i = 0; i < 8; ++i) {
            TTabSheet* s = w->pages->Pages(i);
            kv::test::KlickeMaus(menue[i], 30, menue[i]->Height() / 2);
            Pumpe(3);
            EXPECT_EQ(w->pages->ActivePage(), s);
            SaveFormScreenshot(w, bilder[i]);
        }
        for (Integer r = 1; r < w->egrid->RowCount(); ++r) logs.push_back(StringToUtf8(w->egrid->Cells(9, r)));
        stadt = StringToUtf8(w->eCBCity->Text());
        w->btnabbruchkv4->Click();
    });
    seite.DatenListeForm->MenuItemAendern->Click();
    Pumpe();
    ASSERT_EQ(fenster, 2);
    EXPECT_EQ(call, "DL1AB");
    EXPECT_EQ(name, "Otto");
    EXPECT_EQ(notiz, "Trifft sich Sonntags auf 80 m");
    // Logbook order; the portable QSO counts under its base call.
    EXPECT_EQ(logs, (std::vector<std::string>{StringToUtf8(logbuch->Name()), StringToUtf8(logbuch->Name()), "Fieldday"}));
    EXPECT_EQ(stadt, "Zeile 4");

    // "Search": the extended search; the hit taken over moves the list onto it.
    brow.SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    Pumpe();
    SetFormShownHook([&](TCustomForm* f) {
        auto* s = dynamic_cast<TDatenSucheForm*>(f);
        if (!s || !s->IsModal()) return;
        ++fenster;
        kv::test::TippeText(s->eName, u"hans");
        s->btnstart->Click();
        SaveFormScreenshot(s, u"call_search");
        const TRect z = s->egrid->CellRect(1, 1);
        kv::test::DoppelklickeMaus(s->egrid, z.Left + 3, z.Top + 3);
    });
    seite.DatenListeForm->btnSuchekv4->Click();
    Pumpe();
    ASSERT_EQ(fenster, 3);
    SetFormShownHook(nullptr);
    ASSERT_TRUE(t.FindeCall(u"DK2XX", false));
    EXPECT_EQ(brow.GetCurrentDatRef(), t.getWorkRefNr());

    // The list in its layouts.
    const std::pair<enumbrLayoutInhalt, const char16_t*> layouts[] = {
        {ebrLayoutListe1, u"call_list_layout_panels"}, {ebrLayoutLang, u"call_list_layout_long"},
        {ebrLayoutKurz, u"call_list_layout_narrow"},   {ebrLayoutIcons, u"call_list_layout_cards"}};
    for (const auto& [l, bild] : layouts) {
        brow.ChangebrLayout(l, 0, brow.BrowID, false);
        brow.SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        Pumpe();
        SaveFormScreenshot(seite.DatenListeForm, bild);
    }
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    seite.DestroyForm();
    Setups().getExtern()->Callbook.EinCB[1].Pfad.clear();
    TdbQSO q(&zweites->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.LeereTabelle(false);
    zweites->Loesche();
}

}  // namespace
