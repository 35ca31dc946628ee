// The data-list window's keys, pick by double click and Enter, its extra function with the
// progress bar and the cancel request of a close, and the cell editing of the manager list.
#include "common/reftables_fixture.h"
#include "foundation/dictionary.h"

#include "platform/rtl/textconv.h"
#include "ui/browser/qkbrow.h"
#include "ui/reftables/qslm_liste.h"

#include <fstream>

namespace {

class DatenListeTest : public reftest::RefTest {
protected:
    std::unique_ptr<TDatenQSLMListe> Liste(bool pick) {
        auto l = std::make_unique<TDatenQSLMListe>(nullptr, pick, nullptr, false);
        l->ErstelleForm(nullptr, false);
        l->DatenListeForm->Show();
        Pumpe();
        l->DatenListeForm->Brow->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        return l;
    }
    // A manager file of two live records and one deleted one.
    String MgrDatei() {
        std::string d(193, '\0');
        d[4] = 3;
        d[8] = static_cast<char>(193);
        d[10] = 47;
        auto feld = [](std::string s, size_t n) {
            s.resize(n, ' ');
            return s;
        };
        for (const char* c : {" DL1AAA", "*DL2BBB", " DL3CCC"})
            d += std::string(1, c[0]) + "X" + feld(c + 1, 12) + feld("DJ9XY", 10) + feld("", 15) + feld("", 8);
        d += '\x1A';
        const std::string pfad = ordner->dir.string() + "/MGR.DBF";
        std::ofstream(pfad, std::ios::binary) << d;
        return Utf8ToString(pfad);
    }
};

// A double click in pick mode completes only after its handling (a posted message); Enter picks
// only when the take-over button is the default button.
TEST_F(DatenListeTest, PickByDoubleClickAndEnter) {
    Manager({{u"DL1ABC", u"DJ9XY"}});
    auto l = Liste(true);
    TDatenListeForm* w = l->DatenListeForm;
    w->BrowBrowDoppelKlick();
    EXPECT_EQ(w->ModalResult(), mrNone);
    EXPECT_TRUE(reftest::WarteBis([&] { return w->ModalResult() == mrOk; }));
    EXPECT_GT(l->UebernahmeRef(), 0);

    w->SetModalResult(mrNone);
    Word enter = VK_RETURN;
    w->btnEndekv4->SetDefault(false);
    w->FormKeyDown(w, enter, 0);
    EXPECT_EQ(w->ModalResult(), mrNone);
    w->btnEndekv4->SetDefault(true);
    enter = VK_RETURN;
    w->FormKeyDown(w, enter, 0);
    EXPECT_EQ(w->ModalResult(), mrOk);
}

// "Daten einlesen" runs the import with the window's progress bar; a close while it runs only
// raises the cancel request, which the function sees at its next progress call.
TEST_F(DatenListeTest, ExtraFunctionProgressAndCancelRequest) {
    Manager({{u"OLD1", u"OLDMGR"}});
    const String datei = MgrDatei();
    auto l = Liste(false);
    TDatenListeForm* w = l->DatenListeForm;
    EXPECT_EQ(w->menuitemZusatzfunktion1->Caption(), Uebersetze(u"Daten einlesen"));
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return 6; };
    SetMessageDialogHooks(h);
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = mrOk;
        if (q.Kind == dkOpenFile) a.Value = datei;
        return a;
    });
    std::vector<Integer> modi;
    DatenQSLMFkt().OnFortschritt = nullptr;
    w->menuitemZusatzfunktion1Click();
    EXPECT_FALSE(l->InZusatzFunktion);
    EXPECT_FALSE(w->ProgressBar->Visible());
    EXPECT_EQ(Zeilen(), 2);  // the file replaced the list; the deleted record was skipped

    // The cancel request while a function runs.
    l->InZusatzFunktion = true;
    bool canClose = false;
    w->OnCloseQuery(w, canClose);
    EXPECT_TRUE(canClose);
    EXPECT_TRUE(w->Zusatzfunktionabbruchangefordert);
    bool abbruch = false;
    w->OnFortschritt(0, 0, 100, abbruch);
    EXPECT_TRUE(abbruch);
    EXPECT_TRUE(w->ProgressBar->Visible());
    EXPECT_EQ(w->ProgressBar->Max(), 100);
    w->OnFortschritt(1, 40, 100, abbruch);
    EXPECT_EQ(w->ProgressBar->Position(), 40);
    w->OnFortschritt(2, 100, 100, abbruch);
    EXPECT_FALSE(w->ProgressBar->Visible());
    l->InZusatzFunktion = false;
}

// Cells: the call column is not editable; a manager or note set to its value writes nothing.
TEST_F(DatenListeTest, CellEditing) {
    Manager({{u"DL1ABC", u"DJ9XY"}}, u"bureau");
    auto l = Liste(false);
    auto* c = dynamic_cast<TDatenQSLMBrowCtrl*>(l->BrowCtrl.get());
    ASSERT_NE(c, nullptr);
    struct {
        const char16_t* kopf;
        bool editierbar;
    } zellen[] = {{u"Call", false}, {u" Call ", false}, {u"", false}, {u"Manager", true}, {u"Hinweis", true}};
    for (const auto& z : zellen) EXPECT_EQ(c->DoBrowTextSelectCell(nullptr, 1, 1, z.kopf), z.editierbar) << StringToUtf8(z.kopf);

    TqkBrow* b = l->DatenListeForm->Brow;
    b->TextausZelleChanged = false;
    c->DoBrowEditorModusSave(nullptr, u"Manager", u"DJ9XY");
    c->DoBrowEditorModusSave(nullptr, u"Hinweis", u"bureau");
    EXPECT_FALSE(b->TextausZelleChanged);
    c->DoBrowEditorModusSave(nullptr, u"Manager", u"G3ZZZ");
    EXPECT_TRUE(b->TextausZelleChanged);
    TdbQSLM db(eQSLMdorrik, eTreiberSQLite);
    ASSERT_TRUE(db.FindeRufZ(u"DL1ABC"));
    EXPECT_EQ(db.Manager(), u"G3ZZZ");
    EXPECT_EQ(db.Hinweis(), u"bureau");
}

}  // namespace
