/*
 * Edits the appearance settings and switches the program between colour schemes. The plain options
 * travel through the record by Fuelle and Lies. The scheme takes another path: ZeigeFarbschema
 * reads it from Setups().getLayout(), a click on a scheme button changes just the preview, and
 * btnFarbschemaClick alone stores the choice and has the program apply it. The constructor must
 * create the buttons, previews and the hidden style list before Fuelle runs, since ZeigeFarbschema
 * uses them all.
 */
#include "settings/seite_farben.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/styles.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/winskal.h"

namespace {

// The dictionary text a window style stands for in the hidden style list; empty for the others.
String StilEintrag(const String& stil) {
    // The comparisons are exact, so a style name has to match in case and spacing to get an entry.
    if (stil == u"Windows") return Uebersetze(u"BuntKV5");
    if (stil == u"KV7 Windows11 Modern Light") return Uebersetze(u"BuntKV7");
    if (stil == u"Charcoal Dark Slate") return Uebersetze(u"NachtKV5");
    if (stil == u"KV7 Dark Main") return Uebersetze(u"NachtKV7");
    // The two contrast entries are not translated, unlike the four above. A comparison with a list
    // entry has to follow this, as btnFarbschemaClick does.
    if (stil == u"Windows10") return u"KontrastKV5";
    if (stil == u"KV7 Kontrast Main") return u"KontrastKV7";
    return String();
}

}  // namespace

