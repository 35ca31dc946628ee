#include "entry/window/le_teile_null.h"
#include "entry/layout/tests/test_layout_fixture.h"
#include "foundation/dictionary.h"
#include "entry/window/le_teile.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_edit.h"

namespace {

// The caption a field shows: its label's, or the one inside the empty edit.
struct TBeschriftung {
    String label, drinnen;
};

class CaptionTest : public LayoutTest {
protected:
    // The editor at width `p` (the quick check takes 400 pixels of the window).
    void Editorbreite(Integer p) {
        if (!w) Oeffne(p + 400, 560);
        Breite(p + 400);
        ASSERT_EQ(Editor()->Width(), p);
    }
    TBeschriftung Von(const char16_t* edit) {
        auto* e = dynamic_cast<TEdit*>(K(edit));
        TLabel* l = nullptr;
        for (Integer i = 0; i < w->ComponentCount(); ++i)
            if (auto* k = dynamic_cast<TLabel*>(w->Components(i)); k && k->FocusControl() == e) l = k;
        String drinnen = e ? e->TextHint() : String();
        if (auto* q = dynamic_cast<TqkEdit*>(e))
            drinnen = q->labelhint_ && q->labelhintvisible ? q->labelhint_->Caption() : String();
        return {l ? l->Caption() : String(), drinnen};
    }
};

}  // namespace

// Long captions on a wide editor, short ones below 800 pixels, and below 600 the captions stand
// inside the empty edits; widening brings the long ones back.
TEST_F(CaptionTest, TheEditorWidthChoosesLongShortOrInsideCaptions) {
    struct {
        Integer p;
        const char16_t *datum, *ende, *county;  // label captions, nullptr: inside the edit
    } faelle[] = {{900, u"Datum", u"End", u"County"},
                  {700, u"Date", u"-", u"Cty"},
                  {599, nullptr, nullptr, nullptr},
                  {1000, u"Datum", u"End", u"County"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.p);
        Editorbreite(f.p);
        const struct {
            const char16_t* edit;
            const char16_t* soll;
            const char16_t* hinweis;
        } felder[] = {{u"eDate", f.datum, u"Datum"}, {u"eutct", f.ende, u"End"}, {u"eCounty", f.county, u"County"}};
        for (const auto& k : felder) {
            const TBeschriftung b = Von(k.edit);
            if (k.soll) {
                EXPECT_EQ(b.label, Uebersetze(k.soll)) << StringToUtf8(k.edit);
                EXPECT_TRUE(b.drinnen.empty()) << StringToUtf8(k.edit);
            } else {
                EXPECT_TRUE(b.label.empty()) << StringToUtf8(k.edit);
                EXPECT_EQ(b.drinnen, Uebersetze(k.hinweis)) << StringToUtf8(k.edit);
            }
        }
        if (f.p == 700) {
            EXPECT_GE(w->Felder.eutcf->Width(), 45);  // the start time keeps its least width
            EXPECT_GE(w->Felder.eutct->Left(), w->Felder.eutcf->Left() + w->Felder.eutcf->Width());
        }
        if (f.p == 599) {
            // Every field of the editor shows its caption inside, none a label beside it.
            for (TEdit* e : w->Felder.Alle())
                if (e->Visible() && e->Parent() == Editor() && !e->ReadOnly())
                    EXPECT_TRUE(Von(e->Name().c_str()).label.empty()) << StringToUtf8(e->Name());
        }
    }
    Bild("entry_layout_captions_1000");
    // Below 700 the edits with captions beside them are drawn without their inner margins.
    for (auto [p, ohne] : {std::pair{650, true}, std::pair{900, false}}) {
        Editorbreite(p);
        auto* datum = dynamic_cast<TqkEdit*>(K(u"eDate"));
        ASSERT_NE(datum, nullptr);
        EXPECT_EQ(datum->OhneEditMargins, ohne) << p;
    }
}

