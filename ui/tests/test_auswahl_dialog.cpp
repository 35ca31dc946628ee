// The choice dialog: results by button, text and link, cancel, the size of the choice area, the
// pictures of the night schemes and the highlighting under the mouse.
#include "ui_fixture.h"
#include "foundation/dictionary.h"

#include "platform/vcl/control_probe.h"
#include "platform/vcl/dialogs.h"
#include "ui/widgets/qk_auswahl_dialog.h"
#include "ui/widgets/qk_layout_dienste.h"

#include <functional>

namespace {

// The controller under test with a fixed set of rows. The first argument of AddSchalter is the
// result the dialog answers, here 101 to 103. The second row also carries a link text with its own
// result 5, and the third is added as disabled.
class Wahl : public TAuswahlMitSchalternTemplateCtrl {
public:
    // Optional further rows, added below the three fixed ones. It stays set on the object, so
    // later calls of Zeige with the same Wahl show these rows again.
    std::function<void(TAuswahlMitSchalternTemplateForm*)> zusatz;
    void AddButtons() override {
        Form->AddSchalter(101, bkGBackup, Uebersetze(u"Daten auf USB-Stick oder CD sichern (Backup)"), 0, u"", 0, true, u"", u"");
        Form->AddSchalter(102, bkGRestore, Uebersetze(u"Daten von USB-Stick oder CD in das Programm einlesen (Restore)"), 0,
                          u"Hinweise zum Einlesen", 5, true, u"", u"");
        Form->AddSchalter(103, bkGAutorestore, u"Autobackup-Dateien einlesen (Autorestore)", 0, u"", 0, false, u"",
                          u"");
        if (zusatz) zusatz(Form);
    }
};

// Finds the label with the caption below the control.
TLabel* LabelMit(TWinControl* w, const String& text) {
    // The search goes depth first and ends at the first match, so with equal captions the one
    // earlier in control order wins. Captions are compared in full, which is why translated rows
    // are looked up through Uebersetze again.
    for (Integer i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        if (auto* l = dynamic_cast<TLabel*>(c); l && l->Caption() == text) return l;
        if (auto* wc = dynamic_cast<TWinControl*>(c))
            if (TLabel* l = LabelMit(wc, text)) return l;
    }
    return nullptr;
}

// The same walk as LabelMit, but by modal result: a choice's button carries the number given to
// AddSchalter, so that number alone identifies the row.
TqkBitBtn* KnopfMit(TWinControl* w, TModalResult r) {
    for (Integer i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        if (auto* b = dynamic_cast<TqkBitBtn*>(c); b && b->ModalResult() == r) return b;
        if (auto* wc = dynamic_cast<TWinControl*>(c))
            if (TqkBitBtn* b = KnopfMit(wc, r)) return b;
    }
    return nullptr;
}

class Auswahl : public UiTest {
protected:
    // Runs the dialog; while it is shown, `tun` acts on it like a user.
    Integer Zeige(Wahl& w, const std::function<void(TAuswahlMitSchalternTemplateForm*)>& tun) {
        SetDialogResponder([&](const TDialogRequest& q) {
            TDialogAnswer a;
            // The responder gives no answer of its own. The result of Execute comes from what
            // `tun` did to the form, such as a click or SetModalResult.
            a.Answered = false;
            if (q.Kind == dkForm) tun(static_cast<TAuswahlMitSchalternTemplateForm*>(q.Form));
            return a;
        });
        // The last argument is the height of one choice row; the test of the choice area counts on
        // these 80 pixels.
        w.Init(nullptr, u"Backup und Restore", Uebersetze(u"Wählen Sie die Art der Datensicherung"), 0, 80);
        const Integer r = w.Execute();
        // The responder refers to `tun`, which ends with this call, so it has to be taken out
        // before returning.
        SetDialogResponder(nullptr);
        return r;
    }
};

}  // namespace

TEST_F(Auswahl, ButtonsTextsAndLinksAnswerTheirResults) {
    Wahl w;
    EXPECT_EQ(Zeige(w, [](auto* f) {
                  EXPECT_EQ(f->Caption(), u"Backup und Restore");
                  kv::test::MausKlick(KnopfMit(f->panelAllgemein, 101), mbLeft, 10, 10);
              }),
              101);
    // The text beside the button is a control of its own and must lead to the same result as the
    // button, here 101.
    EXPECT_EQ(Zeige(w, [](auto* f) {
                  kv::test::MausKlick(LabelMit(f->panelAllgemein, Uebersetze(u"Daten auf USB-Stick oder CD sichern (Backup)")),
                                      mbLeft, 5, 5);
              }),
              101);
    // The link lies in the row of 102 but answers its own number 5, not that of the row.
    EXPECT_EQ(Zeige(w, [](auto* f) { kv::test::MausKlick(LabelMit(f->panelAllgemein, u"Hinweise zum Einlesen"), mbLeft, 3, 3); }),
              5);
    w.zusatz = [](TAuswahlMitSchalternTemplateForm* f) { f->AddLink(u"Mehr über die Datensicherung", 5); };
    EXPECT_EQ(Zeige(w, [](auto* f) {
                  TLabel* l = LabelMit(f->panelAllgemein, u"Mehr über die Datensicherung");
                  // The label keeps the result with 10000 added, so 5 is stored as 10005. The
                  // dialog still answers the plain 5.
                  EXPECT_EQ(l->Tag(), 10005);
                  kv::test::MausKlick(l, mbLeft, 3, 3);
              }),
              5);
    // Cancel and the close box answer -1.
    EXPECT_EQ(Zeige(w, [](auto* f) { kv::test::MausKlick(f->qkBitBtn2, mbLeft, 10, 10); }), -1);
    EXPECT_EQ(Zeige(w, [](auto* f) { f->Close(); }), -1);
}

