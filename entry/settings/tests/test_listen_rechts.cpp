// The lists and log-list side panels in a real window with its right-hand panel on the running
// program: guards of the side-panel contract, the writing items per list, the stores of colours,
// decimals and the date limit, the refresh the owner is asked for, and the restore of the columns.
#include "test_le_einstellungen_fixture.h"

#include "core/settings/general_switches.h"
#include "entry/settings/listen_rechts.h"
#include "entry/settings/logs_rechts.h"
#include "entry/settings/stat_tabelle_rechts.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/kleine_controls.h"
#include "platform/vcl/controls.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

#include <algorithm>

namespace {

using namespace kvtest_le;

// Hands the form's two right-panel callbacks to whichever panel the test has attached. With none
// attached both do nothing, so the window can be shown and refreshed without a panel.
class TSeitenFenster : public TqkForm {
public:
    using TqkForm::TqkForm;
    // Not owned: it points at a panel on the test's stack, set by Oeffne.
    TControlRechtsCtrlCustom* panel = nullptr;
    void DoFormInitRechtsCtrl() override {
        if (panel) panel->EinstellungenRechts();
    }
    void DoFormSpeichereRechtsCtrl(bool b) override {
        if (panel) panel->SpeichereRechts(b);
    }
};

// The shown columns as the column choice stores them for the logbook's list.
std::vector<String> Gezeigt(TdbProject* p) {
    // Reads the columns through the column choice instead of the side panel, so a test sees what
    // was stored and not merely what the panel holds. The list is copied out before the record
    // goes to EntferneDatenRec; a missing list gives an empty result.
    TLogSpaltenAuswahlCtrl c(p, eShowZuvuzev);
    TLogSpaltenAuswahlCtrlRec R;
    c.InitDatenRec(R);
    std::vector<String> v = R.tsrechts ? R.tsrechts->ToStringArray() : std::vector<String>{};
    c.EntferneDatenRec(R);
    return v;
}

// The column entries of a comma list of all fields (group headings have no number).
std::vector<String> Spalten(const String& komma) {
    TStringList l;
    l.SetCommaText(komma);
    std::vector<String> r;
    // The empty test has to come first, since the next condition reads the entry's first
    // character.
    for (Integer i = 0; i < l.Count(); ++i)
        if (!l[i].empty() && l[i][0] == u'(') r.push_back(l[i]);
    return r;
}

// Builds the comma text that a column list variable expects. The quotes keep an entry containing
// spaces or commas in one piece: the entries (1) A and (2) B become "(1) A","(2) B", and an empty
// vector gives an empty string.
String Quotiert(const std::vector<String>& v) {
    String r;
    for (size_t i = 0; i < v.size(); ++i) r += (i ? u",\"" : u"\"") + v[i] + u"\"";
    return r;
}

// Adds a real window with an active right-hand panel to the settings fixture. A test builds a
// panel, shows it with Oeffne and edits it with Aendere, which takes the same path as a user's
// change; the expectations then read the stores or the recorded refresh requests.
class SeitenPanels : public LEEinstellungenTest {
protected:
    void SetUp() override {
        // Has to run first, because it fetches logbuch, which is read below.
        LEEinstellungenTest::SetUp();
        animation_ = *Setups().getAnimation();
        f = std::make_unique<TSeitenFenster>(nullptr);
        f->SetBounds(0, 0, 1100, 800);
        f->Show();
        f->SetRechtsCtrlAktiv();
        // R() dereferences the result of the same cast unchecked, so both conditions are settled
        // here, before a test body runs.
        ASSERT_TRUE(KV7Fkt(eKV7FktRechts));
        ASSERT_NE(dynamic_cast<TRechtsCtrlBasis*>(f->RechtsCtrl()), nullptr);
        ll_ = logbuch->neuRecProject().LL;
    }
    void TearDown() override {
        // The window goes before any setting is put back, so nothing it does while closing can
        // overwrite the restored values.
        f.reset();
        // Put back ahead of the base TearDown, which calls logbuch->Change once the record's
        // presets are restored too.
        logbuch->neuRecProject().LL = ll_;
        *Setups().getAnimation() = animation_;
        LEEinstellungenTest::TearDown();
    }
    TRechtsCtrlBasis& R() { return *dynamic_cast<TRechtsCtrlBasis*>(f->RechtsCtrl()); }
    // Attaches p and brings its description into the window. The first call clicks the panel open
    // and pumps messages until it is open and no longer opening, for at most 400 waits of 5 ms,
    // about two seconds; running out of time is not reported here. For a further panel in the same
    // test the side is already open, so a refresh is enough.
    TRechtsCtrlBasis& Oeffne(TControlRechtsCtrlCustom& p) {
        f->panel = &p;
        TRechtsCtrlBasis& r = R();
        if (!r.IsOpen()) {
            r.BtnRechtsEinAusClick(nullptr);
            for (int i = 0; i < 400 && !(r.IsOpen() && !r.beimoeffnen); ++i) Warte(5);
        } else {
            r.Aktualisieren(false, false, true);
        }
        Warte(20);
        return r;
    }
    // Finds the description element bound to a variable through either of its two pointers. The
    // search starts at index 1, which leaves 0 free to mean that the variable is not described;
    // tests use this to check whether an element exists.
    Integer Element(const void* v) {
        const auto& a = R().arr;
        for (size_t i = 1; i < a.size(); ++i)
            if (a[i].varpointer == v || a[i].varpointer2 == v) return Integer(i);
        return 0;
    }
    // The control that edits v, its group opened first when it was not built yet.
    TControl* Steuerung(const void* v) {
        const Integer id = Element(v);
        if (!id) return nullptr;
        // A control carries its element index plus one as Tag, so element 7 is edited by a control
        // with Tag 8. Other components may have the same Tag, hence the additional comparison of
        // the bound variable. The form is searched first, then the two inner boxes if they exist.
        auto finde = [&]() -> TControl* {
            for (Integer k = 0; k < f->ComponentCount(); ++k)
                if (auto* x = dynamic_cast<TControl*>(f->Components(k)); x && x->Tag() == id + 1 && R().GetVarPointer(x) == v)
                    return x;
            for (TWinControl* box : {R().Form_ScrollboxRechtsEinstellungenBox, R().Form_PanelRechtsHilfeUntenInner})
                if (box)
                    for (Integer k = 0; k < box->ComponentCount(); ++k)
                        if (auto* x = dynamic_cast<TControl*>(box->Components(k));
                            x && x->Tag() == id + 1 && R().GetVarPointer(x) == v)
                            return x;
            return nullptr;
        };
        if (TControl* c = finde()) return c;
        auto& a = R().arr;
        // Walks back from the element to the nearest group heading before it, which is the group
        // it belongs to.
        for (Integer j = id; j >= 1; --j)
            if (a[size_t(j)].Feldattribut == eRechtsCtrlGruppe) {
                // The call takes the index less one: a heading at element 4 is opened with 3.
                R().OeffneGruppeManuell(j - 1);
                break;
            }
        Warte(20);
        return finde();
    }
    // Plays a user's edit: the value is put into the bound variable, UpdateElement brings the
    // control in line, and RechtsAnpassen runs the panel's change handler for that control. Both V
    // arguments must deduce to the same type, which is why callers write Integer(2) or
    // String(u"5"). A missing control fails the test but leaves just this helper, so the caller's
    // next lines still run.
    template <class V>
    void Aendere(TControlRechtsCtrlCustom& p, V* v, const V& wert) {
        TControl* c = Steuerung(v);
        ASSERT_NE(c, nullptr);
        *v = wert;
        R().UpdateElement(v);
        p.RechtsAnpassen(c);
    }
    // The items of the check list bound to v.
    std::vector<String> Eintraege(const String* v) {
        // A check list keeps its items as comma text in the element's Caption, so they can be
        // counted without building the control. An undescribed variable gives no items.
        const Integer id = Element(v);
        if (!id) return {};
        TStringList l;
        l.SetCommaText(R().arr[size_t(id)].Caption);
        return l.ToStringArray();
    }

