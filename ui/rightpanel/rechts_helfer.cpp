// Helpers of the panel around its frame: opening from code, the top strip's colours, zoom,
// element positions, container handlers, "eingestellt" summaries, device icons, the colour
// adaptation, the owl links and reopening.
#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/qsl_rolle.h"
#include "ui/menus/logliste_rolle.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_btnpanel.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_kleine_controls.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_paint.h"

#include <cmath>

using namespace kv::detail::rechts;

namespace {

// Callers below pass a base colour first and then the two names the layout object's ColorSwitch_gc
// takes, such as u"Panel" and u"Hintergrund".
TColor Stil(TColor c, const char16_t* e, const char16_t* t) { return LayoutObjekt().ColorSwitch_gc(c, e, t); }
// Derives a text colour from a background. The colour adaptation sets a control's background first
// and then passes Color() back in here, so the text is matched to what the control really holds.
TColor Kontrasttext(TColor c) { return Grafik().GetColorSchwarzWeiss_gc(c, 0); }
bool UseThemes() { return LayoutObjekt().UseThemes(); }
constexpr TColor kNavy = 0x02551500;

}  // namespace

// --- opening from code, the top strip, zoom

bool TRechtsCtrlBasis::EnthaeltControl(TCustomForm* f, TControl* c) {
    // Answers false for a null control, for a panel not yet built and for a form other than the
    // one hosting the panel, so the climb below needs no further checks.
    if (!c || f != ownerform || !Form_SplitViewRechts) return false;
    if (c == Form_SplitViewRechts) return true;
    // The climb ends at the first form in the parent chain, so a control on a form embedded in the
    // split view is not counted as part of the panel.
    for (TControl* p = c->Parent(); p && !dynamic_cast<TCustomForm*>(p); p = p->Parent())
        if (p == Form_SplitViewRechts) return true;
    return false;
}

// Works in two stages: first it decides whether the strip follows the style or carries its own
// colour, then the colour scheme picks the strip and search field colours. Without settings
// MinMax() is 0, which counts as schmal.
void TRechtsCtrlBasis::AnpassungFarbeTop() {
    if (!Form_PanelRechtsTopInner) return;
    TPanel* top = Form_PanelRechtsTopInner;
    bool schmal = MinMax() != 1;
    if (!schmal) {
        top->SetStyleElements(seAll);
        top->SetStyleName(String());
    } else {
        // A fixed colour shows only when the style does not paint over it, so the style elements
        // go off and the plain Windows style goes on before SetColor. The grey is a starting value
        // that the scheme branches below replace.
        top->SetStyleElements(0);
        top->SetStyleName(u"Windows");
        top->SetColor(Stil(0x02E0E0E0, u"Panel", u"Hintergrund"));
    }
    // With the quick start bar set in the layout settings the strip keeps the base look chosen
    // above, and the search field colours are left alone.
    if (oSetups && oSetups->getLayout()->Schnellstartleiste) return;
    enumFarbschema s = Farbschema();
    if (s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7) {
        if (schmal) top->SetColor(0x02452E2D);
        SuchfeldFarben(0x02A6908F, farbnr == eFarbNrAllg || farbnr == eFarbNrQSO
                                       ? TColor(0x026D9CC6)
                                       : QkFarbNrFarbe(farbnr, eFarbNrBereichDunkel));
    } else if (s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7) {
        if (schmal) top->SetColor(kNavy);
        SuchfeldFarben(kNavy, farbnr == eFarbNrAllg ? TColor(0x02FA7B3E) : QkFarbNrFarbe(farbnr, eFarbNrBereichMittel));
    } else {
        if (schmal) top->SetColor(QkFarbNrFarbe(farbnr, eFarbNrBereichMittel));
        // Reads the strip's colour back, so this line has to follow the SetColor above; when the
        // strip is not schmal the search field takes whatever colour the strip already has.
        SuchfeldFarben(top->Color(), clNone);
    }
}