TEST_F(Auswahl, TheChoiceAreaIsAsHighAsItsRowsAndDisabledChoicesStillCount) {
    QkFormDienste().layoutKv5 = [] { return false; };  // no growing of small dialogs
    Wahl w;
    // These values are copied out because the form is handed only to the callback, while the
    // checks follow after the dialog has ended.
    Integer hoehe = 0;
    bool knopfAus = false, textAus = false;
    Zeige(w, [&](auto* f) {
        hoehe = f->panelAllgemein->Height();
        TqkBitBtn* b = KnopfMit(f->panelAllgemein, 103);
        knopfAus = !b->Enabled();
        textAus = !LabelMit(f->panelAllgemein, u"Autobackup-Dateien einlesen (Autorestore)")->Enabled();
        // 250 is the height of the choice area, three rows of 80 plus 10. The two panels around it
        // make up the rest of the client height.
        EXPECT_EQ(f->ClientHeight(), 250 + f->panelButtonsKv4->Height() + f->panelCaptions->Height());
        SaveFormScreenshot(f, u"ui_auswahl_dialog");
        f->SetModalResult(mrCancel);
    });
    // The disabled third row counts as much as the others: 3 * 80 + 10 = 250.
    EXPECT_EQ(hoehe, 3 * 80 + 10);
    EXPECT_TRUE(knopfAus);
    EXPECT_TRUE(textAus);

    // A text line adds its own height.
    w.zusatz = [](TAuswahlMitSchalternTemplateForm* f) { f->AddText(u"Die Sicherung schreibt alle Datenbanken."); };
    Zeige(w, [&](auto* f) {
        const TLabel* l = LabelMit(f->panelAllgemein, u"Die Sicherung schreibt alle Datenbanken.");
        // The text sits in a panel of its own, as high as the label itself. The area therefore
        // grows by exactly that panel and not by a further row of 80.
        EXPECT_EQ(f->panelAllgemein->Height(), 250 + l->Parent()->Height());
        EXPECT_EQ(l->Parent()->Height(), l->Height());
        f->SetModalResult(mrCancel);
    });
}

TEST_F(Auswahl, ChoicesWithPicturesAskForTheNightPicturesInTheNightSchemes) {
    std::vector<std::pair<String, Integer>> bilder;
    // Notes each request for pictures by name instead of loading any. The hook holds a reference
    // to the local list, so it must not outlive this test.
    QkLayoutDienste().SetBtnImagesUndName = [&](TqkBitBtn*, const String& name, Integer groesse) {
        bilder.emplace_back(name, groesse);
    };
    Wahl w;
    w.zusatz = [](TAuswahlMitSchalternTemplateForm* f) {
        f->AddSchalter(104, bkCustom, u"Mit Bild", 0, u"", 0, true, u"weitere\\DS_Backup_klein-bunt",
                       u"weitere\\DS_Backup_klein-dunkel");
    };
    // The night scheme runs first, so its request is the first entry. Each run adds the rows anew,
    // and only row 104 names pictures, which makes two entries in all.
    schema = eFarbschemaNachtKV7;
    Zeige(w, [](auto* f) { f->SetModalResult(mrCancel); });
    schema = eFarbschemaBuntKV7;
    Zeige(w, [](auto* f) {
        // The kinds of the other choices go to the newer looks' adaptation.
        EXPECT_EQ(KnopfMit(f->panelAllgemein, 101)->qkKindKv5(), bkGBackup);
        EXPECT_EQ(KnopfMit(f->panelAllgemein, 101)->qkKind(), bkCustom);
        f->SetModalResult(mrCancel);
    });
    // Reset before the ASSERT below, which leaves the test when it fails and would otherwise keep
    // the hook with its reference to a dead list.
    QkLayoutDienste() = TqkLayoutDienste{};
    ASSERT_EQ(bilder.size(), 2u);
    EXPECT_EQ(bilder[0], std::make_pair(String(u"weitere\\DS_Backup_klein-dunkel"), 48));
    EXPECT_EQ(bilder[1].first, u"weitere\\DS_Backup_klein-bunt");
}

TEST_F(Auswahl, TheTextsOfTheChoiceUnderTheMouseAreHighlighted) {
    Wahl w;
    Zeige(w, [](auto* f) {
        TLabel* backup = LabelMit(f->panelAllgemein, Uebersetze(u"Daten auf USB-Stick oder CD sichern (Backup)"));
        TLabel* restore = LabelMit(f->panelAllgemein, Uebersetze(u"Daten von USB-Stick oder CD in das Programm einlesen (Restore)"));
        TLabel* link = LabelMit(f->panelAllgemein, u"Hinweise zum Einlesen");
        // Moving over the text is enough to highlight it; the button need not be touched.
        kv::test::MausBewegen(backup, 5, 5);
        EXPECT_EQ(backup->Font().Style(), TFontStyles(fsBold | fsUnderline));
        EXPECT_EQ(restore->Font().Style(), 0u);
        // Here the mouse is over the button and the highlight appears on the text of its row. The
        // link of the same row stays plain.
        kv::test::MausBewegen(KnopfMit(f->panelAllgemein, 102), 5, 5);
        EXPECT_EQ(restore->Font().Style(), TFontStyles(fsBold | fsUnderline));
        EXPECT_EQ(backup->Font().Style(), 0u);
        EXPECT_EQ(link->Font().Style(), 0u);
        // This point belongs to the choice area itself, so leaving the row for it must take the
        // highlight away.
        kv::test::MausBewegen(f->panelAllgemein, 2, 2);
        EXPECT_EQ(restore->Font().Style(), 0u);
        f->SetModalResult(mrCancel);
    });
}
