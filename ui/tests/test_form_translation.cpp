// Texts of a form's design pass through the dictionary when the form is created.
#include "ui_fixture.h"

#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/menus.h"

namespace {

// A window whose design is built in its constructor, then set up by the base form.
class DesignForm : public TqkForm {
public:
    TLabel* zweizeilig;
    TLabel* ohnePaar;
    TMainMenu* haupt;
    TPopupMenu* popup;
    TComboBox* combo;
    TListBox* liste;
    TRadioGroup* gruppe;
    TButton* knopf;
    TPanel* rahmen;
    TCheckBox* imRahmen;
    TMemo* memo;
    TToolButton* werkzeug;

    // The base constructor gets false, and InitForm runs as the last statement here, because the
    // texts to translate must already be in place. A control added to this design has to be
    // created and filled before that call. fremderOwner changes the owner of the check box and
    // nothing else.
    explicit DesignForm(TComponent* owner, TComponent* fremderOwner = nullptr) : TqkForm(owner, false) {
        SetCaption(u"Einstellungen");
        SetBounds(0, 0, 420, 300);
        zweizeilig = new TLabel(this);
        zweizeilig->SetParent(this);
        // The break is a real CR LF here, while the dictionary writes it as a backslash and N. The
        // caption therefore matches only if the break is converted for the lookup and back again
        // in the result.
        zweizeilig->SetCaption(u"Zeile eins\r\nZeile zwei");
        zweizeilig->SetHint(u"Speichern");
        ohnePaar = new TLabel(this);
        ohnePaar->SetParent(this);
        // No pair exists for this text, so it shows what a failed lookup leaves behind: the
        // caption unchanged.
        ohnePaar->SetCaption(u"Nur deutsch");
        haupt = new TMainMenu(this);
        auto* datei = new TMenuItem(this);
        datei->SetCaption(u"&Datei");
        haupt->Items().Add(datei);
        auto* ohne = new TMenuItem(this);
        ohne->SetCaption(u"&Sonstiges");
        haupt->Items().Add(ohne);
        popup = new TPopupMenu(this);
        auto* p = new TMenuItem(this);
        p->SetCaption(u"&Datei");
        popup->Items().Add(p);
        combo = new TComboBox(this);
        combo->SetParent(this);
        combo->Items().Add(u"Speichern");
        combo->Items().Add(u"Unbekannt");
        // A csDropDownList box takes only a text that is in its list, so the items are added
        // before the text is set.
        combo->SetStyle(csDropDownList);
        combo->SetText(u"Speichern");
        liste = new TListBox(this);
        liste->SetParent(this);
        liste->Items().Add(u"Unbekannt");
        liste->Items().Add(u"Speichern");
        gruppe = new TRadioGroup(this);
        gruppe->SetParent(this);
        gruppe->SetCaption(u"Einstellungen");
        gruppe->Items().Add(u"Speichern");
        knopf = new TButton(this);
        knopf->SetParent(this);
        knopf->SetCaption(u"Speichern");
        // A frame: its own components are owned by it, not by the form.
        rahmen = new TPanel(this);
        rahmen->SetParent(this);
        rahmen->SetCaption(u"Einstellungen");
        // The owner varies, but the parent is the panel in both cases. This separates ownership,
        // which translation follows, from merely being shown inside the form.
        imRahmen = new TCheckBox(fremderOwner ? fremderOwner : rahmen);
        imRahmen->SetParent(rahmen);
        imRahmen->SetCaption(u"Speichern");
        memo = new TMemo(this);
        memo->SetParent(this);
        memo->SetText(u"Einstellungen");
        auto* leiste = new TToolBar(this);
        leiste->SetParent(this);
        leiste->SetShowCaptions(true);
        werkzeug = new TToolButton(this);
        werkzeug->SetParent(leiste);
        werkzeug->SetCaption(u"Speichern");
        InitForm();
    }
};

class Translation : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The table must be in place before a test creates its form, since the texts are looked up
        // during creation. Its keys carry no ampersand.
        kv::detail::BuildTextTableFrom({{u"Zeile eins\\NZeile zwei", u"Line one\\NLine two"},
                                        {u"Speichern", u"Save"},
                                        {u"Einstellungen", u"Settings"},
                                        {u"Datei", u"File"}});
    }
};

}  // namespace

