// The call list in the data-list window of the running program, on its real call list and note
// tables: sort list and keys, rows and headers per order and layout, cell edits, the search
// filter, the marker icons and the cards.
#include "calls/call_liste.h"

#include "core/settings/setups.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "foundation/string_toolkit.h"
#include "ui/browser/kbrowser.h"
#include "tables/calls/call_table.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/reftables/daten_liste.h"

#include <gtest/gtest.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// The call list on a list window, as the data editors host it.
class TCallListeFenster : public TDatenListeCtrl {
public:
    TCallListeFenster() {
        browdbfeld = new TdbCall(eCallCB, eTreiberSQLite, eDBFlushNein);
        Init(nullptr, false, u"liCBt", nullptr, false);
        Caption = u"Call-Liste";
    }
    void InitBrowCtrl() override {
        BrowCtrl = std::make_unique<TDatenCallCBBrowCtrl>(DatenListeForm->Brow, false, browdbfeld, DatenListeForm, ebrLayoutKurz);
    }
    TDatenCallCBBrowCtrl& Ctrl() { return *static_cast<TDatenCallCBBrowCtrl*>(BrowCtrl.get()); }
    TqkBrow& Brow() { return *DatenListeForm->Brow; }
};

class CallListe : public ::testing::Test {
protected:
    void SetUp() override {
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        c.LeereTabelle(false);
        TdbCall n(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
        n.LeereTabelle(false);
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
        Oeffne();
    }
    void Oeffne() {
        fenster.reset();
        fenster = std::make_unique<TCallListeFenster>();
        fenster->ErstelleForm(nullptr, false);
        fenster->DatenListeForm->Show();
        Application->ProcessMessages();
    }
    void TearDown() override {
        fenster.reset();
        *Setups().getZusatzfelder() = altZ;
        *Setups().getWeitere() = altW;
        CallListeBilder() = {};
    }
    static Integer Lege(const String& call, const String& name, const String& qth, std::initializer_list<std::pair<int, String>> m = {}) {
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        c.SetCall(call);
        c.SetName(name);
        c.SetQTH(qth);
        c.SetDIG(u"1234");
        c.SetAGCW(u"77");
        c.SetDOK(u"P01");
        c.SetLDK(u"FRI");
        c.SetLoc(u"JN48");
        c.SetQSLvia(u"B");
        c.SetMF(u"9");
        c.SetExCall(u"DA1XX");
        for (const auto& [n, w] : m) c.SetM(n, w);
        EXPECT_TRUE(c.Add(eDBAddStd));
        EXPECT_TRUE(c.SearchCall(call, eDBSearchGleich));
        return c.getWorkRefNr();
    }
    String Zeile(Integer ref) {
        RowRec rr;
        rr.Ref = ref;
        fenster->Ctrl().DoBrowBuildRow(rr);
        return AnsiToString(rr.Row);
    }
    // Brings the list up to date and puts it on its first record.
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
    void Ordnung(Word key) { fenster->Brow().PBrowser->KeyNr = key; }
    std::unique_ptr<TCallListeFenster> fenster;
    ToSetupZusatzfelder altZ;
    ToSetupWeitere altW;
};

TEST_F(CallListe, SortListAndKeys) {
    auto& z = *Setups().getZusatzfelder();
    z.M[3].vis = true;            // under its default name
    z.M[7].vis = true;
    z.M[7].Name = u"Club";
    auto& c = fenster->Ctrl();
    EXPECT_EQ(fenster->Brow().BrowID, 32);
    EXPECT_EQ(fenster->Brow().GetCurrentKeyNr(), 1);
    c.DoBrowInitSortList();
    // "Call", "DIG", "AGCW", "ExCall", "Name", "MF", "DOK lang", "LDK lang", "M3", "Club".
    struct Fall {
        Integer i;
        Integer key;
    } faelle[] = {{0, 1}, {1, 2}, {5, 6}, {6, 7}, {7, 14}, {8, 10}, {9, 15}};
    for (const Fall& f : faelle) {
        TKeyStr l{}, h{};
        EXPECT_EQ(c.DoBrowSortList2Key(f.i, l, h), f.key) << f.i;
        // Every order above the call order starts at ten blanks and "1".
        EXPECT_EQ(std::string(l.view()), f.key > 1 ? std::string(10, ' ') + "1" : std::string()) << f.i;
    }
}

TEST_F(CallListe, RowsAndHeadersPerOrderAndLayout) {
    auto& z = *Setups().getZusatzfelder();
    z.M[3].vis = true;
    const Integer ref = Lege(u"DL1AB", u"Otto", u"Bonn", {{3, u"X3"}, {5, u"X5"}});
    Zeige();  // the data list's rows are built on its data set
    TqkBrow& b = fenster->Brow();
    b.brLayout = ebrLayoutLang;
    Ordnung(1);
    EXPECT_EQ(U8(Zeile(ref)), "    ;DL1AB;Otto;Bonn;1234;77;B;9;P01;FRI;JN48;DA1XX;X3;");
    Ordnung(14);
    EXPECT_EQ(U8(Zeile(ref)), "    ;FRI;P01;DL1AB;Otto;Bonn;1234;77;B;9;JN48;DA1XX;X3;");
    Ordnung(10);  // M3's order: its value leads
    EXPECT_EQ(U8(Zeile(ref)), "    ;X3;DL1AB;Otto;Bonn;1234;77;B;9;P01;FRI;JN48;DA1XX;X3;");
    // The LDK order's header: LDK then DOK, and selecting them gives the LDK and the DOK order.
    Ordnung(14);
    fenster->Ctrl().DoBrowSetHeaderFooter();
    EXPECT_EQ(b.brCol2Key[1], 14);
    EXPECT_EQ(b.brCol2Key[2], 7);
    EXPECT_EQ(b.brCol2Key[3], 1);
    EXPECT_EQ(b.brCol2Key[12], 10);  // the shown M3 column
    b.brLayout = ebrLayoutKurz;
    Ordnung(1);
    EXPECT_EQ(U8(Zeile(ref)), "DL1AB[14] Otto");
    fenster->Ctrl().DoBrowSetHeaderFooter();
    EXPECT_EQ(U8(b.brLayoutUeberschriftKurz), "Call[14] / Name");
    Ordnung(2);
    EXPECT_EQ(U8(Zeile(ref)), "1234[10] DL1AB");
    Ordnung(5);
    EXPECT_EQ(U8(Zeile(ref)), "Otto[20] DL1AB");
    // Cards: marker, country, call, name, QTH and the key value.
    b.brLayout = ebrLayoutIcons;
    Ordnung(3);
    const String karte = Zeile(ref);
    EXPECT_NE(U8(karte).find("[0]DL1AB[14]Otto[20]Bonn[20]77[10]"), std::string::npos) << U8(karte);
}

TEST_F(CallListe, MarkersFromNoteRemarkAddressAndPicture) {
    const Integer ref = Lege(u"DL1AB", u"Otto", u"Bonn");
    Zeige();
    TqkBrow& b = fenster->Brow();
    b.brLayout = ebrLayoutLang;
    auto marker = [&] { return U8(Zeile(ref)).substr(0, 4); };
    {
        // A note of a longer call is not this call's note.
        TdbCall n(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
        n.Clear();
        n.SetCall(u"DL1ABC");
        n.SetNotiz(u"andere");
        ASSERT_TRUE(n.Add(eDBAddStd));
    }
    EXPECT_EQ(marker(), "    ");
    {
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        ASSERT_TRUE(c.reloadRef(ref));
        c.SetCallBem(u"netter OM");
        c.SetEMailwww(u"otto@example.org");
        ASSERT_TRUE(c.Change(eDBChangeStd));
        TdbCall n(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
        n.Clear();
        n.SetCall(u"DL1AB");
        n.SetNotiz(u"Notiz");
        ASSERT_TRUE(n.Add(eDBAddStd));
    }
    CallListeBilder().QSLBildVorhanden = [](const String& call, bool) { return call == u"DL1AB"; };
    Zeige();
    EXPECT_EQ(marker(), "NQB@");
    // The narrow layout has no marker text.
    b.brLayout = ebrLayoutKurz;
    EXPECT_EQ(U8(Zeile(ref)), "DL1AB[14] Otto");
}

TEST_F(CallListe, CellEditsStoreOnlyValidValues) {
    const Integer ref = Lege(u"DL1AB", u"Otto", u"Bonn");
    // The long layout (for screen-reader users) edits in the data grid.
    Setups().getLayout()->Blinde = true;
    Oeffne();
    Setups().getLayout()->Blinde = false;
    TqkBrow& b = fenster->Brow();
    b.ChangebrLayout(ebrLayoutLang, 0, b.BrowID, false);
    Zeige();
    ASSERT_EQ(b.GetCurrentDatRef(), ref);
    auto& c = fenster->Ctrl();
    c.DoBrowEditorModusSave(nullptr, u"Loc", u"XX99ZZ");  // no locator
    c.DoBrowEditorModusSave(nullptr, u"CB_NAME", u"Fritz");
    c.DoBrowEditorModusSave(nullptr, u"CB_M4", u"44");
    c.DoBrowEditorModusSave(nullptr, u"Unbekannt", u"x");
    TdbCall t(eCallCB, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(t.reloadRef(ref));
    EXPECT_EQ(U8(t.Loc()), "JN48");
    EXPECT_EQ(U8(t.Name()), "Fritz");
    EXPECT_EQ(U8(t.M(4)), "44");
    c.DoBrowEditorModusSave(nullptr, u"Loc", u"JO30AB");
    TdbCall t2(eCallCB, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(t2.FindByRef(ref));
    EXPECT_EQ(U8(t2.Loc()), "JO30AB");
    // Every column but the order's own key column may be edited.
    Ordnung(1);
    EXPECT_FALSE(c.DoBrowTextSelectCell(nullptr, 1, 1, u"CALL"));
    EXPECT_TRUE(c.DoBrowTextSelectCell(nullptr, 2, 1, u"Name"));
    Ordnung(5);
    EXPECT_FALSE(c.DoBrowTextSelectCell(nullptr, 1, 1, u"Name"));
    EXPECT_TRUE(c.DoBrowTextSelectCell(nullptr, 2, 1, u"CALL"));
    Ordnung(6);
    EXPECT_FALSE(c.DoBrowTextSelectCell(nullptr, 1, 1, u"MF"));
    EXPECT_FALSE(c.DoBrowTextSelectCell(nullptr, 1, 1, u""));
}

TEST_F(CallListe, SearchFindsAndSkipsMembershipsUnderDefaultNames) {
    auto& z = *Setups().getZusatzfelder();
    z.M[3].vis = true;  // default name: no search rule
    z.M[7].vis = true;
    z.M[7].Name = u"Club";
    Lege(u"DL1AB", u"Otto", u"Bonn", {{3, u"Zeta"}, {7, u"Zeta"}});
    Lege(u"DL2CD", u"Zeta", u"Ulm");
    Lege(u"DL3EF", u"Hans", u"Ulm", {{3, u"Zeta"}});
    TqkBrow& b = fenster->Brow();
    auto& c = fenster->Ctrl();
    TqkSuchRegelManager mgr(nullptr, true);
    mgr.SetSuchbegriff(u"Zeta");
    c.DoOnBtnSuchePrim(mgr, false);
    const std::string filter = U8(b.GetFDFilter());
    EXPECT_NE(filter.find("CB_NAME"), std::string::npos) << filter;
    EXPECT_NE(filter.find("CB_M7"), std::string::npos) << filter;
    EXPECT_EQ(filter.find("CB_M3"), std::string::npos) << filter;
    // An empty phrase clears the filter.
    TqkSuchRegelManager leer(nullptr, true);
    c.DoOnBtnSuchePrim(leer, false);
    EXPECT_TRUE(b.GetFDFilter().empty());
}

// Pixel colour at a design point of the icon box (unscaled).
TColor Pixel(TBitmap& bmp, Integer x, Integer y) { return static_cast<TColor>(ColorToRGB(bmp.Canvas().Pixels(x, y)) & 0xFFFFFF); }

TEST_F(CallListe, MarkerIconsOnlyForThePositionsPresent) {
    struct Fall {
        const char16_t* marker;
        bool bemerkung, email;
    } faelle[] = {{u"NQB@", true, true}, {u"NQ", false, false}, {u"  B", true, false}, {u"", false, false}};
    for (const Fall& f : faelle) {
        TBitmap bmp(90, 20);
        bmp.Canvas().Brush().SetColor(clWhite);
        bmp.Canvas().FillRect(TRect{0, 0, 90, 20});
        ZeichneCallMarker(bmp.Canvas(), TRect{0, 0, 90, 20}, f.marker, nullptr);
        // Inside the red circle of "@" (offset 52), left of its white letter; inside the box of "B".
        EXPECT_EQ(Pixel(bmp, 53, 8) == 0x0000FF, f.email) << U8(f.marker);
        EXPECT_EQ(Pixel(bmp, 26, 14) == 0xFFCCCC || Pixel(bmp, 26, 14) == 0xCCCCFF, f.bemerkung) << U8(f.marker);
    }
}

// The panel's contact date: the first QSO of exactly this call in the active logbook's date key,
// newest first.
TEST_F(CallListe, ContactDateIsTheFirstQSOOfTheCall) {
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.LeereTabelle(false);
    for (auto [call, datum] : {std::pair{u"DL1AB", u"2024-06-02"}, std::pair{u"DL1AB", u"2023-01-15"}, std::pair{u"DL1ABC", u"2025-01-01"}}) {
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(1, datum);
        q.LbSet(28, u"12:00");
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    auto& c = fenster->Ctrl();
    const std::string d = U8(c.KontaktDatum(u"DL1AB"));
    EXPECT_NE(d.find("2024"), std::string::npos) << d;
    EXPECT_EQ(U8(c.KontaktDatum(u"DK9ZZ")), "");
    q.LeereTabelle(false);
}

TEST_F(CallListe, CardsLiftTheCurrentOneAndRedOnlyADifferentKeyValue) {
    const Integer ref = Lege(u"DL1AB", u"Otto", u"Bonn");
    Zeige();
    TqkBrow& b = fenster->Brow();
    b.brLayout = ebrLayoutIcons;
    auto& c = fenster->Ctrl();
    TBitmap bmp(200, 90);
    const TRect zelle{0, 0, 200, 90};
    Ordnung(3);  // AGCW: the number in red
    c.MaleKarte(bmp.Canvas(), zelle, Zeile(ref), false);
    EXPECT_TRUE(c.letzteKarteRot_);
    EXPECT_TRUE(c.letzteKarteSchattiert_);
    EXPECT_EQ(c.letzteKarte_.Top, 6);
    Ordnung(1);  // key value is the name: no red line
    c.MaleKarte(bmp.Canvas(), zelle, Zeile(ref), true);
    EXPECT_FALSE(c.letzteKarteRot_);
    EXPECT_FALSE(c.letzteKarteSchattiert_);
    EXPECT_EQ(c.letzteKarte_.Top, 7);
    EXPECT_EQ(U8(TDatenCallCBBrowCtrl::PanelBemerkung(u"123456789012345678901")), "12345678901234567890...");
    EXPECT_EQ(U8(TDatenCallCBBrowCtrl::PanelBemerkung(u"12345678901234567890")), "12345678901234567890");
}

}  // namespace

namespace {

// The list in each of its layouts with a few entries, saved through KORVANE_SCREENS.
TEST_F(CallListe, LayoutsShowTheEntries) {
    Lege(u"DL1AB", u"Otto", u"Bonn");
    Lege(u"DK2CD", u"Hans", u"Ulm");
    Lege(u"OE3EF", u"Franz", u"Wien");
    Setups().getLayout()->Blinde = true;
    Oeffne();
    Setups().getLayout()->Blinde = false;
    TqkBrow& b = fenster->Brow();
    b.ChangebrLayout(ebrLayoutLang, 0, b.BrowID, false);
    Zeige();
    EXPECT_GT(b.GetCurrentDatRef(), 0);
    SaveFormScreenshot(fenster->DatenListeForm, u"call_liste_lang");
    Oeffne();
    fenster->DatenListeForm->SetBounds(20, 20, 700, 500);
    for (auto [layout, name] : {std::pair{ebrLayoutKurz, u"call_liste_kurz"}, std::pair{ebrLayoutIcons, u"call_liste_karten"},
                                std::pair{ebrLayoutListe1, u"call_liste_panels"}}) {
        fenster->Brow().ChangebrLayout(layout, 0, fenster->Brow().BrowID, false);
        Zeige();
        EXPECT_EQ(fenster->Brow().brLayout, layout);
        SaveFormScreenshot(fenster->DatenListeForm, name);
    }
}

}  // namespace

// The MF view lists the numbers by their value ("7" before "10", "71" before "100"), forward and
// on its last page, and a key range ends where its number ends.
TEST_F(CallListe, TheMFViewListsTheNumbersByValue) {
    const std::vector<int> werte = {100, 7, 71, 10, 9, 1000, 10};
    for (size_t i = 0; i < werte.size(); ++i) {
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        c.SetCall(u"DA" + IntToStr(static_cast<Integer>(i)) + u"X");
        c.SetMF(IntToStr(werte[i]));
        ASSERT_TRUE(c.Add(eDBAddStd));
    }
    std::vector<std::string> soll;
    for (int w : {7, 9, 10, 10, 71, 100, 1000}) soll.push_back(U8(Strings().LeftPad(IntToStr(w), 4)));
    Zeige();
    TqkBrow& b = fenster->Brow();
    fenster->Ctrl().DoBrowInitSortList();
    TKeyStr l{}, h{};
    const Integer key = fenster->Ctrl().DoBrowSortList2Key(5, l, h);
    ASSERT_EQ(key, 6);
    b.ResetBrow(5, static_cast<Byte>(key), String(l.view().begin(), l.view().end()), u"", true, true, eBrowRefErste);
    Zeige();
    TKBrowser& p = *b.PBrowser;
    p.SetNrOfDSRows(20);
    bool changed = false;
    auto keys = [&] {
        std::vector<std::string> v;
        for (Word i = 1; i <= p.LastDSRow(); ++i) v.push_back(U8(p.BSA[i].IKS));
        return v;
    };
    ASSERT_EQ(p.BuildFirstPage(&b, changed), 0);
    EXPECT_EQ(keys(), soll);
    ASSERT_EQ(p.BuildLastPage(&b, changed), 0);
    EXPECT_EQ(keys(), soll);
    p.LowKey_ = Strings().Str2KeyStr(u"  10");
    p.HighKey_ = Strings().Str2KeyStr(String(u"  10") + String(195, u'\xFF'));
    ASSERT_EQ(p.BuildFirstPage(&b, changed), 0);
    EXPECT_EQ(p.LastDSRow(), 2);
}
