// The QSL manager list in the data-list window on a real manager table: its rows and stored
// window position, the pick modally and on a host panel through the manager functions, and the
// entry dialog with its checks and limits.
#include "foundation/dictionary.h"
#include "common/reftables_fixture.h"

#include "foundation/registry_strings.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/input_sim.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/reftables/qslm_liste.h"
#include "ui/widgets/qk_panel.h"

namespace {

class QSLMListeTest : public reftest::RefTest {
protected:
    // The row text the list builds for a reference.
    String Zeile(TDatenQSLMListe& c, Integer ref) {
        RowRec rr;
        rr.Ref = ref;
        c.DatenListeForm->Brow->OnBuildRow(rr);
        return AnsiToString(rr.Row);
    }
    String Position(const String& name) {
        String s;
        LeseRegistryString(u"KV", u"7", name, s);
        return s;
    }
};

TEST_F(QSLMListeTest, RowsViewsAndListNumbers) {
    const auto refs = Manager({{u"DL1ABC", u"DJ9XY"}}, u"direct");
    TDatenQSLMListe liste(nullptr, false, nullptr, false);
    liste.ErstelleForm(nullptr, false);
    TqkBrow* b = liste.DatenListeForm->Brow;
    EXPECT_EQ(b->BrowID, 11);
    // The new layout's data-list view paints call and manager per row.
    ASSERT_EQ(b->brLayout, ebrLayoutListe1);
    liste.DatenListeForm->Show();
    Pumpe();
    auto* dl = dynamic_cast<TqkBrowDBListe*>(b->BrowDBListeCtrl.get());
    ASSERT_NE(dl, nullptr);
    dl->Grid->Repaint();
    Pumpe();
    EXPECT_EQ(dl->GetText(10000, refs[0]), u"DJ9XY");
    EXPECT_EQ(dl->GetText(0, refs[0]), u"");
    reftest::Bild(liste.DatenListeForm, "qslm_liste_daten");
    EXPECT_EQ(Zeile(liste, refs[0]), u"DL1ABC;DJ9XY;direct;");
    b->brLayout = ebrLayoutKurz;
    EXPECT_EQ(Zeile(liste, refs[0]), u"DL1ABC[14] DJ9XY");
    // Browsing: the cancel button closes, and the window shows its caption.
    EXPECT_EQ(liste.DatenListeForm->btnabbruchkv4->Caption(), Uebersetze(u"Schließen"));
    EXPECT_EQ(liste.DatenListeForm->Caption(), u"Dorrik QSL-Manager");
    EXPECT_FALSE(liste.DatenListeForm->btnEndekv4->Visible());
    EXPECT_TRUE(liste.DatenListeForm->menuitemZusatzfunktion1->Visible());

    // For screen-reader users the long view: a data grid with the note as a calculated column.
    oSetups->getLayout()->Blinde = true;
    TDatenQSLMListe lang(nullptr, false, nullptr, false);
    lang.ErstelleForm(nullptr, false);
    lang.DatenListeForm->Show();
    Pumpe();
    EXPECT_EQ(lang.DatenListeForm->Brow->brLayout, ebrLayoutLang);
    EXPECT_EQ(lang.DatenListeForm->Brow->GetFilterCount(), 1);
    EXPECT_EQ(Zeile(lang, refs[0]), u"DL1ABC;DJ9XY;direct;");
    reftest::Bild(lang.DatenListeForm, "qslm_liste");
    oSetups->getLayout()->Blinde = false;

    TDatenQSLMListe pick(nullptr, true, nullptr, false);
    pick.ErstelleForm(nullptr, false);
    EXPECT_EQ(pick.DatenListeForm->Brow->BrowID, 12);
    EXPECT_TRUE(pick.DatenListeForm->btnEndekv4->Visible());
    // The list's own delete never deletes; without a row controller the sort key is 1.
    EXPECT_FALSE(pick.DatenListeForm->Brow->OnBefore_Loesch());
    pick.BrowCtrl.reset();
    TKeyStr l, h;
    EXPECT_EQ(pick.DatenListeForm->Brow->OnSortList2Key(3, l, h), 1);
    EXPECT_TRUE(pick.DatenListeForm->Brow->OnSuchFeld2KeyStr().view().empty());
}

// The window position is stored as "Liste" + short name ("k" for the small list) and applied
// only when all four numbers are present and fit the desktops.
TEST_F(QSLMListeTest, StoredPositionByShortName) {
    Screen->SetMonitorList({{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040), true},
                            {Rect(1920, 0, 3840, 1080), Rect(1920, 0, 3840, 1040), false}});
    struct Fall {
        const char16_t* gespeichert;
        bool angewandt;
    } faelle[] = {{u"10;10;800;600", true}, {u"10;10;5000;300", false}, {u"10;10;800", false}, {u"10;-5;800;600", false},
                  {u"x;10;800;600", false}};
    for (const Fall& f : faelle) {
        ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", u"ListeliQMk", f.gespeichert, 0));
        TDatenQSLMListe liste(nullptr, false, nullptr, true);
        EXPECT_EQ(liste.ListeKuerzel, u"liQMk");
        liste.ErstelleForm(nullptr, false);
        TDatenListeForm* w = liste.DatenListeForm;
        const bool angewandt = w->Left() == 10 && w->Top() == 10 && w->Width() == 800 && w->Height() == 600;
        EXPECT_EQ(angewandt, f.angewandt) << StringToUtf8(f.gespeichert);
        EXPECT_EQ(w->Position() == poDesigned, f.angewandt) << StringToUtf8(f.gespeichert);
    }
    // A modal run stores where the window stood.
    Auf<TDatenListeForm>([](TDatenListeForm* w) {
        w->SetBounds(30, 40, 700, 500);
        Word esc = VK_ESCAPE;
        w->FormKeyDown(w, esc, 0);  // outside pick mode Escape closes with cancel
    });
    TDatenQSLMListe liste(nullptr, false, nullptr, true);
    EXPECT_FALSE(liste.Execute());
    EXPECT_EQ(liste.DatenListeForm, nullptr);
    EXPECT_EQ(Position(u"ListeliQMk"), u"30;40;700;500");
}