    std::unique_ptr<TSeitenFenster> f;
    // Refresh requests in the order the panel made them: first asks for the columns to be rebuilt,
    // second for the rows to be reloaded.
    std::vector<std::pair<bool, bool>> meldungen;

private:
    // The date limit and the list's columns are changed by these tests but not saved by the base
    // fixture.
    ToSetupAnimation animation_;
    TLZuvuzev ll_{};
};

TEST_F(SeitenPanels, ThePanelStoresOnlyOnceDescribedAndIgnoresEventsWhileValuesLoad) {
    TLogsControlRechtsCtrl p(f.get(), false, logbuch, eShowZuvuzev,
                             [this](bool s, bool u) { meldungen.push_back({s, u}); }, 41, nullptr, true);
    Setups().getWeitere()->ZahlRechts = true;
    p.SpeichereRechts(true);  // not described yet: the panel's false is not written
    EXPECT_TRUE(Setups().getWeitere()->ZahlRechts);
    EXPECT_TRUE(meldungen.empty());

    TRechtsCtrlBasis& r = Oeffne(p);
    // Describing the panel again must replace the elements, not append to them, so both passes
    // have to give the same captions in the same order.
    std::vector<String> erste;
    for (const auto& e : r.arr) erste.push_back(e.Caption);
    r.Aktualisieren(false, false, true);
    std::vector<String> zweite;
    for (const auto& e : r.arr) zweite.push_back(e.Caption);
    EXPECT_EQ(erste, zweite);

    // Puts the panel in the state it has while values are loaded into its controls. The handler
    // then runs with 2 but may neither store it nor ask for a refresh.
    r.inDateninForm = true;
    Aendere(p, &p.RechtsRec.cSortDatumVierteljahr_i, Integer(2));
    r.inDateninForm = false;
    EXPECT_TRUE(meldungen.empty());
    EXPECT_NE(Setups().getAnimation()->SortDatumVierteljahr, 2);
}

TEST_F(SeitenPanels, TheWritingListHasTheItemsOfItsList) {
    // Expected per list number: the count of writing items, whether the two elements of the last
    // search exist, and whether the flags element exists. List 41, for example, has six items and
    // both extras; 39 has nine items and no search, and it alone gets the entry-list colours.
    struct Fall {
        Integer brow;
        size_t items;
        bool suche, flaggen;
    } const faelle[] = {{39, 9, false, true}, {41, 6, true, true}, {35, 5, false, false}, {40, 5, false, true}};
    for (const Fall& fall : faelle) {
        TLogsControlRechtsCtrl p(f.get(), false, logbuch, eShowZuvuzev, nullptr, fall.brow, nullptr, true);
        Oeffne(p);
        EXPECT_EQ(Eintraege(&p.RechtsRec.varprofi_s).size(), fall.items) << fall.brow;
        EXPECT_EQ(Element(&p.RechtsRec.letzteSucheBegriffe_b) != 0, fall.suche) << fall.brow;
        EXPECT_EQ(Element(&p.RechtsRec.letzteSucheSpeichern_b) != 0, fall.suche) << fall.brow;
        EXPECT_EQ(Element(&p.RechtsRec.FlaggenList_b) != 0, fall.flaggen) << fall.brow;
        EXPECT_EQ(p.ListenControlRechtsCtrl->MitLEFarbe, fall.brow == 39);
        // Detached and refreshed while p still lives, since it ends with this pass. The side stays
        // open, so the next Oeffne takes its refresh branch.
        f->panel = nullptr;
        R().Aktualisieren(false, false, true);
    }
}

TEST_F(SeitenPanels, DecimalsDateLimitAndColumnsStoreAndAskForTheirRefresh) {
    Setups().getWeitere()->AnzNachkomma = 3;
    TLogsControlRechtsCtrl p(f.get(), false, logbuch, eShowZuvuzev,
                             [this](bool s, bool u) { meldungen.push_back({s, u}); }, 41, nullptr, true);
    Oeffne(p);
    // Text that is not a number leaves the stored 3 alone; the 5 that follows is taken.
    Aendere(p, &p.RechtsRec.AnzNachkomma_s, String(u"zwei"));
    EXPECT_EQ(Setups().getWeitere()->AnzNachkomma, 3);
    Aendere(p, &p.RechtsRec.AnzNachkomma_s, String(u"5"));
    EXPECT_EQ(Setups().getWeitere()->AnzNachkomma, 5);

    // Drops the requests of the edits before, so that the last entry belongs to the date limit.
    meldungen.clear();
    Aendere(p, &p.RechtsRec.cSortDatumVierteljahr_i, Integer(2));
    EXPECT_EQ(Setups().getAnimation()->SortDatumVierteljahr, 2);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back(), std::make_pair(false, true));  // rows reloaded, columns kept

