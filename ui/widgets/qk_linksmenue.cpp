/*
 * A side menu whose entries live in arr: Add appends them, and InitLayout then builds the title, a
 * tree for the normal entries and a panel for each Unten entry. The position in arr ties
 * everything together, since node i of the tree stands for arr[i], while callers use AuswahlIndex,
 * which FindePosition turns into a position. A choice from tree or panel sets aktuell and
 * AuswahlNr_ and then calls OnAuswahl. ReinitLayout brings sizes and colours up to date on
 * controls that already exist.
 */
#include "ui/widgets/qk_linksmenue.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/screen_service.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char16_t* kPfeilLinks = u"Pfeile\\pfeil_nav_links";
constexpr const char16_t* kObenWeiss = u"Pfeile\\pfeil_nav_oben_weiss";
constexpr const char16_t* kObenGrau = u"Pfeile\\pfeil_nav_oben_dgrau";
constexpr const char16_t* kUntenWeiss = u"Pfeile\\pfeil_nav_unten_weiss";
constexpr const char16_t* kUntenGrau = u"Pfeile\\pfeil_nav_unten_dgrau";

bool Enthaelt(const String& s, const String& teil) { return s.find(teil) != String::npos; }

String Ersetze(String s, const String& alt, const String& neu) {
    // The search goes on behind the inserted text, so "&&&&" becomes "&&" and not "&". alt must
    // not be empty.
    for (size_t p = s.find(alt); p != String::npos; p = s.find(alt, p + neu.size())) s.replace(p, alt.size(), neu);
    return s;
}

bool Dunkel(TColor c) { return oGrafik && oGrafik->GetColorSchwarzWeiss_gc(c, 0) == clWhite; }
// Gives 0 without oGrafik; TitelFarben treats that like black.
TColor SW(TColor c) { return oGrafik ? oGrafik->GetColorSchwarzWeiss_gc(c, 0) : 0; }
bool Nacht(enumFarbschema s) { return s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7; }
bool Kontrast(enumFarbschema s) { return s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7; }
bool Bunt(enumFarbschema s) { return s == eFarbschemaNo || s == eFarbschemaBuntKV5 || s == eFarbschemaBuntKV7; }

TColor HG() { return oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : clBtnFace; }

// The highlight colour of menu items.
TColor IH() {
    const TColor c = oSetups ? oSetups->getLayout()->EingCaptionPanelColor_gc : clHighlight;
    return QkColorSwitch(c, u"Menu", u"ItemHighlight");
}

TImageCollection* SammlungRechts() { return oProgrammFkt ? oProgrammFkt->imagecollectionrechts() : nullptr; }

// The entry's caption as stored: the part between "<b>" and "</b>" when marked, without colons.
String EintragCaption(const String& caption) {
    String s = caption;
    const size_t b = s.find(u"<b>");
    if (b != String::npos) {
        const size_t e = s.find(u"</b>", b + 3);
        // A missing "</b>" takes the rest. For "x<b>Kunden:</b>" b is 1 and e is 11, so 7
        // characters from position 4 are kept, "Kunden:", and the colon goes below.
        s = s.substr(b + 3, e == String::npos ? String::npos : e - b - 3);
    }
    std::erase(s, u':');
    return s;
}

}  // namespace

TqkLinksMenue::TqkLinksMenue(TComponent* aowner) : TqkPaintPanel(aowner) {
    QkSpur(u"TqkLinksMenue.Create in", 1);
    SetAlignWithMargins(true);
    Margins().SetBounds(0, 0, 0, 0);
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetBorderStyle(bsNone);
    SetAlign(alLeft);
    SetParentColor(true);
    // Far to the left, so that this menu is lined up before other left-aligned controls of its
    // parent.
    SetLeft(-1000);
    panellinks = new TqkPaintPanel(this);
    panellinks->SetParent(this);
    panellinks->SetAlign(alClient);
    panellinks->SetBevelInner(bvNone);
    panellinks->SetBevelOuter(bvNone);
    panellinks->SetBorderStyle(bsNone);
    panellinks->SetParentColor(true);
    panellinks->SetAlignWithMargins(true);
    panellinks->Margins().SetBounds(0, 0, 0, 0);
    SetMuster(ePaintPSeiten);
    nebenMaskenEditor = false;
    shaperechts = new TShape(this);
    shaperechts->SetParent(this);
    shaperechts->SetShape(stRectangle);
    shaperechts->SetWidth(1);
    shaperechts->SetAlign(alRight);
    shaperechts->SetAlignWithMargins(true);
    shaperechts->Margins().SetBounds(0, 0, 0, 0);
    // Stays off until setAktuell_ starts it, then fires once after about a millisecond.
    settimer = new TTimer(this);
    settimer->SetEnabled(false);
    settimer->SetInterval(1);
    settimer->OnTimer = [this](TObject* s) { OnSetTimer(s); };
    QkSpur(u"TqkLinksMenue.Create out", 2);
}

TqkLinksMenue::~TqkLinksMenue() {
    // The tree belongs to the form; it must not call back into a menu that is gone.
    if (tv) {
        tv->OnCustomDrawItem = nullptr;
        tv->OnChange = nullptr;
    }
}