TEinstellungenKVFormFarben::TEinstellungenKVFormFarben(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormFarben") {
    TPanel* p = PanelInhalt;
    const Integer b = 500;
    auto abschnitt = [&](const char16_t* text, Integer y) {
        auto* s = Neu<TPanel>(this, p);
        s->SetTag(10004);
        s->SetBevelOuter(bvNone);
        s->SetAlignment(taLeftJustify);
        s->SetCaption(u"  " + Uebersetze(text));
        s->Font().SetStyle(fsBold);
        s->SetBounds(8, y, b, 22);
    };
    auto box = [&](const char16_t* name, const char16_t* text, Integer y) {
        auto* c = Neu<TCheckBox>(this, p, name);
        c->SetCaption(Uebersetze(text));
        c->SetBounds(16, y, b - 16, 20);
        return c;
    };
    auto knopf = [&](const char16_t* name, const char16_t* text, Integer x, Integer y, Integer w) {
        auto* k = Neu<TqkBitBtn>(this, p, name);
        k->SetCaption(Uebersetze(text));
        k->SetBounds(x, y, w, 28);
        return k;
    };

    abschnitt(u"Layout ", 10);
    checkblinde = box(u"checkblinde", u"Layoutanpassung für Blinde (bessere Lesbarkeit im Screenreader)", 40);
    rSchnellstartleiste = Neu<TRadioGroup>(this, p, u"rSchnellstartleiste");
    rSchnellstartleiste->SetCaption(Uebersetze(u"Farbe der Icons der linken Schnellstartleiste"));
    rSchnellstartleiste->SetColumns(2);
    // The order is part of the stored setting, because Fuelle and Lies use the item index: 0 is
    // coloured, 1 is grey.
    for (const char16_t* s : {u"farbige Schalter", u"graue Schalter"}) rSchnellstartleiste->Items().Add(Uebersetze(s));
    rSchnellstartleiste->SetBounds(16, 64, b - 16, 46);
    checknschnellstartunterseiten =
        box(u"checknschnellstartunterseiten", u"Schnellstartleiste auf Funktionsseiten ausblenden", 116);
    checknzeilenabstandgross = box(u"checknzeilenabstandgross", u"Zeilenabstand in Listen 125%", 140);
    lmaxgroesse = Neu<TLabel>(this, p);
    lmaxgroesse->SetCaption(Uebersetze(u"max.Größe:"));
    lmaxgroesse->SetBounds(16, 169, 110, 18);
    cmaxgroesse = Neu<TComboBox>(this, p, u"cmaxgroesse");
    cmaxgroesse->SetStyle(csDropDownList);
    // Here too the index is what gets stored: 0 for the whole screen, 1 for half its width, 2 for
    // a quarter. New entries belong at the end, or stored values change their meaning.
    for (const char16_t* s : {u"gesamter Bildschirm", u"halbe Bildschirmbreite", u"Bildschirm-Viertel"})
        cmaxgroesse->Items().Add(Uebersetze(s));
    cmaxgroesse->SetItemIndex(0);
    cmaxgroesse->SetBounds(130, 166, 240, 24);
    eFontScaleVonWindows = box(u"eFontScaleVonWindows", u"Schriftgröße von Windows übernehmen", 198);
    btnschrift = knopf(u"btnschrift", u"Schriftart und -größe festlegen", 16, 226, 236);
    btnStandardFarben = knopf(u"btnStandardFarben", u"einzelne Farben ändern", 264, 226, 236);

    abschnitt(u"Grundlayouts und Farbschema", 268);
    // A parent of its own for the scheme buttons: radio buttons exclude each other within one
    // parent, so ticking one unticks the rest.
    pFarbschemaauswahl = Neu<TPanel>(this, p, u"pFarbschemaauswahl");
    pFarbschemaauswahl->SetBevelOuter(bvNone);
    pFarbschemaauswahl->SetCaption(String());
    pFarbschemaauswahl->SetBounds(16, 296, b - 16, 54);
    auto schema = [&](const char16_t* name, const char16_t* text, Integer spalte, Integer reihe) {
        auto* r = Neu<TRadioButton>(this, pFarbschemaauswahl, name);
        r->SetCaption(Uebersetze(text));
        // Columns are 120 wide and rows 26 high. Column 3, row 1 gives x = 364 and y = 28; with a
        // width of 116 it ends at 480, inside the panel's 484.
        r->SetBounds(4 + spalte * 120, 2 + reihe * 26, 116, 22);
        // One handler serves all seven buttons and finds out for itself which is ticked.
        r->OnClick = [this](TObject*) { rfarbschemaBuntKV5Click(); };
        return r;
    };
    rfarbschemaBuntKV7 = schema(u"rfarbschemaBuntKV7", u"Bunt", 0, 0);
    rfarbschemaKontrastKV7 = schema(u"rfarbschemaKontrastKV7", u"Kontrast", 1, 0);
    rfarbschemanachtKV7 = schema(u"rfarbschemanachtKV7", u"Dunkel", 2, 0);
    rfarbschemaBuntKV5 = schema(u"rfarbschemaBuntKV5", u"Standard", 0, 1);
    rfarbschemaKontrastKV5 = schema(u"rfarbschemaKontrastKV5", u"Windows 10", 1, 1);
    rfarbschemanachtKV5 = schema(u"rfarbschemanachtKV5", u"Nacht", 2, 1);
    rfarbschemaklassisch = schema(u"rfarbschemaklassisch", u"Klassisch", 3, 1);
    // The previews: a frame each, on one spot, with the two windows of the scheme side by side.
    auto vorschau = [&](const char16_t* name, const char16_t* text) {
        auto* v = Neu<TPanel>(this, p, name);
        v->SetBevelOuter(bvLowered);
        v->SetCaption(String());
        // The same bounds for all previews, so no more than one may be visible. They start hidden,
        // and ZeigeFarbschema hides all four before it shows one.
        v->SetBounds(16, 356, b - 16, 100);
        for (Integer i = 0; i < 2; ++i) {
            auto* bild = Neu<TPanel>(this, v);
            bild->SetBevelOuter(bvRaised);
            bild->SetCaption(Uebersetze(i == 0 ? u"Startfenster" : u"QSO-Eingabe") + u" - " + Uebersetze(text));
            // The second picture starts at 8 + 240 = 248 and ends at 476, which leaves 8 free at
            // the right edge of the frame.
            bild->SetBounds(8 + i * 240, 8, 228, 84);
        }
        v->SetVisible(false);
        return v;
    };
    pFarbschemaStd = vorschau(u"pFarbschemaStd", u"Bunt");
    pFarbschemaWin10 = vorschau(u"pFarbschemaWin10", u"Kontrast");
    pFarbschemaNacht = vorschau(u"pFarbschemaNacht", u"Dunkel");
    pFarbschemaKlassisch = vorschau(u"pFarbschemaKlassisch", u"Klassisch");
    btnFarbschema = knopf(u"btnFarbschema", u"Programm auf Farbschema umschalten", 16, 464, 300);
    lfarbschema = Neu<TLabel>(this, p);
    lfarbschema->SetCaption(Uebersetze(u"Farbschema:"));
    lfarbschema->SetVisible(false);
    // Not shown to the user, but still in use: btnFarbschemaClick falls back on its selected entry
    // when no scheme button is ticked.
    cfarbschema = Neu<TComboBox>(this, p, u"cfarbschema");
    cfarbschema->SetStyle(csDropDownList);
    cfarbschema->SetVisible(false);

    btnFarbschema->OnClick = [this](TObject*) { btnFarbschemaClick(); };
    btnschrift->OnClick = [this](TObject*) { btnschriftClick(); };
    btnStandardFarben->OnClick = [this](TObject*) { btnStandardFarbenClick(); };

    // FormCreate.
    // The page takes the dialog's scale: its content joins the dialog's already scaled tab.
    InitForm();
    // Layout and scaling come after the controls have been created, so that they cover them, and
    // before the older button is moved, which relies on the final positions.
    LayoutObjekt().FormLayout(this, false, true);
    // A factor of 0 skips the scaling, as does a page without an owner.
    if (AOwner && AOwner->Form_SkalFaktorRescale != 0)
        Winskal().FormChangeScale(this, AOwner->Form_SkalFaktorRescale, 100);
    // The hidden style list: the known styles by their names, the active one selected.
    const String aktiv = TStyleManager::ActiveStyle().Name();
    Integer pos = 0;
    for (const String& stil : TStyleManager::StyleNames()) {
        const String e = StilEintrag(stil);
        // pos is the index the entry of the active style is about to get, so it must be taken
        // before Add. With two entries in the list, the third gets pos = 2.
        if (SameText(stil, aktiv)) pos = cfarbschema->Items().Count();
        if (!e.empty()) cfarbschema->Items().Add(e);
    }
    // Guards against an index past the end. For an empty list 0 < 0 fails and nothing is selected.
    if (pos < cfarbschema->Items().Count()) cfarbschema->SetItemIndex(pos);
    // The second row names the older schemes; only the one last used stays, in the first row.
    rfarbschemaBuntKV5->SetCaption(Uebersetze(u"Bunt (KV6)"));
    // The captions set at creation are replaced, because these buttons now stand next to the newer
    // schemes and have to be told apart from them.
    rfarbschemanachtKV5->SetCaption(Uebersetze(u"Nacht (KV6)"));
    rfarbschemaKontrastKV5->SetCaption(Uebersetze(u"Win10 (KV6)"));
    rfarbschemaklassisch->SetCaption(Uebersetze(u"Bunt (KV2)"));
    // Stays null when LastKV6Layout is none of the four older schemes; the loop below then hides
    // all four buttons.
    TRadioButton* bleibt = nullptr;
    switch (Setups().getLayout()->LastKV6Layout) {
    case eFarbschemaKV2: bleibt = rfarbschemaklassisch; break;
    case eFarbschemaBuntKV5: bleibt = rfarbschemaBuntKV5; break;
    case eFarbschemaNachtKV5: bleibt = rfarbschemanachtKV5; break;
    case eFarbschemaKontrastKV5: bleibt = rfarbschemaKontrastKV5; break;
    default: break;
    }
    for (TRadioButton* r : {rfarbschemaBuntKV5, rfarbschemaKontrastKV5, rfarbschemanachtKV5, rfarbschemaklassisch})
        r->SetVisible(r == bleibt);
    // Moves the remaining button to column 3 of the first row. Left and Top are read from other
    // buttons instead of being computed from 364 and 2, because scaling may have changed them. For
    // rfarbschemaklassisch itself only the row changes.
    if (bleibt) bleibt->SetBounds(rfarbschemaklassisch->Left(), rfarbschemaBuntKV7->Top(), bleibt->Width(), bleibt->Height());
}

