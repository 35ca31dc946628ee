// The look the engine gives a record list and its window: sort-order and view menus, the key
// match, grid lines, bevels, the rounded frame, the panel colours, and the fonts brought back.
#include "common/layout_fixture.h"
#include "foundation/dictionary.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/gradient.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_brow.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_buttons.h"

namespace {

// A record list made of real controls, writing down what the engine asks of it.
struct Liste : TqkPaintPanel, IqkBrowKv4 {
    // Builds the tree the engine works on: caption, head, footer and grid background sit on the
    // list, the sort label in the footer, both grids on the background. The two scroll bar panels
    // are owned but have no parent. The footer buttons stay null until InitFooterElemente is
    // called.
    explicit Liste(TqkForm* f) : TqkPaintPanel(f), form(f) {
        SetParent(f);
        SetBounds(0, 0, 600, 400);
        caption = new TPanel(this);
        caption->SetParent(this);
        kopf = new TPanel(this);
        kopf->SetParent(this);
        fuss = new TqkPaintPanel(this);
        fuss->SetParent(this);
        unter = new TqkPaintPanel(this);
        unter->SetParent(this);
        label = new TLabel(this);
        label->SetParent(fuss);
        sg = new TStringGrid(this);
        sg->SetParent(unter);
        // The lines are switched on here so that a test can see the engine take them away.
        sg->SetOptions(sg->Options() | goHorzLine | goVertLine);
        dg = new TDBGrid(this);
        dg->SetParent(unter);
        vert = new TPanel(this);
        horz = new TPanel(this);
    }
    TqkPaintPanel* BrowPanel() override { return this; }
    TLabel* SortLabel() override { return label; }
    TPanel* CaptionPanel() override { return caption; }
    TPanel* HeadPanel() override { return kopf; }
    TqkPaintPanel* FooterPanel() override { return fuss; }
    TqkPaintPanel* GridUntergrund() override { return unter; }
    TControl* VertScrollBar() override { return vert; }
    TControl* HorizScrollBar() override { return horz; }
    TqkBitBtn* btnFooterSortListNeu() override { return btnSort; }
    TqkBitBtn* btnFooterAnsichtNeu() override { return btnAnsicht; }
    TStringGrid* StringGrid() override { return sg; }
    TDBGrid* DBGrid() override { return dg; }
    TControl* DBListe() override { return nullptr; }
    TStrings& tsSortList() override { return sortList; }
    bool SortListIstGruppiert() const override { return gruppiert; }
    // Handed out by reference: the engine writes the flag directly, and SortList2Key below checks
    // it.
    bool& SortList2KeyOhneAction() override { return ohneAction; }
    TStrings& tsAnsicht() override { return ansichten; }
    Integer tsansichtindex() const override { return ansichtIndex; }
    // A reference to the pointer, so the menu the engine creates is stored in the list itself.
    // Null means there is no menu yet; once set, it is what a later call finds and keeps.
    TPopupMenu*& SortlistMenu() override { return sortMenue; }
    TPopupMenu*& AnsichtMenu() override { return ansichtMenue; }
    bool& kv5layout() override { return kv5; }
    Integer& footerpanelheight() override { return fussHoehe; }
    Integer& footerpanelobrand() override { return fussRand; }
    bool brAbgerundet() const override { return abgerundet; }
    bool& freeohnespalten() override { return ohneSpalten; }
    bool brLayoutSetHat(enumbrLayoutInhalt l) const override { return l == ebrLayoutListe1 && liste1; }
    TqkForm* GetSkalForm() override { return form; }
    enumBrowTyp getBrowTyp() override { return typ; }
    void GridSetDefaultdrawing(bool b) override { defaultDrawing = b; }
    // Keeps each call as "name/size" and drops the style; an empty name with size 0 is recorded as
    // "/0".
    void GridSetFontSettingsX(const String& n, Integer s, TFontStyles) override {
        fontAufrufe.push_back(n + u"/" + IntToStr(s));
    }
    void GridSetBorderstyle(TFormBorderStyle b) override { rand = b; }
    void GridSetDefaultRowHeightalt(Integer zh, double f) override { zeile = {zh, f}; }
    // Both buttons are created here and not in the constructor, so btnFooterSortListNeu and
    // btnFooterAnsichtNeu return null before this call.
    void InitFooterElemente(bool) override {
        btnSort = new TqkBitBtn(this);
        btnSort->SetParent(fuss);
        btnAnsicht = new TqkBitBtn(this);
        btnAnsicht->SetParent(fuss);
    }
    // Records the caption and the second text, and adds a real item to the sort menu. sortMenue is
    // used without a check, so the engine must have stored the menu before it adds entries.
    void SortlistItemsadd2(const String& t, const String& c) override {
        eintraege.emplace_back(t, c);
        auto* it = new TMenuItem(sortMenue);
        it->SetCaption(t);
        sortMenue->Items().Add(it);
    }
    void SetSortlistItemIndex(Integer i) override { sortIndex = i; }
    void SetSortlistVisible(bool v) override { sortSichtbar = v; }
    void SetAnsichtVisible(bool v) override { ansichtSichtbar = v; }
    Integer AnsichtItemsCount() override { return ansichten.Count(); }
    // The engine has to raise ohneAction before asking. Indexes beyond the prepared keys answer
    // 1000 + i, for example 1004 for index 4, which matches none of the current keys the tests
    // set.
    Integer SortList2Key(Integer i, String&, String&) override {
        EXPECT_TRUE(ohneAction);
        ++keyFragen;
        return i < static_cast<Integer>(keys.size()) ? keys[static_cast<std::size_t>(i)] : 1000 + i;
    }
    Integer GetCurrentKeyNr() override { return aktKey; }
    // Counts both kinds of call in one number: a call with true adds 1, one with false adds 100. A
    // value of 1 therefore means exactly one call with true and none with false.
    void Wechsle_Sortierung(bool a) override { wechsel += a ? 1 : 100; }
    void BrowResize() override { ++resizes; }
    void AnsichtChange(TObject*) override { ++ansichtWechsel; }
    void MenuItemallgDrawItem(TObject*, TCanvas*, const TRect&, bool) override {}
    void MenuItemallgMeasureItem(TObject*, TCanvas*, Integer&, Integer&) override {}
    void SortListNeuOnClick(TObject*) override { ++sortKlicks; }
    void SetEditorModus(bool) override {}
    TFont* GridAnzeigeFont() override { return nullptr; }
    TFont* DatenListeFont() override { return nullptr; }
    double FScale() const override { return 1; }
    void ScaleBrow(double) override {}