    meldungen.clear();
    const std::vector<String> alle = Spalten(p.RechtsRec.spaltenlinks_s);
    ASSERT_GE(alle.size(), 3u);
    // The third column followed by the first: the reversed order shows that the sequence is stored
    // as well as the choice.
    const std::vector<String> neu{alle[2], alle[0]};
    Aendere(p, &p.RechtsRec.spaltenrechts_s, Quotiert(neu));
    ASSERT_FALSE(meldungen.empty());
    EXPECT_TRUE(meldungen.back().first);
    EXPECT_EQ(Gezeigt(logbuch), neu);
}

TEST_F(SeitenPanels, TheRestoreLinkWritesTheFirstColumnsOfTheListNowShown) {
    TLogsControlRechtsCtrl p(f.get(), false, logbuch, eShowZuvuzev, nullptr, 41, nullptr, true);
    Oeffne(p);
    // Taken before any edit, so it equals the restore copy the panel made when it was filled.
    const std::vector<String> erste = Gezeigt(logbuch);
    const std::vector<String> alle = Spalten(p.RechtsRec.spaltenlinks_s);
    ASSERT_GE(alle.size(), 3u);
    const std::vector<String> x{alle[1]}, y{alle[2]};
    Aendere(p, &p.RechtsRec.spaltenrechts_s, Quotiert(x));
    EXPECT_EQ(Gezeigt(logbuch), x);
    p.SpaltenZuruecksetzenClick(nullptr);
    p.SpaltenZuruecksetzenClick(nullptr);  // works any number of times
    EXPECT_EQ(Gezeigt(logbuch), erste);

    // Re-pointed, the panel takes a new restore copy: the columns shown at its next fill.
    Aendere(p, &p.RechtsRec.spaltenrechts_s, Quotiert(x));
    p.reinit(logbuch, eShowZuvuzev);
    R().Aktualisieren(false, false, true);
    // By now x is stored and the refresh has copied it. After the change to y the restore must
    // therefore give x; a panel still holding its old copy would bring back the columns in erste.
    Aendere(p, &p.RechtsRec.spaltenrechts_s, Quotiert(y));
    p.SpaltenZuruecksetzenClick(nullptr);
    EXPECT_EQ(Gezeigt(logbuch), x);
}