// Rescales fonts by the ratio of new to old size, then runs either the full resize and layout for
// a visible panel or just the sizing of the on/off strip for a hidden one.
void TRechtsCtrlBasis::AnpassungNachZoom() {
    if (!Form_SplitViewRechts || !ownerform) {
        BerechneBreiteEinAus();
        return;
    }
    Spur(u"TRechtsCtrlBasis.AnpassungNachZoom in");
    static const String kText = u"TRechtsCtrlBasis.AnpassungNachZoom";
    // The result is kept so that the guard below unlocks only a lock taken by this call; an outer
    // lock stays in force.
    bool gesperrtHier = ScreenSS().Lockwindow(Form_SplitViewRechts, kText);
    struct Ende {
        TRechtsCtrlBasis* p;
        bool lock;
        // Runs on each way out, exceptions included: the window is unlocked first, then the panel
        // is raised and its extra control repainted.
        ~Ende() {
            if (lock) ScreenSS().Unlockwindow(p->Form_SplitViewRechts, kText);
            p->bringtofront();
            if (p->czusatz) p->czusatz->Repaint();
            Spur(u"TRechtsCtrlBasis.AnpassungNachZoom out");
        }
    } ende{this, gesperrtHier};
    // The old size must be read before the font is changed, as it is the divisor of the factor
    // below: old 9 and new 12 give 12 / 9 = 1.33. A size of 0 or less skips the scaling.
    aktfontsize = Form_SplitViewRechts->Font().Size();
    Form_SplitViewRechts->Font().SetSize(ownerform->RemFontX(1, nullptr));
    Integer neu = ownerform->Wert2ScreenX(oSetups ? oSetups->GetFontSize() : 9, eFontfaktorSchrift);
    if (aktfontsize > 0) ChangeFontsize(Form_SplitViewRechts, double(neu) / aktfontsize);
    if (IstSichtbar()) {
        Resize(ownerform->Width(), ownerform->Height(), true, true);
        // Here -1 and nullptr mean no restriction, so all groups and controls are laid out again.
        Layout(-1, nullptr);
    } else {
        ResizePanelRechtsEinAus(ownerform->Width());
        if (Form_ImgRechtsEinAusUG && Form_PanelRechtsEinAusStrip) {
            // The image is at least 60 scaled units wide, and otherwise as wide as the strip is
            // high plus 20 scaled units. The button panel gets 2 pixels more than the image.
            Integer w = std::max(ownerform->Wert2ScreenX(60, eFontFaktorWidth),
                                 ownerform->Wert2ScreenX(20, eFontFaktorHeight) + Form_PanelRechtsEinAusStrip->Height());
            Form_ImgRechtsEinAusUG->SetWidth(w);
            if (Form_PanelBtnRechts) Form_PanelBtnRechts->SetWidth(w + 2);
        }
        BerechneBreiteEinAus();
        // The strip is sized a second time because the image width and BerechneBreiteEinAus have
        // come in between.
        ResizePanelRechtsEinAus(ownerform->Width());
        AnpassungFarbeEinAus(nullptr);
    }
}

// Elements carry their ID plus one in Tag, so ID 4 is found under Tag 5 and the default Tag 0
// stands for no element. The result 0 means either "not found" or "at the very top".
Integer TRechtsCtrlBasis::GetElementTop(Integer ID) {
    TWinControl* box = Form_ScrollboxRechtsEinstellungenBox;
    if (!box) return 0;
    for (Integer k = 0; k < box->ComponentCount(); ++k) {
        auto* c = dynamic_cast<TControl*>(box->Components(k));
        if (c && c->Tag() == ID + 1) return c->Top();
    }
    return 0;
}

// Searches by Tag as GetElementTop does, but leaves the scroll position alone when nothing
// matches; a 0 taken from that method would have scrolled to the top.
void TRechtsCtrlBasis::ScrollElementTop(Integer ID) {
    auto* box = dynamic_cast<TScrollBox*>(Form_ScrollboxRechtsEinstellungenBox);
    if (!box) return;
    for (Integer k = 0; k < box->ComponentCount(); ++k) {
        auto* c = dynamic_cast<TControl*>(box->Components(k));
        if (c && c->Tag() == ID + 1) {
            box->SetVertScrollPos(c->Top());
            return;
        }
    }
}

void TRechtsCtrlBasis::GruppeBtnPanelResize(TObject* Sender) {
    auto* g = dynamic_cast<TGruppeBtnPanel*>(Sender);
    if (!g) return;
    for (Integer i = 0; i < g->ControlCount(); ++i)
        if (auto* l = dynamic_cast<TVarLabel*>(g->Controls(i))) {
            // Setting AutoSize to true on a label that already has it changes nothing, so it is
            // switched off first to make the label measure its text for the new width. The panel
            // is realigned once all heights are known.
            l->SetAutoSize(false);
            l->SetAutoSize(true);
        }
    g->Realign();
}