void TqkLinksMenue::Notification(TComponent* component, TOperation operation) {
    TqkPaintPanel::Notification(component, operation);
    if (operation != opRemove) return;
    // The tree and scroll box may belong to the form and go before the menu. Clearing the pointers
    // keeps the null tests elsewhere true; FreeNotification in InitLayout makes these calls
    // arrive.
    if (component == tv) tv = nullptr;
    if (component == sb) sb = nullptr;
}

// --- scaling helpers

TqkForm* TqkLinksMenue::OwnerForm() const { return dynamic_cast<TqkForm*>(Owner()); }

Integer TqkLinksMenue::Ww(Integer v) const {
    // The owner form's factor comes first, then the global scaler; without both the design value
    // is used as it is.
    if (TqkForm* f = OwnerForm()) return f->Wert2ScreenX(v, eFontFaktorWidth);
    return oWinskal ? oWinskal->Wert2ScreenX(v, nullptr, false, eFontFaktorWidth, nullptr) : v;
}

Integer TqkLinksMenue::Wh(Integer v) const {
    if (TqkForm* f = OwnerForm()) return f->Wert2ScreenX(v, eFontFaktorHeight);
    return oWinskal ? oWinskal->Wert2ScreenX(v, nullptr, false, eFontFaktorHeight, nullptr) : v;
}

bool TqkLinksMenue::GrossH() const {
    TCustomForm* h = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr;
    // Large means that the main window is higher than 1100 design units: at a height factor of 1.5
    // that is more than 1650 pixels. Without a main window the answer is no.
    return h && Wh(1100) < h->Height();
}

bool TqkLinksMenue::GrossW() const {
    TCustomForm* h = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr;
    return h && Ww(1100) < h->Width();
}

// RemFontX(faktor) of the owner form for the canvas, × 1.4 rounded on a large screen.
Integer TqkLinksMenue::Schrift(double faktor, TCanvas* c) const {
    TqkForm* f = OwnerForm();
    // Without a form, factor 1 gives size 9, and on a large screen 9 × 1.4 = 12.6, rounded to 13.
    const Integer s = f ? f->RemFontX(faktor, c) : Integer(std::lround(faktor * 9));
    return GrossH() ? Integer(std::lround(s * 1.4)) : s;
}

TColor TqkLinksMenue::C(bool Bild, bool MouseOver, bool akt) const {
    return QkLinksMenueFarbe(Color(), eFarbNr, Bild, MouseOver, akt);
}

// --- entries

void TqkLinksMenue::Add(Integer auswahlindex, bool haupt, const String& caption, bool mitPfeil, const String& imgname,
                        bool unten) {
    // Only the record is made here; its control pointers are filled by ErstelleUnten. Unten
    // entries belong after the tree's entries, or node numbers and positions drift apart.
    TSchalterLinks e;
    e.caption = EintragCaption(caption);
    e.imagenamelinks = imgname;
    e.haupt = haupt;
    e.mitPfeil = mitPfeil;
    e.Unten = unten;
    e.AuswahlIndex = auswahlindex;
    arr.push_back(e);
}

// Searches from the back, so among entries with the same AuswahlIndex the last one added wins.
Integer TqkLinksMenue::FindePosition(Integer n) const {
    for (Integer i = Integer(arr.size()) - 1; i >= 0; --i)
        if (arr[i].AuswahlIndex == n) return i;
    return -1;
}

TPanel* TqkLinksMenue::GetPanel_(Integer AuswahlIndex) {
    const Integer i = FindePosition(AuswahlIndex);
    // Also null for an entry shown in the tree, since only Unten entries get a panel.
    return i < 0 ? nullptr : arr[i].p;
}

String TqkLinksMenue::GetCaption_(Integer AuswahlIndex, bool anzeige) {
    const Integer i = FindePosition(AuswahlIndex);
    if (i < 0) return String();
    return anzeige && !arr[i].anzeigecaption.empty() ? arr[i].anzeigecaption : arr[i].caption;
}

void TqkLinksMenue::SetCaption_(Integer AuswahlIndex, const String& s, const String& sanzeige) {
    // Comes first so that a tree that lost its nodes has them back before node i is renamed.
    PruefeBaum();
    const Integer i = FindePosition(AuswahlIndex);
    if (i < 0) return;
    TSchalterLinks& e = arr[i];
    // Stored as given, without the cleaning that Add applies. The display text, when there is one,
    // goes on screen while s stays the entry's stored caption.
    e.caption = s;
    e.anzeigecaption = sanzeige;
    const String text = sanzeige.empty() ? s : sanzeige;
    if (e.l) e.l->SetCaption(text);
    if (tv) {
        if (TTreeNode* n = tv->Items().Item(i)) n->SetText(text);
        tv->Repaint();
    }
}

Integer TqkLinksMenue::FindeCaption_(const String& s) {
    for (Integer i = Integer(arr.size()) - 1; i >= 0; --i)
        if (arr[i].caption == s || arr[i].anzeigecaption == s) return arr[i].AuswahlIndex;
    // No match gives 0, which a caller cannot tell from an entry whose AuswahlIndex is 0.
    return 0;
}