TEST_F(SeitenPanels, AlternateRowsOffStoreColourTwoAsColourOne) {
    TListenControlRechtsCtrl p(f.get(), false, false, nullptr, true, false, false, false, true, nullptr, logbuch, true);
    // Two different colours, set before the panel is filled, make it start with alternate rows
    // ticked.
    GlobListenFarbe1 = 0x00FFFFFF;
    GlobListenFarbe2 = 0x02EFFFFF;
    Oeffne(p);
    ASSERT_FALSE(oLayout && oLayout->UseThemes()) << "the colour fields appear only without themes";
    EXPECT_TRUE(p.RechtsRec.MitHGcolor2_b);
    // Unticking copies colour one, 0x00FFFFFF, over colour two in both the running value and the
    // layout setup. The field for colour two stays in the description and is merely hidden, so
    // Element still finds it.
    Aendere(p, &p.RechtsRec.MitHGcolor2_b, false);
    EXPECT_EQ(GlobListenFarbe2, GlobListenFarbe1);
    EXPECT_EQ(Setups().getLayout()->ListenColor2Setup, GlobListenFarbe1);
    EXPECT_FALSE(R().arr[size_t(Element(&p.RechtsRec.HGColor2))].visible);
}

TEST_F(SeitenPanels, TheEntryListWithSharedColoursStoresThemAndResetsItsOwn) {
    // An own colour other than 0 makes the panel start with the tick for own colours set.
    Vorgabe().LogListeColor1 = 0x00112233;
    Vorgabe().GridMuster = 1;
    GlobListenFarbe2 = 0x02EFFFFF;
    GlobListenFarbe1 = 0x00FFFFFF;
    TListenControlRechtsCtrl p(f.get(), false, false, nullptr, false, true, true, true, true, nullptr, logbuch, true);
    Oeffne(p);
    ASSERT_FALSE(oLayout && oLayout->UseThemes()) << "the colour fields appear only without themes";
    EXPECT_TRUE(p.RechtsRec.MitLEColor_b);
    // Going back to the shared colours stores 0, meaning no own colour, for both. Gespeichert
    // reads the project table again, so this also proves that the change reached the file.
    Aendere(p, &p.RechtsRec.MitLEColor_b, false);
    EXPECT_EQ(Integer(Gespeichert().LogListeColor1), 0);
    EXPECT_EQ(Integer(Gespeichert().LogListeColor2), 0);
    // Own colours equal to the shared ones are stored as none.
    Vorgabe().LogListeColor1 = 0x00445566;
    // The colour was written straight into the record, past the panel, so the panel has to
    // describe and load itself again before its tick can follow.
    p.EinstellungenRechts();
    R().Aktualisieren(false, false, true);
    EXPECT_TRUE(p.RechtsRec.MitLEColor_b);
    p.QSOListeWieAlleClick(nullptr);
    EXPECT_EQ(Integer(Gespeichert().LogListeColor1), 0);
    EXPECT_EQ(Gespeichert().GridMuster, p.RechtsRec.MitHGcolor2_b ? 1 : 0);
    // The first entry colour is taken from shared colour two, here 0x02EFFFFF, and not from colour
    // one.
    EXPECT_EQ(p.RechtsRec.LEColor1, GlobListenFarbe2);
    p.QSOListeStandardClick(nullptr);
    EXPECT_FALSE(p.RechtsRec.MitLEColor_b);
}