void TRechtsCtrlBasis::KapitelStackResize(TObject* Sender) {
    auto* w = dynamic_cast<TWinControl*>(Sender);
    if (!w) return;
    w->Realign();
    for (Integer i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        // Each child gets the full client width less its own side margins: 300 pixels with margins
        // of 10 and 5 give 285.
        Integer b = w->ClientWidth();
        if (c->AlignWithMargins()) b -= c->Margins().Left() + c->Margins().Right();
        c->SetWidth(b);
    }
}

void TRechtsCtrlBasis::ComboMouseWheel(TObject* Sender, TShiftState Shift, Integer WheelDelta, TPoint MousePos,
                                       bool& Handled) {
    // Marked as handled before anything else, so the wheel does not change the combo's selection
    // even when no scroll box is found.
    Handled = true;
    auto* c = dynamic_cast<TControl*>(Sender);
    TWinControl* p = c ? c->Parent() : nullptr;
    // Looks at no more than six ancestors and hands the wheel to the first scroll box among them.
    // The local flag h is dropped, since Handled is already set.
    for (int n = 0; n < 6 && p; ++n, p = p->Parent()) {
        if (auto* sb = dynamic_cast<TScrollBox*>(p)) {
            bool h = false;
            if (QkLayoutDienste().ScrollBoxMouseWheel) QkLayoutDienste().ScrollBoxMouseWheel(sb, Shift, WheelDelta, MousePos, h);
            return;
        }
    }
}

// --- "eingestellt" summaries, widths, device icons, hover handlers

void TRechtsCtrlBasis::AddEingestellt(String& s, const String& neu, bool komma) {
    // The first entry gets a leading blank because EndEingestellt puts the text straight behind
    // its heading. Adding "A" and then "B" gives " A, B" with komma and " A B" without; an empty
    // entry adds nothing.
    if (neu.empty()) return;
    if (s.empty())
        s = u" " + neu;
    else
        s += (komma ? u", " : u" ") + neu;
}

void TRechtsCtrlBasis::EndEingestellt(String& s) {
    // The cut comes before the heading is added, so the heading does not count towards the limit.
    // A text of 71 characters becomes 68 plus two dots, 70 in all; an empty summary ends up as a
    // dash.
    if (s.size() > 70) s = s.substr(0, 68) + u"..";
    String kopf = u"<b>" + Uebersetze(u"eingestellt") + u":</b>";
    s = s.empty() ? kopf + u" -" : kopf + s;
}

// The real width of the inner panel wins once that panel exists. Before that it is estimated as
// the panel width less 10 and 20 scaled units, or as the plain panel width when there is no form
// to scale with.
Integer TRechtsCtrlBasis::getinnerwidth() {
    if (Form_PanelRechtsEinstellungenMitteInner) return Form_PanelRechtsEinstellungenMitteInner->Width();
    if (!ownerform) return GetBreiteRechts();
    return GetBreiteRechts() - ownerform->Wert2ScreenX(10, false, eFontFaktorWidth) -
           ownerform->Wert2ScreenX(20, false, eFontFaktorWidth);
}