void TqkLinksMenue::SetHint(Integer Nr, const String& s) {
    // Nr is a position in arr here, not an AuswahlIndex.
    if (Nr < 0 || Nr >= Integer(arr.size())) return;
    TSchalterLinks& e = arr[Nr];
    // Kept in the record so that ErstelleUnten can apply a hint set before the controls exist.
    e.hint = s;
    for (TControl* c : {static_cast<TControl*>(e.l), static_cast<TControl*>(e.imglinks)}) {
        if (!c) continue;
        c->SetHint(s);
        c->SetShowHint(true);
    }
}

bool TqkLinksMenue::IsVisible(Integer Nr) {
    // An unknown position counts as visible.
    if (Nr < 0 || Nr >= Integer(arr.size())) return true;
    return !arr[Nr].nvisible;
}

void TqkLinksMenue::VisibleUnten(bool b) {
    // Reaches sub-entries as well as main ones, but only those whose panels are already built.
    for (TSchalterLinks& e : arr)
        if (e.Unten && e.p) e.p->SetVisible(b);
}

void TqkLinksMenue::Leere() {
    // The tree is emptied while arr still holds the entries its callbacks look up. Deleting a
    // panel below takes the label, pictures and shape on it along, as a parent control destroys
    // its children.
    LeereTV();
    for (TSchalterLinks& e : arr)
        if (e.p) delete e.p;
    arr.clear();
}

// --- the tree

void TqkLinksMenue::LeereTV() {
    if (tv) {
        tv->ClearSelection();
        tv->Items().Clear();
    }
    // Marks the tree as empty on purpose, so that PruefeBaum does not fill it again.
    tv_erstellt = false;
}

void TqkLinksMenue::AufbauTV() {
    QkSpur(u"TqkLinksMenue.AufbauTV in", 1);
    if (tv) {
        tv->ClearSelection();
        tv->Items().Clear();
        TTreeNode* haupt = nullptr;
        // Nodes are added in the order of arr, and a main entry opens a new branch. A (main), b,
        // c, D (main) get the absolute indexes 0, 1, 2, 3, the same as their positions. Entries
        // before the first main one become roots.
        for (const TSchalterLinks& e : arr) {
            if (e.Unten) continue;
            // A doubled ampersand is how a label caption writes a single one; the node gets the
            // plain character.
            const String text = Ersetze(e.caption, u"&&", u"&");
            if (e.haupt) haupt = tv->Items().Add(nullptr, text);
            else if (haupt) tv->Items().AddChild(haupt, text);
            else tv->Items().Add(nullptr, text);
        }
        tv_erstellt = tv->Items().Count() > 0;
        tv->resizetreeview();
    }
    QkSpur(u"TqkLinksMenue.AufbauTV out", 2);
}

void TqkLinksMenue::NeuaufbauTV() {
    if (tv) tv->NeuAufbau();
}

void TqkLinksMenue::PruefeBaum() {
    if (!tv) return;
    tv->HandleNeeded();
    // Nodes can be gone although the tree was filled once. tv_erstellt tells that case from a tree
    // emptied by LeereTV, which stays empty.
    if (tv->Items().Count() == 0 && tv_erstellt) NeuaufbauTV();
}

// --- building

void TqkLinksMenue::TitelFarben() {
    if (!paneltopcaption) return;
    const enumFarbschema s = QkFarbschema();
    // Black or white to suit the panel's colour; black is softened to a grey, and the night
    // schemes override both.
    TColor f = SW(paneltopcaption->Color());
    if (f == 0) f = 0x02666666;
    if (Nacht(s)) f = 0x02AAAAAA;
    paneltopcaption->Font().SetColor(f);
    if (labeltopcaption) labeltopcaption->Font().SetColor(f);
}