    TqkForm* form;
    TPanel *caption, *kopf, *vert, *horz;
    TqkPaintPanel *fuss, *unter;
    TLabel* label;
    TStringGrid* sg;
    TDBGrid* dg;
    TqkBitBtn *btnSort = nullptr, *btnAnsicht = nullptr;
    TStringList sortList, ansichten;
    bool gruppiert = false, ohneAction = false, kv5 = false, abgerundet = false, ohneSpalten = false, liste1 = false;
    bool defaultDrawing = true, sortSichtbar = false, ansichtSichtbar = false;
    // sortIndex starts at -1, a value no entry has, so an untouched selection can be told from the
    // first entry.
    Integer ansichtIndex = 0, fussHoehe = 0, fussRand = 0, sortIndex = -1, aktKey = 0, keyFragen = 0, wechsel = 0;
    Integer resizes = 0, ansichtWechsel = 0, sortKlicks = 0;
    TPopupMenu *sortMenue = nullptr, *ansichtMenue = nullptr;
    std::vector<Integer> keys;
    std::vector<std::pair<String, String>> eintraege;
    std::vector<String> fontAufrufe;
    // Starts with a border, as defaultDrawing starts at true, so that the engine's change to
    // bsNone and false is visible.
    TFormBorderStyle rand = bsSingle;
    std::pair<Integer, double> zeile{0, 0};
    enumBrowTyp typ = eBrowTypStringgrid;
};

class Brow : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, 700, 500);
        // The form owns the list; replacing or resetting the form deletes it and leaves this
        // pointer dangling.
        liste = new Liste(form.get());
    }
    void TearDown() override {
        form.reset();
        LayoutTest::TearDown();
    }
    std::unique_ptr<TqkForm> form;
    Liste* liste = nullptr;
};

