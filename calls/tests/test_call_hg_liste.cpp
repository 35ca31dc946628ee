// The call background data in the data-list window of the running program, on its real
// background table: sort list and key bounds, rows and headers per view and layout, cell edits,
// the bar layout's texts and the search filter.
#include "calls/call_hg_liste.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "tables/calls/call_table.h"
#include "ui/browser/kbrowser.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/reftables/daten_liste.h"
#include "ui/widgets/qk_edit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// The background data on a list window, as the data editors host it.
class THGListeFenster : public TDatenListeCtrl {
public:
    THGListeFenster() {
        browdbfeld = new TdbCall(eCallHG, eTreiberSQLite, eDBFlushNein);
        Init(nullptr, false, u"liHGt", nullptr, false);
        Caption = u"Call-Hintergrunddaten";
    }
    void InitBrowCtrl() override {
        BrowCtrl = std::make_unique<TDatenCallHGBrowCtrl>(DatenListeForm->Brow, false, browdbfeld, DatenListeForm, ebrLayoutKurz);
    }
    TDatenCallHGBrowCtrl& Ctrl() { return *static_cast<TDatenCallHGBrowCtrl*>(BrowCtrl.get()); }
    TqkBrow& Brow() { return *DatenListeForm->Brow; }
};

class CallHGListe : public ::testing::Test {
protected:
    void SetUp() override {
        TdbCall c(eCallHG, eTreiberSQLite, eDBFlushNein);
        c.LeereTabelle(false);
        auto& z = *Setups().getZusatzfelder();
        altZ = z;
        for (int i = 1; i <= 10; ++i) {
            z.M[i].Name = u"M" + IntToStr(i);
            z.M[i].vis = false;
        }
        auto& w = *Setups().getWeitere();
        altW = w;
        w.DOK = u"DOK";
        w.LDK = u"LDK";
        w.DOKLang = u"DOK lang";
        w.LDKLang = u"LDK lang";
        altHooks = MessageDialogHooks();
        TMessageDialogHooks h = altHooks;
        h.Hinweis = [this](const String&, const String& kopf, const String& text, bool, bool) {
            hinweise.push_back(U8(kopf + u" | " + text));
            return false;
        };
        SetMessageDialogHooks(h);
        Oeffne();
    }
    void Oeffne() {
        fenster.reset();
        fenster = std::make_unique<THGListeFenster>();
        fenster->ErstelleForm(nullptr, false);
        fenster->DatenListeForm->SetBounds(20, 20, 760, 460);
        fenster->DatenListeForm->Show();
        Application->ProcessMessages();
    }
    void TearDown() override {
        fenster.reset();
        SetMessageDialogHooks(altHooks);
        *Setups().getZusatzfelder() = altZ;
        *Setups().getWeitere() = altW;
    }
    static Integer Lege(const String& call, const String& name, const String& dig, std::initializer_list<std::pair<int, String>> m = {},
                        const String& kennung = u"C", const String& mf = u"9") {
        TdbCall c(eCallHG, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        c.SetCall(call);
        c.SetName(name);
        c.SetDIG(dig);
        c.SetAGCW(u"77");
        c.SetDOK(u"P01");
        c.SetLDK(u"FRI");
        c.SetLoc(u"JN48");
        c.SetMF(mf);
        c.SetExCall(u"DA1XX");
        c.SetKennung(kennung);
        for (const auto& [n, w] : m) c.SetM(n, w);
        EXPECT_TRUE(c.Add(eDBAddStd));
        EXPECT_TRUE(c.FindeCall(call, false));
        return c.getWorkRefNr();
    }
    String Zeile(Integer ref) {
        RowRec rr;
        rr.Ref = ref;
        fenster->Ctrl().DoBrowBuildRow(rr);
        return AnsiToString(rr.Row);
    }
    void Zeige() {
        fenster->Ctrl().UpdateBrow();
        fenster->Brow().SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        for (int i = 0; i < 5; ++i) {
            while (CheckSynchronize(0)) {
            }
            fenster->DatenListeForm->Repaint();
            Application->ProcessMessages();
        }
    }
    void Ansicht(Word key) { fenster->Brow().PBrowser->KeyNr = key; }
    std::unique_ptr<THGListeFenster> fenster;
    ToSetupZusatzfelder altZ;
    ToSetupWeitere altW;
    TMessageDialogHooks altHooks;
    std::vector<std::string> hinweise;
};

TEST_F(CallHGListe, SortListKeysBoundsAndTheFooterKey) {
    auto& z = *Setups().getZusatzfelder();
    z.M[2].vis = true;
    z.M[2].Name = u"Club";
    z.M[8].vis = true;
    z.M[8].Name = u"Rund";
    auto& c = fenster->Ctrl();
    EXPECT_EQ(fenster->Brow().BrowID, 6);
    EXPECT_TRUE(fenster->Brow().OhneDrag);
    // "Call", "DIG", "AGCW", "ExCall", "MF", "DOK lang", "LDK lang", "Club", "Rund".
    struct Fall {
        Integer i, key;
        std::string low;
    } faelle[] = {{0, 1, ""},           {1, 2, "    1"},         {2, 3, "    1"},         {3, 4, "         A"}, {4, 6, "    1"},
                  {5, 7, "  1"},        {6, 14, "         1"}, {7, 9, "         1"}, {8, 17, "         1"}};
    for (const Fall& f : faelle) {
        TKeyStr l{}, h{};
        EXPECT_EQ(c.DoBrowSortList2Key(f.i, l, h), f.key) << f.i;
        EXPECT_EQ(std::string(l.view()), f.low) << f.i;
    }
    // A membership field named "DIG" takes over the DIG entry.
    z.M[2].Name = u"DIG";
    TKeyStr l{}, h{};
    EXPECT_EQ(c.DoBrowSortList2Key(1, l, h), 9);
    // The footer search: upper case, and in the MF view padded to the right-aligned key.
    ASSERT_NE(fenster->Brow().eFooterSuchFeld, nullptr);
    fenster->Brow().eFooterSuchFeld->SetText(u"7");
    Ansicht(6);
    EXPECT_EQ(std::string(c.DoBrowSuchFeld2KeyStr().view()), "    7");
    fenster->Brow().eFooterSuchFeld->SetText(u"dl1");
    Ansicht(1);
    EXPECT_EQ(std::string(c.DoBrowSuchFeld2KeyStr().view()), "DL1");
}

// The DIG view's bound "    1" keeps records without a DIG out of the data list.
TEST_F(CallHGListe, TheDIGViewHidesRecordsWithoutANumber) {
    Lege(u"DL1AB", u"Otto", u"1234");
    Lege(u"DL2CD", u"Hans", u"");
    Lege(u"DL3EF", u"Karl", u"0");
    Lege(u"DL4GH", u"Emil", u"7");
    TqkBrow& b = fenster->Brow();
    // The table keeps the numbers as typed; compared in key form the bound hides the empty one and
    // "0", in the bar layout as in the compact one the list starts in.
    for (const auto layout : {ebrLayoutListe1, ebrLayoutKurz}) {
        b.ChangebrLayout(layout, 0, b.BrowID, false);
        Zeige();
        TKeyStr l{}, h{};
        const Integer key = fenster->Ctrl().DoBrowSortList2Key(1, l, h);
        b.ResetBrow(1, static_cast<Byte>(key), String(l.view().begin(), l.view().end()), u"", true, true, eBrowRefErste);
        Zeige();
        auto* q = b.GetDataSet();
        ASSERT_NE(q, nullptr);
        std::vector<std::string> calls;
        for (q->First(); !q->Eof(); q->Next()) calls.push_back(U8(Trim(q->FieldByName(u"Call").AsString())));
        std::sort(calls.begin(), calls.end());
        EXPECT_EQ(calls, (std::vector<std::string>{"DL1AB", "DL4GH"})) << "layout " << static_cast<int>(layout);
    }
}

// The footer search of the MF view takes a one-digit number as it takes a longer one: "7" keeps the
// numbers that begin with 7, "10" those that begin with 10.
TEST_F(CallHGListe, TheFooterSearchOfTheMFViewTakesAOneDigitNumber) {
    Lege(u"DL1AB", u"Otto", u"1", {}, u"C", u"7");
    Lege(u"DL2CD", u"Hans", u"2", {}, u"C", u"71");
    Lege(u"DL3EF", u"Karl", u"3", {}, u"C", u"10");
    Lege(u"DL4GH", u"Emil", u"4", {}, u"C", u"17");
    Zeige();
    Ansicht(6);
    TqkBrow& b = fenster->Brow();
    ASSERT_NE(b.eFooterSuchFeld, nullptr);
    const std::pair<const char16_t*, std::vector<std::string>> faelle[] = {
        {u"7", {"DL1AB", "DL2CD"}}, {u"10", {"DL3EF"}}, {u"1", {"DL3EF", "DL4GH"}}};
    for (const auto& [text, erwartet] : faelle) {
        b.eFooterSuchFeld->SetText(text);
        fenster->Ctrl().DoOnSuchfeldchange(text);
        std::vector<std::string> calls;
        auto* q = b.GetDataSet();
        ASSERT_NE(q, nullptr);
        for (q->First(); !q->Eof(); q->Next()) calls.push_back(U8(Trim(q->FieldByName(u"Call").AsString())));
        std::sort(calls.begin(), calls.end());
        EXPECT_EQ(calls, erwartet) << U8(text) << " " << U8(b.GetFDFilter());
    }
}

// The MF view lists the numbers by their value ("7" before "10", "71" before "100"), page by page
// in both directions, across the table's pages of 50 rows, without leaving out or repeating a
// record, also where a number occurs twice; a key range ends where its number ends; the data list
// of the bar layout reads in the same order.
TEST_F(CallHGListe, TheMFViewListsTheNumbersByValueOnEveryPage) {
    std::vector<int> werte;
    for (int i = 0; i < 116; ++i) werte.push_back(1 + (i * 37) % 116);
    for (int w : {7, 10, 71, 100}) werte.push_back(w);
    {
        TdbCall c(eCallHG, eTreiberSQLite, eDBFlushNein);
        c.StartCache(false, false);
        for (size_t i = 0; i < werte.size(); ++i) {
            c.Clear();
            c.SetCall(u"DA" + IntToStr(static_cast<Integer>(i)) + u"X");
            c.SetMF(IntToStr(werte[i]));
            ASSERT_TRUE(c.Add(eDBAddFast));
        }
        for (const char16_t* mf : {u"", u"0"}) {
            c.Clear();
            c.SetCall(String(u"DB") + (mf[0] ? u"1" : u"2") + u"AA");
            c.SetMF(mf);
            ASSERT_TRUE(c.Add(eDBAddFast));
        }
        c.EndCache(true);
    }
    std::sort(werte.begin(), werte.end());
    std::vector<std::string> soll;
    for (int w : werte) soll.push_back(U8(Strings().LeftPad(IntToStr(w), 5)));

    Zeige();
    TqkBrow& b = fenster->Brow();
    TKeyStr l{}, h{};
    const Integer key = fenster->Ctrl().DoBrowSortList2Key(4, l, h);
    ASSERT_EQ(key, 6);
    b.ResetBrow(5, static_cast<Byte>(key), String(l.view().begin(), l.view().end()), u"", true, true, eBrowRefErste);
    Zeige();
    TKBrowser& p = *b.PBrowser;
    p.SetNrOfDSRows(12);
    bool changed = false;
    Word moved = 0;
    auto seite = [&](Word von, Word bis) {
        std::vector<std::pair<std::string, Integer>> v;
        for (Word i = von; i <= bis; ++i) v.emplace_back(U8(p.BSA[i].IKS), p.BSA[i].Ref);
        return v;
    };
    auto pruefe = [&](const std::vector<std::pair<std::string, Integer>>& zeilen, const char* richtung) {
        std::vector<std::string> keys;
        std::vector<Integer> refs;
        for (const auto& [k, r] : zeilen) {
            keys.push_back(k);
            refs.push_back(r);
        }
        EXPECT_EQ(keys, soll) << richtung;
        std::sort(refs.begin(), refs.end());
        EXPECT_EQ(std::adjacent_find(refs.begin(), refs.end()), refs.end()) << richtung << ": a record twice";
    };
    ASSERT_EQ(p.BuildFirstPage(&b, changed), 0);
    auto vor = seite(1, p.LastDSRow());
    for (int runde = 0; runde < 30; ++runde) {
        ASSERT_EQ(p.BuildNextPage(&b, 12, moved, true, 0, changed, 0), 0);
        if (moved == 0) break;
        for (const auto& z : seite(static_cast<Word>(p.LastDSRow() - moved + 1), p.LastDSRow())) vor.push_back(z);
    }
    pruefe(vor, "forward");
    ASSERT_EQ(p.BuildLastPage(&b, changed), 0);
    auto zurueck = seite(1, p.LastDSRow());
    for (int runde = 0; runde < 30; ++runde) {
        ASSERT_EQ(p.BuildPrevPage(&b, 12, moved, true, 0, changed), 0);
        if (moved == 0) break;
        auto neu = seite(1, moved);
        zurueck.insert(zurueck.begin(), neu.begin(), neu.end());
    }
    pruefe(zurueck, "back");

    // A range bounded by a number and the highest key characters after it holds that number alone.
    for (const auto& [zahl, anzahl] : {std::pair<const char16_t*, Word>{u"    7", 2}, {u"   10", 2}, {u"  116", 1}}) {
        p.LowKey_ = Strings().Str2KeyStr(zahl);
        p.HighKey_ = Strings().Str2KeyStr(String(zahl) + String(195, u'\xFF'));
        ASSERT_EQ(p.BuildFirstPage(&b, changed), 0) << U8(zahl);
        EXPECT_EQ(p.LastDSRow(), anzahl) << U8(zahl);
        for (Word i = 1; i <= p.LastDSRow(); ++i) EXPECT_EQ(p.BSA[i].IKS, String(zahl));
    }

    // The data list of the bar layout.
    b.ChangebrLayout(ebrLayoutListe1, 0, b.BrowID, false);
    b.ResetBrow(5, static_cast<Byte>(key), String(l.view().begin(), l.view().end()), u"", true, true, eBrowRefErste);
    Zeige();
    auto* q = b.GetDataSet();
    ASSERT_NE(q, nullptr);
    std::vector<std::string> liste;
    for (q->First(); !q->Eof(); q->Next()) liste.push_back(U8(Strings().LeftPad(Trim(q->FieldByName(u"CD_MF").AsString()), 5)));
    EXPECT_EQ(liste, soll);
}

TEST_F(CallHGListe, RowsAndHeadersPerViewAndLayout) {
    const Integer ref = Lege(u"DL1AB", u"otto", u"1234", {{3, u"X3"}, {5, u"X5"}});
    Zeige();
    TqkBrow& b = fenster->Brow();
    auto& c = fenster->Ctrl();
    b.brLayout = ebrLayoutLang;
    Ansicht(1);
    // No membership field shown: nine values and a final ";"; the header nine captions and the filler.
    EXPECT_EQ(U8(Zeile(ref)), "DL1AB;otto;1234;77;DA1XX;9;P01;FRI;JN48;");
    c.DoBrowSetHeaderFooter();
    EXPECT_EQ(U8(b.lwHeader), "CALL       ;Name                 ;DIG   ;AGCW  ;EXCALL     ;MFNr  ;DOK lang;LDK     ;Loc   ;" +
                                  std::string(255, ' '));
    EXPECT_EQ(b.brCol2Key[0], 1);
    EXPECT_EQ(b.brCol2Key[1], 0);
    EXPECT_EQ(b.brCol2Key[7], 14);
    Ansicht(14);
    EXPECT_EQ(U8(Zeile(ref)), "FRI;DL1AB;otto;1234;77;DA1XX;9;P01;JN48;");
    // A visible membership field's view shows its value twice, and its name twice in the header.
    auto& z = *Setups().getZusatzfelder();
    z.M[3].vis = true;
    z.M[3].Name = u"Club";
    Ansicht(10);
    EXPECT_EQ(U8(Zeile(ref)), "X3;DL1AB;otto;1234;77;DA1XX;9;P01;FRI;JN48;X3;");
    c.DoBrowSetHeaderFooter();
    const std::string kopf = U8(b.lwHeader);
    EXPECT_EQ(kopf.find("Club ;"), 0u) << kopf;
    EXPECT_NE(kopf.find(";Club ;"), std::string::npos) << kopf;
    EXPECT_EQ(b.brCol2Key[0], 10);
    EXPECT_EQ(b.brCol2Key[10], 10);
    // The compact layout: two values with their width marker, and the Kurz heading.
    b.brLayout = ebrLayoutKurz;
    Ansicht(1);
    EXPECT_EQ(U8(Zeile(ref)), "DL1AB[15] otto");
    c.DoBrowSetHeaderFooter();
    EXPECT_EQ(U8(b.brLayoutUeberschriftKurz), "Call[15] / Name");
    Ansicht(2);
    EXPECT_EQ(U8(Zeile(ref)), "1234[14] DL1AB");
    c.DoBrowSetHeaderFooter();
    EXPECT_EQ(U8(b.brLayoutUeberschriftKurz), "DIG-Nr[14] / Call");
}

TEST_F(CallHGListe, CellEditsWriteOnlyChangesAndMarkThem) {
    const Integer ref = Lege(u"DL1AB", u"Otto", u"1234");
    Setups().getLayout()->Blinde = true;  // the long layout edits in the data grid
    Oeffne();
    Setups().getLayout()->Blinde = false;
    TqkBrow& b = fenster->Brow();
    b.ChangebrLayout(ebrLayoutLang, 0, b.BrowID, false);
    Zeige();
    ASSERT_EQ(b.GetCurrentDatRef(), ref);
    auto& c = fenster->Ctrl();
    auto lies = [&] {
        TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
        EXPECT_TRUE(t.reloadRef(ref));
        return std::pair{U8(Trim(t.DIG())) + "|" + U8(Trim(t.Loc())), U8(t.Kennung())};
    };
    // The same text, an invalid locator and an unknown column write nothing.
    b.TextausZelleChanged = false;
    EXPECT_FALSE(c.DoBrowEditorModusSave(nullptr, u"CD_DIG", u"1234"));
    EXPECT_FALSE(c.DoBrowEditorModusSave(nullptr, u"Loc", u"XX99ZZ"));
    EXPECT_FALSE(c.DoBrowEditorModusSave(nullptr, u"Unbekannt", u"x"));
    EXPECT_EQ(lies(), (std::pair{std::string("1234|JN48"), std::string("C")}));
    EXPECT_FALSE(b.TextausZelleChanged);
    EXPECT_TRUE(c.DoBrowEditorModusSave(nullptr, u"CD_DIG", u"4321"));
    EXPECT_EQ(lies(), (std::pair{std::string("4321|JN48"), std::string("Z")}));
    EXPECT_TRUE(b.TextausZelleChanged);
    EXPECT_TRUE(c.DoBrowEditorModusSave(nullptr, u"Loc", u"JO30AB"));
    EXPECT_EQ(lies().first, "4321|JO30AB");
    // A call that another record carries is refused and said.
    Lege(u"DL2CD", u"Hans", u"5");
    EXPECT_FALSE(c.DoBrowEditorModusSave(nullptr, u"Call", u"DL2CD"));
    EXPECT_EQ(hinweise.size(), 1u);
    // In the DIG view the DIG column cannot take the cursor; the call column can.
    Ansicht(2);
    EXPECT_FALSE(c.DoBrowTextSelectCell(nullptr, 0, 1, u"DIG   "));
    EXPECT_TRUE(c.DoBrowTextSelectCell(nullptr, 1, 1, u"CALL       "));
    EXPECT_FALSE(c.DoBrowTextSelectCell(nullptr, 1, 1, u""));
    Ansicht(7);
    EXPECT_FALSE(c.DoBrowTextSelectCell(nullptr, 0, 1, u"DOK lang"));
    Ansicht(5);
    EXPECT_FALSE(c.DoBrowTextSelectCell(nullptr, 1, 1, u"Name"));
}

TEST_F(CallHGListe, BarTextsDistrictAndMemberships) {
    const String dok = Uebersetze(u"DOK/Gebiet1"), ldk = Uebersetze(u"LDK/Gebiet2");
    struct Fall {
        const char16_t *dok, *ldk;
        String erwartet;
    } faelle[] = {{u"-", u"", u""},
                  {u"P01", u"-", dok + u": P01"},
                  {u"P01", u"FRI", dok + u": P01 / " + ldk + u": FRI"},
                  {u"", u"FRI", ldk + u": FRI"}};
    for (const Fall& f : faelle) EXPECT_EQ(U8(TDatenCallHGBrowCtrl::PanelBezirk(f.dok, f.ldk)), U8(f.erwartet)) << U8(f.dok);
    // A hidden membership field with a value still shows.
    auto& z = *Setups().getZusatzfelder();
    z.M[4].Name = u"Club";
    Lege(u"DL1AB", u"Otto", u"1234", {{4, u"44"}});
    TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(t.FindeCall(u"DL1AB", false));
    t.SetMF(u"-");
    EXPECT_EQ(U8(TDatenCallHGBrowCtrl::PanelMitgliedschaften(t)), " DIG: 1234 AGCW: 77 Club: 44");
    // The heading names the view's sort field.
    fenster->Ctrl().BrowOnDrawDBListeUeberschrift();
    EXPECT_EQ(U8(fenster->Brow().brLayoutListe1Ueberschrift).rfind(" ,4,50;" + U8(Uebersetze(u"Call")) + ",16,150,1-5;", 0), 0u);
}

TEST_F(CallHGListe, SearchSkipsDefaultNamesAndTheBoxLimitsToTheSortColumn) {
    auto& z = *Setups().getZusatzfelder();
    z.M[3].vis = true;  // still named "M3"
    z.M[7].vis = true;
    z.M[7].Name = u"Club";
    Lege(u"DL1AB", u"Otto", u"1234", {{3, u"Zeta"}, {7, u"Zeta"}});
    TqkBrow& b = fenster->Brow();
    auto& c = fenster->Ctrl();
    TqkSuchRegelManager mgr(nullptr, true);
    mgr.SetSuchbegriff(u"Zeta");
    c.DoOnBtnSuchePrim(mgr, false);
    std::string filter = U8(b.GetFDFilter());
    EXPECT_NE(filter.find("CD_M7"), std::string::npos) << filter;
    EXPECT_EQ(filter.find("CD_M3"), std::string::npos) << filter;
    Ansicht(4);
    TqkSuchRegelManager nur(nullptr, true);
    nur.SetSuchbegriff(u"DA1");
    c.DoOnBtnSuchePrim(nur, true);
    filter = U8(b.GetFDFilter());
    EXPECT_NE(filter.find("CD_EXCall"), std::string::npos) << filter;
    for (const char* andere : {"CD_DIG", "CD_MF", "CD_M7", "Call "}) EXPECT_EQ(filter.find(andere), std::string::npos) << filter;
    TqkSuchRegelManager leer(nullptr, true);
    c.DoOnBtnSuchePrim(leer, false);
    EXPECT_TRUE(b.GetFDFilter().empty());
}

TEST_F(CallHGListe, LayoutsShowTheEntries) {
    auto& z = *Setups().getZusatzfelder();
    z.M[1].Name = u"Club";
    Lege(u"DL1AB", u"Otto", u"1234", {{1, u"11"}});
    Lege(u"DK2CD", u"Hans", u"77");
    Lege(u"OE3EF", u"Franz", u"");
    for (auto [layout, name] : {std::pair{ebrLayoutKurz, u"call_hg_liste_kurz"}, std::pair{ebrLayoutListe1, u"call_hg_liste_balken"}}) {
        fenster->Brow().ChangebrLayout(layout, 0, fenster->Brow().BrowID, false);
        Zeige();
        EXPECT_EQ(fenster->Brow().brLayout, layout);
        EXPECT_GT(fenster->Brow().GetCurrentDatRef(), 0);
        SaveFormScreenshot(fenster->DatenListeForm, name);
    }
}

}  // namespace
