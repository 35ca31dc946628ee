// The cell-editor mode of a record list over a real table: the once-per-run warning, the switch
// through the footer button, the data grid's edit with save, reset and the row check, leaving the
// mode without posting the query's row, and the grid events.
#include "common/brow_fixture.h"

#include "foundation/dictionary.h"
#include "platform/db/db_query.h"
#include "ui/widgets/qk_mousedbgrid.h"

using namespace browtest;

namespace {

struct Hinweis {
    String caption, ueberschrift, text;
    bool check;
};

struct Speicherung {
    String header, wert;
};

class EditorTest : public BrowTest {
protected:
    void SetUp() override {
        BrowTest::SetUp();
        TMessageDialogHooks h = MessageDialogHooks();
        h.Hinweis = [this](const String& c, const String& u, const String& t, bool, bool check) {
            hinweise.push_back({c, u, t, check});
            return false;
        };
        SetMessageDialogHooks(h);
        kv::detail::SetzeEditorWarnung(true);
    }
    // A list bound to the table that takes edited cells; the owner's save only records.
    TqkBrow* EditListe(Integer n = 12) {
        if (!tabelle) Tabelle(n);
        TqkBrow* b = Liste();
        b->OnBrowTextausZelle = [](TObject*, Integer, Integer, const String&) {};
        b->OnSetHeaderFooter = [b] { b->SetHeaderFooter(u"Call;Nr;Name", u"", TCol2key{}, TbrFormat{}, u"Call:Call;Nr:Nr;Name:Name"); };
        b->OnBrowEditorModusSave = [this, b](TObject* s, const String& h, const String& v) {
            EXPECT_EQ(s, b->BrowDBGridCtrl->Grid);
            gespeichert.push_back({h, v});
        };
        EXPECT_TRUE(Init(b));
        b->AnpassungPanels();
        return b;
    }
    // The Call column of a row as the table file holds it.
    String GespeicherterCall(Integer id) {
        TFDQuery q;
        q.SetConnection(tabelle->D().FDConnection);
        q.SQL().SetText(u"SELECT Call FROM QSOLISTE WHERE hrowID = :id");
        q.ParamByName(u"id").SetAsInteger(id);
        q.Open();
        return q.IsEmpty() ? String() : q.FieldByName(u"Call").AsString();
    }
    static void Taste(TqkBrow* b, Char k, bool geschluckt) {
        Char key = k;
        b->EditorModusEdit_->OnKeyPress(b->EditorModusEdit_, key);
        EXPECT_EQ(key == 0, geschluckt) << int(k);
    }
    std::vector<Hinweis> hinweise;
    std::vector<Speicherung> gespeichert;
};

TEST_F(EditorTest, WarningOnceAndTheSwitchGoesThroughTheFooterButton) {
    TqkBrow* a = EditListe();
    ASSERT_NE(a->btnFooterEdit, nullptr);
    a->SetEditorModus(false);  // off already: nothing
    EXPECT_TRUE(hinweise.empty());
    a->SetEditorModus(true);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0].caption, u"");
    EXPECT_EQ(hinweise[0].ueberschrift, Uebersetze(u"Direkteingabe"));
    EXPECT_EQ(hinweise[0].text, Uebersetze(u"Bei Eingabe direkt in die Tabellenfelder führt das Programm keine Überprüfungen auf "
                                           u"Fehleingaben durch."));
    EXPECT_FALSE(hinweise[0].check);
    EXPECT_TRUE(a->GetEditorModus());
    EXPECT_TRUE(a->btnFooterEdit->Down());
    EXPECT_TRUE(a->EditorModusEdit_->Visible());
    EXPECT_EQ(a->EditorModusEditFieldname, u"Call");
    EXPECT_EQ(a->EditorModusEdit_->Text(), u"DL10ABC");
    a->SetEditorModus(true);  // on already: nothing
    EXPECT_TRUE(a->GetEditorModus());
    a->SetEditorModus(false);
    EXPECT_FALSE(a->GetEditorModus());
    EXPECT_FALSE(a->btnFooterEdit->Down());
    EXPECT_FALSE(a->EditorModusEdit_->Visible());
    // Another list later in the run: no second warning.
    TqkBrow* b = EditListe();
    b->SetEditorModus(true);
    EXPECT_TRUE(b->GetEditorModus());
    EXPECT_EQ(hinweise.size(), 1u);
    // A list that takes no edited cells has no button and no mode.
    TqkBrow* c = Liste();
    ASSERT_TRUE(Init(c));
    c->SetEditorModus(true);
    EXPECT_EQ(c->btnFooterEdit, nullptr);
    EXPECT_FALSE(c->GetEditorModus());
}

TEST_F(EditorTest, SwitchingOnFromTheShortListEditsInTheDataGrid) {
    TqkBrow* b = EditListe();
    b->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz), ebrLayoutKurz);
    ASSERT_EQ(b->getBrowTyp(), eBrowTypDBliste);
    b->SetEditorModus(true);
    EXPECT_EQ(b->brLayout, ebrLayoutLang);
    EXPECT_EQ(b->getBrowTyp(), eBrowTypDBGrid);
    EXPECT_TRUE(b->GetEditorModus());
    EXPECT_TRUE(b->EditorModusEdit_->Visible());
    // A change of order leaves the mode.
    b->SortListChangePrim(nullptr, false, true, true, 0);
    EXPECT_FALSE(b->GetEditorModus());
}