// A modal pick through the manager functions; a pick without a current row keeps the window open.
TEST_F(QSLMListeTest, ModalPickReportsTheManager) {
    Manager({{u"DL1ABC", u"DJ9XY"}, {u"EA8AA", u"G3ZZZ"}});
    bool leerVersucht = false;
    int lauf = 0;
    Auf<TDatenListeForm>([&](TDatenListeForm* w) {
        if (++lauf == 2) {
            w->btnabbruchkv4Click();
            return;
        }
        reftest::Bild(w, "qslm_liste_pick");
        w->Brow->SetFDFilter(u"RufZ = 'XX'", false);
        w->Brow->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        w->btnEndekv3Click();
        leerVersucht = w->ModalResult() == mrNone;
        w->Brow->SetFDFilter(u"", false);
        w->Brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
        w->btnEndekv3Click();
    });
    DatenQSLMFkt().HoleQSLManager(nullptr, nullptr, nullptr, false);
    EXPECT_TRUE(leerVersucht);
    EXPECT_EQ(DatenQSLMFkt().HoleQSLManagerErgebnis(), u"G3ZZZ");
    EXPECT_EQ(DatenQSLMFkt().DatenQSLMListeCtrlHole, nullptr);
    // A cancelled pick answers nothing.
    DatenQSLMFkt().HoleQSLManager(nullptr, nullptr, nullptr, false);
    EXPECT_EQ(lauf, 2);
    EXPECT_EQ(DatenQSLMFkt().HoleQSLManagerErgebnis(), u"");
}