// R holds no scheme for this page. The last call takes it from the stored layout, so a preview
// that was clicked but not applied is reset by the next filling.
void TEinstellungenKVFormFarben::Fuelle(const TEinstellungenKVCtrlRec& R) {
    checkblinde->SetChecked(R.checkBlinde_b);
    rSchnellstartleiste->SetItemIndex(R.rSchnellstartleiste_i);
    checknschnellstartunterseiten->SetChecked(R.checknschnellstartunterseiten_b);
    checknzeilenabstandgross->SetChecked(R.checknzeilenabstandgross_b);
    cmaxgroesse->SetItemIndex(R.cmaxgroesse_i);
    eFontScaleVonWindows->SetChecked(R.eFontScaleVonWindows_b);
    eFontScaleVonWindows->SetVisible(true);
    // 0 asks for the stored scheme instead of a given one.
    ZeigeFarbschema(0);
}

// Leaves the scheme out on purpose of the split above: saving the page does not switch it,
// btnFarbschemaClick does.
void TEinstellungenKVFormFarben::Lies(TEinstellungenKVCtrlRec& R) {
    R.checkBlinde_b = checkblinde->Checked();
    R.eFontScaleVonWindows_b = eFontScaleVonWindows->Checked();
    R.rSchnellstartleiste_i = rSchnellstartleiste->ItemIndex();
    R.checknschnellstartunterseiten_b = checknschnellstartunterseiten->Checked();
    R.checknzeilenabstandgross_b = checknzeilenabstandgross->Checked();
    R.cmaxgroesse_i = cmaxgroesse->ItemIndex();
}

