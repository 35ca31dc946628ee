/*
 * Fills and shows a modal window with facts about the country of the current prefix. Execute
 * builds the form, has InitDatenRec gather the texts into a record of strings, copies them into
 * the controls with DatenInForm and then shows the form. The basic facts come from dbPrefix, the
 * rest from a table row found by its ADIF number. A click on one of the two web labels goes back
 * to the controller's DoWeb, which passes on only what LandinfoLinkZiel accepts.
 */
#include "ui/menus/landinfo.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "tables/pictures/landinfo_table.h"
#include "tables/pictures/tables_common.h"
#include "tables/prefix/prefix_finder.h"
#include "ui/widgets/winskal.h"

#include <memory>

using kv::detail::LiesShortString;

namespace {

// Only the label is translated. An empty value still gives the label with its colon.
String Feld(const char16_t* wort, const String& wert) { return Uebersetze(wort) + u": " + wert; }

// Only s is lowered, so vorn must be given in lower case. The length test comes first, so a text
// shorter than vorn never matches.
bool BeginntMit(const String& s, const String& vorn) {
    return s.size() >= vorn.size() && LowerCase(s.substr(0, vorn.size())) == vorn;
}

}  // namespace

// Returns the trimmed text with a scheme added where one is missing, or an empty string when
// nothing may be opened. The order matters: complete addresses leave first, so the later tests can
// reject any text with a colon.
String LandinfoLinkZiel(const String& s) {
    const String t = Trim(s);
    if (t.empty()) return String();
    if (BeginntMit(t, u"http://") || BeginntMit(t, u"https://") || BeginntMit(t, u"mailto:")) return t;
    // A bare e-mail address: one "@", no scheme, no blanks.
    if (t.find(u'@') != String::npos && t.find(u':') == String::npos && t.find(u' ') == String::npos)
        return u"mailto:" + t;
    // "www.…" without scheme: the web page it names.
    if (BeginntMit(t, u"www.") && t.find(u':') == String::npos && t.find(u' ') == String::npos) return u"https://" + t;
    // Everything else, such as plain words or another scheme, ends here and DoWeb ignores it.
    return String();
}

// ---------------------------------------------------------------------------------------------
// Controller

void TLandinfoCtrl::InitDatenRec(TLandinfoCtrlRec& R) {
    // The reset makes the early returns below leave empty strings instead of old content.
    R = TLandinfoCtrlRec{};
    if (!dbPrefix) return;
    TdbPrefix& p = *dbPrefix;
    R.liWAZ_s = Feld(u"CQ", p.WAZ());
    R.liITU_s = Feld(u"ITU", p.ITU());
    R.liLand_s = p.Country() + u"   ( " + p.DXCC() + u" )";
    R.liContinent_s = Feld(u"Kont.", p.Continent());
    TdbLandinfo t(eLandinfo, eTreiberSQLite);
    // Without a table row, only the zones, the country line and the continent are filled.
    if (!t.FindeNr(p.ADIFNr())) return;
    const TLandinfo r = t.getRec();
    const String verwaltet = LiesShortString(r.verwaltet);
    if (!verwaltet.empty()) R.liLand_s = p.Country() + u" (" + p.DXCC() + u") [" + verwaltet + u"]";
    R.liHauptstadt_s = Feld(u"Hauptstadt", LiesShortString(r.Hauptstadt));
    R.liEinwohner_s = Feld(u"Einwohner", LiesShortString(r.Einwohner));
    R.liSprachen_s = Feld(u"Sprache", LiesShortString(r.Sprache));
    const String deutsch = LiesShortString(r.Name_deutsch);
    // Runs after the line with the bracketed addition and replaces it as a whole, so that addition
    // shows only when there is no German name.
    if (!deutsch.empty()) R.liLand_s = deutsch + u"   ( " + p.DXCC() + u" )";
    R.liweb_s = LiesShortString(r.web);
    const Integer utc = r.UTC;
    // Only a positive offset needs its sign added: 2 gives "=UTC+2", -5 gives "=UTC-5" because
    // IntToStr supplies the minus, and 0 leaves "=UTC".
    R.liUTC_s = Uebersetze(u"Ortszeit") + u"=UTC" + (utc > 0 ? u"+" + IntToStr(utc) : utc < 0 ? IntToStr(utc) : String());
    R.liKlubstn_s = Feld(u"Klubstn", LiesShortString(r.klubstn));
    // This and the other tested fields stay blank when empty, rather than showing a bare label.
    if (const String s = LiesShortString(r.Einzelstn); !s.empty()) R.liEinzelstn_s = Feld(u"Einzelstn", s);
    if (const String s = LiesShortString(r.OPs); !s.empty()) R.liops_s = Feld(u"OPs", s);
    // The translated word carries the opening parenthesis; the closing one is added here.
    if (const String s = LiesShortString(r.OPsJahr); !s.empty()) R.lijahr_s = Uebersetze(u"(Stand") + u": " + s + u")";
    R.liklub_s = Feld(u"Klub", LiesShortString(r.Klubadressen));
    R.liklubweb_s = LiesShortString(r.wwwklub);
    if (const String s = LiesShortString(r.AFUinfos); !s.empty() && p.DXCC() != u"CE9") R.lizusatz_s = Feld(u"Infos", s);
}

bool TLandinfoCtrl::Execute() {
    try {
        auto f = std::make_unique<TLandinfoForm>(aowner, this);
        TLandinfoCtrlRec r;
        InitDatenRec(r);
        f->DatenInForm(r);
        return f->ShowTransparentModal(nullptr) == mrOk;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TLandinfoCtrl.Execute");
        return false;
    }
}

