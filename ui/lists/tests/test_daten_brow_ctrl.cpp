// The list-controller base with the data functions on a real list: what is deleted, where the
// list stands after a change or a new record, what a refusal leaves alone; the search box and the
// footer field with their counts; a list that outlives its controller.
#include "common/daten_liste.h"

#include "foundation/dictionary.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/lists/qsl_rolle.h"
#include "ui/lists/such_panel.h"

using namespace listentest;

namespace {

// A controller whose search narrows the list to the numbers up to 50.
class TTestCtrl : public TDatenBrowCtrl {
public:
    using TDatenBrowCtrl::TDatenBrowCtrl;
    void DoOnBtnSuchePrim(TqkSuchRegelManager& m, bool nur) override {
        ++suchen;
        browid = m.GetBrowID();
        text = m.GetSuchbegriff();
        nurAktuelle = nur;
        brow->SetFDFilter(text.empty() ? String() : String(u"Nr <= 50"), false);
        brow->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    }
    bool VorNeu() override { return neuErlaubt; }
    int suchen = 0;
    Integer browid = -1;
    String text;
    bool nurAktuelle = false;
    bool neuErlaubt = true;
};

// Data functions on the test table: change sets the number, new adds a record, delete deletes
// the records named; each call of a primitive counts as a dialog shown.
class TTestFkt : public TDatenFkt {
public:
    explicit TTestFkt(browtest::TQsoTabelle& t) : t_(t) {}
    using TDatenFkt::Aendern;
    using TDatenFkt::Loeschen;
    using TDatenFkt::Neu;
    bool Aendern(Integer aref, TComponent*) override {
        ++dialoge;
        if (!t_.FindByRef(aref)) return false;
        const Integer nr = 999;
        std::memcpy(static_cast<char*>(t_.D().WorkBuffer) + offsetof(browtest::TQsoSatz, Nr), &nr, sizeof nr);
        return t_.ChangePrim(eDBChangeFast, 0);
    }
    bool Neu(Integer& aref, TComponent*) override {
        ++dialoge;
        if (!t_.Add("DL0NEU", "20240101", 5, "Neu")) return false;
        aref = t_.getWorkRefNr();
        return true;
    }
    bool Loeschen(const TStrings& TS) override {
        ++dialoge;
        for (Integer i = 0; i < TS.Count(); ++i) {
            geloescht.push_back(StrToIntDef(TS.Strings(i), 0));
            if (!t_.FindByRef(geloescht.back()) || !t_.Loesche()) return false;
        }
        return true;
    }
    int dialoge = 0;
    std::vector<Integer> geloescht;

private:
    browtest::TQsoTabelle& t_;
};

class DatenBrowCtrlTest : public DatenListeTest {
protected:
    void Klick(TqkBrow* b, Integer zeile, TShiftState s = 0) {
        const TPoint p = Zelle(b, zeile);
        kv::test::KlickeMaus(G(b), p.X, p.Y, mbLeft, s);
        Pumpe();
    }
    Integer Ref(TqkBrow* b) {
        Integer r = 0;
        EXPECT_TRUE(b->GetRef(r));
        return r;
    }
};

// Delete takes the marked rows, else the current one; without a controller exactly the record
// named; with an empty list nothing, and the list hears of the failure.
TEST_F(DatenBrowCtrlTest, DeletionTakesTheMarksOrTheCurrentRow) {
    TqkBrow* b = GridListe(20);
    b->internselect = eInternSelectIntern;
    TTestCtrl ctrl(b, false, tabelle.get(), form.get(), ebrLayoutLang);
    TTestFkt fkt(*tabelle);

    Klick(b, 2);
    const Integer r2 = Ref(b);
    Klick(b, 4, ssCtrl);
    const Integer r4 = Ref(b);
    Klick(b, 6, ssCtrl);
    const Integer r6 = Ref(b);
    EXPECT_TRUE(fkt.Loeschen(&ctrl, 0));
    EXPECT_EQ(fkt.geloescht, (std::vector<Integer>{r2, r4, r6}));
    EXPECT_EQ(b->GetFilterCount(), 17);
    EXPECT_EQ(ordner->Scalar(u"SELECT COUNT(*) FROM QSOLISTE"), 17);
    // The marks went with their records; none stands on a row that moved into their place.
    EXPECT_EQ(b->internselect_anzmarkiert(), 0);

    fkt.geloescht.clear();
    b->internselect_LoescheAlleMarker();
    const Integer aktuell = Ref(b);
    EXPECT_TRUE(fkt.Loeschen(&ctrl, 0));
    EXPECT_EQ(fkt.geloescht, (std::vector<Integer>{aktuell}));
    EXPECT_EQ(b->GetFilterCount(), 16);
    EXPECT_TRUE(b->iAktueller());

    fkt.geloescht.clear();
    EXPECT_TRUE(fkt.Loeschen(nullptr, r2 + 10));
    EXPECT_EQ(fkt.geloescht, (std::vector<Integer>{r2 + 10}));
    EXPECT_EQ(ordner->Scalar(u"SELECT COUNT(*) FROM QSOLISTE"), 15);

    fkt.geloescht.clear();
    b->SetFDFilter(u"Nr < 0", false);
    b->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    ASSERT_FALSE(b->iAktueller());
    const int dialoge = fkt.dialoge;
    EXPECT_FALSE(fkt.Loeschen(&ctrl, 0));
    EXPECT_EQ(fkt.dialoge, dialoge);
    EXPECT_EQ(ordner->Scalar(u"SELECT COUNT(*) FROM QSOLISTE"), 15);
}

// After a change or a new record the list stands exactly on that record; a refusal shows no
// dialog, and a failed primitive (the base's) leaves the list alone.
TEST_F(DatenBrowCtrlTest, ChangeAndNewRepositionTheList) {
    TqkBrow* b = GridListe(20);
    TTestCtrl ctrl(b, false, tabelle.get(), form.get(), ebrLayoutLang);
    TTestFkt fkt(*tabelle);
    for (int i = 0; i < 4; ++i) b->lwLineDown();
    const Integer ref = Ref(b);
    ASSERT_EQ(Nr(b), 50);
    EXPECT_TRUE(fkt.Aendern(form.get(), &ctrl, -1));
    EXPECT_EQ(b->GetCurrentDatRef(), ref);
    EXPECT_EQ(Nr(b), 999);
    EXPECT_EQ(b->GetDataSet()->RecNo(), 20);

    EXPECT_TRUE(fkt.Neu(form.get(), &ctrl));
    EXPECT_EQ(Nr(b), 5);
    EXPECT_EQ(b->GetDataSet()->RecNo(), 1);
    EXPECT_EQ(b->GetFilterCount(), 21);

    ctrl.neuErlaubt = false;
    const int dialoge = fkt.dialoge;
    EXPECT_FALSE(fkt.Neu(form.get(), &ctrl));
    EXPECT_EQ(fkt.dialoge, dialoge);

    TDatenFkt basis;
    b->lwLineDown();
    const String abfrage = Ctrl(b).LetzteAbfrage;
    const Integer vorher = b->GetCurrentDatRef();
    b->SetFDFilter(u"Nr > 100", false);  // a repositioning would read it
    EXPECT_FALSE(basis.Aendern(form.get(), &ctrl, -1));
    EXPECT_FALSE(basis.Neu(form.get(), &ctrl));
    EXPECT_FALSE(basis.Loeschen(&ctrl, 0));
    EXPECT_FALSE(basis.Open());
    EXPECT_EQ(Ctrl(b).LetzteAbfrage, abfrage);
    EXPECT_EQ(b->GetCurrentDatRef(), vorher);
    EXPECT_EQ(ordner->Scalar(u"SELECT COUNT(*) FROM QSOLISTE"), 21);
}

// A search from the box shows the number of rows the list lets through in the box and in the
// list's footer; emptying the box clears both. The hint names the current sort order without
// its key hint.
TEST_F(DatenBrowCtrlTest, SearchBoxCountsInBoxAndFooter) {
    TqkBrow* b = GridListe(30);
    b->tsSortList->Add(u"Nummer ESC 2");
    auto ctrl = std::make_unique<TTestCtrl>(b, false, tabelle.get(), form.get(), ebrLayoutLang);
    ctrl->InitSuche(u"Call, Name", 12, u"Suche nach Rufzeichen", 0, 10);
    TqkSuchPanel* p = ctrl->panelsuchetop;
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Owner(), form.get());
    EXPECT_EQ(p->Parent(), b->Parent());
    EXPECT_TRUE(p->Visible());
    EXPECT_FALSE(b->MitSuche);
    b->tssortlistindex = 0;
    b->SetKeyNr(2, true);
    EXPECT_NE(p->Edit()->TextHint().find(u"(Nummer)"), String::npos) << StringToUtf8(p->Edit()->TextHint());
    Pumpe();