void TEinstellungenKVFormFarben::Pruefe(TRadioButton* b) {
    // Setting only on a change matters for the click path: the button that was clicked is already
    // ticked, so ZeigeFarbschema does not set it again and cannot start a second round of clicks.
    if (!b->Checked()) b->SetChecked(true);
}

void TEinstellungenKVFormFarben::WaehleStil(const String& text) {
    // A text that is not in the list leaves the selection as it is.
    const Integer i = cfarbschema->Items().IndexOf(text);
    if (i >= 0) cfarbschema->SetItemIndex(i);
}

// Shows the preview for scheme n and ticks its button. 1 to 7 pick one row of the table regardless
// of what is stored; 0 picks the row whose stored condition holds. A number without a row leaves
// all previews hidden and the buttons unchanged.
void TEinstellungenKVFormFarben::ZeigeFarbschema(Integer n) {
    for (TPanel* v : {pFarbschemaStd, pFarbschemaWin10, pFarbschemaNacht, pFarbschemaKlassisch}) v->SetVisible(false);
    const ToSetupLayout& L = *Setups().getLayout();
    const bool neu = L.LayoutKv5_intern == 1;
    const Integer s = L.FarbschemaIntern;
    struct TRegel {
        Integer nr;
        bool gespeichert;
        TPanel* panel;
        TRadioButton* knopf;
        const char16_t* stil;
    };
    // The stored conditions exclude each other, so n = 0 matches one row at most. With
    // LayoutKv5_intern = 1 and FarbschemaIntern = 0, row 3 applies: the preview pFarbschemaStd and
    // the button rfarbschemaBuntKV7. With LayoutKv5_intern = 0, row 1 applies whatever
    // FarbschemaIntern says. The older and newer variant of a scheme share one preview.
    const TRegel regeln[] = {
        {1, L.LayoutKv5_intern == 0, pFarbschemaKlassisch, rfarbschemaklassisch, nullptr},
        {2, neu && s == 2, pFarbschemaStd, rfarbschemaBuntKV5, u"Standard"},
        {3, neu && (s == 3 || s == 0), pFarbschemaStd, rfarbschemaBuntKV7, u"Standard"},
        {6, neu && s == 6, pFarbschemaWin10, rfarbschemaKontrastKV5, u"Windows10"},
        {7, neu && s == 7, pFarbschemaWin10, rfarbschemaKontrastKV7, u"Windows10"},
        {4, neu && s == 4, pFarbschemaNacht, rfarbschemanachtKV5, u"Nacht"},
        {5, neu && s == 5, pFarbschemaNacht, rfarbschemanachtKV7, u"Nacht"},
    };
    for (const TRegel& r : regeln) {
        if (n != r.nr && !(n == 0 && r.gespeichert)) continue;
        r.panel->SetVisible(true);
        Pruefe(r.knopf);
        // The classic scheme has no style text, so the selection in the hidden list stays.
        if (r.stil) WaehleStil(r.stil);
    }
}

