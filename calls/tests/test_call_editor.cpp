// The data-editor pages of the call lists, hosted as the data-editor tab will host them (their
// main panel moved into a window of the test, the list controllers bound over real tables, the
// controller's forwarders noted): the "Spalten leeren" menu, the maintainers' extras, the marked
// rows and the drag onto the delete button.
#include "calls/call_editor.h"

#include "calls/call_hg_liste.h"
#include "calls/call_liste.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "tables/calls/call_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/brow_marken.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// The controller's forwarders as the data-editor tab will call the data functions; here each
// notes its name.
class TNotierteEditoren : public IDateneditorenCtrl {
public:
    std::vector<std::string> log;
    void CallCBNeu() override { log.push_back("CallCBNeu"); }
    void CallCBAendern() override { log.push_back("CallCBAendern"); }
    bool CallCBLoeschen() override { return log.push_back("CallCBLoeschen"), true; }
    void CallCBSuche() override { log.push_back("CallCBSuche"); }
    void CallCBDruck() override { log.push_back("CallCBDruck"); }
    void CallbuchExport() override { log.push_back("CallbuchExport"); }
    void CallHGNeu() override { log.push_back("CallHGNeu"); }
    void CallHGAendern() override { log.push_back("CallHGAendern"); }
    bool CallHGLoeschen() override { return log.push_back("CallHGLoeschen"), true; }
    void CallHGSuche() override { log.push_back("CallHGSuche"); }
    void CallHGEinlesen() override { log.push_back("CallHGEinlesen"); }
    void CallHG_MMMonVHF_einlesen() override { log.push_back("MMMonVHF"); }
    void CallHGAusCallbook() override { log.push_back("Callbook"); }
    void CallHG_CBuch_einlesen() override { log.push_back("CBuch"); }
    void CallHGExportUpdate() override { log.push_back("ExportUpdate"); }
    void CallHG_DIG_Einlesen() override { log.push_back("DIG"); }
    void CallHG_AGCW_Einlesen() override { log.push_back("AGCW"); }
    void CallHG_5tx_einlesen() override { log.push_back("5tx"); }
    void Beenden() override { log.push_back("Beenden"); }
    void AnpassungLayoutBrow(const TCallSeitenTeile& t) override { log.push_back(t.Brow ? "Layout" : "Layout ohne Liste"); }
    void CallHG_LoescheZusatzfeld(Integer tag, enumCall tabelle) override {
        log.push_back("Leeren " + std::to_string(tag) + (tabelle == eCallHG ? " HG" : " CB"));
    }
    bool GetAktiv() override { return true; }
};

class CallEditor : public ::testing::Test {
protected:
    void SetUp() override {
        TdbCall c(eCallHG, eTreiberSQLite, eDBFlushNein);
        c.LeereTabelle(false);
        altZ = *Setups().getZusatzfelder();
        pflege = Setups().getWeitere()->DatenpflegeCalls;
        call = oSetups->GlobCall_;
        host = std::make_unique<TqkForm>(nullptr);
        host->SetBounds(30, 30, 980, 600);
        host->SetCaption(u"Dateneditoren");
    }
    void TearDown() override {
        hgCtrl.reset();
        hg.reset();
        cbCtrl.reset();
        cb.reset();
        host.reset();
        *Setups().getZusatzfelder() = altZ;
        Setups().getWeitere()->DatenpflegeCalls = pflege;
        oSetups->GlobCall_ = call;
    }
    // The pages as the tab makes them: the main panel in the tab's window, the list bound.
    void HGSeite() {
        hgCtrl.reset();  // the list controller goes before its page
        hg.reset();
        hg = std::make_unique<TDateneditorenForm_HG>(host.get(), &editoren);
        hg->panelHaupt->SetParent(host.get());
        hgTabelle = std::make_unique<TdbCall>(eCallHG, eTreiberSQLite, eDBFlushNein);
        hgCtrl = std::make_unique<TDatenCallHGBrowCtrl>(hg->Brow, false, hgTabelle.get(), hg.get(), ebrLayoutListe1);
        hg->BrowCtrl = hgCtrl.get();
        host->Show();
        hgCtrl->UpdateBrow();
        hg->Brow->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        Pumpe();
    }
    void CBSeite() {
        cbCtrl.reset();
        cb.reset();
        cb = std::make_unique<TDateneditorenForm_CB>(host.get(), &editoren);
        cb->panelHaupt->SetParent(host.get());
        cbTabelle = std::make_unique<TdbCall>(eCallCB, eTreiberSQLite, eDBFlushNein);
        cbCtrl = std::make_unique<TDatenCallCBBrowCtrl>(cb->Brow, false, cbTabelle.get(), cb.get(), ebrLayoutListe1);
        cb->BrowCtrl = cbCtrl.get();
        host->Show();
        cbCtrl->UpdateBrow();
        cb->Brow->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        Pumpe();
    }
    static void Pumpe() {
        for (int i = 0; i < 10; ++i) Application->ProcessMessages();
    }
    static Integer Lege(const String& c) {
        TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
        t.Clear();
        t.SetCall(c);
        t.SetName(u"Otto");
        t.SetDIG(u"12");
        EXPECT_TRUE(t.Add(eDBAddStd));
        EXPECT_TRUE(t.FindeCall(c, false));
        return t.getWorkRefNr();
    }
    TNotierteEditoren editoren;
    std::unique_ptr<TqkForm> host;
    std::unique_ptr<TDateneditorenForm_HG> hg;
    std::unique_ptr<TDateneditorenForm_CB> cb;
    std::unique_ptr<TdbCall> hgTabelle, cbTabelle;
    std::unique_ptr<TDatenCallHGBrowCtrl> hgCtrl;
    std::unique_ptr<TDatenCallCBBrowCtrl> cbCtrl;
    ToSetupZusatzfelder altZ;
    String pflege, call;
};