TEST_F(SeitenPanels, BothPanelsDraw) {
    TLogsControlRechtsCtrl logs(f.get(), false, logbuch, eShowZuvuzev, nullptr, 39, nullptr, true);
    TRechtsCtrlBasis& r = Oeffne(logs);
    // Looks the group up by its translated caption, so it is found in whatever language the
    // program runs, and opens it to have the colour fields in the picture.
    for (Integer i = 1; i < Integer(r.arr.size()); ++i)
        if (r.arr[size_t(i)].Feldattribut == eRechtsCtrlGruppe && r.arr[size_t(i)].CaptionKurz == Uebersetze(u"Farben und Schrift")) {
            r.OeffneGruppeManuell(i - 1);
            break;
        }
    Warte(50);
    SaveFormScreenshot(f.get(), u"seitenpanel_logliste");
    TListenControlRechtsCtrl listen(f.get(), false, false, nullptr, true, false, false, false, true, nullptr, logbuch,
                                    true);
    Oeffne(listen);
    Warte(50);
    SaveFormScreenshot(f.get(), u"seitenpanel_listen");
    EXPECT_GT(listen.RechtsRec.BitmapFarben->Width(), 0);
    f->panel = nullptr;
}

}  // namespace

namespace {

// The statistics table panel's change handlers: an unticked value, band or mode group hides it in
// the active logbook (the two shortest bands store their shown flag), and the chapter button shows
// the new summary.
TEST_F(SeitenPanels, TheStatisticsTableChoicesStoreTheLogbooksFlagsAndRenewTheSummary) {
    // A copy of the whole record, because the flags changed below are spread over it; it is
    // written back at the end.
    const TRecProject alt = logbuch->neuRecProject();
    logbuch->setStabeinzelmodizeigen(false);
    TStatTabelleControlRechtsCtrl p(f.get(), false, false, false, nullptr);
    TRechtsCtrlBasis& r = Oeffne(p);
    // The controls of element id in the panel, its group and chapter opened as the user does.
    auto steuerung = [&](Integer id, const String& item) -> TObject* {
        // The first pass finds controls that are already built. If there are none, the element's
        // group and chapter are opened and the second pass searches again.
        for (int versuch = 0; versuch < 2; ++versuch) {
            std::vector<TComponent*> gefunden;
            // Goes down through the owned components at every depth, as the controls need not
            // belong directly to the form.
            std::function<void(TComponent*)> geh = [&](TComponent* c) {
                for (Integer k = 0; k < c->ComponentCount(); ++k) {
                    TComponent* x = c->Components(k);
                    if (x->Tag() == id + 1) gefunden.push_back(x);
                    geh(x);
                }
            };
            geh(f.get());
            for (TComponent* c : gefunden) {
                // One check list serves all its items, so the wanted item is selected before the
                // handler gets the control. Where the items are separate check boxes, the caption
                // tells them apart.
                if (auto* l = dynamic_cast<TCheckListBox*>(c)) {
                    l->SetItemIndex(l->Items().IndexOf(item));
                    return l;
                }
                if (auto* ch = dynamic_cast<TqkCheckBox*>(c); ch && r.GetCaptionCheckListBoxItemChecked(ch) == item)
                    return ch;
            }
            const Integer g = r.arr[size_t(id)].GruppeNr;
            if (g > 1) r.OeffneGruppeManuell(g - 1);
            Warte(20);
            const Integer k = r.arr[size_t(id)].KapitelNr;
            if (k > 0) r.KapitelEinAus(k + 1);
            Warte(20);
        }
        return nullptr;
    };
    // One choice to toggle: its check list, the chapter button showing the summary, the item, and
    // two functions that read the logbook's flag and the expected summary at the time of the call.
    // All the flags are turned to mean hidden: unticking 20 m sets stabn20m, while 1,2 cm has a
    // shown flag and is negated.
    struct Fall {
        Integer id, knopf;
        String eintrag;
        std::function<bool()> verborgen;
        std::function<String()> zusammenfassung;
    } faelle[] = {
        {p.IDRec.ID_ChecklistBox_StatBaender, p.IDRec.ID_KapitelBtn_BaenderStat, Uebersetze(u"20 m"),
         [&] { return logbuch->stabn20m(); }, [&] { return p.EingestelltBaender(); }},
        {p.IDRec.ID_ChecklistBox_StatBaender, p.IDRec.ID_KapitelBtn_BaenderStat, Uebersetze(u"1,2 cm"),
         [&] { return !logbuch->_stab1p2c(); }, [&] { return p.EingestelltBaender(); }},
        {p.IDRec.ID_ChecklistBox_StatArten, p.IDRec.ID_KapitelBtn_WerteStat, Uebersetze(u"DXCC"),
         [&] { return logbuch->stabndxcc(); }, [&] { return p.EingestelltWerte(); }},
        {p.IDRec.ID_ChecklistBox_StatModi, p.IDRec.ID_KapitelBtn_ModiStat, u"SSB", [&] { return logbuch->stabnssb(); },
         [&] { return p.EingestelltModi(); }},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(StringToUtf8(c.eintrag));
        // Off first, then on, so both directions are checked and the item ends up shown.
        for (bool an : {false, true}) {
            // The tick is set in the panel before the handler runs, as it would be after a user's
            // click; RechtsAnpassen then carries it to the logbook and renews the button's
            // caption.
            r.UpdateStdCheckListBoxItemChecked(c.id, c.eintrag, an);
            TObject* s = steuerung(c.id, c.eintrag);
            ASSERT_NE(s, nullptr);
            p.RechtsAnpassen(s);
            EXPECT_EQ(c.verborgen(), !an);
            EXPECT_EQ(StringToUtf8(r.arr[size_t(c.knopf)].Caption), StringToUtf8(c.zusammenfassung()));
        }
    }
    // Detached while p still exists, so the window holds no pointer to it when it is closed in
    // TearDown.
    f->panel = nullptr;
    logbuch->neuRecProject() = alt;
}

}  // namespace