// The easy and small layouts have passes of their own: Easy goes short below 1000 and inside below
// 650, Klein short below 1000 and inside below 800 (times F', for Klein (F - 1) x 0.4 + 1; its
// least width is 800 x ((F - 1) x 0.2 + 1), so a larger font reaches the inside captions); inside,
// Easy writes "Freq1" where Max writes "Freq 1".
TEST_F(CaptionTest, EachLayoutHasItsOwnCaptionPasses) {
    struct TFeld {
        const char16_t *edit, *label, *drinnen;  // label caption or caption inside the edit
    };
    struct {
        enumLEFelderLayout art;
        Integer p;
        std::vector<TFeld> felder;
        Integer eing = 0;  // preset font of the inputs
    } faelle[] = {
        {eLEFelderLayoutEasy, 1100, {{u"eDate", u"Datum", nullptr}, {u"erstr", u"RST r", nullptr}, {u"eqth", u"QTH", nullptr}}},
        {eLEFelderLayoutEasy, 900, {{u"eDate", u"Date", nullptr}, {u"erstr", u"Rr", nullptr}, {u"eqth", u"Ort", nullptr},
                                    {u"ersts", u"Rs", nullptr}}},
        {eLEFelderLayoutEasy, 640, {{u"efreq1", nullptr, u"Freq1"}, {u"efreq2", nullptr, u"Freq2"}, {u"eqth", nullptr, u"QTH"}}},
        {eLEFelderLayoutKlein, 1100, {{u"eDate", u"Datum", nullptr}, {u"eutct", u"End", nullptr}, {u"efreq1", u"Freq1", nullptr}}},
        {eLEFelderLayoutKlein, 900, {{u"eDate", u"Date", nullptr}, {u"eutct", u"-", nullptr}, {u"erstr", u"RSTr", nullptr},
                                     {u"eqth", u"Ort", nullptr}}},
        {eLEFelderLayoutKlein, 950, {{u"efreq1", nullptr, u"Freq1"}, {u"eDate", nullptr, u"Datum"}}, 14},
        {eLEFelderLayoutMax, 590, {{u"efreq1", nullptr, u"Freq 1"}, {u"efreq2", nullptr, u"Freq 2"}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(f.art) << " " << f.p);
        logbuch->SetLEFelderLayout(f.art);
        Vorgabe().fontEingsize = f.eing;
        w.reset();
        Editorbreite(f.p);
        for (const TFeld& k : f.felder) {
            const TBeschriftung b = Von(k.edit);
            EXPECT_EQ(b.label, k.label ? Uebersetze(k.label) : String()) << StringToUtf8(k.edit);
            EXPECT_EQ(b.drinnen, k.drinnen ? Uebersetze(k.drinnen) : String()) << StringToUtf8(k.edit);
        }
        // No caption reaches into its field.
        for (TEdit* e : w->Felder.Alle())
            if (TLabel* l = w->Felder.Label(e); l && e->Visible() && e->Parent() == Editor() && !l->Caption().empty() &&
                                                l->Left() < e->Left() && l->Top() == e->Top()) {
                EXPECT_LE(l->Left() + l->Width(), e->Left()) << StringToUtf8(e->Name());
            }
    }
}

// The value labels lose their captions as the editor narrows: the beam below 650, region, local
// time and distance below 600, the long-path caption below 550, and they come back when it widens.
TEST_F(CaptionTest, ValueCaptionsGoByWidthAndComeBack) {
    struct {
        Integer p;
        bool beam, region, langweg;
    } faelle[] = {{700, false, false, false}, {630, true, false, false}, {580, true, true, false},
                  {520, true, true, true},    {900, false, false, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.p);
        Editorbreite(f.p);
        EXPECT_EQ(w->lBeam_Wert->Hint(), f.beam ? Uebersetze(u"Beam") : String());
        EXPECT_EQ(w->lRegion_wert->Hint(), f.region ? Uebersetze(u"Region") : String());
        EXPECT_EQ(w->lEntf_Wert->Hint(), f.region ? Uebersetze(u"Entfernung") : String());
        EXPECT_EQ(w->lbeamlongpath->Caption(), f.langweg ? String() : String(u"SP / LP"));
        EXPECT_EQ(Layout().nlbeamlongpathvisible, f.langweg);
    }
}

// The small layout: five rows of fifteen fields in three columns, the others hidden, and a tab
// order that runs down the first column from the sent report.
TEST_F(LayoutTest, TheSmallLayoutPutsFifteenFieldsIntoFiveRows) {
    logbuch->SetLEFelderLayout(eLEFelderLayoutKlein);
    Oeffne(1300, 560);  // the editor at 900, above the layout's least width
    auto& f = w->Felder;
    for (TEdit* e : {f.esat_, f.estate, f.eCounty, f.eIOTANr, f.especial, f.eqslvia, f.epwr, f.estn, f.efreq2})
        EXPECT_FALSE(e->Visible()) << StringToUtf8(e->Name());
    const std::vector<std::vector<TEdit*>> zeilen = {{f.ecall, f.efreq1, f.eMode},
                                                     {f.ersts, f.eloc, f.edok_},
                                                     {f.erstr, f.ename},
                                                     {f.eDate, f.eqth},
                                                     {f.eutcf, f.eutct, f.eremarks, f.eQSLw, f.eqslr}};
    for (size_t z = 0; z < zeilen.size(); ++z)
        for (size_t i = 0; i < zeilen[z].size(); ++i) {
            TEdit* e = zeilen[z][i];
            EXPECT_TRUE(e->Visible()) << StringToUtf8(e->Name());
            EXPECT_EQ(e->Top(), zeilen[z][0]->Top()) << StringToUtf8(e->Name());
            if (i > 0) EXPECT_GE(e->Left(), zeilen[z][i - 1]->Left() + zeilen[z][i - 1]->Width()) << StringToUtf8(e->Name());
        }
    for (size_t z = 1; z < zeilen.size(); ++z) EXPECT_GT(zeilen[z][0]->Top(), zeilen[z - 1][0]->Top());
    EXPECT_EQ(f.ename->Left() + f.ename->Width(), f.eMode->Left() + f.eMode->Width());  // name ends under the mode
    std::vector<TEdit*> folge = {f.ersts, f.erstr, f.eDate, f.eutcf, f.efreq1, f.eMode, f.eloc, f.edok_, f.ename, f.eqth};
    for (size_t i = 1; i < folge.size(); ++i) EXPECT_GT(folge[i]->TabOrder(), folge[i - 1]->TabOrder()) << i;
    Bild("entry_layout_klein");
}

// The easy layout: the second frequency is the band beside the first, the remarks take its row,
// and end time, SAT, power, US state, county and station are not offered.
TEST_F(LayoutTest, TheEasyLayoutShowsFewerFieldsAndTheBandBesideTheFrequency) {
    logbuch->SetLEFelderLayout(eLEFelderLayoutEasy);
    Oeffne(1200, 560);
    auto& f = w->Felder;
    for (TEdit* e : {f.eutct, f.esat_, f.epwr, f.estate, f.eCounty, f.estn}) EXPECT_FALSE(e->Visible()) << StringToUtf8(e->Name());
    for (TEdit* e : {f.ecall, f.eDate, f.eutcf, f.ersts, f.erstr, f.ename, f.eqth, f.eloc, f.efreq1, f.efreq2, f.eMode,
                     f.eremarks, f.edok_, f.eIOTANr, f.eqslvia, f.especial, f.eQSLw, f.eqslr})
        EXPECT_TRUE(e->Visible()) << StringToUtf8(e->Name());
    EXPECT_EQ(f.efreq2->Top(), f.efreq1->Top());
    EXPECT_GT(f.efreq2->Left(), f.efreq1->Left() + f.efreq1->Width());
    EXPECT_EQ(f.efreq2->Left(), f.eMode->Left());
    EXPECT_EQ(f.eremarks->Top(), f.erstr->Top());
    EXPECT_EQ(f.eremarks->Left(), f.efreq1->Left());
    // DOK, IOTA, QSL via and special share one column right of the name.
    for (TEdit* e : {f.eIOTANr, f.eqslvia, f.especial}) EXPECT_EQ(e->Left(), f.edok_->Left()) << StringToUtf8(e->Name());
    EXPECT_GT(f.edok_->Left(), f.ename->Left() + f.ename->Width());
    EXPECT_EQ(f.Label(f.efreq2)->Caption(), Uebersetze(u"Band"));
    // The band takes any text.
    EXPECT_EQ(f.efreq2->DataType(), dtString);
    EXPECT_FALSE(f.efreq2->AutoSelect());
    // The button bar closes ranks behind the date button (the log defaults button at the bar's
    // end is the window's).
    TControl* vor = K(u"btnDatum");
    for (const char16_t* n : {u"btnLEKarte", u"btnLENotiz", u"btnLECallbook", u"btnLELabel", u"btnLEStats", u"btnSpeichern"})
        if (TControl* c = K(n)) {
            EXPECT_EQ(c->Left(), vor->Left() + vor->Width()) << StringToUtf8(n);
            vor = c;
        }
    Bild("entry_layout_easy");
}

// The easy layout hides the zoom button of the window's log pane.
TEST_F(LayoutTest, TheEasyLayoutHidesTheLogPanesZoom) {
    struct TLog : TLENullLog {
        TButton* zoom = nullptr;
        TControl* GetBtnZoom() override { return zoom; }
    };
    logbuch->SetLEFelderLayout(eLEFelderLayoutEasy);
    Oeffne(1200, 560);
    auto log = std::make_unique<TLog>();
    log->zoom = new TButton(w.get());
    log->zoom->SetParent(w.get());
    TButton* zoom = log->zoom;
    auto alt = std::move(w->LEControlLog);
    w->LEControlLog = std::move(log);
    Layout().LayoutEasy(true);
    EXPECT_FALSE(zoom->Visible());
    w->LEControlLog = std::move(alt);
}

// The district field goes by the name the further settings give it, in the long and short
// captions and inside the edit, in every layout that shows it.
TEST_F(CaptionTest, TheDistrictFieldKeepsTheNameOfTheSettings) {
    Setups().getWeitere()->DOK = u"DOK/OV";
    const struct {
        enumLEFelderLayout art;
        Integer p;
    } faelle[] = {{eLEFelderLayoutMax, 1000}, {eLEFelderLayoutMax, 700}, {eLEFelderLayoutMax, 550},
                  {eLEFelderLayoutEasy, 1200}, {eLEFelderLayoutKlein, 1400}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.art) << " " << f.p);
        logbuch->SetLEFelderLayout(f.art);
        w.reset();
        Editorbreite(f.p);
        const TBeschriftung b = Von(u"edok_");
        EXPECT_EQ(b.label.empty() ? b.drinnen : b.label, u"DOK/OV");
    }
}