TEST_F(Translation, DesignTextsAreTranslatedAtCreation) {
    DesignForm f(nullptr);
    EXPECT_EQ(f.Caption(), u"Settings");
    EXPECT_EQ(f.zweizeilig->Caption(), u"Line one\r\nLine two");
    EXPECT_EQ(f.zweizeilig->Hint(), u"Save");
    EXPECT_EQ(f.ohnePaar->Caption(), u"Nur deutsch");
    // Main menu: the "&" goes before the lookup, also where no pair exists; a popup keeps it.
    EXPECT_EQ(f.haupt->Items().Items(0)->Caption(), u"File");
    EXPECT_EQ(f.haupt->Items().Items(1)->Caption(), u"Sonstiges");
    // The table has Datei but not &Datei, so the popup text stays German as well as keeping its
    // ampersand.
    EXPECT_EQ(f.popup->Items().Items(0)->Caption(), u"&Datei");
    // The selected text has to change together with item 0, otherwise the box would show a text
    // missing from its own list.
    EXPECT_EQ(f.combo->Text(), u"Save");
    EXPECT_EQ(f.combo->Items()[0], u"Save");
    EXPECT_EQ(f.combo->Items()[1], u"Unbekannt");
    EXPECT_EQ(f.liste->Items()[0], u"Unbekannt");
    EXPECT_EQ(f.liste->Items()[1], u"Save");
    EXPECT_EQ(f.gruppe->Caption(), u"Settings");
    EXPECT_EQ(f.gruppe->Items()[0], u"Save");
    EXPECT_EQ(f.knopf->Caption(), u"Save");
    EXPECT_EQ(f.rahmen->Caption(), u"Settings");
    EXPECT_EQ(f.memo->Text(), u"Settings");
    EXPECT_EQ(f.werkzeug->Caption(), u"Save");
    // Owned by a component the form owns: reached through the recursion.
    EXPECT_EQ(f.imRahmen->Caption(), u"Save");
    f.Show();
    SaveFormScreenshot(&f, u"ui_translation");
}

TEST_F(Translation, ComponentsOwnedOutsideTheFormStayGerman) {
    TComponent fremd(nullptr);
    // The check box now belongs to fremd, so the walk through the form's own components does not
    // meet it, although its parent panel is translated.
    DesignForm f(nullptr, &fremd);
    EXPECT_EQ(f.imRahmen->Caption(), u"Speichern");
    EXPECT_EQ(f.knopf->Caption(), u"Save");
    // Owner and parent panel are separate objects with separate lifetimes, so the check box is
    // deleted while both still exist.
    delete f.imRahmen;
}

TEST_F(Translation, EmptyDictionaryLeavesEveryTextGerman) {
    // Replaces the table from SetUp and must come before the form, whose texts are looked up only
    // once in this test, at creation.
    kv::detail::BuildTextTableFrom({});
    DesignForm f(nullptr);
    EXPECT_EQ(f.Caption(), u"Einstellungen");
    EXPECT_EQ(f.zweizeilig->Caption(), u"Zeile eins\r\nZeile zwei");
    // The main menu loses its ampersand even with an empty table, so stripping it does not depend
    // on finding a pair.
    EXPECT_EQ(f.haupt->Items().Items(0)->Caption(), u"Datei");
    EXPECT_EQ(f.popup->Items().Items(0)->Caption(), u"&Datei");
    EXPECT_EQ(f.combo->Items()[0], u"Speichern");
}