// Chooses the picture from the record's state and image name, then sizes the image from the
// picture's natural width. A null image or an invalid index leaves everything as it is.
void TRechtsCtrlBasis::SetGeraeteSymbol(TSVGImage* Image, Integer Index) {
    if (!Image || !GueltigeID(Index)) return;
    const TRechtsCtrlRec& e = arr[Index];
    enumFarbschema s = Farbschema();
    bool nacht = s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7;
    bool kontrast = s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7;
    struct Geraet {
        const char16_t* name;
        const char16_t* bild;
    };
    // Row 0 doubles as the default picture for an open entry, so it has to stay first. Both
    // columns are needed, as a picture name cannot be derived from the device name in each row.
    static const Geraet kGeraete[] = {
        {u"rechtstrx", u"SVGrechtstrx"},           {u"rechtsrotor", u"SVGrechtsrotor"},
        {u"rechtsgps", u"SVGrechtsgps"},           {u"rechtswebabfrage", u"SVGrechtswebabfrage"},
        {u"rechtskeyer", u"SVGrechtskeyer"},       {u"rechtsexternelogs", u"SVGrechtsexternelogs"},
        {u"rechtskvcloud", u"SVGrechtsVUZazuv"},   {u"rechtstelnet1", u"SVGrechtsTelnet1"},
        {u"rechtstelnet2", u"SVGrechtsTelnet2"},   {u"rechtstnc", u"SVGrechtsTNC"},
    };
    // A picture that cannot be found leaves the image with what it showed before.
    auto setze = [&](const char16_t* bild, bool weiss) {
        if (TSVGImage* q = BildressourcenFkt().KV()->SVGBild(String(bild) + (weiss ? u"_weiss" : u"_blau")))
            Image->Assign(*q);
    };
    // Closed entries use the white picture in the night schemes only, open ones in the contrast
    // schemes too. A closed entry with an unlisted name keeps its old picture, while an open one
    // falls back to row 0.
    if (e.Zusatz != u"auf") {
        for (const Geraet& g : kGeraete)
            if (e.Imagename_inaktiv == String(g.name) + u"svg_inaktiv") setze(g.bild, nacht);
    } else {
        setze(kGeraete[0].bild, nacht || kontrast);
        for (size_t i = 1; i < std::size(kGeraete); ++i)
            if (e.Imagename_aktiv == String(kGeraete[i].name) + u"svg_aktiv") setze(kGeraete[i].bild, nacht || kontrast);
    }
    Image->SetCenter(true);
    Image->SetProportional(true);
    // AutoSize is on just long enough to read the natural width of the picture assigned above; it
    // must be off again before stretching and the scaled width can take effect.
    Image->SetAutoSize(true);
    Integer w = Image->Width();
    Image->SetAutoSize(false);
    Image->SetStretch(true);
    Image->SetAlign(alLeft);
    if (ownerform) Image->SetWidth(SkaliereWert(ownerform->Wert2ScreenX(w, false, eFontFaktorWidth)));
    if (Image->Parent()) Image->Parent()->Realign();
}

void TRechtsCtrlBasis::LinkMouseEnter(TObject* Sender) {
    // Sets just the underline bit, and LinkMouseLeave clears just that bit, so bold or italic on
    // the link survives the hover.
    if (auto* c = dynamic_cast<TControl*>(Sender)) c->Font().SetStyle(c->Font().Style() | fsUnderline);
}

void TRechtsCtrlBasis::LinkMouseLeave(TObject* Sender) {
    if (auto* c = dynamic_cast<TControl*>(Sender)) c->Font().SetStyle(c->Font().Style() & ~TFontStyles(fsUnderline));
}

// When the mouse reaches the background, a group or chapter button that still shows a state other
// than normal is reset by calling its own leave handler, with the button itself as the sender.
void TRechtsCtrlBasis::GruppenUntergrundOnMouseEnter(TObject* Sender) {
    Spur(u"TRechtsCtrlBasis.GruppenUntergrundOnMouseEnter in", 1);
    if (auto* w = dynamic_cast<TWinControl*>(Sender)) {
        for (Integer i = 0; i < w->ControlCount(); ++i) {
            auto* b = dynamic_cast<TqkPaintBtnPanel*>(w->Controls(i));
            if (!b || (!dynamic_cast<TGruppeBtnPanel*>(b) && !dynamic_cast<TKapitelBtnPanel*>(b))) continue;
            if (b->GetZustand() != ePaintBtnNormal && b->OnMouseLeave) b->OnMouseLeave(b);
        }
    }
    Spur(u"TRechtsCtrlBasis.GruppenUntergrundOnMouseEnter out", 2);
}

// --- colour adaptation