    p->Edit()->SetText(u"dl");
    p->DoSuche();
    EXPECT_EQ(ctrl->suchen, 1);
    EXPECT_TRUE(ctrl->nurAktuelle);
    EXPECT_EQ(b->GetFilterCount(), 5);
    EXPECT_EQ(p->AnzahlLabel()->Caption(), u"5 " + Uebersetze(u"Treffer"));
    TLabel* fuss = b->lFootersucheanzahl;
    ASSERT_TRUE(fuss);
    EXPECT_EQ(fuss->Caption(), u"5");

    p->Reset();
    EXPECT_EQ(b->GetFilterCount(), 30);
    EXPECT_TRUE(p->AnzahlLabel()->Caption().empty());
    EXPECT_TRUE(fuss->Caption().empty());

    // The box outlives the controller: its search then reaches nothing.
    ctrl.reset();
    const Integer vorher = b->GetFilterCount();
    p->Edit()->SetText(u"dl");
    p->DoSuche();
    EXPECT_EQ(b->GetFilterCount(), vorher);
}

// The footer field's search hands its text to the controller with the list's identifier when the
// controller has none; a freed controller leaves no event of the list bound to it.
TEST_F(DatenBrowCtrlTest, FooterSearchAndAListThatOutlivesItsController) {
    TqkBrow* b = GridListe(30);
    auto ctrl = std::make_unique<TTestCtrl>(b, false, tabelle.get(), form.get(), ebrLayoutLang);
    ASSERT_TRUE(b->OnSuchFeldChange);
    b->eFooterSuchFeld->SetText(u"DL1");
    EXPECT_TRUE(b->OnSuchFeldChange(u"DL1"));
    EXPECT_TRUE(b->suchfeldtimerintervallgross);
    EXPECT_EQ(ctrl->browid, 7);
    EXPECT_EQ(ctrl->text, u"DL1");
    EXPECT_EQ(b->GetFilterCount(), 5);
    EXPECT_EQ(oStrings->KeyStr2Str(ctrl->DoBrowSuchFeld2KeyStr()), oStrings->KeyStr2Str(oStrings->Str2KeyStr(u"DL1")));

    ctrl.reset();
    EXPECT_FALSE(b->OnSuchFeldChange);
    EXPECT_FALSE(b->FOnUpdateNachSetKeyNr);
    EXPECT_FALSE(b->BrowDBListeCtrl->OnGetColors);
    EXPECT_FALSE(b->BrowDBListeCtrl->OnGetueberschrift);
    b->SetKeyNr(1, true);
    b->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    EXPECT_TRUE(b->iAktueller());
}

}  // namespace