void TqkLinksMenue::InitLayout(TImageCollection* imagecollectionlinks_, enumFarbNr eFarbNr_, Byte groesse_, bool,
                               bool MitAktivBild_, TNotifyEvent OnAuswahl_, Integer top, const String& topcaptionlang_,
                               const String& topcaptionkurz_) {
    QkSpur(u"TqkLinksMenue.InitLayout in", 1);
    // Can be called again, as ChangeMuster does: title panel, scroll box, tree and bottom panels
    // are created only when absent, and the rest is set anew each time.
    PruefeBaum();
    const enumFarbschema s = QkFarbschema();
    TqkForm* form = OwnerForm();

    shaperechts->SetWidth(Ww(1));
    shaperechts->Margins().SetTop(Wh(20));
    shaperechts->Margins().SetBottom(Wh(20));
    shaperechts->SetVisible(true);
    switch (s) {
    case eFarbschemaNachtKV5:
    case eFarbschemaNachtKV7:
        if (nebenMaskenEditor) shaperechts->SetVisible(false);
        else shaperechts->Pen().SetColor(0x02AAAAAA);
        break;
    case eFarbschemaKontrastKV5: shaperechts->Pen().SetColor(clBlack); break;
    case eFarbschemaKontrastKV7:
        if (nebenMaskenEditor) {
            shaperechts->Pen().SetColor(QkKV7GridCaptionpanelColor(true));
            shaperechts->Margins().SetBounds(0, 0, 0, 0);
        } else {
            shaperechts->Pen().SetColor(0x02551500);
        }
        break;
    case eFarbschemaKV2: break;
    default:
        if (nebenMaskenEditor) shaperechts->SetVisible(false);
        else shaperechts->Pen().SetColor(clWhite);
        break;
    }
    // Brush and pen share one colour, so the narrow shape looks like a solid line. The scheme
    // eFarbschemaKV2 keeps the pen it had.
    shaperechts->Brush().SetColor(shaperechts->Pen().Color());

    imagecollectionlinks = imagecollectionlinks_;
    eFarbNr = eFarbNr_;
    groesse = groesse_;
    OnAuswahl = OnAuswahl_;
    MitAktivBild = MitAktivBild_;
    margintop = top;
    SetWidth(Ww(270));
    if (!QkUseThemes()) SetColor(nebenMaskenEditor ? clBtnFace : HG());
    panellinks->SetMuster(Muster());
    topcaptionlang = topcaptionlang_;
    topcaptionkurz = topcaptionkurz_;

    // Made only when a long title is given. A later call with empty titles keeps the panel and
    // goes on to restyle it below.
    if (!paneltopcaption && !topcaptionlang.empty()) {
        paneltopcaption = new TqkPaintPanel(this);
        paneltopcaption->SetParent(panellinks);
        paneltopcaption->SetMuster(Muster());
        paneltopcaption->SetParentColor(true);
        paneltopcaption->SetBevelInner(bvNone);
        paneltopcaption->SetBevelOuter(bvNone);
        paneltopcaption->SetAlign(alTop);
        paneltopcaption->SetAlignWithMargins(true);
        paneltopcaption->Margins().SetBounds(0, Wh(margintop + 20), 0, 0);
        paneltopcaption->SetCaption(String());
        paneltopcaption->SetHeight(Wh(50));
        if (form) paneltopcaption->Font().SetSize(form->RemFontX(GrossH() ? 1.8 : 1.5, nullptr));
        labeltopcaption = new TLabel(this);
        labeltopcaption->SetParent(paneltopcaption);
        labeltopcaption->SetAlign(alLeft);
        labeltopcaption->SetAutoSize(true);
        labeltopcaption->SetTransparent(true);
        labeltopcaption->SetStyleElements(0);
        labeltopcaption->SetStyleName(u"Windows");
        labeltopcaption->SetCaption(topcaptionlang);
        labeltopcaption->Font().SetSize(paneltopcaption->Font().Size());
        labeltopcaption->SetLayout(tlCenter);
        labeltopcaption->SetAlignWithMargins(true);
        labeltopcaption->Margins().SetBounds(Ww(20), 0, 0, 0);
    }
    // Applies to a panel just made and to one from an earlier call, so a switch of
    // nebenMaskenEditor takes effect on both.
    if (paneltopcaption) {
        paneltopcaption->SetMuster(Muster());
        if (nebenMaskenEditor) {
            paneltopcaption->SetHeight(Wh(48));
            paneltopcaption->Margins().SetBounds(0, 0, 0, 0);
        } else {
            paneltopcaption->SetHeight(Wh(50));
            paneltopcaption->Margins().SetBounds(0, Wh(margintop + 20), 0, 0);
        }
        if (Nacht(s)) {
            paneltopcaption->SetStyleElements(0);
            paneltopcaption->SetColor(HG());
        } else if (Bunt(s)) {
            paneltopcaption->SetStyleElements(seBorder);
            paneltopcaption->SetColor(HG());
        }
        // Comes after the scheme's choice and overrides it beside the mask editor.
        if (nebenMaskenEditor) {
            if (s == eFarbschemaKontrastKV7) {
                paneltopcaption->SetStyleElements(0);
                paneltopcaption->SetColor(0x02FBE7E0);
            } else {
                paneltopcaption->SetColor(QkColorSwitch(0x00999999, u"Button", u"Hintergrund"));
            }
        }
        // Must follow the colour settings above, because the title's text colour is worked out
        // from the panel's colour.
        TitelFarben();
    }

    if (!sb) {
        sb = new TqkPaintScrollBox(form ? static_cast<TComponent*>(form) : this);
        // The form owns the box when there is one and may destroy it first; this has the menu told
        // through Notification.
        sb->FreeNotification(this);
        sb->SetParent(panellinks);
        sb->SetAlign(alClient);
        sb->SetAutoScroll(true);
        sb->SetBorderStyle(bsNone);
        sb->SetAlignWithMargins(true);
    }
    const bool klasse = groesse <= 2;
    sb->Margins().SetBounds(0, paneltopcaption ? 0 : Wh(margintop + 20), klasse ? Ww(20) : 0, 0);
    // Holds back alignment while tree and panels are set up; EnableAlign further down must be
    // reached to match it.
    sb->DisableAlign();
    sb->SetMuster(Muster());
    if (!QkUseThemes()) sb->SetStyleName(Muster() == ePaintPSeiten ? String(u"KV7 Color Main") : String());

    if (!tv) {
        tv = new TqkPaintTreeview(form ? static_cast<TComponent*>(form) : this, 50);
        tv->FreeNotification(this);
        tv->SetParent(sb);
        tv->SetAlign(alTop);
        tv->SetBorderStyle(bsNone);
        tv->SetParentFont(true);
        tv->SetCursor(crHandPoint);
    }
    tv->SetParentColor(true);
    tv->SetMuster(Muster());
    if (Kontrast(s)) {
        tv->SetStyleElements(seBorder);
        tv->SetColor(QkColorSwitch(clWhite, u"Panel", u"Hintergrund"));
    } else if (Bunt(s)) {
        tv->SetStyleElements(seBorder);
        tv->SetColor(Color());
    }

    AufbauTV();
    tv->resizetreeview();
    // Attached after the tree is filled, so on the first build the new nodes cannot trigger a
    // choice.
    tv->OnCustomDrawItem = [this](TTreeView* t, TTreeNode* n, TCustomDrawState st, bool& def) { BaumDrawItem(t, n, st, def); };
    tv->OnChange = [this](TObject* t, TTreeNode* n) { BaumGeaendert(t, n); };
    tv->resizetreeview();

    for (Integer i = 0; i < Integer(arr.size()); ++i)
        if (arr[i].Unten) ErstelleUnten(i);

    sb->EnableAlign();
    sb->UpdateScrollRange();
    // Runs last, since it sizes and colours the controls made above.
    ReinitLayout();
    QkSpur(u"TqkLinksMenue.InitLayout out", 2);
}