void TRechtsCtrlBasis::AnpassungNachFarbwechsel() {
    // Only the KV7 contrast scheme takes the fixed navy and the plain Windows style here; the
    // other schemes get their colours through Stil.
    const bool kontrast = Farbschema() == eFarbschemaKontrastKV7;
    if (TStackPanel* s = Form_PanelRechtsEinAusStrip) {
        // Collects whether colour, style, font or the contrast margin really changed, so that
        // AnpassungFarbeEinAus is not run for a strip that already looks right.
        bool geaendert = false;
        TColor c = kontrast ? kNavy : Stil(clBtnFace, u"Button", u"Hintergrund");
        if (s->Color() != c) {
            s->SetColor(c);
            geaendert = true;
        }
        String stil = kontrast ? String(u"Windows") : String();
        if (s->StyleName() != stil) {
            s->SetStyleName(stil);
            geaendert = true;
        }
        TColor fc = Kontrasttext(s->Color());
        if (s->Font().Color() != fc) {
            s->Font().SetColor(fc);
            geaendert = true;
        }
        if (kontrast && s->Margins().Bottom() != 1) {
            s->Margins().SetBottom(1);
            geaendert = true;
        } else if (!kontrast) {
            s->Margins().SetBottom(0);
        }
        if (geaendert) AnpassungFarbeEinAus(nullptr);
    }
    if (Form_LabelRechtsEinAusInfo) Form_LabelRechtsEinAusInfo->Font().SetColor(Kontrasttext(Form_LabelRechtsEinAusInfo->Color()));
    if (Form_PanelRechtsEinAusZusatz) {
        Form_PanelRechtsEinAusZusatz->SetColor(Stil(clBtnFace, u"Button", u"Hintergrund"));
        AnpassungFarbeZusatz(nullptr);
    }
    if (Form_BtnRechtsEinAus_) Form_BtnRechtsEinAus_->Font().SetColor(Stil(0x808080, u"Panel", u"Text"));
    for (TControl* c : {static_cast<TControl*>(Form_SplitViewRechts), static_cast<TControl*>(Form_SplitViewRechtsInner)}) {
        if (!c) continue;
        c->SetColor(Stil(0x02F3F3F1, u"Panel", u"Hintergrund"));
        c->Font().SetColor(Kontrasttext(c->Color()));
    }
    if (TShape* t = Form_SplitViewRechtsTrennlinie) {
        TColor b = kontrast ? kNavy : Stil(0xFFFFFF, u"Edit", u"TextDisabled");
        t->Brush().SetColor(b);
        t->Pen().SetColor(b);
        t->SetVisible(true);
    }
    if (Form_PanelRechtsTop) {
        Form_PanelRechtsTop->SetColor(kontrast ? kNavy : Stil(clBtnFace, u"Button", u"Hintergrund"));
        Form_PanelRechtsTop->SetStyleName(kontrast ? String(u"Windows") : String());
        // The inner strip is coloured on its own, because its look also depends on farbnr and on
        // the MinMax setting, not just on the scheme.
        AnpassungFarbeTop();
    }
    if (Form_ImgRechtsEinAusUG) Form_ImgRechtsEinAusUG->SetStyleName(kontrast ? String(u"Windows") : String());
    if (Form_PanelRechtsSuchergebnis) Form_PanelRechtsSuchergebnis->SetColor(Stil(clBtnFace, u"Button", u"Hintergrund"));
    if (TShape* t = Form_PanelRechtsEinstellungenUntenTrennlinie) {
        TColor b = Stil(0x02BBBBBB, u"Edit", u"TextDisabled");
        t->Brush().SetColor(b);
        t->Pen().SetColor(b);
    }
    if (TPanel* bar = Form_PanelBtnRechts) {
        bar->SetColor(kontrast ? kNavy : QkKV7GridCaptionpanelColor(false));
        bar->Font().SetColor(Kontrasttext(bar->Color()));
        for (TLabel* l : {tlExpertenmodus, tlExpertenmodusState, tlMinMax, tlMinMaxState}) {
            if (!l) continue;
            // With the plain Windows style the label shows the font colour set on the next line,
            // which is the contrast colour of the bar.
            l->SetStyleName(u"Windows");
            l->Font().SetColor(bar->Font().Color());
        }
        // The mask drops the top byte of the colour value, so 0x02FFFFFF and 0xFFFFFF both count
        // as white. The contrast scheme keeps the dark grey pictures in either case.
        bool weiss = (bar->Font().Color() & 0xFFFFFF) == 0xFFFFFF && !kontrast;
        // Indexed like btnBalken, which counts from 1 here, hence the empty entry 0. Another
        // button needs a new entry as well as a higher loop bound below.
        static const char16_t* const kBilder[5] = {nullptr, u"Rechts\\rechtseinstellungen", u"Rechts\\rechtsinfos",
                                                   u"Rechts\\rechtshilfe", u"Rechts\\Rechts_letzteEinstellungen"};
        for (int i = 1; i <= 4; ++i) {
            if (!btnBalken[i]) continue;
            btnBalken[i]->SetStyleName(UseThemes() ? String() : String(u"KV7 Color Menue"));
            LayoutObjekt().SetBtnImagesUndName(btnBalken[i], String(kBilder[i]) + (weiss ? u"_weiss" : u"_dgrau"),
                                         i == 4 ? 20 : 30, u"", u"", u"", u"", false);
        }
    }
    for (TqkToggleSwitch* ts : {tcExpertenmodus, tcMinMax})
        if (ts) ts->SetStyleName(UseThemes() ? String() : String(u"KV7 Color Menue"));
}