TEST_F(Brow, SortOrderEntriesAndTheKeyMatch) {
    Schema(eFarbschemaNo);
    liste->gruppiert = true;
    for (const char16_t* z : {u"Rufzeichen (A12)", u"Name (Nr)", u"Datum", u"Land (a12)"}) liste->sortList.Add(z);
    // One key for each sort order, by index. The current key 7 is the last of them, so the match
    // must select index 3.
    liste->keys = {4, 9, 2, 7};
    liste->aktKey = 7;
    LayoutSpurmonitor spur;
    oProgrammFkt->RegistriereSQLMonitor(&spur);
    E().BrowserKv4(liste);
    // The monitor is a local object registered by address, so it is taken out again before it goes
    // out of scope.
    oProgrammFkt->EntferneSQLMonitor(&spur);
    const std::vector<std::pair<String, String>> erwartet = {
        {u"Rufzeichen", u"A12"}, {u"Name", u"Nr"}, {u"Datum", u""}, {u"Land ", u"a12"}};
    // The text before the bracket becomes the caption and the text inside it the second part.
    // "Datum" has no bracket and gets an empty second part; "Land (a12)" keeps the blank before
    // its bracket, unlike the two entries above it.
    EXPECT_EQ(liste->eintraege, erwartet);
    EXPECT_EQ(liste->sortIndex, 3);
    EXPECT_FALSE(liste->ohneAction);  // put back after each question
    EXPECT_TRUE(spur.Hat(u"ToLayoutBasis.BrowserKv4 in"));
    EXPECT_TRUE(spur.Hat(u"ToLayoutBasis.BrowserKv4Prim Aufbau Sortlistmenu out (4)"));
    ASSERT_NE(liste->sortMenue, nullptr);
    EXPECT_TRUE(liste->sortMenue->OwnerDraw());
    EXPECT_EQ(liste->sortMenue->AutoHotkeys(), maManual);
    EXPECT_EQ(liste->btnSort->qkMenue(), liste->sortMenue);
    EXPECT_TRUE(liste->sortSichtbar);
    EXPECT_EQ(liste->label->Caption(), Uebersetze(u"S&ortierung:"));
    // The engine has to connect the label's click to SortListNeuOnClick, which counts it.
    liste->label->Click();
    EXPECT_EQ(liste->sortKlicks, 1);
    EXPECT_EQ(liste->wechsel, 1);
    // Without a match among the first 101 orders the selection stays; without the key nothing is asked.
    liste->sortIndex = -1;
    // Key 5 is neither among 4, 9, 2 and 7 nor among the answers 1004 to 1100. The search
    // therefore runs through indexes 0 to 100, which makes 101 questions although the list has
    // only four orders.
    liste->aktKey = 5;
    liste->keyFragen = 0;
    E().BrowserKv4(liste);
    EXPECT_EQ(liste->sortIndex, -1);
    EXPECT_EQ(liste->keyFragen, 101);
    liste->keyFragen = 0;
    E().BrowserKv4ohneKey(liste);
    EXPECT_EQ(liste->keyFragen, 0);
    EXPECT_EQ(liste->fontAufrufe.back(), u"/0");
}

TEST_F(Brow, ViewMenuColumnsAndNoSecondMenus) {
    Schema(eFarbschemaNo);
    // Twenty-five entries are enough for two column breaks: the items at index 10 and 20, the
    // eleventh and the twenty-first, each start a new column.
    for (int i = 1; i <= 25; ++i) liste->ansichten.Add(u"Ansicht " + IntToStr(i));
    liste->ansichtIndex = 4;
    E().BrowserKv4(liste);
    TPopupMenu* sort = liste->sortMenue;
    TPopupMenu* ansicht = liste->ansichtMenue;
    ASSERT_NE(ansicht, nullptr);
    ASSERT_EQ(ansicht->Items().Count(), 25);
    for (Integer i = 0; i < 25; ++i) {
        EXPECT_EQ(ansicht->Items().Items(i)->Break(), i == 10 || i == 20 ? mbBarBreak : mbNone) << i;
        EXPECT_EQ(ansicht->Items().Items(i)->Checked(), i == 4);
        EXPECT_TRUE(ansicht->Items().Items(i)->RadioItem());
    }
    // Clicking an item has to arrive at AnsichtChange.
    ansicht->Items().Items(2)->Click();
    EXPECT_EQ(liste->ansichtWechsel, 1);
    EXPECT_TRUE(liste->ansichtSichtbar);
    EXPECT_FALSE(liste->sortSichtbar);  // fewer than two sort orders
    // A second pass over the same list must keep both menu objects and must not add the views
    // again, which would make 50 items.
    E().BrowserKv4(liste);
    EXPECT_EQ(liste->sortMenue, sort);
    EXPECT_EQ(liste->ansichtMenue, ansicht);
    EXPECT_EQ(ansicht->Items().Count(), 25);
}