void TqkLinksMenue::ErstelleUnten(Integer i) {
    TSchalterLinks& e = arr[i];
    // A menu built again keeps the controls of its bottom entries.
    if (e.p) return;
    // Panel, picture and label share these handlers, because the mouse may be over any of them;
    // PanelVon finds the panel again from the sender.
    auto enter = [this](TObject* s) { UntenMouseEnter(s); };
    auto leave = [this](TObject* s) { UntenMouseLeave(s); };
    auto klick = [this](TObject* s) { UntenKlick(s); };
    e.p = new TqkPaintPanel(this);
    e.p->SetParent(panellinks);
    e.p->SetAlign(alBottom);
    e.p->SetHeight(Wh(50));
    e.p->SetAlignWithMargins(true);
    e.p->Margins().SetBounds(0, Wh(20), Ww(20), Wh(20));
    e.p->SetBevelInner(bvNone);
    e.p->SetBevelOuter(bvNone);
    e.p->SetBorderStyle(bsNone);
    e.p->SetTabOrder(i);
    e.p->SetCursor(crHandPoint);
    e.p->OnMouseEnter = enter;
    e.p->OnMouseLeave = leave;
    e.p->OnClick = klick;
    if (e.haupt) {
        e.sh = new TShape(this);
        e.sh->SetParent(e.p);
        e.sh->SetBounds(0, 0, Ww(60), e.p->Height());
        // With brush and pen both clear the shape paints nothing yet.
        e.sh->Brush().SetStyle(bsClear);
        e.sh->Pen().SetStyle(psClear);
        e.sh->SetCursor(crHandPoint);
    }
    const bool pfeilLinks = e.imagenamelinks == kPfeilLinks;
    if (!e.imagenamelinks.empty()) {
        e.imglinks = new TVirtualImage(this);
        e.imglinks->SetParent(e.p);
        e.imglinks->SetCursor(crHandPoint);
        e.imglinks->SetAlign(alLeft);
        e.imglinks->SetWidth(Ww(60));
        e.imglinks->SetCenter(true);
        if (!e.hint.empty()) {
            e.imglinks->SetHint(e.hint);
            e.imglinks->SetShowHint(true);
        }
        // The left arrow comes from the program's own collection and is drawn at 15 × 10 units,
        // other pictures from the collection given to InitLayout at 30 × 25.
        e.imglinks->SetImageCollection(pfeilLinks ? SammlungRechts() : imagecollectionlinks);
        e.imglinks->SetImageWidth(pfeilLinks ? Wh(15) : Wh(30));
        e.imglinks->SetImageHeight(pfeilLinks ? Wh(10) : Wh(25));
        e.imglinks->SetImageName(e.imagenamelinks);
        e.imglinks->OnClick = klick;
        e.imglinks->OnMouseEnter = enter;
        e.imglinks->OnMouseLeave = leave;
    }
    e.l = new TLabel(this);
    e.l->SetParent(e.p);
    e.l->SetAlign(alClient);
    e.l->SetTransparent(true);
    if (!e.hint.empty()) {
        e.l->SetHint(e.hint);
        e.l->SetShowHint(true);
    }
    e.l->SetAlignWithMargins(true);
    // Without a picture the larger margin fills the column the picture would take, so captions
    // stay indented.
    e.l->Margins().SetBounds(e.imglinks ? Wh(20) : Wh(60), 0, 0, 0);
    e.l->SetCaption(e.anzeigecaption.empty() ? e.caption : e.anzeigecaption);
    e.l->SetLayout(tlCenter);
    e.l->SetWordWrap(true);
    e.l->SetCursor(crHandPoint);
    e.l->OnClick = klick;
    e.l->OnMouseEnter = enter;
    e.l->OnMouseLeave = leave;
    if (e.mitPfeil) {
        e.imgpfeil = new TVirtualImage(this);
        e.imgpfeil->SetParent(e.p);
        e.imgpfeil->SetAlign(alRight);
        e.imgpfeil->SetCenter(true);
        // The arrow has its own click handler: it opens or closes the group where the rest of the
        // panel chooses the entry.
        e.imgpfeil->OnClick = [this](TObject* s) { PfeilKlick(s); };
        e.imgpfeil->SetImageCollection(SammlungRechts());
        // Starts with the "unten" picture, which PfeilKlick reads as closed.
        e.imgpfeil->SetImageName(kUntenWeiss);
        e.imgpfeil->SetCursor(crHandPoint);
        e.imgpfeil->OnMouseEnter = enter;
        e.imgpfeil->OnMouseLeave = leave;
        e.imgpfeil->SetImageWidth(Wh(12));
        e.imgpfeil->SetImageHeight(Wh(9));
    }
}

