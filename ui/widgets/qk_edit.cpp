// The entry field: selection list, side buttons, caption emphasis, placeholder, accelerator box.
#include "foundation/ssobject.h"
#include "ui/widgets/qk_edit.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/shell_open.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "platform/gfx/icon_fonts.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/styles.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/winskal.h"

#include <cmath>

using kv::detail::QkKV7;
using kv::detail::QkSchwarzWeiss;
using kv::detail::QkTrace;

namespace {

// Extends the plain edit with parts that are built when first asked for: a selection list,
// buttons, a placeholder and a letter box. The Show and Add methods create a part,
// HaengeHandlerEin connects the field's events for list and buttons, and PositioniereButtons
// places them from the right edge inwards. eonenter saves the look of the field's caption before
// emphasising it, and eonexit restores it from the same members, so the two have to run as a pair.
// Notification clears the pointers to parts and foreign captions when they are freed, which is why
// nearly every use tests for null.
constexpr Char kPfeilUnten = 0x25BC;  // ▼
constexpr Char kPfeilLinks = 0x25C4;  // ◄
constexpr Char kEntsperren = 0xE1F7;  // the unlock glyph of the symbol font
constexpr Char kStift = 0x270E;       // ✎, where the symbol font is missing

bool NeuLayout() { return QkKV7(eKV7FktLayout); }

TqkForm* FormVon(TControl* c) {
    // Looks through up to four owners first, so a field owned by a frame that a TqkForm owns finds
    // the form on the second pass. The form that holds the field is tried last; null means neither
    // is a TqkForm.
    TComponent* o = c->Owner();
    for (int i = 0; i < 4 && o; ++i, o = o->Owner())
        if (auto* f = dynamic_cast<TqkForm*>(o)) return f;
    return dynamic_cast<TqkForm*>(GetParentForm(c));
}

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
Integer Rund(double v) { return static_cast<Integer>(std::nearbyint(v)); }

String OhneUnd(const String& s) {
    String r;
    for (Char ch : s)
        if (ch != u'&') r += ch;
    return r;
}

}  // namespace

TqkEdit::TqkEdit(TComponent* AOwner) : TEdit(AOwner) {
    SetDoubleBuffered(true);
    UpdateEditMargins();
}

TqkEdit::~TqkEdit() {
    // The unlock button lives in the parent; the edit's other side objects go with the edit.
    delete btnentsperren;
    btnentsperren = nullptr;
}

void TqkEdit::Notification(TComponent* component, TOperation operation) {
    // Captions and the placeholder's form belong to others and can be freed before the field. They
    // report here because FreeNotification was called when their pointers were stored; without
    // that the pointers would dangle.
    TEdit::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == auswahlbox) auswahlbox = nullptr;
    if (component == btnauswahlbox) btnauswahlbox = nullptr;
    if (component == btndoc) btndoc = nullptr;
    if (component == btnexecute) btnexecute = nullptr;
    if (component == btnentsperren) btnentsperren = nullptr;
    if (component == labelhint_) labelhint_ = nullptr;
    if (component == pAccChar) pAccChar = nullptr;
    if (component == FocusLabel) FocusLabel = nullptr;
    if (component == FocusStaticText) FocusStaticText = nullptr;
    if (component == Labelhintform) Labelhintform = nullptr;
}

Integer TqkEdit::Skaliert(Integer n, enumFontFaktor e) {
    // Scaling comes from the field's form, else from the global scaler; with neither the number is
    // returned unscaled.
    if (TqkForm* f = FormVon(this)) return f->Wert2ScreenX(n, e);
    if (oWinskal) return oWinskal->Wert2ScreenX(n, nullptr, false, e, nullptr);
    return n;
}

void TqkEdit::SetPictureMask(const qkstring255& v) {
    FPictureMask = v;
    // The mask string is indexed from 1. Digit places are stored as #, so 99.99 becomes ##.##.
    for (int i = 1; i <= FPictureMask.Length(); ++i)
        if (FPictureMask[i] == '9') FPictureMask[i] = '#';
}