TEST_F(CallEditor, ClearColumnsListsTheShownFieldsThenTheFixedOnes) {
    auto& z = *Setups().getZusatzfelder();
    for (int i = 1; i <= 10; ++i) z.M[i].vis = false;
    z.M[2].Name = u"Club";
    z.M[2].vis = true;
    z.M[5].Name = u"Verein";
    z.M[5].vis = true;
    HGSeite();
    std::vector<std::pair<std::string, NativeInt>> eintraege;
    for (TMenuItem* e : hg->leerenEintraege) eintraege.emplace_back(U8(e->Caption()), e->Tag());
    const std::vector<std::pair<std::string, NativeInt>> erwartet = {
        {"Club", 2}, {"Verein", 5}, {U8(Uebersetze(u"DIG")), 11}, {U8(Uebersetze(u"AGCW")), 12}, {U8(Uebersetze(u"Excall")), 13},
        {U8(Uebersetze(u"MF")), 14}, {U8(Uebersetze(u"DOK")), 15}, {U8(Uebersetze(u"Name")), 16}};
    EXPECT_EQ(eintraege, erwartet);
    hg->leerenEintraege[2]->Click();
    EXPECT_EQ(editoren.log.back(), "Leeren 11 HG");
    EXPECT_EQ(editoren.log.front(), "Layout");
    // The call list page has the same menu, for its own table.
    CBSeite();
    cb->leerenEintraege.back()->Click();
    EXPECT_EQ(editoren.log.back(), "Leeren 16 CB");
}

TEST_F(CallEditor, TheMaintainersExtrasOnlyForAMaintainerCall) {
    oSetups->GlobCall_ = u"DL0PF";
    Setups().getWeitere()->DatenpflegeCalls.clear();
    HGSeite();
    CBSeite();
    EXPECT_EQ(hg->btnAendern->qkMenue(), nullptr);
    EXPECT_FALSE(cb->btncallbuch_exportalle->Visible());
    SaveFormScreenshot(host.get(), u"call_editor_seiten");
    Setups().getWeitere()->DatenpflegeCalls = u"DK0XX dl0pf";
    HGSeite();
    CBSeite();
    EXPECT_EQ(hg->btnAendern->qkMenue(), hg->popuppflege_call);
    EXPECT_TRUE(cb->btncallbuch_exportalle->Visible());
    // The maintenance entries reach their forwarders.
    for (Integer i = 0; i < hg->popuppflege_call->Items().Count(); ++i) hg->popuppflege_call->Items()[i]->Click();
    const std::vector<std::string> ende(editoren.log.end() - 6, editoren.log.end());
    EXPECT_EQ(ende, (std::vector<std::string>{"Callbook", "CBuch", "ExportUpdate", "DIG", "AGCW", "5tx"}));
}

TEST_F(CallEditor, MarkedRowsDisableChangeAndADragFromTheListDeletes) {
    const Integer a = Lege(u"DL1AB"), b = Lege(u"DL2CD");
    HGSeite();
    // Hosted as the tab will show it: the background page in the window.
    hg->Brow->ChangebrLayout(ebrLayoutListe1, 0, hg->Brow->BrowID, false);
    Pumpe();
    SaveFormScreenshot(host.get(), u"call_editor_hg");
    auto* marken = dynamic_cast<TqkBrowMarken*>(hg->Brow->Browinternselect.get());
    ASSERT_NE(marken, nullptr);
    EXPECT_TRUE(hg->btnAendern->Enabled());
    marken->markiere_FindRef(a, 1);
    marken->markiere_FindRef(b, 1);
    EXPECT_EQ(hg->Brow->internselect_anzmarkiert(), 2);
    EXPECT_FALSE(hg->btnAendern->Enabled());
    EXPECT_FALSE(hg->btnSpalteLeeren->Enabled());
    marken->LoescheAlleMarker();
    hg->BrowInternselect();
    EXPECT_TRUE(hg->btnAendern->Enabled());
    EXPECT_TRUE(hg->btnSpalteLeeren->Enabled());
    // The delete button takes a drag from the list alone; the drop deletes like a click.
    bool nimmt = true;
    TObject fremd;
    hg->btnLoeschen->OnDragOver(hg->btnLoeschen, &fremd, 1, 1, dsDragMove, nimmt);
    EXPECT_FALSE(nimmt);
    hg->btnLoeschen->OnDragDrop(hg->btnLoeschen, &fremd, 1, 1);
    EXPECT_TRUE(std::find(editoren.log.begin(), editoren.log.end(), "CallHGLoeschen") == editoren.log.end());
    TObject* quelle = hg->Brow->GetDBControl() ? static_cast<TObject*>(hg->Brow->GetDBControl()) : hg->Brow;
    hg->btnLoeschen->OnDragOver(hg->btnLoeschen, quelle, 1, 1, dsDragMove, nimmt);
    EXPECT_TRUE(nimmt);
    hg->btnLoeschen->OnDragDrop(hg->btnLoeschen, quelle, 1, 1);
    EXPECT_EQ(editoren.log.back(), "CallHGLoeschen");
    hg->btnAendern->OnDragDrop(hg->btnAendern, quelle, 1, 1);
    EXPECT_EQ(editoren.log.back(), "CallHGAendern");
}

}  // namespace