void TqkLinksMenue::ReinitLayout() {
    PruefeBaum();
    // Redrawing is held back during the many small changes. The unlock must run only if the lock
    // was granted, both at the end and when an exception passes through.
    const bool gesperrt = ScreenSS().Lockwindow(this, u"TqkLinksMenue.ReinitLayout");
    try {
        TqkForm* form = OwnerForm();
        if (paneltopcaption) {
            TitelFarben();
            if (labeltopcaption) labeltopcaption->Margins().SetBounds(Ww(20), 0, 0, 0);
            paneltopcaption->SetHeight(nebenMaskenEditor ? Wh(48) : Wh(50));
            if (form) paneltopcaption->Font().SetName(form->Font().Name());
            QkCheckStyleKontrast(paneltopcaption->Font(), false);
            if (form) paneltopcaption->Font().SetSize(form->RemFontX(GrossH() ? 1.8 : 1.5, nullptr));
            if (labeltopcaption) {
                labeltopcaption->Font().SetSize(paneltopcaption->Font().Size());
                labeltopcaption->Font().SetName(paneltopcaption->Font().Name());
                QkCheckStyleKontrast(labeltopcaption->Font(), false);
            }
            if (nebenMaskenEditor) paneltopcaption->Margins().SetBounds(0, 0, 0, 0);
            else paneltopcaption->Margins().SetBounds(0, Wh(margintop + 20), 0, 0);
        }
        if (sb)
            sb->Margins().SetBounds(0, paneltopcaption ? 0 : Wh(margintop + 20), groesse <= 2 ? Ww(20) : 0, 0);
        if (tv) {
            // Starts again from the full row height, so that a window made larger gets its tall
            // rows back.
            if (tv->GetItemheight() != Wh(50)) tv->AnpassungZeilenhoehe(50);
            if (tv->Items().Count() > 0) {
                tv->resizetreeview();
                // Shrinks the rows step by step until the tree and 10 units fit the box. With 14
                // rows, scale 1 and a box of 600, 50 needs 710, so 40 is set; that needs 570 and
                // the loop stops. If 15 is still too tall, the box scrolls.
                for (Integer stufe : {40, 30, 20, 15}) {
                    if (!sb || sb->Height() >= Wh(10) + tv->Height()) break;
                    tv->AnpassungZeilenhoehe(stufe);
                    tv->resizetreeview();
                }
            }
        }
        // Cleared for all entries before the colouring below, so the bottom entries are painted at
        // rest; AuswahlNr_ keeps its value.
        for (TSchalterLinks& e : arr) {
            e.aktuell = false;
            e.mouseover = false;
        }
        for (Integer i = 0; i < Integer(arr.size()); ++i) {
            TSchalterLinks& e = arr[i];
            if (!e.Unten || !e.p) continue;
            if (e.haupt && e.imgpfeil) {
                bool offen = false;
                // Looks at the sub-entries up to the next main one. When all are locked, or there
                // are none, the arrow would open nothing and is hidden.
                for (Integer j = i + 1; j < Integer(arr.size()) && !arr[j].haupt; ++j)
                    if (!arr[j].gesperrt) offen = true;
                if (!offen) e.imgpfeil->SetVisible(false);
            }
            // Groups are closed by a new layout; PfeilKlick shows their sub-entries again.
            if (!e.haupt) e.p->SetVisible(false);
            if (QkUseThemes()) e.p->SetStyleElements(0);
            else e.p->SetStyleName(u"Windows");
            e.l->SetStyleElements(0);
            e.l->SetStyleName(u"Windows");
            e.l->Font().SetSize(Schrift(1, &e.l->Canvas()));
            FaerbeUnten(i);
        }
        // Repeats the measures of ErstelleUnten at the present scale, so a size changed in one
        // place must be changed in the other.
        for (TSchalterLinks& e : arr) {
            if (!e.Unten || !e.p) continue;
            e.p->SetHeight(Wh(50));
            e.p->Margins().SetBounds(0, Wh(20), Ww(20), Wh(20));
            if (e.sh) e.sh->SetBounds(e.sh->Left(), e.sh->Top(), Ww(60), e.p->Height());
            if (e.imglinks) {
                const bool pfeilLinks = e.imagenamelinks == kPfeilLinks;
                e.imglinks->SetWidth(Ww(60));
                e.imglinks->SetImageWidth(pfeilLinks ? Wh(15) : Wh(30));
                e.imglinks->SetImageHeight(pfeilLinks ? Wh(10) : Wh(25));
            }
            e.l->Margins().SetLeft(e.imglinks ? Wh(20) : Wh(60));
            if (e.imgpfeil) {
                e.imgpfeil->SetImageWidth(Wh(12));
                e.imgpfeil->SetImageHeight(Wh(9));
            }
        }
    } catch (...) {
        if (gesperrt) ScreenSS().Unlockwindow(this, u"TqkLinksMenue.ReinitLayout");
        throw;
    }
    if (gesperrt) ScreenSS().Unlockwindow(this, u"TqkLinksMenue.ReinitLayout");
}