namespace {

// A flag table object that notes what the cell painter asks of it.
class TFlaggen : public IqkFlaggenBilder {
public:
    TFlaggen(bool gross, std::vector<std::string>& spur) : gross_(gross), spur_(spur) {}
    bool Gross() const override { return gross_; }
    Integer InImageListeTemp(const String& adif, Integer) override { return adif == u"230" && drin_ ? 0 : -1; }
    Integer ADIF() const override { return 0; }
    bool FindeMitADIF(const String& adif) override {
        spur_.push_back("finde " + StringToUtf8(adif));
        return adif == u"230";
    }
    Integer AddImageListTemp(Integer w, Integer h, bool, double, Integer) override {
        spur_.push_back("neu " + std::to_string(w) + "x" + std::to_string(h));
        drin_ = true;
        return 0;
    }
    bool ZeichneInCanvas(TCanvas&, const TRect&, bool, bool, Integer, const String& adif, Integer pos) override {
        spur_.push_back("zeichne " + StringToUtf8(adif) + " " + std::to_string(pos));
        return true;
    }

private:
    bool gross_;
    bool drin_ = false;
    std::vector<std::string>& spur_;
};

// A flag cell: entity 0 or none gets its background only; a flag not yet in the image list is
// loaded and added once; a table object of the other size class is replaced.
TEST_F(DatenBrowCtrlTest, FlagCellsLoadEachFlagOnceAndKeepTheSizeClass) {
    TqkBrow* b = GridListe(3);
    TTestCtrl ctrl(b, false, tabelle.get(), form.get(), ebrLayoutLang);
    std::vector<std::string> spur;
    std::vector<bool> gemacht;
    // Stands in for QSL cards and pictures: records the flag objects made.
    struct TQSL final : TQSLBilderNull {
        std::vector<bool>& gemacht;
        std::vector<std::string>& spur;
        TQSL(std::vector<bool>& g, std::vector<std::string>& s) : gemacht(g), spur(s) {}
        std::unique_ptr<IqkFlaggenBilder> NeueFlaggen(bool gross) override {
            gemacht.push_back(gross);
            return std::make_unique<TFlaggen>(gross, spur);
        }
    } qsl(gemacht, spur);
    TRolleEinsatz<IQSLBilder> einsatz(QSLBilderRolle(), qsl);
    TBitmap bild;
    bild.SetSize(40, 20);
    const TRect r(0, 0, 40, 20);
    std::unique_ptr<IqkFlaggenBilder> dbf = std::make_unique<TFlaggen>(true, spur);
    bild.Canvas().Brush().SetColor(clRed);
    ctrl.DrawFlaggeInZelle(bild.Canvas(), r, dbf, u" 0 ", true);
    ctrl.DrawFlaggeInZelle(bild.Canvas(), r, dbf, u"", false);
    EXPECT_TRUE(spur.empty());
    EXPECT_EQ(bild.Canvas().Pixels(5, 5), clRed);
    // At 100 % the small flags: the large object made by the caller was replaced.
    EXPECT_EQ(gemacht, (std::vector<bool>{false}));
    ASSERT_TRUE(dbf);
    EXPECT_FALSE(dbf->Gross());

    ctrl.DrawFlaggeInZelle(bild.Canvas(), r, dbf, u"230", false);
    ctrl.DrawFlaggeInZelle(bild.Canvas(), r, dbf, u"230", false);
    ctrl.DrawFlaggeInZelle(bild.Canvas(), r, dbf, u"999", false);
    EXPECT_EQ(spur, (std::vector<std::string>{"finde 230", "neu 26x17", "zeichne 230 -1", "zeichne 230 0", "finde 999",
                                              "zeichne 999 -1"}));
    EXPECT_EQ(gemacht.size(), 1u);
}

}  // namespace

