// The footer elements of a record list: the older paging bar, "Zeile" switch and pictures, the
// sort-order and view buttons, the year choice, the cell-editor button, the separator and the
// search frame with its reset, count and information parts; showing the footer and focusing the
// search field; the handlers of the search field and of the footer buttons.
#include "ui/browser/qkbrow.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/toolbar.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

namespace {
// Without settings the newer look is assumed.
bool IstKV7Allg() { return oSetups ? oSetups->KV7Fkt(eKV7FktAllg) : true; }
String FontName() { return oSetups ? oSetups->GetFontName() : String(u"Segoe UI"); }
constexpr TColor kGrau = static_cast<TColor>(0x808080);
}  // namespace

// Connects the parts that exist before InitFooterElemente runs its creation steps; the search
// field, magnifier, maximise and further button must already be there, as they are used unchecked.
// The magnifier shares the enter and leave handlers of the search field, so moving the mouse
// between the two counts as staying in one search area. The frame around them gets the same
// handlers where it is created.
void TqkBrow::VerdrahteFusszeile() {
    eFooterSuchFeld->OnChange = [this](TObject* s) { SuchfeldChange(s); };
    eFooterSuchFeld->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { SuchfeldOnKeyDown(s, k, sh); };
    eFooterSuchFeld->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
        SuchfeldMouseDown(s, b, sh, x, y);
    };
    eFooterSuchFeld->OnEnter = [this](TObject* s) { SuchfeldOnEnter(s); };
    eFooterSuchFeld->OnExit = [this](TObject* s) { SuchfeldOnExit(s); };
    eFooterSuchFeld->OnMouseEnter = [this](TObject* s) { SuchfeldMouseEnter(s); };
    eFooterSuchFeld->OnMouseLeave = [this](TObject* s) { SuchfeldMouseLeave(s); };
    imgFootersucheneu->OnMouseEnter = [this](TObject* s) { SuchfeldMouseEnter(s); };
    imgFootersucheneu->OnMouseLeave = [this](TObject* s) { SuchfeldMouseLeave(s); };
    imgFootersucheneu->OnClick = [this](TObject* s) { SuchfeldKlick(s); };
    btnFooterbrowmax->OnClick = [this](TObject* s) { BrowMaxOnClick(s); };
    btnFooterbrowweitere->OnClick = [this](TObject* s) { BrowWeitereOnClick(s); };
}