TEST_F(EditorTest, EnterSavesThroughTheOwnerEscapeResetsAndTheRowIsChecked) {
    TqkBrow* b = EditListe();
    b->SetEditorModus(true);
    TEdit* e = b->EditorModusEdit_;
    e->OnEnter(e);
    const Integer id = b->GetCurrentDatRef();
    EXPECT_EQ(e->Tag(), id);
    e->SetText(u"DL9NEU");
    Taste(b, 13, true);
    ASSERT_EQ(gespeichert.size(), 1u);
    EXPECT_EQ(gespeichert[0].header, u"Call");
    EXPECT_EQ(gespeichert[0].wert, u"DL9NEU");
    // The owner stored nothing: neither the table file nor the refreshed grid show the text.
    EXPECT_EQ(GespeicherterCall(id), u"DL10ABC");
    EXPECT_EQ(b->GetDataSet()->FieldByName(u"Call").AsString(), u"DL10ABC");
    EXPECT_EQ(b->GetDataSet()->State(), dsBrowse);

    e->OnEnter(e);
    e->SetText(u"XYZ");
    Taste(b, 27, true);
    EXPECT_EQ(e->Text(), u"DL10ABC");
    Taste(b, u'a', false);
    e->OnExit(e);  // unchanged: nothing saved
    EXPECT_EQ(gespeichert.size(), 1u);

    // The grid moved on while the edit kept the old row's value: dropped.
    e->OnEnter(e);
    e->SetText(u"ALT");
    b->lwLineDown();
    b->EditorModusEditSave(true);
    EXPECT_EQ(gespeichert.size(), 1u);

    // A cell click loads the field of the selected column.
    b->BrowDBGridCtrl->Grid->SetSelectedIndex(2);
    b->BrowDBGridCtrl->Grid->OnCellClick(nullptr);
    EXPECT_EQ(b->EditorModusEditFieldname, u"Name");
    EXPECT_EQ(e->Text(), b->GetDataSet()->FieldByName(u"Name").AsString());
}

TEST_F(EditorTest, AnOwnerThatStoresTheValueShowsItAfterTheRefresh) {
    TqkBrow* b = EditListe();
    b->OnBrowEditorModusSave = [this, b](TObject*, const String& h, const String& v) {
        ASSERT_EQ(h, u"Call");
        ASSERT_TRUE(tabelle->FindByRef(b->GetCurrentDatRef()));
        auto* r = static_cast<TQsoSatz*>(tabelle->getPRec(true));
        Setze(r->Call, sizeof r->Call, StringToAnsi(v));
        ASSERT_TRUE(tabelle->ChangePrim(eDBChangeStd, sizeof(TQsoSatz)));
        b->TextausZelleChanged = true;
    };
    b->SetEditorModus(true);
    TEdit* e = b->EditorModusEdit_;
    e->OnEnter(e);
    const Integer id = b->GetCurrentDatRef();
    e->SetText(u"DL9NEU");
    Taste(b, 13, true);
    EXPECT_TRUE(b->TextausZelleChanged);
    EXPECT_EQ(GespeicherterCall(id), u"DL9NEU");
    EXPECT_EQ(b->GetCurrentDatRef(), id);
    EXPECT_EQ(b->GetDataSet()->FieldByName(u"Call").AsString(), u"DL9NEU");
    ASSERT_TRUE(tabelle->FindByRef(id));
    EXPECT_EQ(tabelle->AktCall(), u"DL9NEU");  // the record image too, not only the column
}

TEST_F(EditorTest, LeavingTheModeSavesThePendingValueAndPostsNothing) {
    TqkBrow* b = EditListe();
    b->SetEditorModus(true);
    TEdit* e = b->EditorModusEdit_;
    e->OnEnter(e);
    const Integer id = b->GetCurrentDatRef();
    e->SetText(u"DL7NEU");
    EXPECT_EQ(b->GetDataSet()->State(), dsBrowse);  // nothing the grid could post on a move
    b->SetEditorModus(false);
    ASSERT_EQ(gespeichert.size(), 1u);
    EXPECT_EQ(gespeichert[0].wert, u"DL7NEU");
    EXPECT_EQ(GespeicherterCall(id), u"DL10ABC");
    EXPECT_EQ(b->GetDataSet()->State(), dsBrowse);
    EXPECT_NE(b->BrowDBGridCtrl->Grid->Options() & dgRowSelect, 0u);
    EXPECT_EQ(b->BrowDBGridCtrl->Grid->Options() & (dgEditing | dgAlwaysShowEditor), 0u);
}

TEST_F(EditorTest, GridEvents) {
    TqkBrow* b = EditListe();
    int doppel = 0, rein = 0, raus = 0;
    b->OnBrowDoppelKlick = [&] { ++doppel; };
    b->OnMouseEnter = [&](TObject*) { ++rein; };
    b->OnMouseLeave = [&](TObject*) { ++raus; };
    TControl* g = b->BrowDBGridCtrl->Grid;
    g->OnDblClick(g);
    g->OnMouseEnter(g);
    EXPECT_EQ(doppel, 1);
    EXPECT_EQ(rein, 1);
    struct Fall {
        bool kv5;
        Word row;
    } faelle[] = {{false, 3}, {true, 0}};
    for (const Fall& f : faelle) {
        b->kv5layout = f.kv5;
        b->HintLastRowCol = TbrRowCol{3, 1};
        g->OnMouseLeave(g);
        EXPECT_EQ(b->HintLastRowCol.Row, f.row) << f.kv5;
    }
    EXPECT_EQ(raus, 2);
    Word k = VK_DOWN;
    b->BrowDBGridCtrl->Grid->OnKeyDown(g, k, 0);
    EXPECT_TRUE(b->inkeydown);
    b->SetRefMode(eBrowRefLetzte);
    EXPECT_EQ(b->BrowDBGridCtrl->naechsterRefMode, eBrowRefLetzte);
    // Without a readable record a double-click raises nothing.
    b->SetFDFilter(u"Nr < 0", false);
    b->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    g->OnDblClick(g);
    EXPECT_EQ(doppel, 1);
}

}  // namespace