void TLandinfoCtrl::DoWeb(const String& s) {
    // The addresses come from downloaded country data: only web pages and mail addresses open.
    const String ziel = LandinfoLinkZiel(s);
    if (ziel.empty()) return;
    // The hook is optional; when none is set, a click has no effect.
    if (const auto& go = MessageDialogHooks().Go2Internet) go(ziel);
}

// ---------------------------------------------------------------------------------------------
// Form

TLandinfoForm::TLandinfoForm(TComponent* aowner, TLandinfoCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(u"Landinfo");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    Font().SetName(u"Arial");
    SetClientSize(520, 284);
    const TColor gelb = TColor(RGB(255, 255, 160));
    panelWeiss = new TqkPanel(this);
    panelWeiss->SetParent(this);
    panelWeiss->SetBevelOuter(bvNone);
    panelWeiss->SetColor(clWhite);
    panelWeiss->SetAlign(alClient);
    // The blocks stack with gaps of 8: 8+32=40, 48+92=140, 148+128=276, which leaves 8 to the
    // client height of 284. Moving the mouse over a block clears the link underline.
    auto block = [&](Integer t, Integer h) {
        auto* p = new TqkPanel(this);
        p->SetParent(panelWeiss);
        p->SetBevelOuter(bvNone);
        p->SetColor(gelb);
        p->SetBounds(8, t, 504, h);
        p->OnMouseMove = [this](TObject*, TShiftState, Integer, Integer) { Unterstreiche(nullptr); };
        return p;
    };
    auto text = [this](TWinControl* p, Integer l, Integer t, Integer w) {
        auto* x = new TLabel(this);
        x->SetParent(p);
        x->SetAutoSize(false);
        // Keeps an "&" in the data visible instead of turning it into an accelerator mark.
        x->SetShowAccelChar(false);
        x->SetBounds(l, t, w, 16);
        x->OnMouseMove = [this](TObject*, TShiftState, Integer, Integer) { Unterstreiche(nullptr); };
        return x;
    };
    TqkPanel* oben = block(8, 32);
    liLand = text(oben, 8, 8, 488);
    liLand->Font().SetStyle(fsBold);
    liLand->Font().SetHeight(-15);
    TqkPanel* mitte = block(48, 92);
    liEinwohner = text(mitte, 8, 6, 488);
    liHauptstadt = text(mitte, 8, 26, 488);
    liSprachen = text(mitte, 8, 46, 488);
    text(mitte, 8, 68, 40)->SetCaption(u"Web: ");
    liweb = text(mitte, 48, 68, 448);
    TqkPanel* unten = block(148, 128);
    liWAZ = text(unten, 8, 6, 120);
    liITU = text(unten, 130, 6, 120);
    liContinent = text(unten, 252, 6, 120);
    liUTC = text(unten, 374, 6, 126);
    liKlubstn = text(unten, 8, 26, 120);
    liEinzelstn = text(unten, 130, 26, 120);
    liOPs = text(unten, 252, 26, 120);
    liJahr = text(unten, 374, 26, 126);
    liKlub = text(unten, 8, 50, 488);
    text(unten, 8, 72, 70)->SetCaption(u"Web Klub: ");
    liKlubWeb = text(unten, 78, 72, 418);
    liZusatz = new TEdit(this);
    liZusatz->SetParent(unten);
    liZusatz->SetReadOnly(true);
    liZusatz->SetColor(gelb);
    liZusatz->SetBounds(8, 100, 488, 20);
    liZusatz->OnMouseMove = [this](TObject*, TShiftState, Integer, Integer) { Unterstreiche(nullptr); };
    for (TLabel* l : {liweb, liKlubWeb}) {
        l->SetCursor(crHandPoint);
        l->Font().SetColor(clBlue);
        l->OnMouseMove = [this, l](TObject*, TShiftState, Integer, Integer) { Unterstreiche(l); };
        // The caption is read at click time, so the label must hold the bare address. That is why
        // its "Web" prefix is a separate label and InitDatenRec adds none.
        l->OnClick = [this, l](TObject*) {
            if (Ctrl) Ctrl->DoWeb(l->Caption());
        };
    }
    // Relies on the key preview set above, which lets the form see Escape even while the edit has
    // the focus. Zeroing the key consumes it.
    OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k != VK_ESCAPE) return;
        k = 0;
        SetModalResult(mrCancel);
    };
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
}

// Underlines l and clears the other link; nullptr clears both. Only the underline bit changes, so
// other font styles survive.
void TLandinfoForm::Unterstreiche(TLabel* l) {
    for (TLabel* x : {liweb, liKlubWeb}) {
        const TFontStyles s = x->Font().Style();
        x->Font().SetStyle(x == l ? s | fsUnderline : s & ~fsUnderline);
    }
}

void TLandinfoForm::DatenInForm(const TLandinfoCtrlRec& R) {
    liWAZ->SetCaption(R.liWAZ_s);
    liITU->SetCaption(R.liITU_s);
    liLand->SetCaption(R.liLand_s);
    liUTC->SetCaption(R.liUTC_s);
    liContinent->SetCaption(R.liContinent_s);
    liHauptstadt->SetCaption(R.liHauptstadt_s);
    liEinwohner->SetCaption(R.liEinwohner_s);
    liSprachen->SetCaption(R.liSprachen_s);
    liweb->SetCaption(R.liweb_s);
    liKlubstn->SetCaption(R.liKlubstn_s);
    liEinzelstn->SetCaption(R.liEinzelstn_s);
    liOPs->SetCaption(R.liops_s);
    liJahr->SetCaption(R.lijahr_s);
    liKlub->SetCaption(R.liklub_s);
    liKlubWeb->SetCaption(R.liklubweb_s);
    liZusatz->SetText(R.lizusatz_s);
}