// Embedded on a host panel: the pick arrives through the callback, which the caller answers with
// HoleQSLManagerErgebnis; the same call on the visible panel closes it.
TEST_F(QSLMListeTest, PickOnAHostPanel) {
    Manager({{u"DL1ABC", u"DJ9XY"}, {u"EA8AA", u"G3ZZZ"}});
    host = std::make_unique<TqkForm>(nullptr);
    host->SetBounds(50, 50, 900, 700);
    auto* knopf = new TButton(host.get());
    knopf->SetParent(host.get());
    knopf->SetBounds(10, 10, 80, 25);
    auto* panel = new TqkPanel(host.get());
    panel->SetParent(host.get());
    panel->SetBounds(100, 60, 520, 400);
    panel->SetVisible(false);
    host->Show();
    Pumpe();
    String gemeldet;
    TObject* fenster = nullptr;
    DatenQSLMFkt().HoleQSLManager(panel, knopf, [&](TObject* s) {
        fenster = s;
        gemeldet = DatenQSLMFkt().HoleQSLManagerErgebnis();
    }, false);
    Pumpe();
    auto* liste = dynamic_cast<TDatenQSLMListe*>(DatenQSLMFkt().DatenQSLMListeCtrlHole.get());
    ASSERT_NE(liste, nullptr);
    TDatenListeForm* w = liste->DatenListeForm;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pForm->Parent(), panel);
    EXPECT_FALSE(w->Visible());
    EXPECT_TRUE(panel->Visible());
    EXPECT_TRUE(w->prando->Visible());  // the border strips of the embedded display
    reftest::Bild(host.get(), "qslm_liste_panel");
    w->Brow->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    w->btnEndekv3Click();
    EXPECT_EQ(fenster, w);
    EXPECT_EQ(gemeldet, u"DJ9XY");
    // Escape in pick mode clicks the cancel button, which closes the host panel.
    Word esc = VK_ESCAPE;
    w->FormKeyDown(w, esc, 0);
    EXPECT_TRUE(reftest::WarteBis([&] { return !panel->Visible(); }));
    panel->SetVisible(true);
    DatenQSLMFkt().HoleQSLManager(panel, knopf, nullptr, false);  // visible: closes, builds nothing
    EXPECT_TRUE(reftest::WarteBis([&] { return !panel->Visible(); }));
    EXPECT_EQ(DatenQSLMFkt().DatenQSLMListeCtrlHole.get(), liste);
}

// The entry dialog: a call shorter than 3 characters and a blank manager are refused with their
// warnings; the fields take what the table keeps; the row is written.
TEST_F(QSLMListeTest, EntryDialogChecksAndWrites) {
    std::vector<String> gesehen;
    Auf<TDatenQSLMEingForm>([&](TDatenQSLMEingForm* f) {
        EXPECT_EQ(f->eCall->MaxLength(), 12);
        EXPECT_EQ(f->eName->MaxLength(), 10);
        gesehen.push_back(f->lCaption2->Caption());
        f->eCall->SetText(u" AB ");
        f->eName->SetText(u"DJ9XY");
        f->btnEndekv3Click();
        EXPECT_EQ(f->ModalResult(), mrNone);
        f->eCall->SetText(u"ABC");
        f->eName->SetText(u"   ");
        f->btnEndekv3Click();
        EXPECT_EQ(f->ModalResult(), mrNone);
        f->eName->SetText(u"DJ9XY");
        reftest::Bild(f, "qslm_eingabe");
        f->btnEndekv3Click();
    });
    TdbQSLM db(eQSLMdorrik, eTreiberSQLite);
    TDatenQSLMEing neu(nullptr, &db, eQSLMEingabeNeu);
    ASSERT_TRUE(neu.Execute());
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_NE(meldungen[0].find(u"ungültiges Rufzeichen"), String::npos);
    EXPECT_NE(meldungen[1].find(u"kein Manager angegeben"), String::npos);
    EXPECT_EQ(gesehen, std::vector<String>{Uebersetze(u"Neuer Eintrag")});
    TdbQSLM such(eQSLMdorrik, eTreiberSQLite);
    ASSERT_TRUE(such.FindeRufZ(u"ABC"));
    EXPECT_EQ(such.Manager(), u"DJ9XY");

    // A change of a row that another object deleted meanwhile is reported as failed.
    TdbQSLM alt(eQSLMdorrik, eTreiberSQLite);
    ASSERT_TRUE(alt.FindeRufZ(u"ABC"));
    ASSERT_TRUE(such.Loesche());
    TDatenQSLMEing aendern(nullptr, &alt, eQSLMEingabeAendern);
    EXPECT_FALSE(aendern.Execute());
    EXPECT_EQ(Zeilen(), 0);
}

// The list's "Neu" through the data functions with the registered dialog, preloaded or not.
TEST_F(QSLMListeTest, NewRowFromTheListThroughTheFunctions) {
    Auf<TDatenQSLMEingForm>([](TDatenQSLMEingForm* f) {
        f->eCall->SetText(u"VK9XX");
        f->eName->SetText(u"OH2BH");
        f->btnEndekv3Click();
    });
    TDatenQSLMListe liste(nullptr, false, nullptr, false);
    liste.ErstelleForm(nullptr, false);
    liste.DatenListeForm->btnNeuClick();
    EXPECT_EQ(Zeilen(), 1);
    Integer ref = 0;
    EXPECT_TRUE(liste.DatenListeForm->Brow->GetRef(ref) && ref > 0);
    DatenQSLMFkt().EntfernePreloads();
}

}  // namespace