void TEinstellungenKVFormFarben::rfarbschemaBuntKV5Click() {
    // While inDateninform is set, ticks made by the program must not lead back into
    // ZeigeFarbschema.
    if (inDateninform) return;
    // The numbers are those of the table in ZeigeFarbschema and have to be changed together with
    // it. A wrong one would show another preview and tick another button than the one clicked.
    const std::pair<TRadioButton*, Integer> knoepfe[] = {
        {rfarbschemaBuntKV5, 2}, {rfarbschemaBuntKV7, 3},     {rfarbschemanachtKV5, 4},  {rfarbschemanachtKV7, 5},
        {rfarbschemaKontrastKV5, 6}, {rfarbschemaKontrastKV7, 7}, {rfarbschemaklassisch, 1}};
    for (const auto& [k, nr] : knoepfe)
        if (k->Checked()) {
            ZeigeFarbschema(nr);
            return;
        }
}

// Stores the chosen scheme and applies it. Without a controller it returns before anything is
// changed.
void TEinstellungenKVFormFarben::btnFarbschemaClick() {
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    if (!c) return;
    // A copy: the other layout values are kept, and nothing takes effect until setLayout.
    ToSetupLayout L = *Setups().getLayout();
    if (rfarbschemaBuntKV7->Checked() || rfarbschemaKontrastKV7->Checked() || rfarbschemanachtKV7->Checked())
        Messages().qkHinweis(Uebersetze(u"Programm-Einstellungen"), Uebersetze(u"Programm-Einstellungen verändert"),
                             Uebersetze(u"Im eingestellten Farblayout befinden sich die Programmeinstellungen im "
                                        u"3-Strich-Menü oben am rechten Fensterrand.\r\nDas Farblayout kann geändert "
                                        u"werden bei <Startseite - 3-Strich-Menü - Farben & Schrift>."),
                             false);
    // The values stored here are read in ZeigeFarbschema as the plain numbers 2 to 7, so
    // enumerators and table must agree. The classic scheme is recognised there by LayoutKv5_intern
    // instead.
    const std::pair<TRadioButton*, enumFarbschema> wahl[] = {
        {rfarbschemaBuntKV5, eFarbschemaBuntKV5},         {rfarbschemaBuntKV7, eFarbschemaBuntKV7},
        {rfarbschemaklassisch, eFarbschemaKV2},           {rfarbschemaKontrastKV5, eFarbschemaKontrastKV5},
        {rfarbschemaKontrastKV7, eFarbschemaKontrastKV7}, {rfarbschemanachtKV5, eFarbschemaNachtKV5},
        {rfarbschemanachtKV7, eFarbschemaNachtKV7}};
    bool gewaehlt = false;
    for (const auto& [k, s] : wahl)
        if (k->Checked()) {
            L.FarbschemaIntern = s;
            gewaehlt = true;
            break;
        }
    if (!gewaehlt) {
        // An index below 0 means no selection and gives an empty text, which ends in
        // eFarbschemaBuntKV5 like other texts not named below.
        const String e = cfarbschema->ItemIndex() >= 0 ? cfarbschema->Items()[cfarbschema->ItemIndex()] : String();
        L.FarbschemaIntern = e == Uebersetze(u"NachtKV5") ? eFarbschemaNachtKV5
                             : e == u"KontrastKV5"          ? eFarbschemaKontrastKV5
                                                            : eFarbschemaBuntKV5;
    }
    // Stored first, so that the calls after it find the new scheme in Setups().
    Setups().setLayout(L);
    // False only when the classic button was ticked. rfarbschemaBuntKV7 gives true, and so does
    // the fallback, which does not yield eFarbschemaKV2.
    c->SetKV5Layout(L.FarbschemaIntern != eFarbschemaKV2 || !gewaehlt);
    c->PreloadUngueltig = true;
    if (AOwner_) AOwner_->btnendekv3Click();
    c->InitThemes();
}

void TEinstellungenKVFormFarben::btnschriftClick() {
    // Does nothing without a controller.
    if (TEinstellungenKVCtrlProgramm* c = Ctrl()) c->AendereSchrift();
}

void TEinstellungenKVFormFarben::btnStandardFarbenClick() {
    if (AOwner_) LayoutObjekt().AusForm(AOwner_, nullptr);
    // InForm follows AusForm on leaving the method, whether the colour dialog returns normally,
    // throws, or is not opened for lack of a controller.
    struct TEnde {
        TEinstellungenKVForm* f;
        ~TEnde() {
            if (f) LayoutObjekt().InForm(f, nullptr);
        }
    } ende{AOwner_};
    if (TEinstellungenKVCtrlProgramm* c = Ctrl()) c->EinstellungFarben();
}