namespace {

// Refreshing the sort list rebuilds it through the list and keeps the chosen entry; changed font
// settings from the side panel re-sort the list or refresh it on its record.
TEST_F(DatenBrowCtrlTest, SortListRefreshAndFontSettingsKeepTheListsState) {
    TqkBrow* b = GridListe(10);
    TTestCtrl ctrl(b, false, tabelle.get(), form.get(), ebrLayoutLang);
    int aufgebaut = 0;
    b->OnInitSortList = [&] {
        ++aufgebaut;
        b->tsSortList->Clear();
        b->tsSortList->Add(u"Call");
        b->tsSortList->Add(u"Nummer");
        b->tssortlistindex = 0;
    };
    b->tssortlistindex = 1;
    b->lwLineDown();
    ctrl.UpdateBrow();
    EXPECT_EQ(aufgebaut, 1);
    EXPECT_EQ(b->tssortlistindex, 1);
    EXPECT_EQ(Nr(b), 10);  // re-sorted from the first row

    for (int i = 0; i < 3; ++i) b->lwLineDown();
    const Integer ref = b->GetCurrentDatRef();
    ctrl.AktualisiereListenVonRechts(false, false, false, true, nullptr);
    EXPECT_EQ(b->GetCurrentDatRef(), ref);
    ctrl.AktualisiereListenVonRechts(true, false, false, false, nullptr);
    EXPECT_EQ(Nr(b), 10);
}

}  // namespace