void TqkLinksMenue::ChangeMuster(bool nebenMaskenEditor_) {
    // Flag and pattern must be set before InitLayout, which reads both; the other arguments are
    // the values stored by the last call.
    nebenMaskenEditor = nebenMaskenEditor_;
    SetMuster(nebenMaskenEditor ? ePaintPNone : ePaintPSeiten);
    InitLayout(imagecollectionlinks, eFarbNr, groesse, false, MitAktivBild, OnAuswahl, margintop, String(), String());
}

void TqkLinksMenue::DoResize() {
    PruefeBaum();
    TqkForm* form = OwnerForm();
    TCustomForm* skal = form ? (form->GetSkalForm() ? form->GetSkalForm() : form) : nullptr;
    // Without a form, four times the own width stands in, so the limit of a quarter below equals
    // the present width and the menu cannot grow.
    const Integer skalBreite = skal ? skal->Width() : Width() * 4;
    if (groesse == 0) {
        const Integer basis = GrossW() ? 378 : 270;
        // A fifth of the form but at least 300 units, then cut to the base width and to a quarter
        // of the form. At scale 1 with base 378, a form of 1600 gives 320; with base 270, a form
        // of 1000 gives 270 and then 250.
        Integer w = std::min(Ww(basis), std::max(Ww(300), skalBreite / 5));
        w = std::min(w, skalBreite / 4);
        SetWidth(w);
        if (labeltopcaption && paneltopcaption) {
            // The long title is tried first and Realign gives the label its true place; if it then
            // comes within 20 units of the panel's end, the short one is used.
            labeltopcaption->SetCaption(topcaptionlang);
            Realign();
            if (labeltopcaption->Left() + labeltopcaption->Width() + Ww(20) > paneltopcaption->Width())
                labeltopcaption->SetCaption(topcaptionkurz);
        }
    } else if (groesse == 1 || groesse == 2) {
        // The narrow sizes take the short title without measuring.
        if (labeltopcaption) labeltopcaption->SetCaption(topcaptionkurz);
        SetWidth(std::min(Ww(groesse == 1 ? 230 : 170), skalBreite / 4));
    }
    if (tv && tv->Items().Count() > 0) tv->resizetreeview();
    Realign();
}

// --- choosing

void TqkLinksMenue::BaumGeaendert(TObject* Sender, TTreeNode* Node) {
    // A cleared selection can report a null node; it leaves the last choice as it is.
    if (!Node) return;
    // Counts nodes through all levels, which matches the position in arr. Bottom entries lose
    // aktuell in the same loop.
    const Integer idx = Node->AbsoluteIndex();
    for (Integer i = 0; i < Integer(arr.size()); ++i) {
        arr[i].aktuell = i == idx;
        if (i == idx) AuswahlNr_ = arr[i].AuswahlIndex;
    }
    // Called after AuswahlNr_ is set, so the handler can read the new choice.
    if (OnAuswahl) OnAuswahl(Sender);
}

TqkPaintPanel* TqkLinksMenue::PanelVon(TObject* Sender) const {
    // The sender is either the panel itself or a control lying directly on it; anything else gives
    // null.
    if (auto* p = dynamic_cast<TqkPaintPanel*>(Sender)) return p;
    auto* c = dynamic_cast<TControl*>(Sender);
    return c ? dynamic_cast<TqkPaintPanel*>(c->Parent()) : nullptr;
}

Integer TqkLinksMenue::EintragVonPanel(TControl* p) const {
    // Needed because tree entries have no panel: a null p would match the first of them.
    if (!p) return -1;
    for (Integer i = 0; i < Integer(arr.size()); ++i)
        if (arr[i].p == p) return i;
    return -1;
}

void TqkLinksMenue::UntenKlick(TObject* Sender) {
    if (!oSetups || !oSetups->KV7Fkt(eKV7FktLayout)) return;
    TqkPaintPanel* panel = PanelVon(Sender);
    for (TSchalterLinks& e : arr) {
        if (e.Unten) e.mouseover = false;
        // Testing e.p first keeps entries without a panel from matching when the sender belongs to
        // no panel.
        e.aktuell = e.p && e.p == panel;
        if (e.aktuell) AuswahlNr_ = e.AuswahlIndex;
    }
    for (Integer i = 0; i < Integer(arr.size()); ++i) FaerbeUnten(i);
    if (OnAuswahl) OnAuswahl(Sender);
}