// --- owl links, reopen, search start, strip visibility

void TRechtsCtrlBasis::EuleLinkClick(TObject* Sender) {
    auto* l = dynamic_cast<TLabel*>(Sender);
    if (!l) return;
    // The link is recognised by its translated caption, so the label has to be filled with the
    // translation of exactly this text.
    if (l->Caption() == Uebersetze(u"QSOs anzeigen")) {
        struct Schluessel {
            const char16_t* text;
            Integer feld;
        };
        // The keyword at the start of linkeuleLog selects the field: "IOTA EU-005" gives field 10
        // and the search text "EU-005". No keyword is the start of another, so at most one row
        // matches, and an unknown one opens nothing.
        static const Schluessel kSchluessel[] = {{u"Call", 2}, {u"IOTA", 10},  {u"State", 8},     {u"Loc4", 604},
                                                 {u"Loc6", 606}, {u"DXCC", 3}, {u"Kontinent", 5}};
        Integer feld = 0;
        for (const Schluessel& k : kSchluessel)
            if (linkeuleLog.rfind(k.text, 0) == 0) feld = k.feld;
        if (feld != 0) {
            size_t b = linkeuleLog.find(u' ');
            LogListe().ZeigeQSOs(b == String::npos ? String() : linkeuleLog.substr(b + 1), feld);
        }
    }
    if (l->Caption() == Uebersetze(u"Bilder anzeigen")) {
        size_t b = linkeuleBilder.find(u' ');
        QSLBilder().ZeigeQSLBilder(b == String::npos ? String() : linkeuleBilder.substr(b + 1), ownerform);
    }
}

void TRechtsCtrlBasis::Reopen(bool Neuaufbau) {
    static const String kText = u"TRechtsCtrlBasis.CheckboxExpertenClick";
    bool haupt = ownerform && ProgrammFkt().GetHauptSkalForm() == ownerform;
    // The main window is locked only when the panel sits on it, and the guard releases just a lock
    // that this call obtained.
    bool gesperrtHier = haupt && ScreenSS().LockHauptWin(kText);
    struct Ende {
        bool lock;
        ~Ende() {
            if (lock) ScreenSS().UnlockHauptwin(kText);
        }
    } ende{gesperrtHier};
    // The caption is copied before the refresh and used afterwards to look the group up afresh, so
    // no index from the old list is carried over.
    String gruppe = aktgruppencaption;
    Aktualisieren(false, false, Neuaufbau);
    if (gruppe.empty()) return;
    Integer treffer = -1, n = 0;
    for (Integer i = 1; i < Integer(arr.size()); ++i)
        if (arr[i].Feldattribut == eRechtsCtrlGruppe && arr[i].Caption == gruppe) {
            treffer = i;
            ++n;
        }
    // With two groups of the same caption neither is opened, as the right one cannot be told. The
    // group ID is one below the index in arr, so a hit at 12 opens 11; the search starts at 1 to
    // keep that from going below 0.
    if (n == 1) OeffneGruppeManuell(treffer - 1);
}

void TRechtsCtrlBasis::Startsuche() { SucheStarten(); }

void TRechtsCtrlBasis::bringtofront() {
    if (Form_SplitViewRechts) Form_SplitViewRechts->BringToFront();
    // Raised last so that the strip ends up above the split view.
    if (Form_PanelRechtsEinAusStrip) Form_PanelRechtsEinAusStrip->BringToFront();
}

// Setting the flag hides the strip at once; clearing it does not show the strip again.
void TRechtsCtrlBasis::SetBtnEinAusSichtbar_NichtErlaubt(bool value) {
    BtnEinAusSichtbar_NichtErlaubtPrim = value;
    if (value && Form_PanelRechtsEinAusStrip) Form_PanelRechtsEinAusStrip->SetVisible(false);
}