// Creates the footer parts on demand. Each group is guarded by its own null check, so a repeated
// call keeps the existing controls and adds only what the present layout, scheme or handlers newly
// call for. Only the separator is judged afresh on each call. The parameter is not used. Most
// controls are owned by this list and are freed with it.
void TqkBrow::InitFooterElemente(bool) {
    const bool kv7 = IstKV7Allg();
    // The set holds one bit per layout; the test asks whether the first list layout is among those
    // offered, not whether it is the current one.
    const bool mitListe1 = (brLayoutSet & brLayoutBit(ebrLayoutListe1)) != 0;
    const bool themen = QkUseThemes();
    const enumFarbschema schema = QkFarbschema();
    auto remFont = [&](TControl* c) { return RemFontX(1.0, c); };

    // The older footer look.
    if (!kv7 || !mitListe1) {
        if (!ToolbarFooterHR) {
            // The owner frees the bar together with the list, while the parent set below decides
            // where it appears.
            ToolbarFooterHR = new TToolBar(this);
            TToolBar* t = ToolbarFooterHR;
            t->SetParent(FooterPanel);
            t->SetAlign(alNone);
            t->SetTop(2);
            t->SetHeight(19);
            t->SetButtonWidth(15);
            t->SetButtonHeight(15);
            t->SetAutoSize(true);
            t->SetShowCaptions(false);
            t->SetWrapable(false);
            t->SetImages(ImageListHR);
            t->SetList(false);
            t->SetFlat(false);
            t->SetEdgeBorders(0);
            t->SetEdgeInner(esNone);
            t->SetEdgeOuter(esNone);
            t->SetTransparent(false);
            t->SetVisible(true);
            // The position in this table is also the index of the picture in ImageListHR, so
            // entries and pictures must stay in the same order: entry 0 is the jump to the first
            // record, entry 5 the jump to the last.
            struct Knopf {
                const char16_t* hint;
                void (TqkBrow::*klick)(TObject*);
            } knoepfe[] = {
                {u"Dateianfang", &TqkBrow::ErsterDatensatzClick},     {u"vorige Seite", &TqkBrow::SeiteHochClick},
                {u"voriger Datensatz", &TqkBrow::ZeileHochClick},     {u"nächster Datensatz", &TqkBrow::ZeileRunterClick},
                {u"nächste Seite", &TqkBrow::SeiteRunterClick},       {u"Dateiende", &TqkBrow::LetzterDatensatzClick},
            };
            // Each click handler raises OnBrowScroll before the operation.
            for (Integer i = 0; i < 6; ++i) {
                auto* b = new TToolButton(t);
                b->SetParent(t);
                b->SetImageIndex(i);
                b->SetHint(Uebersetze(knoepfe[i].hint));
                b->SetShowHint(true);
                // The method pointer is copied out of the table, because the table is gone when
                // this function returns and the click comes later.
                auto klick = knoepfe[i].klick;
                b->OnClick = [this, klick](TObject* s) { (this->*klick)(s); };
            }
            // Placed only after the buttons are in, since the automatic width depends on them.
            // With a panel 600 wide and a bar 96 wide the left edge is 600 - 96 - 4 = 500, which
            // leaves a margin of 4 at the right.
            t->SetLeft(FooterPanel->ClientWidth() - t->Width() - 4);
        }
        if (!checkboxFooterSuchfeldSQL) {
            checkboxFooterSuchfeldSQL = new TCheckBox(this);
            TCheckBox* c = checkboxFooterSuchfeldSQL;
            c->SetParent(FooterPanel);
            c->SetCaption(Uebersetze(u"Zeile"));
            c->SetTop(6);
            c->SetWidth(50);
            c->SetLeft(0);
            // Without settings the box starts unchecked.
            c->SetChecked(oSetups && oSetups->getAnimation()->nSuchfeldSQL);
            c->SetVisible(true);
            c->SetHint(Uebersetze(u"Anzeige in der Liste bei Sucheingabe") + u"\n" +
                       Uebersetze(u"Standard: es werden nur die Einträge angezeigt, die dem Suchfeld entsprechen") + u"\n" +
                       Uebersetze(u"Zeile: der Balken bewegt sich zu der nächsten gefundenen Zeile"));
            c->SetShowHint(true);
            // Set after the first state, so that only the user's clicks search.
            c->OnClick = [this](TObject* s) { SuchfeldSQLOnClick(s); };
        }
        // The program carries no bitmaps of the older look: the pictures stay empty and take no
        // room.
        auto bild = [&](TImage*& feld) {
            // The member is passed by reference, so the new image is stored in it directly and the
            // null checks below find it on the next call.
            feld = new TImage(this);
            feld->SetParent(FooterPanel);
            feld->SetBounds(0, 0, 0, 0);
            feld->SetAutoSize(true);
            feld->SetTransparent(true);
            feld->SetTop(5);
            // Starts 5 to the right of the old sort list: with its left edge at 10 and a width of
            // 40, the image sits at 55.
            feld->SetLeft(tlfootersortlist_alt->Left() + tlfootersortlist_alt->Width() + 5);
        };
        if (!ImageFooterSchnellsuche_alt) bild(ImageFooterSchnellsuche_alt);
        if (!ImageFooterSortierung_alt) {
            bild(ImageFooterSortierung_alt);
            ImageFooterSortierung_alt->SetVisible(true);
            // The sort button is created further down, so the handler looks it up at the time of
            // the click instead of capturing it now.
            ImageFooterSortierung_alt->OnClick = [this](TObject*) {
                if (btnFooterSortListNeu) btnFooterSortListNeu->Click();
            };
        }
    }

    // The sort-order button on its background panel.
    if (!btnFooterSortListNeu) {
        // The panel sizes itself to the button inside it and takes over the footer's colour, so it
        // shows no edge of its own.
        btnFooterSortListNeuUG = new TqkPaintPanel(this);
        btnFooterSortListNeuUG->SetParent(FooterPanel);
        btnFooterSortListNeuUG->SetAutoSize(true);
        btnFooterSortListNeuUG->SetBevelInner(bvNone);
        btnFooterSortListNeuUG->SetBevelOuter(bvNone);
        btnFooterSortListNeuUG->SetBorderStyle(bsNone);
        btnFooterSortListNeuUG->SetParentColor(true);
        btnFooterSortListNeu = new TqkBitBtn(this);
        TqkBitBtn* b = btnFooterSortListNeu;
        b->SetParent(btnFooterSortListNeuUG);
        b->SetAlign(alNone);
        b->Font().SetName(FontName());
        b->Font().SetSize(remFont(b));
        // Cuts the button off from the parent's font, so a later font change in the footer does
        // not overwrite the name and size set above.
        b->SetParentFont(false);
        if (kv7) {
            b->SetLayout(blGlyphLeft);
            b->SetImageAlignment(iaLeft);
            b->SetqkKind(bkCustom);
            b->SetqkKindKv5(bkCustom);
            b->SetSpacing(Wert2ScreenX(10, false, eFontFaktorNo));
            b->OhnePfeil = true;
            QkCheckStyleKontrast(b->Font(), false);
        }
        Integer pos = -1;
        // Comes last in this group, when the button exists and has its font and, in the newer
        // look, its alignment.
        UpdateSortlistButton(pos);
    }
    // Runs on every call, outside the guard; by now the button exists either way. The focus
    // control is what the label's access key leads to.
    SortLabel->SetFocusControl(btnFooterSortListNeu);

    // The year choice; its owner fills and shows it.
    if (!comboboxFooterSuchfeldJahr) {
        comboboxFooterSuchfeldJahr = new TComboBox(this);
        TComboBox* c = comboboxFooterSuchfeldJahr;
        c->SetParent(FooterPanel);
        c->SetTop(2);
        c->SetLeft(0);
        // This style allows picking an entry from the list but no free typing.
        c->SetStyle(csDropDownList);
        c->SetWidth(90);
        c->SetVisible(false);
        c->SetHint(Uebersetze(u"Eingrenzung der QSOs in der Liste"));
        c->SetShowHint(true);
        c->OnChange = [this](TObject* s) { cSuchfeldJahrOnChange(s); };
    }

    if (!btnFooterAnsichtNeu) {
        btnFooterAnsichtNeu = new TqkBitBtn(this);
        TqkBitBtn* b = btnFooterAnsichtNeu;
        b->SetParent(FooterPanel);
        b->Font().SetName(FontName());
        QkCheckStyleKontrast(b->Font(), false);
        b->Font().SetSize(remFont(b));
        b->SetParentFont(false);
        // The caption is translated first and the triangle appended afterwards, so the dictionary
        // only needs the bare word. With themes on, the German text reads Ansicht, two spaces and
        // a downward triangle.
        String c = Uebersetze(u"Ansicht");
        if (themen) c += u"  \x25BC";
        b->SetCaption(c);
    }

    // The cell-editor button, for a list that takes edited cells and starts in the table layout.
    if (!btnFooterEdit && OnBrowTextausZelle && brLayout == ebrLayoutLang) {
        btnFooterEdit = new TSpeedButton(this);
        TSpeedButton* b = btnFooterEdit;
        b->SetParent(FooterPanel);
        b->SetBounds(20, 1, 30, 20);
        // The glyph is read as a strip of four equal parts, one for each button state.
        b->SetNumGlyphs(4);
        b->SetGroupIndex(1);
        // A group of its own together with AllowAllUp turns the button into a switch: one click
        // locks it down, the next releases it.
        b->SetAllowAllUp(true);
        b->SetTransparent(true);
        b->SetFlat(true);
        b->SetHint(Uebersetze(u"direktes Editieren in der Liste"));
        b->SetShowHint(true);
        b->SetVisible(true);
        b->OnClick = [this](TObject* s) { EditorModusOnClick(s); };
        SetParentColor(true);
    }

    // The separator line under the short, icon and first list layouts of the colourful scheme.
    const bool trennerLayout = brLayout == ebrLayoutKurz || brLayout == ebrLayoutIcons || brLayout == ebrLayoutListe1;
    // Layout and scheme must both match. The condition is used twice: to create the line the first
    // time, and to decide on later calls whether an existing line may show.
    const bool trennerBedingung = trennerLayout && schema == eFarbschemaBuntKV7;
    if (!FooterPanelTrenner && trennerBedingung) {
        FooterPanelTrenner = new TqkPaintPanel(FooterPanel);
        FooterPanelTrenner->SetParent(FooterPanel);
        FooterPanelTrenner->SetAlign(alTop);
        FooterPanelTrenner->SetVisible(false);
    }
    if (FooterPanelTrenner) {
        // Hidden first, so a line created under an earlier layout or scheme disappears when the
        // condition no longer holds.
        FooterPanelTrenner->SetVisible(false);
        if (trennerBedingung) {
            // The line follows the pattern of the surrounding panel and shows only for
            // ePaintPSeiten. If the parent is another kind of control, it stays hidden.
            if (auto* p = dynamic_cast<TqkPaintPanel*>(Parent())) {
                FooterPanelTrenner->SetMuster(p->Muster());
                FooterPanelTrenner->SetVisible(p->Muster() == ePaintPSeiten);
            }
            FooterPanelTrenner->SetHeight(Wert2ScreenX(2, eFontFaktorHeight));
        }
    }

    // The search frame and its parts, all in one go.
    if (MitSuche && !shapefootersucheklein) {
        // The frame stands for the whole group: its null check is the only guard, so each part
        // below has to be created in this same block. A part added elsewhere would need a guard of
        // its own.
        shapefootersucheklein = new TShape(this);
        TShape* r = shapefootersucheklein;
        r->SetParent(FooterPanel);
        r->SetShape(stRectangle);
        r->Pen().SetColor(kGrau);
        // The schemes are tested before the general look, so the night and contrast colours win
        // whatever kv7 and themen say. The grey pen and the plain rectangle set above remain
        // unless a branch replaces them, which only the two KV7 schemes do, with rounded corners
        // and their own pen colour.
        if (schema == eFarbschemaNachtKV5) {
            r->Brush().SetColor(clBlack);
        } else if (schema == eFarbschemaNachtKV7) {
            r->Brush().SetColor(QkColorSwitch(0, u"Panel", u"Hintergrund"));
            r->SetShape(stRoundRect);
            r->Pen().SetColor(static_cast<TColor>(0x02A6908F));
        } else if (schema == eFarbschemaKontrastKV7) {
            r->Brush().SetColor(QkColorSwitch(0, u"Panel", u"Hintergrund"));
            r->SetShape(stRoundRect);
            r->Pen().SetColor(static_cast<TColor>(0x0276605E));
        } else if (kv7 && !themen) {
            r->Brush().SetColor(static_cast<TColor>(0x02F4F4F4));
        } else {
            r->Brush().SetColor(clWhite);
        }
        r->SetVisible(false);
        // The frame reports the mouse like the field and the magnifier do, so its border area
        // belongs to the same hover zone.
        r->OnMouseEnter = [this](TObject* s) { SuchfeldMouseEnter(s); };
        r->OnMouseLeave = [this](TObject* s) { SuchfeldMouseLeave(s); };
        r->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
            SuchfeldRahmenMouseDown(s, b, sh, x, y);
        };

        const bool symbole = ScreenSS().fontexists(kBrowSymbolFont);
        // Builds the small flat buttons of the search area. Owner and parent are separate
        // arguments because the close button belongs to the information panel in both respects,
        // while the others are owned by the list and shown in the footer.
        auto symbolKnopf = [&](TComponent* besitzer, TWinControl* eltern, char16_t zeichen, bool fett, const String& hint) {
            auto* b = new TSpeedButton(besitzer);
            b->SetParent(eltern);
            b->SetFlat(true);
            b->SetWidth(Wert2ScreenX(20, false, eFontFaktorWidth));
            b->SetHeight(Wert2ScreenX(20, false, eFontFaktorHeight));
            if (!themen) b->SetStyleName(u"KV7 Color Main");
            if (symbole) {
                // The characters are private-use codes that only have a shape in this font, so the
                // font name and the caption are set together or not at all.
                b->Font().SetName(kBrowSymbolFont);
                b->Font().SetStyle(fett ? fsBold : 0);
                b->SetCaption(String(1, zeichen));
            } else {
                // No symbol font: no caption (the speed buttons of this window layer take no
                // image list).
                b->SetCaption(u"");
            }
            b->SetHint(hint);
            b->SetShowHint(true);
            return b;
        };
        btnfootersuchereset = symbolKnopf(this, FooterPanel, u'\xE10A', true, Uebersetze(u"Suche beenden und alle Einträge anzeigen"));
        // Reset, count and information button all start hidden, as does the frame; creating them
        // does not yet show any search state.
        btnfootersuchereset->SetVisible(false);
        btnfootersuchereset->OnClick = [this](TObject* s) { SuchfeldResetOnClick(s); };

        lFootersucheanzahl = new TLabel(this);
        lFootersucheanzahl->SetParent(FooterPanel);
        lFootersucheanzahl->SetAutoSize(true);
        lFootersucheanzahl->SetCaption(u"");
        lFootersucheanzahl->SetLayout(tlCenter);
        lFootersucheanzahl->Font().SetStyle(fsBold);
        lFootersucheanzahl->SetHint(Uebersetze(u"Anzahl der gefundenen Einträge"));
        lFootersucheanzahl->SetShowHint(true);
        lFootersucheanzahl->SetVisible(false);

        btnFootersucheinfo = symbolKnopf(this, FooterPanel, u'\xE946', false, Uebersetze(u"wichtige Informationen zur Suchfunktion"));
        btnFootersucheinfo->SetVisible(false);
        btnFootersucheinfo->OnClick = [this](TObject* s) { FootersucheinfoOnClick(s); };

        pFootersucheinfo = new TPanel(this);
        // The panel hangs on the list itself and not on the footer, so the height of the footer
        // does not limit it.
        pFootersucheinfo->SetParent(this);
        pFootersucheinfo->SetAutoSize(true);
        pFootersucheinfo->SetVisible(false);
        pFootersucheinfo->OnResize = [this](TObject* s) { FootersucheinfoOnResize(s); };

        // Label, privacy label and close button are owned by the panel and go away with it.
        lFootersucheinfotext = new TLabel(pFootersucheinfo);
        lFootersucheinfotext->SetParent(pFootersucheinfo);
        lFootersucheinfotext->SetAlign(alTop);
        lFootersucheinfotext->SetAutoSize(true);
        // With alTop the panel gives the width, and wrapping plus automatic size let the height
        // follow the text.
        lFootersucheinfotext->SetWordWrap(true);
        lFootersucheinfotext->SetAlignWithMargins(true);

        // The learning function is released in the privacy settings; the label stays hidden here.
        lFootersucheinfodatenschutz = new TLabel(pFootersucheinfo);
        lFootersucheinfodatenschutz->SetParent(pFootersucheinfo);
        lFootersucheinfodatenschutz->SetAlign(alTop);
        lFootersucheinfodatenschutz->SetAlignWithMargins(true);
        lFootersucheinfodatenschutz->SetCaption(Uebersetze(u"Lernfunktion im Datenschutz freigeben"));
        lFootersucheinfodatenschutz->Font().SetStyle(fsUnderline);
        lFootersucheinfodatenschutz->SetCursor(crHandPoint);
        lFootersucheinfodatenschutz->SetVisible(false);

        btnFootersucheinfoschliessen =
            symbolKnopf(pFootersucheinfo, pFootersucheinfo, u'\xE10A', true, Uebersetze(u"Infofenster schließen"));
        // The close button uses the same handler as the information button, so that handler has to
        // serve for opening and for closing. The button needs no hiding of its own, because it is
        // only seen while its panel is.
        btnFootersucheinfoschliessen->OnClick = [this](TObject* s) { FootersucheinfoOnClick(s); };
    }
}

// Resize is called even when the state does not change, so the remaining parts are arranged again
// for the space with or without the footer.
void TqkBrow::setfooterpanelvisible(bool b) {
    FooterPanel->SetVisible(b);
    Resize();
}

void TqkBrow::AktivieresuchFeld() {
    // A field that is missing, hidden or disabled cannot take the focus, and the call then ends
    // without effect.
    if (!eFooterSuchFeld || !eFooterSuchFeld->CanFocus()) return;
    if (TqkForm* f = GetSkalForm()) f->SetActiveControl(eFooterSuchFeld);
    // Called directly, so the work done on entering also happens when the field already had the
    // focus or no form was found.
    SuchfeldOnEnter(eFooterSuchFeld);
}