void TqkLinksMenue::setAktuell_(Integer AuswahlIndex) {
    QkSpur(u"TqkLinksMenue.setAktuell_ in", 1);
    // The choice is put off until the timer fires, so the caller's code finishes first. A second
    // call before that overwrites the tag, and the last one wins.
    settimer->SetTag(AuswahlIndex);
    settimer->SetEnabled(true);
    QkSpur(u"TqkLinksMenue.setAktuell_ out", 2);
}

void TqkLinksMenue::OnSetTimer(TObject*) {
    QkSpur(u"TqkLinksMenue.OnSetTimer in", 1);
    // Switched off first, because a timer goes on firing and the choice is meant to be made once.
    settimer->SetEnabled(false);
    const Integer n = Integer(settimer->Tag());
    if (tv) {
        PruefeBaum();
        // The tree takes a position, not an AuswahlIndex; an unknown number arrives as -1. Only
        // without a tree is the panel's click played instead.
        tv->SetAktuell(FindePosition(n));
    } else if (TPanel* p = GetPanel_(n)) {
        UntenKlick(p);
    }
    QkSpur(u"TqkLinksMenue.OnSetTimer out", 2);
}

void TqkLinksMenue::PfeilKlick(TObject* Sender) {
    Integer h = -1;
    for (Integer i = 0; i < Integer(arr.size()); ++i)
        if (arr[i].haupt && arr[i].imgpfeil && arr[i].imgpfeil == Sender) h = i;
    if (h < 0) return;
    TSchalterLinks& e = arr[h];
    const String alt = e.imgpfeil->ImageName();
    // The name of the arrow picture is the only record of whether the group is open: "unten" means
    // closed. The swap keeps the white or grey variant, so "unten_weiss" becomes "oben_weiss".
    const bool oeffnen = Enthaelt(alt, u"unten");
    if (oeffnen) {
        e.imgpfeil->SetImageName(alt == kUntenWeiss ? kObenWeiss : kObenGrau);
    } else {
        e.imgpfeil->SetImageName(alt == kObenWeiss ? kUntenWeiss : kUntenGrau);
        // Closing moves the highlight to the main entry, whose sub-entries vanish. AuswahlNr_
        // stays and OnAuswahl is not called.
        for (TSchalterLinks& x : arr) x.aktuell = false;
        e.aktuell = true;
        // Every bottom entry is recoloured, so that no entry of another group keeps the look of
        // the current one.
        for (Integer i = 0; i < Integer(arr.size()); ++i) FaerbeUnten(i);
    }
    // The group ends at the next main entry; locked sub-entries stay hidden even when it opens.
    for (Integer j = h + 1; j < Integer(arr.size()) && !arr[j].haupt; ++j)
        if (arr[j].p) arr[j].p->SetVisible(oeffnen && !arr[j].gesperrt);
}

void TqkLinksMenue::UntenMouseEnter(TObject* Sender) {
    TqkPaintPanel* panel = PanelVon(Sender);
    for (Integer i = 0; i < Integer(arr.size()); ++i) {
        // Set anew for all entries, so an earlier one cannot stay highlighted if its leave message
        // did not come.
        arr[i].mouseover = arr[i].p && arr[i].p == panel;
        FaerbeUnten(i);
        // Paints at once instead of waiting for the next paint message, so the highlight follows
        // the mouse.
        if (arr[i].p) arr[i].p->Update();
    }
}

void TqkLinksMenue::UntenMouseLeave(TObject* Sender) {
    const Integer i = EintragVonPanel(PanelVon(Sender));
    // Covers a sender without a panel of this menu; past this point arr[i].p is not null.
    if (i < 0) return;
    arr[i].mouseover = false;
    FaerbeUnten(i);
    arr[i].p->Update();
}

// --- title metrics

Integer TqkLinksMenue::GetTopHeight() { return paneltopcaption ? paneltopcaption->Height() : 0; }

Integer TqkLinksMenue::GetTopAbstand() {
    if (paneltopcaption) return paneltopcaption->Margins().Top();
    Integer a = Margins().Top();
    // The parent's margin counts only when the parent is itself aligned with margins.
    if (Parent() && Parent()->AlignWithMargins()) a += Parent()->Margins().Top();
    return a;
}

Integer TqkLinksMenue::GetTopFontsize() {
    if (paneltopcaption) return paneltopcaption->Font().Size();
    TqkForm* f = OwnerForm();
    // Without a title the size for factor 1.2 is given, or 0 when there is no form to scale by.
    return f ? f->RemFontX(1.2, nullptr) : 0;
}

TColor TqkLinksMenue::GetTopFontcolor() {
    if (paneltopcaption) return paneltopcaption->Font().Color();
    // Without a title, black or white to suit the menu's own background.
    return SW(Color());
}