TEST_F(Brow, GridLinesBevelsAndTheRoundedFrame) {
    // One row holds the scheme, the second argument for Schema, the list's answer to brAbgerundet,
    // and the bevel and pattern expected on the grid background. Only the last row gets the
    // rounded frame.
    struct Fall {
        enumFarbschema s;
        bool layouts, abgerundet;
        TBevelCut unter;
        enumPaintPanelMuster muster;
    };
    const Fall faelle[] = {
        {eFarbschemaKV2, false, true, bvLowered, ePaintPNone},        // classic: lines stay
        {eFarbschemaBuntKV5, true, true, bvLowered, ePaintPNone},     // no new-layout-only switch
        {eFarbschemaKontrastKV5, true, false, bvNone, ePaintPNone},   // no bevel even without the switch
        {eFarbschemaNo, true, true, bvNone, ePaintPSeitenAbgerundetO},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.s));
        // Each case needs a fresh window, because the engine changes options, bevels and counters
        // of the list. The assignment also deletes the previous list, so the pointer has to be
        // renewed straight after it.
        form = std::make_unique<TqkForm>(nullptr);
        liste = new Liste(form.get());
        liste->abgerundet = f.abgerundet;
        // The string grid gets its lines in the constructor, the data grid only here. Both must
        // have them before the engine runs, or their absence would prove nothing.
        liste->dg->SetOptions(liste->dg->Options() | dgRowLines | dgColLines);
        Schema(f.s, f.layouts);
        E().BrowserKv4(liste);
        EXPECT_EQ(liste->kv5, f.layouts);
        // The lines survive only where the layout switch is off, which is the first row; the other
        // three lose them in both grids.
        EXPECT_EQ((liste->sg->Options() & goHorzLine) != 0, !f.layouts);
        EXPECT_EQ((liste->dg->Options() & dgRowLines) != 0, !f.layouts);
        EXPECT_EQ(liste->unter->BevelOuter(), f.unter);
        EXPECT_EQ(liste->unter->Muster(), f.muster);
        EXPECT_EQ(liste->rand, bsNone);
        EXPECT_FALSE(liste->defaultDrawing);
        // The expected sizes go through the form's own scaling, so 38 and 6 are design values and
        // the check holds at any screen scale.
        EXPECT_EQ(liste->fussHoehe, form->Wert2ScreenX(38, eFontFaktorHeight));
        EXPECT_EQ(liste->fussRand, form->Wert2ScreenX(6, eFontFaktorHeight));
        if (f.layouts) {
            // Of the three rows that get here, only eFarbschemaNo has the taller first row of 32;
            // the two generation-5 schemes use 24.
            EXPECT_EQ(liste->sg->RowHeights(0), form->Wert2ScreenX(f.s == eFarbschemaNo ? 32 : 24, eFontFaktorHeight));
        }
        // The frame is split between two panels: the background carries one pattern and the footer
        // its counterpart. The scaled margin of 1 keeps the data grid off the top edge and the
        // vertical bar off the right one, while the sides that meet other controls stay at 0.
        if (f.muster == ePaintPSeitenAbgerundetO) {
            EXPECT_EQ(liste->fuss->Muster(), ePaintPSeitenAbgerundetU);
            EXPECT_TRUE(liste->dg->AlignWithMargins());
            EXPECT_EQ(liste->dg->Margins().Top(), form->Wert2ScreenX(1, eFontFaktorHeight));
            EXPECT_EQ(liste->dg->Margins().Right(), 0);
            EXPECT_EQ(liste->vert->Margins().Right(), form->Wert2ScreenX(1, eFontFaktorWidth));
            EXPECT_EQ(liste->horz->Margins().Top(), 0);
        }
        // The list is new in each case, so this means one resize for each BrowserKv4 call.
        EXPECT_EQ(liste->resizes, 1);
    }
}

