/*
 * Exercises the layout object of the entry window against a real, shown window. The object keeps
 * descriptors of named controls with an original and a current set of values, and an apply step
 * writes the current set into the controls, so the tests read now the descriptor and now the
 * control. Some tests use the window's own object through Layout(), others build a second one on
 * the same window to capture controls as they stand at that moment. Presets the start depends on
 * are set before Oeffne; later changes show after another capture or another full pass.
 */
#include "entry/layout/le_control_layout.h"
#include "entry/layout/le_entwurf.h"
#include "entry/layout/tests/test_layout_fixture.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "tables/ref/mode_table.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/winskal.h"

#include <algorithm>

#include <fstream>
#include <sstream>

namespace {

// A control whose visibility cannot be set: makes a step of the layout pass raise.
class TStoerEdit : public TEdit {
public:
    using TEdit::TEdit;
    void SetVisible(bool) override { throw Exception(u"stoer"); }
};

// Reads in binary, so the size of one read serves as a byte offset into a later one. A file that
// cannot be opened gives an empty text, and the offset is then 0.
std::string DateiText(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The visible edits and captions of the editor, as rectangles.
struct TFeld {
    TControl* c;
    TRect r;
};
// Takes only the direct children of `pe`. Their bounds all count from the same origin and can be
// compared with each other; what sits in a nested panel is left out.
std::vector<TFeld> Sichtbare(TWinControl* pe) {
    std::vector<TFeld> r;
    for (Integer i = 0; i < pe->ControlCount(); ++i) {
        TControl* c = pe->Controls(i);
        if (c->Visible() && (dynamic_cast<TEdit*>(c) || dynamic_cast<TLabel*>(c) || dynamic_cast<TMemo*>(c)))
            r.push_back({c, c->BoundsRect()});
    }
    return r;
}

}  // namespace

// Six places stand before the comma, then one # for each decimal up to nine. Further decimals
// become blanks, so 11 gives nine # and two blanks, while 0 ends at the comma.
TEST(LEFrequenzMaske, DecimalsGiveTheTailAndBlanksBeyondNine) {
    struct {
        Integer n;
        const char16_t* maske;
    } faelle[] = {{0, u"######,"}, {3, u"######,###"}, {9, u"######,#########"}, {11, u"######,#########  "}};
    for (const auto& f : faelle) EXPECT_EQ(LEFrequenzMaske(f.n), String(f.maske)) << f.n;
}

TEST_F(LayoutTest, TheRealStartGivesTheWindowItsLayoutObjectWithDescriptorsOfTheNamedControls) {
    Oeffne();
    ASSERT_NE(w->LEControlLayout, nullptr);
    TLEControlLayout& l = Layout();
    EXPECT_TRUE(l.DictDa());
    EXPECT_TRUE(l.HatDescriptor(K(u"ecall")));
    EXPECT_TRUE(l.HatDescriptor(K(u"lecall")));
    EXPECT_FALSE(l.HatDescriptor(K(u"lCall")));  // outside the editor
    // The tag is the field number that GetEditMitNummerTag searches by, and 1 is the call field.
    EXPECT_EQ(l.GetFeldangaben(K(u"ecall")).orig.tag, 1);
    EXPECT_EQ(l.GetFeldangaben(K(u"ecall")).akt.parent, Editor());
}

TEST_F(LayoutTest, UnnamedControlsAndTheirChildrenGetNoDescriptor) {
    Oeffne();
    auto* ohne = new TPanel(w.get());
    ohne->SetParent(Editor());
    auto* kind = new TLabel(w.get());
    kind->SetName(u"lKindOhne");
    kind->SetParent(ohne);
    TLabel* wert = w->lDOKName_Wert;  // a value label in its panel of the middle strip
    ASSERT_NE(wert, nullptr);
    // A fresh object captures the window with the two controls added above. The label has a name
    // but still gets no descriptor, because the panel holding it has none.
    TLEControlLayout l(*w);
    l.ControlsInDictFelderStrukturOderReset();
    EXPECT_FALSE(l.HatDescriptor(ohne));
    EXPECT_FALSE(l.HatDescriptor(kind));
    EXPECT_TRUE(l.HatDescriptor(wert));
    EXPECT_TRUE(l.GetFeldangaben(wert).orig.caption_enthaelt_wert);
    EXPECT_FALSE(l.GetFeldangaben(K(u"lecall")).orig.caption_enthaelt_wert);
}

TEST_F(LayoutTest, AnotherResolutionRescalesBoundsAndMarginsButNotFonts) {
    Oeffne();
    TControl* e = K(u"ename");
    e->Margins().SetBounds(3, 5, 7, 1);
    TLEControlLayout l(*w);
    l.ControlsInDictFelderStrukturOderReset();
    // A copy, not a reference: the second capture works on the same descriptor, and the expected
    // values must come from the state before the rescale.
    const TFeldAngabenRec o = l.GetFeldangaben(e).orig;
    // 144 / 96 = 1.5 is the factor for the bounds and margins below. The font size stays as it
    // was.
    w->ScaleForPPI(144);
    l.ControlsInDictFelderStrukturOderReset();
    const TFeldAngabenRec a = l.GetFeldangaben(e).akt;
    EXPECT_EQ(a.left, RundeGerade(o.left * 1.5));
    EXPECT_EQ(a.width, RundeGerade(o.width * 1.5));
    EXPECT_EQ(a.height, RundeGerade(o.height * 1.5));
    // Halves go to the even neighbour: 5 x 1.5 = 7.5 gives 8, 7 x 1.5 = 10.5 gives 10, 1 x 1.5 gives 2.
    EXPECT_EQ(a.marginsleft, 4);  // 4.5
    EXPECT_EQ(a.marginstop, 8);
    EXPECT_EQ(a.marginsright, 10);
    EXPECT_EQ(a.marginsbottom, 2);
    EXPECT_EQ(a.fontsize, o.fontsize);
}

TEST_F(LayoutTest, AColourChangeOfOnePresetFontReappliesAllFourAndRefreshesTheOriginalFonts) {
    Oeffne();
    TLEControlLayout& l = Layout();
    Vorgabe().fontEingsize = 11;
    Vorgabe().fontcnamesize = 12;
    Vorgabe().fonttextsize = 10;
    // This run takes in the three sizes set above, so the label colour is the only thing that
    // differs at the next one.
    l.ControlsInDictFelderStrukturOderReset();
    const Integer vorher = l.GetFeldangaben(K(u"lecall")).orig.fontcolor;
    Vorgabe().fonttextcolor = 0x0000FF;  // only the colour of the label font
    l.ControlsInDictFelderStrukturOderReset();
    EXPECT_EQ(l.GetFeldangaben(K(u"lecall")).orig.fontcolor, static_cast<TColor>(0x0000FF));
    EXPECT_NE(vorher, 0x0000FF);
    EXPECT_EQ(l.GetFeldangaben(K(u"ename")).orig.fontsize, 12);  // the call and name font
    EXPECT_EQ(l.GetFeldangaben(K(u"eqth")).orig.fontsize, 11);   // the input font
    EXPECT_EQ(l.altfontText.color, 0x0000FF);
}

TEST_F(LayoutTest, AccessorsFallBackToTheControlOrTheirDefaults) {
    Oeffne();
    TLEControlLayout& l = Layout();
    TControl* fremd = K(u"btnSpeichern");  // no descriptor
    ASSERT_FALSE(l.HatDescriptor(fremd));
    EXPECT_EQ(l.GetFontsize(fremd, true), 9);
    EXPECT_EQ(l.GetFontsize(fremd, false), 9);  // a button
    // The last argument picks the side: true asks the descriptor, false the control. Without a
    // descriptor the parent is null, while the left edge falls back to the control's own.
    EXPECT_EQ(l.GetParent(fremd, true), nullptr);
    EXPECT_EQ(l.GetParent(fremd, false), fremd->Parent());
    EXPECT_EQ(l.GetLeft(fremd, true), fremd->Left());
    EXPECT_EQ(l.GetFeldangaben(fremd).akt.width, 0);

    TControl* e = K(u"eqth");
    // The hint text drives the show flag: a text turns it on, an empty one turns it off. For a
    // control without a descriptor the setter acts on the control itself.
    l.SetHint(e, u"Ort", true);
    EXPECT_TRUE(l.GetFeldangaben(e).akt.showhint);
    l.SetHint(e, String(), true);
    EXPECT_FALSE(l.GetFeldangaben(e).akt.showhint);
    l.SetHint(fremd, String(), true);
    EXPECT_FALSE(fremd->ShowHint());
    // Only the descriptor changes here. The control keeps its place until an apply step copies the
    // value over.
    l.SetLeft(e, 123, true);
    EXPECT_EQ(l.GetLeft(e, true), 123);
    EXPECT_NE(e->Left(), 123);
}

TEST_F(LayoutTest, TheApplyStepKeepsValueTextsAndInTheTabbedLayoutActsOnlyWhenForced) {
    Oeffne();
    TLabel* wert = w->lDOKName_Wert;
    ASSERT_NE(wert, nullptr);
    wert->SetCaption(u"alt");
    TLEControlLayout l(*w);
    l.ControlsInDictFelderStrukturOderReset();
    // The descriptor still holds "alt" from the capture. The apply step must not write it back, as
    // this label's caption is a value and not a fixed text.
    wert->SetCaption(u"Hamburg");
    l.SetLeft(K(u"eqth"), 444, true);
    l.DictFelderStrukturInControls(false);
    EXPECT_EQ(wert->Caption(), u"Hamburg");
    EXPECT_EQ(K(u"eqth")->Left(), 444);

    l.LEFelderLayout_ = eLEFelderLayoutTabs;
    // Now the descriptor says 333 while the control stands at 444. In the tabbed layout the
    // unforced call leaves the edit alone, and even the forced one does not move it.
    l.SetLeft(K(u"eqth"), 333, true);
    l.DictFelderStrukturInControls(false);
    EXPECT_EQ(K(u"eqth")->Left(), 444);
    l.DictFelderStrukturInControls(true);
    EXPECT_EQ(K(u"eqth")->Left(), 444);  // edits of the editor stay as the tabbed layout put them
}

TEST_F(LayoutTest, TheFindersGoByFieldNumber) {
    Oeffne();
    TLEControlLayout& l = Layout();
    EXPECT_EQ(l.GetEditMitNummerTag(1, true), w->Felder.ecall);
    auto* q = new TqkEdit(w.get());
    q->SetName(u"eTestFeld");
    q->SetParent(Editor());
    q->SetTag(77);
    q->SetTag2(17);  // a slot none of the window's fields holds
    auto* lab = new TLabel(w.get());
    lab->SetName(u"leTestFeld");
    lab->SetParent(Editor());
    // The label has no number of its own. It belongs to the field by its focus control and by its
    // name, an l before the field's name, and is found under the field's second tag, 17.
    lab->SetFocusControl(q);
    // The window's own object captured its controls before the test field existed, so a new one is
    // built to search in.
    TLEControlLayout neu(*w);
    neu.ControlsInDictFelderStrukturOderReset();
    for (bool s : {true, false}) {
        EXPECT_EQ(neu.GetEditMitNummerTag(77, s), q) << s;
        EXPECT_EQ(neu.GetEditMitNummerTag2(17, s), q) << s;
        EXPECT_EQ(neu.GetLabelMitNummerTag2(17, s), lab) << s;
        EXPECT_EQ(neu.GetEditMitNummerTag(78, s), nullptr) << s;
        EXPECT_EQ(neu.GetEditMitNummerTagBeiWeitere(77, s), nullptr) << s;
    }
    neu.SetParent(q, nullptr, true);
    EXPECT_EQ(neu.GetEditMitNummerTag(77, true), nullptr);  // the descriptor says it left the editor
    EXPECT_EQ(neu.GetEditMitNummerTag(77, false), q);
}

TEST_F(LayoutTest, TheFullPassDoesNotRunInsideItselfAndReleasesEverythingAfterAnException) {
    Oeffne();
    TLEControlLayout& l = Layout();
    // Plays a pass that is already running. The flag must be cleared by hand afterwards, or the
    // passes below would return at once as well.
    l.inAnpassungLayout = true;
    l.SetLeft(K(u"eqth"), 5, true);
    l.AnpassungLayout();  // returns at once: nothing applied
    EXPECT_NE(K(u"eqth")->Left(), 5);
    l.inAnpassungLayout = false;

    // The build sets the visibility of the listener's report field: a stand-in that refuses it.
    w->Felder.eRSTwkd->SetName(u"eRSTwkdEcht");
    auto* stoer = new TStoerEdit(w.get());
    stoer->SetName(u"eRSTwkd");
    stoer->SetParent(Editor());
    const bool alt = ProtokollAktiv;
    ProtokollAktiv = true;
    const std::string pfad = ProtokollDateiPfad();
    // The log may already hold entries from earlier passes, so only the text written after this
    // point is searched.
    const size_t start = DateiText(pfad).size();
    EXPECT_THROW(l.AnpassungLayout(), Exception);
    ProtokollAktiv = alt;
    EXPECT_FALSE(l.inAnpassungLayout);
    EXPECT_FALSE(l.resizesperren);
    EXPECT_FALSE(l.sperreAnpassungLayout);
    EXPECT_FALSE(ScreenSS().hauptwinlocked);
    EXPECT_EQ(Screen->Cursor(), crDefault);
    const std::string neu = DateiText(pfad).substr(start);
    // Both hourglass entries must be there, the + before the -, which shows that the cursor was
    // released on the way out of the exception.
    const size_t plus = neu.find("LECL.HOURG+"), minus = neu.find("LECL.HOURG-");
    ASSERT_NE(plus, std::string::npos);
    ASSERT_NE(minus, std::string::npos);
    EXPECT_LT(plus, minus);
    delete stoer;
    w->Felder.eRSTwkd->SetName(u"eRSTwkd");
    l.AnpassungLayout();  // the next pass runs again
    EXPECT_TRUE(l.erstanpassunglayout);
}

TEST_F(LayoutTest, TheBuildFollowsTheListenerModeThePresetAndTheModeTable) {
    Setups().getWeitere()->AnzNachkomma = 3;
    Setups().getEigDaten()->EigLoc = u"JO40HEXY";
    Vorgabe().L_.amEigLoc = std::string_view("");
    Oeffne();
    TLEControlLayout& l = Layout();
    EXPECT_EQ(l.FrequenzMaske, u"######,###");
    // The locator of the settings reaches the preset with its first six characters: JO40HEXY
    // becomes JO40HE.
    EXPECT_EQ(AnsiToString(Vorgabe().L_.amEigLoc.Ansi()), u"JO40HE");
    ASSERT_NE(l.emodelist, nullptr);
    EXPECT_EQ(l.emodelist->Count(), 13);
    EXPECT_EQ(l.emodelist->Strings(0), u"CW");
    EXPECT_EQ(l.emodelist->Strings(12), u"PACKET");
    l.AnpassungLayout();
    EXPECT_EQ(l.emodelist->Count(), 13);  // a second build gives the same list

    // The listener log: "WKD" for the sent report, no end time.
    EXPECT_EQ(l.GetRSTsCaption(true), u"RST s");
    Vorgabe().swlmode = 1;
    ASSERT_TRUE(logbuch->SWLMode()) << "the logbook kind has no listener mode";
    l.AnpassungLayout();
    // The argument chooses between the long caption, "WKD", and the short one, "Wd".
    EXPECT_EQ(l.GetRSTsCaption(true), u"WKD");
    EXPECT_EQ(l.GetRSTsCaption(false), u"Wd");
    EXPECT_FALSE(K(u"eutct")->Visible());
}

TEST_F(LayoutTest, WideWindowsCapCallAndNameAtTheirPresetFontAndLabelsTurnNineIntoTen) {
    Vorgabe().fontcnamesize = 14;
    Vorgabe().fontEingsize = 0;
    Vorgabe().fonttextsize = 0;
    Oeffne(3200, 560);
    // Breite runs a full pass after the resize, so the fonts read below belong to this width for
    // certain.
    Breite(3200);
    TLEControlLayout& l = Layout();
    EXPECT_EQ(l.GetFeldangaben(K(u"ecall")).akt.fontsize, 14);
    EXPECT_EQ(l.GetFeldangaben(K(u"ename")).akt.fontsize, 14);
    EXPECT_EQ(l.GetFeldangaben(K(u"eqth")).akt.fontsize, 10);  // input font 0: at most 10
    EXPECT_EQ(K(u"ecall")->Font().Size(), 14);
    Breite(790);  // the design width: labels of 9 points become 10
    EXPECT_EQ(l.GetFeldangaben(K(u"leqth")).akt.fontsize, 10);
    EXPECT_GE(l.GetFeldangaben(K(u"eqth")).akt.fontsize, 8);
}

TEST_F(LayoutTest, TheHeightFactorStretchesEditorRows) {
    Setups().getLayout()->LE_EditAbstandGross = true;
    Oeffne();
    TLEControlLayout& l = Layout();
    EXPECT_DOUBLE_EQ(l.Hoehenfaktor(false), 1.35);
    // The split is a percentage: 150 gives 1.5. If the two settings were multiplied, 1.35 x 1.5
    // would come out near 2.03.
    logbuch->setsplitterobenunten_(150, w->aktlbmode);
    EXPECT_DOUBLE_EQ(l.Hoehenfaktor(false), 1.5);  // the split replaces the large spacing
    EXPECT_DOUBLE_EQ(l.Hoehenfaktor(true), 1.5);
    logbuch->setsplitterobenunten_(0, w->aktlbmode);

    l.ControlsInDictFelderStrukturOderReset();
    TControl* e = K(u"eqth");
    l.SetTop(e, 10, true);
    l.SetHeight(e, 20, true);
    // With the split back at 0 the factor is 1.35 again. Plain products would be 13.5 and 27; the
    // expected top of 18 and height of 23 show that the field grows less than its row and moves
    // down within it.
    l.setzeumaufhoeheprim(Editor(), true);
    EXPECT_EQ(l.GetTop(e, true), 18);
    EXPECT_EQ(l.GetHeight(e, true), 23);

    Setups().getLayout()->LE_EditAbstandGross = false;
    l.ControlsInDictFelderStrukturOderReset();
    const Integer top = l.GetTop(e, true);
    l.setzeumaufhoeheprim(Editor(), true);
    EXPECT_EQ(l.GetTop(e, true), top);  // factor 1: nothing moves
}

namespace {

// Every visible field and caption of the editor inside it, none over another, no caption clipped.
void PruefeFelder(TWinControl* pe) {
    const auto felder = Sichtbare(pe);
    // Guards against an editor that is nearly empty, where the loops below would pass without
    // comparing much. A failure here leaves only this helper, and the calling test goes on.
    ASSERT_GT(felder.size(), 40u);
    for (size_t i = 0; i < felder.size(); ++i) {
        const TRect& a = felder[i].r;
        EXPECT_LE(a.Right, pe->ClientWidth()) << StringToUtf8(felder[i].c->Name());
        for (size_t j = i + 1; j < felder.size(); ++j) {
            const TRect& b = felder[j].r;
            // The comparisons are strict, so fields that merely touch do not count as overlapping:
            // a right edge at 100 and a left edge at 100 are fine.
            const bool ueber = a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
            EXPECT_FALSE(ueber) << StringToUtf8(felder[i].c->Name()) << " / " << StringToUtf8(felder[j].c->Name());
        }
        if (auto* lab = dynamic_cast<TLabel*>(felder[i].c)) {
            // Measures the caption with the label's own font on a scratch bitmap. The & marks the
            // shortcut letter and is not drawn, so it is removed before measuring.
            TBitmap b;
            b.Canvas().Font().Assign(lab->Font());
            String text = lab->Caption();
            text.erase(std::remove(text.begin(), text.end(), u'&'), text.end());
            EXPECT_GE(lab->Width(), b.Canvas().TextWidth(text)) << StringToUtf8(lab->Name());
        }
    }
}

}  // namespace

TEST_F(LayoutTest, FieldsAndCaptionsNeitherOverlapNorClipAtSeveralWidths) {
    Oeffne(1024, 560);
    // The window opens at 1024, narrows to 900 and then widens, so the fields are checked after
    // steps in both directions. Breite keeps the current height, which is why the last case sets
    // its own first.
    for (Integer breite : {900, 1024, 1920}) {
        if (breite == 1920) w->SetClientSize(1920, 1080);
        Breite(breite);
        SCOPED_TRACE(breite);
        PruefeFelder(Editor());
        Bild(("entry_layout_max_" + std::to_string(breite) + "x" + std::to_string(w->ClientHeight())).c_str());
    }
}

TEST_F(LayoutTest, TheFieldsFollowAHigherResolution) {
    Oeffne(1024, 560);
    w->ScaleForPPI(144);
    // 1024 x 1.5 = 1536, the same design width as before the rescale.
    Breite(1536);
    EXPECT_EQ(K(u"ecall")->Height(), 30);  // 20 design units at 144 dpi
    PruefeFelder(Editor());
    Bild("entry_layout_max_144dpi");
}

TEST_F(LayoutTest, HidingTheTabStripOnALaterTabShowsTheFirstTabsQso) {
    Vorgabe().Reiter = 1;
    Oeffne();
    TLEControlLayout& l = Layout();
    ASSERT_TRUE(w->leTabs->Visible());
    auto& f = w->Felder;
    f.ecall->SetText(u"DL1ABC");
    ASSERT_TRUE(w->NeuerPlusReiter());
    // Both tabs are shown through the same edits. Typing after the switch changes the second QSO,
    // and the first one has to come back from where the window keeps it.
    w->SetzeTab(1);
    f.ecall->SetText(u"F5XYZ");
    // Called while the second tab is open, so the window must first return to tab 0 and bring
    // DL1ABC back into the edit.
    l.zeigeReiter(false, false);
    EXPECT_FALSE(w->leTabs->Visible());
    EXPECT_EQ(w->TabIndex(), 0);
    EXPECT_EQ(f.ecall->Text(), u"DL1ABC");
    EXPECT_EQ(Vorgabe().Reiter, 0);
    l.zeigeReiter(true, false);
    EXPECT_TRUE(w->leTabs->Visible());
    EXPECT_EQ(Vorgabe().Reiter, 1);
    w->SetzeTab(1);
    EXPECT_EQ(f.ecall->Text(), u"F5XYZ");  // the later tab kept its QSO
}

TEST_F(LayoutTest, TheOptionBarMovesBetweenItsHoldersWhenItsOrientationChanges) {
    Oeffne();
    // The holders and a few items of the bar, as the window's form carries them (the form's own
    // when it has them).
    auto neu = [&](auto* c, const char16_t* name, TWinControl* parent) {
        // When the window already has a component of this name, the new one is deleted and the
        // existing one moved under `parent`. The pointer passed in is then dead, so callers use
        // only the returned one.
        if (auto* da = dynamic_cast<decltype(c)>(w->FindComponent(name))) {
            delete c;
            da->SetParent(parent);
            return da;
        }
        // Calls the TComponent version directly, so an override of SetName in the control's own
        // class does not run.
        c->TComponent::SetName(String(name));
        c->SetParent(parent);
        return c;
    };
    auto* unten = neu(new TPanel(w.get()), u"panelOptionenleisteEditorUnten", w->paneluntenalle);
    auto* rechts = neu(new TPanel(w.get()), u"panelOptionenleisteEditorRechts", w->paneluntenalle);
    // Both holders start hidden, so whichever is visible afterwards was opened by
    // setOptionenleiste.
    unten->SetVisible(false);
    rechts->SetVisible(false);
    rechts->SetAlign(alRight);
    rechts->SetWidth(90);
    unten->SetHeight(28);
    auto* leiste = neu(new TPanel(w.get()), u"panelOptionenLeiste", unten);
    auto* cat = neu(new TButton(w.get()), u"btnOptionenleisteCAT", leiste);
    auto* gps = neu(new TButton(w.get()), u"btnOptionenleisteGPS", leiste);
    auto* adif = neu(new TButton(w.get()), u"btnOptionenleisteExternADIF", leiste);
    TLEControlLayout& l = Layout();
    Vorgabe().nOptionenLeistesenkrecht = 0;
    // Slot 3 belongs to the GPS button, and 1 hides it. The ADIF button has no such entry set here
    // and must still stay hidden.
    Vorgabe().nOptionenleiste[3] = 1;  // GPS hidden
    l.setOptionenleiste(true, true, true);
    EXPECT_TRUE(unten->Visible());
    EXPECT_FALSE(rechts->Visible());
    EXPECT_EQ(leiste->Parent(), unten);
    EXPECT_TRUE(cat->Visible());
    EXPECT_FALSE(gps->Visible());
    EXPECT_FALSE(adif->Visible());
    EXPECT_EQ(Vorgabe().OptionenleisteZeigen, 1);
    Bild("entry_layout_optionenleiste_unten");

    Vorgabe().nOptionenLeistesenkrecht = 1;
    Vorgabe().nOptionenleiste[3] = 0;
    // The bar is moved to the other holder, not rebuilt: the same panel changes its parent, and
    // its buttons now run downwards.
    l.setOptionenleiste(true, true, true);
    EXPECT_FALSE(unten->Visible());
    EXPECT_TRUE(rechts->Visible());
    EXPECT_EQ(leiste->Parent(), rechts);
    EXPECT_TRUE(gps->Visible());
    EXPECT_GT(gps->Top(), cat->Top());  // one below the other

    // Switching the bar off hides both holders whatever the orientation, and the preset records it
    // as 0.
    l.setOptionenleiste(false, true, true);
    EXPECT_FALSE(unten->Visible());
    EXPECT_FALSE(rechts->Visible());
    EXPECT_EQ(Vorgabe().OptionenleisteZeigen, 0);
}

TEST_F(LayoutTest, TheKeyerBarPutsTheFunctionKeysOnAltOnceAndGivesThemBack) {
    Oeffne();
    TLEControlLayout& l = Layout();
    // A recognisable value: the keyer bar sets the window's help context to 0 while it is shown
    // and must put this number back.
    w->SetHelpContext(4711);
    l.zeigeKeyer(true);
    EXPECT_TRUE(l.showCW);
    EXPECT_EQ(w->HelpContext(), 0);
    EXPECT_EQ(w->btnDatum->Caption(), u"A+F2");
    EXPECT_EQ(w->btnLEClear->Caption(), u"A+F12");
    EXPECT_EQ(w->btnSpeichern->Caption(), u"F12");
    // If the second call ran in full, it would save the current context, 0, over the 4711 kept in
    // orighelpcontext, and hiding the bar could not restore it.
    l.zeigeKeyer(true);  // a second show does nothing
    EXPECT_EQ(w->btnSpeichern->Caption(), u"F12");
    EXPECT_EQ(l.orighelpcontext, 4711);
    l.zeigeKeyer(false);
    EXPECT_FALSE(l.showCW);
    EXPECT_EQ(w->HelpContext(), 4711);
    EXPECT_EQ(w->btnDatum->Caption(), u"F2");
    EXPECT_EQ(w->btnLEClear->Caption(), u"F12");
    EXPECT_EQ(w->btnSpeichern->Caption(), u"F10");
}

// The small-window buttons act as one group: the one the window presses stays down, the layout
// releases the others, the country-info button (which the window does not group) included.
TEST_F(LayoutTest, OnlyThePressedSmallWindowButtonStaysDown) {
    Oeffne();
    // The order matters: the index of each button is the number that DrueckeKleinenSchalter takes,
    // so 3 means btnLEClusterklein.
    TSpeedButton* knoepfe[] = {w->btnLEFlaggeKlein, w->btnLEKarteKlein, w->btnLESatKlein, w->btnLEClusterklein,
                               w->btnLELandinfoKlein};
    for (TSpeedButton* b : knoepfe) ASSERT_NE(b, nullptr);
    // Starts with the country-info button down, so the first press in the loop has to release the
    // one button the window does not group.
    Layout().ResetKleineSchalter(w->btnLELandinfoKlein);
    ASSERT_TRUE(w->btnLELandinfoKlein->Down());
    for (Byte art : {1, 3, 0}) {
        SCOPED_TRACE(art);
        w->DrueckeKleinenSchalter(art);
        for (Byte i = 0; i < 5; ++i) EXPECT_EQ(knoepfe[i]->Down(), i == art) << int(i);
    }
    Layout().ResetKleineSchalter(nullptr);
    for (TSpeedButton* b : knoepfe) EXPECT_FALSE(b->Down());
}

// A full layout pass presses the small-window button that is down again: its window comes back
// to the front and the button stays the only one down.
TEST_F(LayoutTest, TheLayoutPassPressesTheDownSmallWindowButtonAgain) {
    Oeffne();
    w->DrueckeKleinenSchalter(1);
    ASSERT_TRUE(w->btnLEKarteKlein->Down());
    // Builds a mismatch on purpose: the map button is down while the flag window is in front. The
    // pass must follow the button, not the window it finds.
    w->ZeigeKleineKarte(w->FensterKleinFlagge);  // another window in front, the button still down
    w->btnLEFlaggeKlein->SetDown(false);
    Layout().AnpassungLayout();
    EXPECT_TRUE(w->FensterKleinKarte->Visible());
    EXPECT_FALSE(w->FensterKleinFlagge->Visible());
    for (TSpeedButton* b : {w->btnLEFlaggeKlein, w->btnLESatKlein, w->btnLEClusterklein, w->btnLELandinfoKlein})
        EXPECT_FALSE(b->Down()) << StringToUtf8(b->Name());
    EXPECT_TRUE(w->btnLEKarteKlein->Down());
}

// The window's own option bar shows only what the presets offer: the external logs switch and
// the colour choice are never offered, an item the presets hide stays hidden; and the tab
// header's captions stand side by side.
TEST_F(LayoutTest, TheStartHidesTheOptionBarItemsNotOfferedAndLinesUpTheTabHeader) {
    // Set before Oeffne, because it is the start of the window that must apply it; no call to
    // setOptionenleiste follows.
    Vorgabe().nOptionenleiste[3] = 1;  // GPS
    Oeffne(1400, 560);
    for (const char16_t* n : {u"btnOptionenleisteExternADIF", u"panelOptionenleisteFarbschema", u"btnOptionenleisteGPS"})
        if (TControl* c = K(n)) EXPECT_FALSE(c->Visible()) << StringToUtf8(n);
    for (const char16_t* n : {u"btnOptionenleisteCAT", u"panelOptionenleisteLayout"})
        if (TControl* c = K(n)) EXPECT_TRUE(c->Visible()) << StringToUtf8(n);
    TControl *log = K(u"leditorLogName"), *name = K(u"lEditorReiternameAendern");
    ASSERT_TRUE(log && name);
    // The log name ends before the tab name begins, and the tab name ends inside its parent, so
    // neither caption covers the other or runs out of the header.
    EXPECT_LE(log->Left() + log->Width(), name->Left());
    EXPECT_LE(name->Left() + name->Width(), name->Parent()->Width());
}