void TqkEdit::SetAlignment(TAlignment v) {
    if (v == fAlignment) return;
    fAlignment = v;
    TEdit::SetAlignment(v);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void TqkEdit::HaengeHandlerEin(bool mitKeyDown) {
    // OnResize is replaced in any case, the others are filled just when empty. A handler set by a
    // form or a derived class therefore stays, and must itself call eonenter or eonexit if their
    // work is wanted. Repeated calls do no harm.
    OnResize = [this](TObject* s) { PositioniereButtons(s); };
    if (!OnEnter) OnEnter = [this](TObject* s) { eonenter(s); };
    if (!OnExit) OnExit = [this](TObject* s) { eonexit(s); };
    if (!OnClick) OnClick = [this](TObject* s) { eonclick(s); };
    if (!OnChange) OnChange = [this](TObject* s) { eonchange(s); };
    // Typing hides the execute button until the field is left.
    if (mitKeyDown && !OnKeyDown)
        OnKeyDown = [this](TObject*, Word&, TShiftState) {
            if (btnexecute && btnexecute->Visible()) btnexecute->Hide();
        };
}

void TqkEdit::InitEnterExit() {
    if (!OnEnter) OnEnter = [this](TObject* s) { eonenter(s); };
    if (!OnExit) OnExit = [this](TObject* s) { eonexit(s); };
    const enumFarbschema fs = QkFarbschema();
    // Other schemes keep the colours of the active style. In these two, seClient must be taken out
    // before the colour is set, or the style would go on painting the client area itself.
    if (fs != eFarbschemaNachtKV7 && fs != eFarbschemaKontrastKV7) return;
    SetStyleElements(StyleElements() & ~TStyleElements(seClient));
    SetColor(QkColorSwitch(0xFFFFFF, Enabled() ? u"Edit" : u"Panel", u"Hintergrund"));
    Font().SetColor(fs == eFarbschemaNachtKV7 ? clWhite : clBlack);
}

void TqkEdit::RepaintButtons() {
    if (btnauswahlbox) btnauswahlbox->Repaint();
    if (btndoc) btndoc->Repaint();
    if (btnexecute) btnexecute->Repaint();
}

void TqkEdit::Change() {
    // The base call runs OnChange first. This line also serves fields where eonchange is not
    // connected, since showLabelHint itself attaches no handlers.
    TEdit::Change();
    // A text set while the field is not focused never lies under the placeholder, and an emptied
    // field shows it again.
    if (labelhint_ && labelhintvisible && !Focused()) labelhint_->SetVisible(Text().empty() && Enabled());
}

void TqkEdit::eonchange(TObject*) {
    RepaintButtons();
    if (!labelhint_) return;
    const bool leer = Text().empty();
    // The placeholder shows in an empty, enabled field. Once there is text, the same words move
    // into the tooltip.
    labelhint_->SetVisible(leer && labelhintvisible && Enabled());
    SetHint(labelhint_->Caption());
    SetShowHint(!leer && labelhintvisible);
}

void TqkEdit::eonclick(TObject*) { RepaintButtons(); }

// ---------------------------------------------------------------------------------------------
// Focus entry and exit

void TqkEdit::FindeFocusLabel() {
    if (!NeuLayout()) return;
    // A caption found earlier is kept as long as it still points to this field; otherwise both
    // pointers are cleared and the search starts again. The first match ends it, so at most one of
    // them is set.
    if ((FocusLabel && FocusLabel->FocusControl() == this) || (FocusStaticText && FocusStaticText->FocusControl() == this))
        return;
    FocusLabel = nullptr;
    FocusStaticText = nullptr;
    TWinControl* p = Parent();
    if (!p) return;
    // Only direct children of the same parent are searched; a caption in another container is not
    // found.
    for (Integer i = 0; i < p->ControlCount(); ++i) {
        TControl* c = p->Controls(i);
        if (auto* l = dynamic_cast<TLabel*>(c); l && l->FocusControl() == this) {
            FocusLabel = l;
            // The label is not owned by the field, so its freeing has to be requested as a notice.
            l->FreeNotification(this);
            return;
        }
        if (auto* st = dynamic_cast<TStaticText*>(c); st && st->FocusControl() == this) {
            FocusStaticText = st;
            st->FreeNotification(this);
            return;
        }
    }
}

namespace {

struct TBeschriftung {
    TControl* c;
    TFont& font;
};

TColor BetonungsFarbe() {
    switch (QkFarbschema()) {
    case eFarbschemaNachtKV7: return 0x026D9CC6;
    case eFarbschemaKontrastKV7: return 0x02FA7B3E;
    default: return QkColorSwitch(0x02D56A00, u"Menu", u"Highlight");
    }
}

}  // namespace

void TqkEdit::eonenter(TObject*) {
    QkTrace(u"TqkEdit.eonenter in " + Name());
    RepaintButtons();
    if (labelhint_) {
        // The placeholder goes away on entry in both layouts. What follows the next two tests, the
        // emphasis and the colours, is for the new layout and for fields that can be edited.
        labelhint_->Hide();
        SetHint(labelhint_->Caption());
        SetShowHint(labelhintvisible);
    }
    if (!NeuLayout()) {
        QkTrace(u"TqkEdit.eonenter out " + Name());
        return;
    }
    if (ReadOnly()) return;
    FindeFocusLabel();
    TControl* cap = FocusLabel ? static_cast<TControl*>(FocusLabel) : FocusStaticText;
    if (cap) {
        TFont& f = cap->Font();
        // All of this must be read before the first change: setting a font property switches
        // ParentFont off, and eonexit has no other source for the old look.
        FocusLabelColor = f.Color();
        FocusLabelParentfont = cap->ParentFont();
        FocusLabelBold = f.Style() & fsBold;
        FocusLabelFontName = f.Name();
        FocusLabelFontsize = f.Size();
        FocusLabelFontHeight = f.Height();
        FocusLabelStyleelements = cap->StyleElements();
        cap->SetParentFont(false);
        f.SetColor(BetonungsFarbe());
        f.SetStyle(f.Style() | fsBold);
        if (oSetups) f.SetName(oSetups->GetFontNameSemiBold());
        FocusLabelVersatz = 0;
        // The saved name is tested because the font may already have been renamed above. A font
        // height is negative: at 96 pixels per inch size 9 is -12 and size 10 is -13, so the
        // offset is 2 * (-1) = -2 and the caption moves up by two pixels.
        if (FocusLabelFontName == u"Arial") {
            const Integer h0 = f.Height();
            f.SetSize(f.Size() + 1);
            FocusLabelVersatz = 2 * (f.Height() - h0);
            cap->SetTop(cap->Top() + FocusLabelVersatz);
        }
        if (oScreenSS && oScreenSS->IstFontUI(FocusLabelFontName)) f.SetSize(f.Size() + 1);
        // Without seFont the style no longer replaces the font colour set above.
        cap->SetStyleElements(cap->StyleElements() & ~TStyleElements(seFont));
        // Height and name as emphasised; eonexit compares them to see whether the caption still
        // has the font given here.
        FocusLabelFontHeightBetont = f.Height();
        FocusLabelFontNameBetont = f.Name();
        // -1 means the width was not touched. A label that does not size itself is widened if the
        // bold text needs more room: with a text of 78 pixels and a width of 70 it grows to 80,
        // and 70 is kept for the exit.
        FocusLabelWidth = -1;
        if (FocusLabel && !FocusLabel->AutoSize()) {
            TCanvas& cv = FocusLabel->Canvas();
            // The canvas measures with its own font, so it needs the emphasised one first.
            cv.Font().Assign(FocusLabel->Font());
            const Integer noetig = cv.TextWidth(FocusLabel->Caption()) + 2;
            if (noetig > FocusLabel->Width()) {
                FocusLabelWidth = FocusLabel->Width();
                FocusLabel->SetWidth(noetig);
            }
        }
        if (FocusStaticText) {
            FocusLabelTransparent = FocusStaticText->Transparent();
            // A static text is made opaque and given its parent's background colour. The old
            // transparency is saved first and put back at the exit.
            FocusStaticText->SetTransparent(false);
            TWinControl* p = FocusStaticText->Parent();
            if (dynamic_cast<TPanel*>(p)) FocusStaticText->SetColor(QkColorSwitch(p->Color(), u"Panel", u"Hintergrund"));
            else if (dynamic_cast<TCustomForm*>(p)) FocusStaticText->SetColor(p->Color());
            FocusStaticText->SetStyleElements(0);
        }
        cap->Repaint();
    }
    const enumFarbschema fs = QkFarbschema();
    if (fs == eFarbschemaNachtKV7 || fs == eFarbschemaKontrastKV7) {
        QkTrace(u"TqkEdit.eonenter style in " + Name());
        // Notes that the background was changed here, so eonexit resets the colour just in that
        // case.
        stylechanged = true;
        SetColor(fs == eFarbschemaNachtKV7 ? TColor(0x1A1414) : QkColorSwitch(0xFFFFFF, u"Panel", u"Hintergrund"));
        QkTrace(u"TqkEdit.eonenter style out " + Name());
    }
    QkTrace(u"TqkEdit.eonenter out " + Name());
}

void TqkEdit::eonexit(TObject*) {
    QkTrace(u"TqkEdit.eonexit in " + Name());
    // Leaving closes the list and brings its button back, which a click had hidden. One entry
    // alone offers no choice, so the button then stays as it is.
    if (auswahlbox) auswahlbox->Hide();
    if (btnauswahlbox && auswahlbox && auswahlbox->Items().Count() > 1 && !(NeuLayout() && !Enabled()))
        btnauswahlbox->Show();
    if (btnauswahlbox) btnauswahlbox->Repaint();
    if (btndoc) btndoc->Repaint();
    if (btnexecute) {
        // Typing may have hidden this button through the key handler; leaving the field shows it
        // again.
        btnexecute->Show();
        btnexecute->Repaint();
    }
    if (!NeuLayout()) {
        // The placeholder comes back outside the new layout as well, so no empty field is left
        // without it.
        if (labelhint_) labelhint_->SetVisible(Text().empty() && labelhintvisible);
        QkTrace(u"TqkEdit.eonexit out " + Name());
        return;
    }
    if (labelhint_) {
        const bool leer = Text().empty();
        labelhint_->SetVisible(leer && labelhintvisible);
        SetHint(labelhint_->Caption());
        SetShowHint(!leer && labelhintvisible);
    }
    if (ReadOnly()) return;
    TControl* cap = FocusLabel ? static_cast<TControl*>(FocusLabel) : FocusStaticText;
    if (cap) {
        TFont& f = cap->Font();
        // If a layout pass changed the caption's font meanwhile, its name, size, width and place
        // are left alone. The colour is put back in either case.
        const bool eigeneSchrift = f.Height() == FocusLabelFontHeightBetont && f.Name() == FocusLabelFontNameBetont;
        f.SetColor(FocusLabelColor);
        if (eigeneSchrift) {
            f.SetName(FocusLabelFontName);
            // Height is more exact than size: 14 pixels at 96 per inch are 10.5 points, which no
            // whole size reproduces. A height of 0 holds no size, so then the size is used.
            if (FocusLabelFontHeight != 0) f.SetHeight(FocusLabelFontHeight);
            else f.SetSize(FocusLabelFontsize);
            if (FocusLabel && FocusLabelWidth >= 0) FocusLabel->SetWidth(FocusLabelWidth);
            // Back by the move made at entry: the second raise of a UI font did not move it.
            if (FocusLabelVersatz != 0) cap->SetTop(cap->Top() - FocusLabelVersatz);
        }
        // Resetting both keeps a second exit without an entry from moving or narrowing the caption
        // again.
        FocusLabelWidth = -1;
        FocusLabelVersatz = 0;
        if (!FocusLabelBold) f.SetStyle(f.Style() & ~TFontStyles(fsBold));
        // Back to the parent's font only from the emphasis made here: a caption that a layout pass
        // gave its own font while the field had the focus keeps that font.
        if (FocusLabelParentfont && eigeneSchrift) cap->SetParentFont(true);
        cap->SetStyleElements(FocusLabelStyleelements);
        if (FocusStaticText) FocusStaticText->SetTransparent(FocusLabelTransparent);
        cap->Repaint();
    }
    const enumFarbschema fs = QkFarbschema();
    if (stylechanged && (fs == eFarbschemaNachtKV7 || fs == eFarbschemaKontrastKV7)) {
        QkTrace(u"TqkEdit.eonexit style in " + Name());
        stylechanged = false;
        SetColor(QkColorSwitch(0xFFFFFF, u"Edit", u"Hintergrund"));
        QkTrace(u"TqkEdit.eonexit style out " + Name());
    }
    QkTrace(u"TqkEdit.eonexit out " + Name());
}

// ---------------------------------------------------------------------------------------------
// Selection list

void TqkEdit::AddAuswahl(const String& s) {
    // The list holds the latest entry first. Blank text is refused unless LeerErlaubt is set, so a
    // call can end without any list box having been created.
    if (Strings().trim(s).empty() && !LeerErlaubt) return;
    if (!auswahlbox) {
        // The list box lies hidden inside the field, shifted by two pixels so that its border
        // falls outside the visible area. The button's click brings it up.
        auswahlbox = new TComboBox(this);
        auswahlbox->SetVisible(false);
        auswahlbox->SetParent(this);
        auswahlbox->SetBounds(-2, -2, Width(), Height());
        auswahlbox->SetParentFont(true);
        auswahlbox->SetParentColor(true);
        auswahlbox->SetSorted(false);
        auswahlbox->SetTabStop(false);
        // Keys pressed in the list box are passed to the field's own handlers with the field as
        // sender. The handler is looked up at the time of the key, so one assigned later works
        // too.
        auswahlbox->OnKeyDown = [this](TObject*, Word& k, TShiftState sh) {
            if (OnKeyDown) OnKeyDown(this, k, sh);
        };
        auswahlbox->OnKeyPress = [this](TObject*, Char& k) {
            if (OnKeyPress) OnKeyPress(this, k);
        };
        auswahlbox->OnChange = [this](TObject*) {
            if (auswahlbox) SetText(auswahlbox->Text());
        };
        auswahlbox->OnSelect = auswahlbox->OnChange;
        HaengeHandlerEin(false);
    }
    TStrings& items = auswahlbox->Items();
    for (Integer i = 0; i < items.Count(); ++i) {
        // A known entry moves to the front instead of being added twice: adding A to B, A gives A,
        // B. The comparison is exact, so abc and ABC are two entries. The count stays the same,
        // hence no button update.
        if (items.Get(i) != s) continue;
        if (i != 0) items.Move(i, 0);
        auswahlbox->SetText(s);
        auswahlbox->SetItemIndex(0);
        return;
    }
    // New entries go to the front, and the loop drops the oldest from the end beyond 20.
    items.Insert(0, s);
    while (items.Count() > 20) items.Delete(items.Count() - 1);
    UpdateBtnAuswahl();
}

void TqkEdit::UpdateBtnAuswahl() {
    // With fewer than two entries there is nothing to choose, so the button is hidden or not even
    // created.
    if (!auswahlbox || auswahlbox->Items().Count() < 2) {
        if (btnauswahlbox) btnauswahlbox->Hide();
        return;
    }
    if (!btnauswahlbox) {
        auto* b = new TqkEditBtn(this);
        b->SetVisible(false);
        b->SetParent(this);
        b->SetLayout(blGlyphLeft);
        b->SetMargin(-1);
        b->SetCaption(String());
        b->SetCursor(crHandPoint);
        b->SetTop(0);
        const Integer groesse = Rund(0.8 * Font().Size());
        // The arrow is a character in the new layout and under a custom style, and a picture
        // otherwise. The character form is what PositioniereButtons resizes with the font.
        if (NeuLayout()) {
            b->SetStyleElements(seFont | seBorder);
            b->SetTransparent(false);
            const TColor c = QkColorSwitch(0xFFFFFF, u"Edit", u"Hintergrund");
            b->SetFuellfarbe(c);
            b->SetRahmenfarbe(c);
            b->SetCaption(String(1, kPfeilUnten));
            b->Font().SetSize(groesse);
            b->Font().SetColor(QkSchwarzWeiss(c));
            b->qkVirtSchrift = true;
        } else if (TStyleManager::IsCustomStyleActive()) {
            b->SetCaption(String(1, kPfeilUnten));
            b->Font().SetSize(groesse);
        } else {
            b->SetBild(TqkEditBild::Auswahl);
        }
        b->SetWidth(18);
        // The list box covers the field and drops down at once. The button is hidden meanwhile and
        // returns in eonexit.
        b->OnClick = [this](TObject*) {
            if (!auswahlbox) return;
            auswahlbox->Show();
            auswahlbox->BringToFront();
            auswahlbox->SetDroppedDown(true);
            if (btnauswahlbox) btnauswahlbox->Hide();
        };
        btnauswahlbox = b;
        HaengeHandlerEin(false);
    }
    btnauswahlbox->Show();
    auswahlbox->SetItemIndex(0);
    // Comes after Show so that a disabled field in the new layout ends up without the button;
    // SetEnabled shows it again.
    if (NeuLayout() && !Enabled()) btnauswahlbox->Hide();
    PositioniereButtons(this);
}

void TqkEdit::ClearAuswahl() {
    // The next AddAuswahl builds list and button anew. LeerErlaubt keeps its value.
    delete btnauswahlbox;
    btnauswahlbox = nullptr;
    delete auswahlbox;
    auswahlbox = nullptr;
    Repaint();
}

void TqkEdit::LoadAuswahl(const String& s, Integer dropdowncount, bool sorted) {
    if (FileExists(s)) {
        TStringList zeilen;
        if (Strings().LoadIntoStringsReadOnly(s, zeilen)) {
            // Set so that the blank entry passes the test in AddAuswahl and the list box gets
            // created; the entry itself is removed right after. The flag stays on, so later blank
            // entries are accepted as well.
            LeerErlaubt = true;
            AddAuswahl(String());
            auswahlbox->Items().Clear();
            // Lines from the file go in directly, so neither the limit of 20 nor the check for
            // duplicates applies to them here.
            auswahlbox->Items().AddStrings(zeilen);
        }
    }
    if (!auswahlbox) return;
    auswahlbox->SetSorted(sorted);
    auswahlbox->SetDropDownCount(dropdowncount);
    UpdateBtnAuswahl();
}

void TqkEdit::SaveAuswahl(const String& s) {
    if (!auswahlbox) return;
    TStrings& items = auswahlbox->Items();
    // An empty list, or one holding a single blank entry, writes nothing and leaves an existing
    // file as it was. A failed write is logged and not passed on.
    if (items.Count() == 0) return;
    if (items.Count() == 1 && Strings().trim(items.Get(0)).empty()) return;
    try {
        items.SaveToFile(s);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TqkEdit.SaveAuswahl");
    }
}

void TqkEdit::LoadAuswahlListe_(const String& s) {
    String teil;
    for (Char ch : s) {
        if (ch == u';') {
            // Each part is put at the front, so A;B;C ends up as C, B, A.
            AddAuswahl(teil);
            teil.clear();
        } else {
            teil += ch;
        }
    }
    // The last part needs no semicolon after it; an empty rest adds nothing.
    if (!teil.empty()) AddAuswahl(teil);
}

void TqkEdit::SaveAuswahlListe(bool autom, String& s) {
    String r;
    if (auswahlbox)
        for (Integer i = 0; i < auswahlbox->Items().Count(); ++i) r += auswahlbox->Items().Get(i) + u";";
    // Entries A and B give A;B; and the last semicolon is cut off. The caller's string is written
    // only if autom is true, otherwise it stays unchanged.
    if (!r.empty()) r.pop_back();
    if (autom) s = r;
}

// ---------------------------------------------------------------------------------------------
// Side buttons

void TqkEdit::ShowBtnDoc(bool vis) {
    // Repainting and placing happen only if a button was made, shown or removed, so repeating the
    // call with the same value costs little.
    bool geaendert = false;
    if (vis) {
        if (!btndoc) {
            auto* b = new TqkEditBtn(this);
            b->SetParent(this);
            b->SetLayout(blGlyphTop);
            b->SetMargin(-1);
            b->SetCaption(String());
            b->SetBild(TqkEditBild::Dokument);
            b->SetCursor(crHandPoint);
            b->SetTop(0);
            b->SetWidth(19);
            b->SetHint(Uebersetze(u"Dokument suchen"));
            b->SetShowHint(true);
            b->OnClick = [this](TObject*) {
                String name = SysDialogs().GetOpenDateiname(String(), String(), String());
                // An empty name, as from a dialog closed without a choice, keeps the present text.
                if (!name.empty()) SetText(name);
            };
            btndoc = b;
            HaengeHandlerEin(true);
            geaendert = true;
        }
        if (!btndoc->Visible()) {
            btndoc->Show();
            geaendert = true;
        }
        // The button exists but stays hidden while the field is disabled in the new layout;
        // SetEnabled shows it later.
        if (NeuLayout() && !Enabled()) btndoc->Hide();
    } else if (btndoc) {
        delete btndoc;
        btndoc = nullptr;
        geaendert = true;
    }
    if (geaendert) {
        Repaint();
        PositioniereButtons(this);
    }
}

namespace {

// What the link button opens for the text of the field.
String LinkZiel(const String& text) {
    String t = Strings().EntferneStrichNull(text);
    if (Strings().AnsiUpperCase(Copy(t, 1, 4)) == u"WWW.") t = u"http://" + t;
    return FehlerInfoZiel(t);
}

}  // namespace

// What the button does is fixed when it is created: with executeextern it calls onexecute,
// otherwise it opens the field's text. A later call with vis true changes just the letter case and
// the visibility; for another action the button must first be removed with vis false.
void TqkEdit::ShowBtnExecute(bool vis, bool executeextern, TNotifyEvent onexecute, TEditCharCase acharcase) {
    bool geaendert = false;
    if (vis) {
        if (!btnexecute) {
            auto* b = new TqkEditBtn(this);
            b->SetParent(this);
            b->SetLayout(blGlyphLeft);
            b->SetMargin(-1);
            b->SetCaption(String());
            if (executeextern) {
                if (NeuLayout()) {
                    b->SetStyleElements(seBorder);
                    const bool client = StyleElements() & seClient;
                    if (client) {
                        const TColor c = QkUseThemes() ? QkColorSwitch(0xFFFFFF, u"Edit", u"Hintergrund") : Color();
                        b->SetTransparent(false);
                        b->SetFuellfarbe(c);
                        b->SetRahmenfarbe(c);
                    }
                    b->qkVirtSchrift = true;
                    b->SetCaption(String(1, kPfeilLinks));
                    b->Font().SetName(u"Arial");
                    const enumFarbschema fs = QkFarbschema();
                    const bool nacht = fs == eFarbschemaNachtKV5 || fs == eFarbschemaNachtKV7;
                    if (client) b->Font().SetColor(nacht ? clLime : clGreen);
                    else b->Font().SetColor(fs == eFarbschemaNachtKV7 ? clLime : QkSchwarzWeiss(Color()));
                } else {
                    b->SetBild(TqkEditBild::Uebernahme);
                }
                // The handler is held by value, so it outlives this call; it receives the button
                // as sender.
                b->OnClick = [this, onexecute](TObject*) {
                    if (onexecute) onexecute(btnexecute);
                };
            } else {
                b->SetBild(TqkEditBild::Weblink);
                b->SetHint(Uebersetze(u"Dokument oder Webseite \u00F6ffnen"));
                b->SetShowHint(true);
                b->OnClick = [this](TObject*) {
                    const String text = Text();
                    if (text.empty()) return;
                    const String ziel = LinkZiel(text);
                    // The current folder belongs to the whole process. It is saved and set back
                    // after the attempt, also when opening fails, because the exception is caught
                    // before that line.
                    const String dir = GetCurrentDir();
                    try {
                        // The desktop's opener gets the text as one argument: it is never run as a
                        // program nor read by a shell.
                        kv::detail::OeffneMitDesktop(ziel);
                    } catch (const std::exception&) {
                        ProtokolliereAusnahme(u"TqkEdit.ShowBtnExecute");
                    }
                    SetCurrentDir(dir);
                };
            }
            b->SetCursor(crHandPoint);
            b->SetTop(0);
            b->SetWidth(18);
            btnexecute = b;
            HaengeHandlerEin(true);
            geaendert = true;
        }
        SetCharCase(acharcase);
        if (!btnexecute->Visible()) {
            btnexecute->Show();
            geaendert = true;
        }
        if (NeuLayout() && !Enabled()) btnexecute->Hide();
    } else if (btnexecute) {
        delete btnexecute;
        btnexecute = nullptr;
        geaendert = true;
    }
    if (geaendert) {
        Repaint();
        PositioniereButtons(this);
    }
}

void TqkEdit::ShowBtnEntsperren(bool b) {
    if (b) {
        // Needs a parent, since the button is placed there and not in the field: a disabled window
        // passes no mouse clicks to its children, and this button is meant for a disabled field.
        if (btnentsperren || !Parent()) return;
        auto* k = new TqkEditBtn(this);
        k->SetParent(Parent());
        k->SetLayout(blGlyphLeft);
        k->SetMargin(-1);
        k->SetStyleElements(seBorder);
        const TColor c = QkUseThemes() ? QkColorSwitch(0xFFFFFF, u"Panel", u"Hintergrund") : Parent()->Color();
        k->SetTransparent(false);
        k->SetFuellfarbe(c);
        k->SetRahmenfarbe(c);
        TCustomForm* haupt = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr;
        if (auto* hf = dynamic_cast<TqkForm*>(haupt)) k->Font().SetSize(hf->RemFontX(0.8, nullptr));
        else k->Font().SetSize(Rund(0.8 * Font().Size()));
        k->qkVirtSchrift = true;
        // The symbol font is made from the bundled icon font; without that a plain pencil stands in.
        if (kv::gfx::RegisterIconFonts() && (!oScreenSS || oScreenSS->fontexists(kv::gfx::kFontMDL2))) {
            k->Font().SetName(kv::gfx::kFontMDL2);
            k->SetCaption(String(1, kEntsperren));
        } else {
            k->SetCaption(String(1, kStift));
        }
        // The caption is looked up first so that the tooltip can name the field: &Name becomes
        // Name in front of the hint text.
        FindeFocusLabel();
        String hint = Uebersetze(u"Eingabefeld freigeben");
        if (FocusLabel) hint = OhneUnd(FocusLabel->Caption()) + u": " + hint;
        else if (FocusStaticText) hint = OhneUnd(FocusStaticText->Caption()) + u": " + hint;
        k->SetHint(hint);
        k->SetShowHint(true);
        const enumFarbschema fs = QkFarbschema();
        const bool nacht = (StyleElements() & seClient) ? (fs == eFarbschemaNachtKV5 || fs == eFarbschemaNachtKV7)
                                                        : fs == eFarbschemaNachtKV7;
        k->Font().SetColor(nacht ? TColor(0x02F4F4F4) : QkSchwarzWeiss(Color()));
        // The button merely reports the click; enabling the field is left to the handler.
        k->OnClick = [this](TObject*) {
            if (onEntsperren) onEntsperren(this);
        };
        k->SetCursor(crHandPoint);
        k->SetTop(0);
        k->SetWidth(Skaliert(10, eFontFaktorNo));
        btnentsperren = k;
        HaengeHandlerEin(true);
        k->SetEnabled(true);
        // As a child of the parent it does not disappear with the field, so its visibility is
        // copied here and followed in VisibleChanging.
        k->SetVisible(Visible());
    } else {
        if (!btnentsperren) return;
        delete btnentsperren;
        btnentsperren = nullptr;
    }
    Repaint();
    PositioniereButtons(this);
}

// ---------------------------------------------------------------------------------------------
// Enabling, parent, visibility

void TqkEdit::SetEnabled(bool Value) {
    bool geaendert = false;
    if (btnauswahlbox) btnauswahlbox->SetEnabled(Value);
    if (NeuLayout()) {
        if (Value) {
            // Enabling brings the drop-down button back only with more than one entry, by the same
            // rule as in UpdateBtnAuswahl.
            if (btnauswahlbox && !btnauswahlbox->Visible() && auswahlbox && auswahlbox->Items().Count() > 1) {
                btnauswahlbox->Show();
                geaendert = true;
            }
        } else if (btnauswahlbox && btnauswahlbox->Visible()) {
            btnauswahlbox->Hide();
            geaendert = true;
        }
        for (TqkEditBtn* b : {btndoc, btnexecute})
            if (b && b->Visible() != Value) {
                b->SetVisible(Value);
                geaendert = true;
            }
        // Enabled still gives the old state here because the base class is called last; moving
        // that call up would make this test fail every time. Fields without an onEntsperren
        // handler get no unlock button.
        if (Value != Enabled() && onEntsperren) {
            ShowBtnEntsperren(!Value);
            geaendert = true;
        }
    }
    if (geaendert) {
        Repaint();
        PositioniereButtons(this);
    }
    if (Value != Enabled()) TEdit::SetEnabled(Value);
}

void TqkEdit::SetParent(TWinControl* AParent) {
    // The unlock button must follow into the new parent, because its position is computed in the
    // parent's coordinates.
    if (btnentsperren && btnentsperren->Parent() != AParent) btnentsperren->SetParent(AParent);
    TEdit::SetParent(AParent);
}

void TqkEdit::SetEditParent(TWinControl* aparent) {
    if (Parent() != aparent) SetParent(aparent);
    if (btnentsperren) {
        btnentsperren->SetParent(aparent);
        // Without themes the button is filled with the panel's colour, so it has to be recoloured
        // when the field moves to another panel.
        if (!QkUseThemes())
            if (auto* p = dynamic_cast<TPanel*>(aparent)) {
                btnentsperren->SetFuellfarbe(p->Color());
                btnentsperren->SetRahmenfarbe(p->Color());
            }
    }
    PositioniereButtons(this);
}

void TqkEdit::VisibleChanging() {
    // This runs before the change, so the negated value is the state about to come.
    if (btnentsperren) btnentsperren->SetVisible(!Visible());
    TEdit::VisibleChanging();
}

void TqkEdit::FontChanged() {
    TEdit::FontChanged();
    // The margins are set anew with each font change; UpdateEditMargins does nothing outside the
    // new-only layout.
    UpdateEditMargins();
}

void TqkEdit::UpdateEditMargins() {
    if (!QkKV7(eKV7FktNurNeuLayout)) return;
    const Integer m = OhneEditMargins ? 0 : Skaliert(1, eFontFaktorNo);
    // The message takes the left margin in the low word and the right one in the high word: a
    // margin of 1 is sent as 1 + 65536 = 65537. With OhneEditMargins both are set to 0.
    Perform(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, LPARAM(m | (m << 16)));
}

// ---------------------------------------------------------------------------------------------
// Layout

void TqkEdit::PositioniereButtons(TObject*) {
    // For a width of 200 without scaling the right edge is 197: the drop-down button takes 179 to
    // 197, the execute button 161 to 179 and the document button 142 to 161. A button that exists
    // but is hidden keeps its place.
    const Integer W = Width(), H = Height(), L = Left(), T = Top();
    const Integer klein = Rund(0.8 * Font().Size());
    // From the right end: the drop-down button, the execute button, the document button; each
    // one that exists moves the next to its left.
    Integer rechts = W - 3;
    if (auswahlbox) auswahlbox->SetWidth(W);
    if (btnauswahlbox) {
        const Integer w = Skaliert(18);
        btnauswahlbox->SetBounds(rechts - w, 0, w, H - 3);
        if (btnauswahlbox->qkVirtSchrift || !btnauswahlbox->Caption().empty()) btnauswahlbox->Font().SetSize(klein);
        rechts -= w;
    }
    if (btnexecute) {
        const Integer w = Skaliert(18);
        btnexecute->SetBounds(rechts - w, 0, w, H - 2);
        if (!btnexecute->Caption().empty()) btnexecute->Font().SetSize(klein);
        rechts -= w;
    }
    if (btndoc) {
        const Integer w = Skaliert(19);
        btndoc->SetBounds(rechts - w, 0, w, H - 2);
    }
    if (btnentsperren) {
        // The unlock button is placed in the parent's coordinates, so the field's own left and top
        // are added: at left 50, width 200 and button width 10 it starts at 235. It must lie in
        // front, or the field would cover it.
        if (btnentsperren->Parent() != Parent()) btnentsperren->SetParent(Parent());
        const Integer w = Skaliert(10, eFontFaktorNo);
        btnentsperren->SetBounds(L + W - w - 5, T + 2, w, H - 4);
        btnentsperren->BringToFront();
    }
    // Centred in the field: a placeholder 60 wide in a field of 200 starts at 70.
    if (labelhint_) labelhint_->SetBounds((W - labelhint_->Width()) / 2, (H - labelhint_->Height()) / 2,
                                          labelhint_->Width(), labelhint_->Height());
}

// ---------------------------------------------------------------------------------------------
// Placeholder

namespace {

void PlatzhalterFarben(TqkEdit* e, TStaticText* l) {
    l->Font().SetSize(e->Font().Size() - 1);
    l->Font().SetColor(clGray);
    // The placeholder is opaque, so its background has to match the field's or it would stand out
    // as a box.
    l->SetColor(e->Color());
    const enumFarbschema fs = QkFarbschema();
    if (fs == eFarbschemaNachtKV5 || fs == eFarbschemaNachtKV7 || fs == eFarbschemaKontrastKV7) {
        l->Font().SetColor(0x02AAAAAA);
        l->SetColor(QkColorSwitch(e->Color(), u"Edit", u"Hintergrund"));
    }
}

}  // namespace

// Switching off hides the label and keeps it for the next time; the cleared flag also stops the
// change and exit handlers from showing it again.
void TqkEdit::showLabelHint(bool v, const String& caption, TqkForm* labelhintform) {
    if (!v) {
        if (labelhint_) labelhint_->Hide();
        labelhintvisible = false;
        return;
    }
    try {
        if (!labelhint_) {
            auto* l = new TStaticText(this);
            l->SetParent(this);
            l->SetAutoSize(true);
            l->SetBorderStyle(sbsNone);
            l->SetParentColor(false);
            l->SetTransparent(false);
            l->SetCursor(crIBeam);
            l->SetStyleName(String());
            l->SetStyleElements(0);
            // The label covers part of the field and would swallow the click, so it hides itself
            // and hands the focus on, through the given form if there is one and directly
            // otherwise.
            l->OnClick = [this](TObject*) {
                if (labelhint_) labelhint_->Hide();
                TqkForm* f = Labelhintform ? Labelhintform->GetSkalForm() : nullptr;
                if (f) f->SetActiveControl(this);
                else if (CanFocus()) SetFocus();
            };
            labelhint_ = l;
        }
        PlatzhalterFarben(this, labelhint_);
        labelhint_->SetCaption(OhneUnd(caption));
        labelhint_->SetVisible(Text().empty() && Enabled());
        // The form can be freed before the field, so its notice is requested whenever a new one is
        // stored.
        if (Labelhintform != labelhintform) {
            Labelhintform = labelhintform;
            if (labelhintform) labelhintform->FreeNotification(this);
        }
        labelhintvisible = true;
        PositioniereButtons(this);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TqkEdit.showLabelHint");
    }
}

void TqkEdit::AktualisiereLabelHint() {
    if (!labelhint_) return;
    // To be called after the size, text or colours of the field have changed; it does nothing
    // without a placeholder.
    PositioniereButtons(this);
    eonchange(this);
    PlatzhalterFarben(this, labelhint_);
}

// ---------------------------------------------------------------------------------------------
// Accelerator letter

void TqkEdit::ErstellePAccChar() {
    // The letter is read once, at creation. After a changed caption the box has to be removed with
    // EntfernePAccChar and created again.
    if (pAccChar) return;
    auto* b = new TqkEditBtn(this);
    b->SetVisible(false);
    b->SetParent(this);
    b->SetAlign(alLeft);
    b->SetWidth(20);
    b->SetParentFont(true);
    b->Font().SetColor(clWhite);
    b->Font().SetStyle(b->Font().Style() | fsBold);
    b->SetTransparent(false);
    b->SetFuellfarbe(0x1F00FF);
    b->SetRahmenfarbe(0x1F00FF);
    String zeichen;
    if (TWinControl* p = Parent())
        for (Integer i = 0; i < p->ControlCount(); ++i) {
            auto* l = dynamic_cast<TLabel*>(p->Controls(i));
            if (!l || l->FocusControl() != this) continue;
            const String c = l->Caption();
            const size_t pos = c.find(u'&');
            // Takes the character after the first ampersand: Na&me gives M. An ampersand at the
            // very end gives no letter.
            if (pos != String::npos && pos + 1 < c.size()) zeichen = Strings().AnsiUpperCase(c.substr(pos + 1, 1));
            // The first label pointing to this field decides, even if it has no accelerator.
            break;
        }
    b->SetCaption(zeichen);
    pAccChar = b;
}

void TqkEdit::ZeigePAccChar(bool b) {
    // Without a letter the box stays hidden whatever is asked, so no empty red box appears.
    if (pAccChar) pAccChar->SetVisible(b && !pAccChar->Caption().empty());
}

void TqkEdit::EntfernePAccChar() {
    delete pAccChar;
    pAccChar = nullptr;
}