TEST_F(Brow, WindowPanelsAroundTheList) {
    Schema(eFarbschemaBuntKV7);
    // Two distinct colours, so the checks below can tell whether a panel took the page background
    // or the list colour.
    L().HintergrundStd_gc = 0x00A06040;
    oSetups->globBrowColorkv5_gc = 0x00E0D0C0;
    auto* alle = new TPanel(form.get());
    auto* oben = new TPanel(form.get());
    auto* unten = new TqkPaintPanel(form.get());
    unten->SetParent(form.get());
    unten->SetBounds(0, 300, 500, 40);
    auto* knoepfe = new TqkPaintPanel(form.get());
    knoepfe->SetParent(unten);
    // Hidden beforehand, so that its being visible later is the engine's doing.
    knoepfe->SetVisible(false);
    auto* go = new TSRGradient(form.get());
    auto* gu = new TSRGradient(form.get());
    auto* abstand = new TPanel(form.get());
    E().AnpassungLayoutBrow(form.get(), nullptr, alle, oben, unten, liste, go, gu, nullptr, nullptr, nullptr, abstand,
                            knoepfe, 30, nullptr, nullptr, nullptr, nullptr, false, false, false, 0);
    const TColor B = oSetups->HintergrundColor_gc(true, eFarbschemaNo);
    ToGrafikFarben g;
    EXPECT_EQ(alle->Color(), B);
    EXPECT_EQ(unten->Color(), B);
    // The starting height of 40 is replaced: the 30 passed in is used as it is, and only the extra
    // 6 is scaled.
    EXPECT_EQ(unten->Height(), 30 + form->Wert2ScreenX(6, eFontFaktorHeight));
    // Each gradient is checked at one end only: the start of go and the end of gu take the 50
    // percent shade of the background.
    EXPECT_EQ(go->StartColor(), g.GetColorProzent_gc(B, 50));
    EXPECT_EQ(gu->EndColor(), g.GetColorProzent_gc(B, 50));
    // The engine sets this through the reference that freeohnespalten returns.
    EXPECT_TRUE(liste->ohneSpalten);
    // Generation 5: footer and head in the list colour, the gap panel hidden, the buttons shown.
    EXPECT_EQ(liste->fuss->Color(), TColor(0x00E0D0C0));
    EXPECT_EQ(liste->kopf->Color(), TColor(0x00E0D0C0));
    EXPECT_EQ(liste->label->Font().Color(), TColor(0));
    EXPECT_FALSE(abstand->Visible());
    EXPECT_TRUE(knoepfe->Visible());
    EXPECT_EQ(knoepfe->Top(), form->Wert2ScreenX(5, eFontFaktorHeight));
    // The contrast scheme of generation 5 makes the button panel its bottom button bar.
    Schema(eFarbschemaKontrastKV5);
    knoepfe->SetName(u"panelbuttonskv4");
    // The gradients and the gap panel are null this time, so the call also has to manage without
    // them.
    E().AnpassungLayoutBrow(form.get(), nullptr, alle, oben, unten, liste, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, knoepfe, 30, nullptr, nullptr, nullptr, nullptr, false, false, false, 0);
    EXPECT_EQ(knoepfe->Align(), alBottom);
    Schema(eFarbschemaBuntKV7);
    // The window colour instead of the page background.
    L().HGColorEingFenster_gc = 0x00F0F0E0;
    // The third of the three flags is now true, which switches the source of the background to
    // HGColorEingFenster_gc. The expected value passes through ColorSwitch_gc, so the raw colour
    // alone would not do for the comparison.
    E().AnpassungLayoutBrow(form.get(), nullptr, alle, oben, unten, liste, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, 30, nullptr, nullptr, nullptr, nullptr, false, false, true, 0);
    EXPECT_EQ(alle->Color(), E().ColorSwitch_gc(0x00F0F0E0, u"Panel", u"Hintergrund"));
}

TEST_F(Brow, FontsBroughtBack) {
    // The size is set on the grid's canvas and expected back in the grid's own font, so 13 must
    // travel from one to the other.
    liste->dg->Canvas().Font().SetSize(13);
    oSetups->getLayout()->PageSkal = 125;
    E().ResetBrowFontsizealt(liste, true);
    EXPECT_EQ(liste->dg->Font().Size(), 13);
    // The row height is measured on the string grid's canvas, although the font above was read
    // from the data grid. The factor passed with it is the reciprocal of the font scale.
    EXPECT_EQ(liste->zeile.first, liste->sg->Canvas().TextHeight(u"X"));
    EXPECT_DOUBLE_EQ(liste->zeile.second, 1.0 / oSetups->GetFontSkalFaktor());
    // Cleared so that the call with false can be seen to leave the row height alone.
    liste->zeile = {0, 0};
    E().ResetBrowFontsizealt(liste, false);
    EXPECT_EQ(liste->zeile.first, 0);
}

}  // namespace
