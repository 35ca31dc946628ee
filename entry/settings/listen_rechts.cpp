/*
 * Builds and runs the settings panel for list colours, line spacing, search terms and related
 * display options, with a drawn preview of a list. EinstellungenRechts copies the setup, the
 * global list colours and, for the QSO list, the project's colours into RechtsRec and binds the
 * panel's elements to the addresses of its fields. A change reaches RechtsAnpassen, which reads
 * the form back and adjusts what is visible; SpeichereRechts writes the record to the setups, the
 * globals and the project, then has the open lists refreshed. The reset links alter the record
 * first and share NachLink, which must push the values into the form before saving, because saving
 * starts by reading the form.
 */
#include "entry/settings/listen_rechts.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/vcl/extctrls.h"
#include "tables/projects/project.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/such_panel.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_paint.h"

#include <algorithm>
#include <cmath>

namespace {

String T(const char16_t* s) { return Uebersetze(s); }
bool Themes() { return LayoutObjekt().UseThemes(); }
enumFarbschema Schema() { return LayoutObjekt().Farbschema(); }

TColor Prozent(TColor c, float p) { return Grafik().GetColorProzent_gc(c, p); }

constexpr auto kWo = eRechtsCtrlEinstellungenMitte;

}  // namespace

TListenControlRechtsCtrl::TListenControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene, bool inkapitel,
                                                   TPanel* ownerHauptpanel, bool mitSuchbegriffe, bool browHatEngeZeilen,
                                                   bool fuerLog, bool mitLEFarbe, bool mitSpaltenColor,
                                                   std::function<void()> aktualisierenproc, TdbProject* projekt,
                                                   bool mitBild)
    : TControlRechtsCtrlCustom(Owner, eFarbNrAllg, InUnterEbene),
      inKapitel(inkapitel),
      MitSuchbegriffe(mitSuchbegriffe),
      MitLEFarbe(mitLEFarbe),
      FuerLog(fuerLog),
      BrowHatEngeZeilen(browHatEngeZeilen),
      MitSpaltenColor(mitSpaltenColor),
      MitBild(mitBild),
      OwnerHauptpanel(ownerHauptpanel),
      dbProjectFest(projekt),
      ListeRechtsAktualisierenproc(std::move(aktualisierenproc)) {
    // The bitmap must exist before the panel is built: ZeichneFarbvorschau dereferences it without
    // a check, and its address also serves as the key with which the picture element is updated.
    RechtsRec.BitmapFarben = std::make_unique<TBitmap>();
}

TListenControlRechtsCtrl::~TListenControlRechtsCtrl() = default;

// Loads the project's own colours for the QSO list, where a stored 0 stands for "no own colour".
// Without a project the record stays as it is.
void TListenControlRechtsCtrl::LeseLEFarben() {
    TLogVorgabe* v = dbProjectFest ? dbProjectFest->getLogVorgabeP() : nullptr;
    if (!v) return;
    TListenRechtsRec& R = RechtsRec;
    R.LEColor1 = v->LogListeColor1;
    // Own colours count as switched on only if the stored colour is set and differs from the
    // common one. A stored 0 and a colour equal to GlobListenFarbe2 thus both lead to the common
    // colours.
    R.MitLEColor_b = R.LEColor1 != 0 && R.LEColor1 != GlobListenFarbe2;
    if (R.LEColor1 == 0) R.LEColor1 = GlobListenFarbe2;
    R.LEColor2 = v->LogListeColor2;
    // A missing second colour becomes white when the first is the common colour, otherwise a shade
    // derived from the first with the value 40.
    if (R.LEColor2 == 0) R.LEColor2 = R.LEColor1 == GlobListenFarbe2 ? TColor(0x00FFFFFF) : Prozent(R.LEColor1, 40);
    // With common colours the row colour shown in this mode is GlobListenFarbe2, not
    // GlobListenFarbe1. SpeichereRechts writes HGColor1 back to the same global, so both places
    // have to change together.
    if (!R.MitLEColor_b) {
        R.HGColor1 = GlobListenFarbe2;
        R.HGColor2 = R.LEColor2;
    }
    R.LEGridMuster_b = v->GridMuster != 0;
}

// Gives the summary text of the search chapter. It is computed when the chapter is built and again
// in RechtsAnpassen, so the caption follows the two checkboxes.
String TListenControlRechtsCtrl::EingestelltSuche() const {
    String s;
    if (RechtsRec.letzteSucheBegriffe_b && RechtsRec.letzteSucheSpeichern_b)
        TRechtsCtrlBasis::AddEingestellt(s, T(u"letzte Suchbegriffe anzeigen und speichern"), true);
    else if (RechtsRec.letzteSucheBegriffe_b)
        TRechtsCtrlBasis::AddEingestellt(s, T(u"letzte Suchebegriffe anzeigen"), true);
    else
        TRechtsCtrlBasis::AddEingestellt(s, T(u"letzte Suchbegriffe nicht speichern"), true);
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

// Describes the picture's layout as eight numbers, using the same height and margin as
// EinstellungenRechts. With a window 800 high and a scaled margin of 20 the result is
// "0;0;0;200;0;20;0;20".
String TListenControlRechtsCtrl::VorschauZustand() const {
    const Integer h = RechtsOwner ? RechtsOwner->Height() / 4 : 0;
    const Integer m = RechtsOwner ? RechtsOwner->Wert2ScreenX(20, eFontFaktorHeight) : 20;
    return u"0;0;0;" + IntToStr(h) + u";0;" + IntToStr(m) + u";0;" + IntToStr(m);
}

// Paints a small model of a list from the current record, back to front: background, body, header
// and footer bars, rows, highlighted column, frame. Later steps paint over earlier ones, so their
// order matters.
void TListenControlRechtsCtrl::ZeichneFarbvorschau(TObject*) {
    TBitmap& b = *RechtsRec.BitmapFarben;
    const TListenRechtsRec& R = RechtsRec;
    // The lower limit of 100 keeps the divisions by ow and oh below away from zero, even while the
    // window has no size yet.
    const Integer ow = RechtsOwner ? std::max<Integer>(RechtsOwner->Width(), 100) : 400;
    const Integer oh = RechtsOwner ? std::max<Integer>(RechtsOwner->Height(), 100) : 300;
    const Integer rand = RechtsOwner ? RechtsOwner->Wert2ScreenX(4, eFontFaktorWidth) : 4;
    // The preview keeps the window's proportions. A window of 1200 x 800 gives h = 200 and w =
    // 300; that is above 270, so w becomes 270 and h 180, and a rand of 4 leaves 266 x 176.
    Integer h = oh / 4, w = h * ow / oh;
    const Integer maxw = 270;  // 90 % of the panel's inner width
    if (w > maxw) {
        w = maxw;
        h = w * oh / ow;
    }
    w = std::max<Integer>(w - rand, 40);
    h = std::max<Integer>(h - rand, 30);
    b.SetSize(w, h);
    TCanvas& c = b.Canvas();
    const bool themes = Themes();
    const enumFarbschema s = Schema();
    c.Brush().SetColor(themes && oSetups ? Setups().HintergrundColor_gc(false, s) : TColor(0x00D8C8B0));
    c.FillRect(TRect{0, 0, w, h});
    // The model window leaves a tenth free on each side. For 266 x 176 this gives l = 26, r = 239,
    // o = 17 and u = 158, and the header and footer are each (158 - 17) / 8 = 17 high.
    const Integer l = w / 10, r = w * 9 / 10, o = h / 10, u = h * 9 / 10;
    const bool eigen = MitLEFarbe && R.MitLEColor_b;
    // Under a theme the body takes the panel colour of the layout and ignores the colours in the
    // record. Otherwise the QSO list's own colour wins over the common one when it is switched on.
    const TColor koerper = themes && oSetups ? oSetups->getLayout()->EingPanelColor_gc : eigen ? R.LEColor1 : R.HGColor1;
    c.Brush().SetColor(koerper);
    c.FillRect(TRect{l, o, r, u});
    const Integer kopf = std::max<Integer>((u - o) / 8, 4);
    c.Brush().SetColor(LayoutObjekt().KV7GridCaptionpanelColor(themes));
    c.FillRect(TRect{l, o, r, o + kopf});
    c.Brush().SetColor(LayoutObjekt().KV7GridFooterpanelColor(themes));
    c.FillRect(TRect{l, u - kopf, r, u});
    static const double stufen[4] = {1.25, 1.4, 1.7, 2.2};
    // The radio group's value indexes the four factors, so it is clamped to 0 to 3 first. Lists
    // without that group know only the two spacings of the checkbox.
    const double faktor = BrowHatEngeZeilen ? stufen[std::clamp<Integer>(R.ZeilenabstandLog_i, 0, 3)]
                                            : (R.ZeilenabstandgrossAllg_b ? 1.0 : 0.85);
    const Integer basis = RechtsOwner ? RechtsOwner->Wert2ScreenX(50, eFontFaktorHeight) : 50;
    // Scales a real row down to the preview: basis 50, h 176, oh 800 and factor 0.85 give 9.35,
    // rounded to 9; factor 2.2 gives 24. The minimum of 3 also guarantees that the row loop below
    // moves on.
    const Integer zeile = std::max<Integer>(static_cast<Integer>(std::lround(basis * double(h) / oh * faktor)), 3);
    const bool abwechselnd = eigen ? R.LEGridMuster_b : R.MitHGcolor2_b;
    TColor zweite = eigen ? R.LEColor2 : R.HGColor2;
    // These two schemes have a fixed second row colour whatever the record says. SpeichereRechts
    // stores the same two constants in GlobListenFarbe2, so they must be kept equal.
    if (s == eFarbschemaKontrastKV7) zweite = 0x02EEEEEE;
    if (s == eFarbschemaNachtKV7) zweite = 0x02322525;
    const bool nacht = s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7;
    const bool kontrast = s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7;
    const TColor text = kontrast ? TColor(0) : nacht ? TColor(0x00FFFFFF) : R.Schriftcolor;
    Integer n = 0;
    // Only whole rows are drawn between header and footer. With the sizes above, y starts at 34
    // and the limit is 141, which gives 11 rows of height 9. Even rows keep the body colour
    // already painted.
    for (Integer y = o + kopf; y + zeile <= u - kopf; y += zeile, ++n) {
        if (abwechselnd && n % 2 == 1) {
            c.Brush().SetColor(zweite);
            c.FillRect(TRect{l, y, r, y + zeile});
        }
        // The third row shows how a marked row looks.
        if (n == 2) {
            c.Brush().SetColor(Prozent(GlobZellenMarkierFarbe, 15));
            c.FillRect(TRect{l, y, r, y + zeile});
        }
        c.Brush().SetColor(text);
        const Integer mitte = y + zeile / 2;
        // Two bars, each two pixels high, stand for the text of two columns and leave a gap
        // between them for the column highlight.
        c.FillRect(TRect{l + 4, mitte - 1, l + (r - l) / 3, mitte + 1});
        c.FillRect(TRect{l + (r - l) / 2, mitte - 1, r - 6, mitte + 1});
    }
    // Drawn after the rows so that it covers their stripes. It lies in the gap between the bars:
    // with l = 26 and r = 239 it runs from 101 to 128, between bars ending at 97 and starting at
    // 132.
    if (MitSpaltenColor && R.MitSpaltencolor_b) {
        c.Brush().SetColor(nacht || kontrast ? TColor(0x00404040) : R.Spaltencolor);
        c.FillRect(TRect{l + (r - l) / 3 + 4, o + kopf, l + (r - l) / 2 - 4, u - kopf});
    }
    c.Pen().SetColor(0x00808080);
    // The clear brush draws the frame without filling over the picture. The solid style is
    // restored because the same canvas is painted again at the next update.
    c.Brush().SetStyle(bsClear);
    c.RoundRect(l, o, r, u, 6, 6);
    c.Brush().SetStyle(bsSolid);
}

// First fills RechtsRec, then adds the elements in the order in which they appear. Elements that
// are hidden at first are still created, so that Sichtbarkeiten can show them later without a
// rebuild.
void TListenControlRechtsCtrl::EinstellungenRechts() {
    // The IDs belong to the previous build. Clearing them keeps RechtsAnpassen and Sichtbarkeiten
    // from addressing elements that this build may not create, since both treat 0 as absent.
    IDRec = TListenRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    DatenInitialisiert = true;
    Spur(u"EinstellungenRechts", u" in");
    TListenRechtsRec& R = RechtsRec;
    const ToSetupLayout& L = *Setups().getLayout();
    const ToSetupWeitere& W = *Setups().getWeitere();
    R.letzteSucheBegriffe_b = W.letzteSuchbegriffe_anzeigen;
    R.letzteSucheSpeichern_b = W.letzteSuchbegriffe_speichern;
    R.ZeilenabstandgrossAllg_b = L.zeilenabstandGrossAllg;
    R.Nacht_KontrastSchwaecher_b = L.Nacht_KontrastSchwaecher;
    R.Wasserzeichen_b = L.Wasserzeichen;
    // ListenFett_alt holds the state last applied to the open lists; AktualisiereListen compares
    // against it to decide whether fonts have to be set.
    R.ListenFett_b = R.ListenFett_alt = L.Listen_fett;
    R.DBListe_HintLabel_b = R.DBListe_HintLabel_sik = L.DBListe_HintLabel;
    if (BrowHatEngeZeilen) R.ZeilenabstandLog_i = L.zeilenabstandAltUndLog;
    R.HGColor2 = GlobListenFarbe2;
    R.HGColor1 = GlobListenFarbe1;
    // The setup has no separate flag for alternating rows in the general lists: two different
    // colours mean on, two equal ones mean off. For the QSO list the project's GridMuster decides
    // instead.
    R.MitHGcolor2_b = R.HGColor1 != R.HGColor2;
    if (MitLEFarbe) {
        TLogVorgabe* v = dbProjectFest ? dbProjectFest->getLogVorgabeP() : nullptr;
        R.MitHGcolor2_b = v && v->GridMuster != 0;
    }
    R.Schriftcolor = GlobListenSchriftFarbe;
    R.MitSpaltencolor_b = FuerLog ? L.MitSpaltenColorLog : L.MitSpaltenColorAllg;
    R.Spaltencolor = L.SpaltenColor_;
    // Must follow the assignments from the globals, because it replaces HGColor1 and HGColor2 when
    // the QSO list uses the common colours.
    if (MitLEFarbe) LeseLEFarben();

    const TNotifyEvent anpassen = [this](TObject* o) { RechtsAnpassen(o); };
    const TNotifyEvent kein;
    const bool themes = Themes();
    if (!inunterebene) {
        r->SetFarbNr(eFarbNrAllg);
        r->SetModulIndex(eHauptModul_Sonst);
        r->SetExpertenModusVisible(true);
        r->AddStdHeader(T(u"Einstellungen für die Listen"), T(u"Listeneinstellungen"));
    }
    if (MitBild) {
        // Painted once before the element is added, so the bitmap already has its size and content
        // when the panel receives it.
        ZeichneFarbvorschau(nullptr);
        r->AddStdLabel(u" ", kWo);
        // The layout of the picture (VorschauZustand): a quarter of the window high, 20 units above and below.
        const Integer h = RechtsOwner ? RechtsOwner->Height() / 4 : 0;
        const Integer m = RechtsOwner ? RechtsOwner->Wert2ScreenX(20, eFontFaktorHeight) : 20;
        r->AddStdImage(R.BitmapFarben.get(), TRect{0, 0, 0, h}, TRect{0, m, 0, m}, kWo, 0,
                       [this](TObject* o) { ZeichneFarbvorschau(o); });
        // GetLastID refers to the element added last, so it has to be read before anything else is
        // added.
        IDRec.ID_Image_Farben = r->GetLastID();
    }
    auto ueberschrift = [&](const char16_t* t) {
        if (!inKapitel) r->AddStdAbsatz(false, kWo);
        r->AddStdUeberschrift(T(t), true, kWo, false);
    };
    ueberschrift(u"Farben");
    if (!MitLEFarbe) r->AddStdAnmerkung(T(u"Diese Einstellungen betreffen alle Listen im gesamten Programm."), kWo);
    if (!inKapitel) r->AddStdAbsatz(true, kWo);
    if (themes)
        r->AddStdAnmerkung(T(u"Listenfarben können nur im Farbschema \"Bunt\" geändert werden."), kWo);
    const String balken = T(u"Die folgende Einstellung betrifft nur die Listenansicht \"Balken\".");
    // The general lists have one set of colours. The QSO list below has two, common and own, and
    // MitLEColor_b decides which set is visible. Colour fields exist only without a theme, while
    // the checkboxes for alternating rows exist in both cases.
    if (!MitLEFarbe) {
        if (!themes) r->AddStdFarbfeld(T(u"Zeilenfarbe"), &R.HGColor1, anpassen, kWo);
        r->AddStdCheckbox(T(u"Zeilen mit abwechselnden Farben darstellen"), &R.MitHGcolor2_b, anpassen, false, kWo, 0);
        if (!themes) {
            r->AddStdFarbfeld(T(u"Zeilenfarbe (abwechselnd)"), &R.HGColor2, anpassen, kWo);
            // Applies to the element added just before, so no other element may come between the
            // two calls.
            r->SetLastAddVisible(R.MitHGcolor2_b);
        }
        if (MitSpaltenColor && r->Expertenmodus() && themes) {
            r->AddStdAnmerkung(balken, kWo);
            r->AddStdCheckbox(T(u"Aktuelle Spalte farblich hervorheben"), &R.MitSpaltencolor_b, anpassen, false, kWo, 0);
        }
    } else {
        if (!themes) {
            r->AddStdCheckbox(T(u"Für die QSO-Liste im QSO-Eingabefenster andere Farben einsetzen als bei allen "
                                u"anderen Listen im Programm"),
                              &R.MitLEColor_b, anpassen, false, kWo, 0);
            r->AddStdFarbfeld(T(u"Zeilenfarbe (alle Listen)"), &R.HGColor1, anpassen, kWo);
            r->SetLastAddVisible(!R.MitLEColor_b);
        }
        // This checkbox and the one bound to LEGridMuster_b carry the same caption but belong to
        // different sets. Their visibility conditions are opposite, so the user sees just one of
        // them.
        r->AddStdCheckbox(T(u"Zeilen mit abwechselnden Farben darstellen"), &R.MitHGcolor2_b, anpassen, false, kWo, 0);
        r->SetLastAddVisible(!R.MitLEColor_b);
        if (!themes) {
            r->AddStdFarbfeld(T(u"Zeilenfarbe (abwechselnd)"), &R.HGColor2, anpassen, kWo);
            // The second common colour stays hidden for the QSO list; Sichtbarkeiten keeps it so
            // by requiring !MitLEFarbe.
            r->SetLastAddVisible(false);
            r->AddStdFarbfeld(T(u"Zeilenfarbe (QSO-Liste)"), &R.LEColor1, anpassen, kWo);
            r->SetLastAddVisible(R.MitLEColor_b);
        }
        r->AddStdCheckbox(T(u"Zeilen mit abwechselnden Farben darstellen"), &R.LEGridMuster_b, anpassen, false, kWo, 0);
        r->SetLastAddVisible(R.MitLEColor_b);
        if (!themes) {
            r->AddStdFarbfeld(T(u"Zeilenfarbe (abwechselnd)"), &R.LEColor2, anpassen, kWo);
            r->SetLastAddVisible(R.MitLEColor_b && R.LEGridMuster_b);
        }
    }
    if (themes && Schema() == eFarbschemaNachtKV7)
        r->AddStdCheckbox(T(u"Kontrast in Listen verringern"), &R.Nacht_KontrastSchwaecher_b, anpassen, false, kWo, 0);
    if (!themes) {
        r->AddStdFarbfeld(T(u"Schriftfarbe"), &R.Schriftcolor, anpassen, kWo);
        if (MitSpaltenColor && r->Expertenmodus()) {
            r->AddStdAnmerkung(balken, kWo);
            r->AddStdCheckbox(T(u"Aktuelle Spalte farblich hervorheben"), &R.MitSpaltencolor_b, anpassen, false, kWo, 0);
            r->AddStdFarbfeld(T(u"Spaltenfarbe"), &R.Spaltencolor, anpassen, kWo);
            r->SetLastAddVisible(R.MitSpaltencolor_b);
        }
        r->AddStdLabel(u" ", kWo);
        if (MitLEFarbe) {
            r->AddStdInternLink(T(u"QSO-Liste auf Standardfarben zurücksetzen"),
                                [this](TObject* o) { QSOListeStandardClick(o); }, u"rechts", kWo);
            r->AddStdInternLink(T(u"gleiche Farben wie in allen anderen Listen"),
                                [this](TObject* o) { QSOListeWieAlleClick(o); }, u"rechts", kWo);
        }
        r->AddStdInternLink(T(u"alle Listen auf Standardfarben zurücksetzen"),
                            [this](TObject* o) { AlleListenStandardClick(o); }, u"rechts", kWo);
        IDRec.ID_InternLink_Standardalle = r->GetLastID();
        // Resetting all lists is offered only while the QSO list uses the common colours.
        // Sichtbarkeiten repeats this rule through the stored ID.
        if (MitLEFarbe) r->SetLastAddVisible(!R.MitLEColor_b);
    }
    r->AddStdAnmerkung(T(u"Über den Halbkreis-Schalter in der Titelleiste kann man mit \"Kontrast verstärken\" die "
                         u"Schrift verstärken, mit der folgenden Option noch stärker."),
                       kWo);
    r->AddStdCheckbox(T(u"Bei Kontrasterhöhung Schrift fett statt halbfett"), &R.ListenFett_b, anpassen, false, kWo, 0);
    ueberschrift(u"Zeilenabstand");
    if (!inKapitel) r->AddStdAbsatz(true, kWo);
    // The choices have the values 0 to 3 in this order, the same order as the factors in
    // ZeichneFarbvorschau. Only one of the two spacing controls is built, and SpeichereRechts
    // stores only the matching value.
    if (BrowHatEngeZeilen)
        r->AddStdRadiogroup(T(u"Log und ZARador"), &R.ZeilenabstandLog_i, anpassen,
                            u"\"" + T(u"klein") + u"\",\"" + T(u"mittel") + u"\",\"" + T(u"gross") + u"\",\"" +
                                T(u"sehr gross") + u"\"",
                            2, eRechtsCtrlStd, kWo);
    else
        r->AddStdCheckbox(T(u"großer Zeilenabstand"), &R.ZeilenabstandgrossAllg_b, anpassen, false, kWo, 0);
    if (MitSuchbegriffe && r->Expertenmodus()) {
        if (inKapitel) {
            r->AddStdUeberschrift(T(u"Suchfunktion"), true, kWo, false);
        } else {
            r->AddStdKapitelEx(T(u"Suchfunktion"), T(u"Anzeige der Suchbegriffe unter der Suchleiste."),
                               EingestelltSuche(), true, eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr,
                               kein, kWo, false);
            // ChangeCaption needs the number one above GetLastID at exactly this moment, so it
            // must be taken before the checkboxes are added.
            IDRec.ID_KapitelBtn_Suchewerte = r->GetLastID() + 1;
        }
        r->AddStdCheckbox(T(u"letzte Suchbegriffe unter Suchleiste anzeigen"), &R.letzteSucheBegriffe_b, anpassen,
                          false, kWo, 0);
        r->AddStdCheckbox(T(u"letzte Suchbegriffe bei Programmende speichern"), &R.letzteSucheSpeichern_b, anpassen,
                          false, kWo, 0);
    }
    if (r->Expertenmodus()) {
        ueberschrift(u"Lupe");
        if (!inKapitel) r->AddStdAbsatz(true, kWo);
        r->AddStdAnmerkung(balken, kWo);
        r->AddStdCheckbox(T(u"Inhalt einer Zelle vergrößert darstellen, wenn sich die Maus darüber befindet"),
                          &R.DBListe_HintLabel_b, anpassen, false, kWo, 0);
        ueberschrift(u"Wasserzeichen");
        if (!inKapitel) r->AddStdAbsatz(true, kWo);
        r->AddStdAnmerkung(T(u"Auf einigen Listenseiten erscheint ein schwaches Bild im Hintergrund. Dieses Bild kann "
                             u"hier zu- oder weggeschaltet werden."),
                           kWo);
        r->AddStdCheckbox(T(u"Wasserzeichen anzeigen"), &R.Wasserzeichen_b, anpassen, false, kWo, 0);
    }
    if (!inunterebene) r->AddStdRest(false);
    Spur(u"EinstellungenRechts", u" out");
}

// Repeats the visibility rules of EinstellungenRechts after a change; a new condition belongs in
// both places. With own colours on and their alternation off, LEColor1 and its checkbox are shown,
// while LEColor2 and the common fields are hidden.
void TListenControlRechtsCtrl::Sichtbarkeiten() {
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    const TListenRechtsRec& R = RechtsRec;
    if (MitLEFarbe) {
        r->VisibleElement(&RechtsRec.LEColor1, R.MitLEColor_b);
        r->VisibleElement(&RechtsRec.LEColor2, R.MitLEColor_b && R.LEGridMuster_b);
        r->VisibleElement(&RechtsRec.LEGridMuster_b, R.MitLEColor_b);
        r->VisibleElement(&RechtsRec.HGColor1, !R.MitLEColor_b);
        r->VisibleElement(&RechtsRec.MitHGcolor2_b, !R.MitLEColor_b);
        if (IDRec.ID_InternLink_Standardalle) r->VisibleElementByID(IDRec.ID_InternLink_Standardalle, !R.MitLEColor_b, true);
    }
    r->VisibleElement(&RechtsRec.HGColor2, !MitLEFarbe && R.MitHGcolor2_b);
    if (!Themes()) r->VisibleElement(&RechtsRec.Spaltencolor, R.MitSpaltencolor_b);
}

// Finds out which field of the record the sender is bound to, then reads the form. The address is
// compared, not the control, so the check works however the element was built.
void TListenControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    if (!AnpassenErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    void* v = Sender ? r->GetVarPointer(dynamic_cast<TControl*>(Sender)) : nullptr;
    r->DatenAusForm();
    TListenRechtsRec& R = RechtsRec;
    // Only these four switches affect other elements. The visibility is set after DatenAusForm
    // because it is computed from the new values. A null Sender, as passed by NachLink, skips this
    // step but still refreshes the picture and the caption.
    if (v == &R.MitLEColor_b || v == &R.MitHGcolor2_b || v == &R.LEGridMuster_b || v == &R.MitSpaltencolor_b)
        Sichtbarkeiten();
    if (MitBild && IDRec.ID_Image_Farben) r->UpdateElement(R.BitmapFarben.get());
    if (!inKapitel && IDRec.ID_KapitelBtn_Suchewerte) r->ChangeCaption(IDRec.ID_KapitelBtn_Suchewerte, EingestelltSuche(), true);
}

// Stores the record in this order: search settings, layout, global colours, project, and finally
// the colours in the layout. The parameter only appears in the trace.
void TListenControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!SpeichernErlaubt()) return;
    Spur(u"SpeichereRechts", String(u" in (onclose_oder_neuaufbau:") + (onclose_oder_neuaufbau ? u"ja" : u"nein") + u")");
    {
        // The inner block ends the lock before the lists are refreshed.
        TRechtsSperre sperre(Rechts());
        try {
            Rechts()->DatenAusForm();
            TListenRechtsRec& R = RechtsRec;
            ToSetupWeitere w = *Setups().getWeitere();
            w.letzteSuchbegriffe_anzeigen = R.letzteSucheBegriffe_b;
            w.letzteSuchbegriffe_speichern = R.letzteSucheSpeichern_b;
            Setups().setWeitere(w);
            ToSetupLayout l = *Setups().getLayout();
            // The log spacing is loaded only for lists with BrowHatEngeZeilen, so only those may
            // write it back. Clamping comes before the cast to Byte: -1 becomes 0 instead of 255.
            if (BrowHatEngeZeilen) l.zeilenabstandAltUndLog = static_cast<Byte>(std::clamp<Integer>(R.ZeilenabstandLog_i, 0, 3));
            else l.zeilenabstandGrossAllg = R.ZeilenabstandgrossAllg_b;
            l.Nacht_KontrastSchwaecher = R.Nacht_KontrastSchwaecher_b;
            l.Listen_fett = R.ListenFett_b;
            l.SpaltenColor_ = R.Spaltencolor;
            l.Wasserzeichen = R.Wasserzeichen_b;
            if (R.DBListe_HintLabel_b != R.DBListe_HintLabel_sik) l.DBListe_HintLabel = R.DBListe_HintLabel_b;
            (FuerLog ? l.MitSpaltenColorLog : l.MitSpaltenColorAllg) = R.MitSpaltencolor_b;
            Setups().setLayout(l);
            // Stays null for the general lists and without a project. vorgabe is set only where v
            // is not null, which is what allows *v to be dereferenced further down.
            TLogVorgabe* v = MitLEFarbe && dbProjectFest ? dbProjectFest->getLogVorgabeP() : nullptr;
            bool vorgabe = false;
            if (!MitLEFarbe || !R.MitLEColor_b) {
                if (!MitLEFarbe) {
                    GlobListenFarbe2 = R.HGColor2;
                    if (Schema() == eFarbschemaNachtKV7) GlobListenFarbe2 = 0x02322525;
                    if (Schema() == eFarbschemaKontrastKV7) GlobListenFarbe2 = 0x02EEEEEE;
                    GlobListenFarbe1 = R.HGColor1;
                    // Switched-off alternation is stored as two equal colours, which
                    // EinstellungenRechts reads back as off. This comes after the scheme constants
                    // so that it also overrides them; the second colour chosen before is not kept.
                    if (!R.MitHGcolor2_b) GlobListenFarbe2 = R.HGColor1;
                } else {
                    // The counterpart of LeseLEFarben: the common colour goes to GlobListenFarbe2,
                    // and zeros in the project say that the QSO list has no colours of its own.
                    GlobListenFarbe2 = R.HGColor1;
                    if (v) {
                        v->LogListeColor1 = 0;
                        v->LogListeColor2 = 0;
                        vorgabe = true;
                    }
                }
            }
            GlobListenSchriftFarbe = R.Schriftcolor;
            if (v) {
                // One project field holds the alternation for both sets, so the switch of the
                // visible set is the one stored.
                v->GridMuster = (R.MitLEColor_b ? R.LEGridMuster_b : R.MitHGcolor2_b) ? 1 : 0;
                if (R.MitLEColor_b) {
                    // An own colour equal to the common one is stored as 0, so the QSO list
                    // follows later changes of the common colour.
                    v->LogListeColor1 = R.LEColor1 == GlobListenFarbe2 ? 0 : R.LEColor1;
                    v->LogListeColor2 = R.LEColor2;
                }
                vorgabe = true;
            }
            if (vorgabe && dbProjectFest) {
                dbProjectFest->setLogVorgabe(*v);
                dbProjectFest->Change(eDBChangeStd, u"TListenControlRechtsCtrl.SpeichereRechts");
            }
            // A fresh copy, taken after setLayout above, so it contains the spacing and other
            // options just stored. A copy taken earlier would put their old values back.
            ToSetupLayout l2 = *Setups().getLayout();
            l2.ListenColor2Setup = GlobListenFarbe2;
            l2.ListenColor1Setup = GlobListenFarbe1;
            l2.ListenSchriftColorSetup = GlobListenSchriftFarbe;
            Setups().setLayout(l2);
            if (MitLEFarbe) LeseLEFarben();
        } catch (const Exception&) {
            // The store of one change is lost, the panel goes on; the protocol names it.
            ProtokolliereAusnahme(u"TListenControlRechtsCtrl.SpeichereRechts");
        }
    }
    // Also reached after a caught exception, so the lists are refreshed from whatever was stored
    // up to then.
    AktualisiereListen();
    Spur(u"SpeichereRechts", u" out");
}

// Brings the open lists into line with the stored setup. Without a window or main panel there is
// nothing to walk through, and only the callback is run.
void TListenControlRechtsCtrl::AktualisiereListen() {
    if (!RechtsOwner || !OwnerHauptpanel) {
        if (ListeRechtsAktualisierenproc) ListeRechtsAktualisierenproc();
        return;
    }
    PaintFkt().forcewechselThemaMuster = true;
    // The result is kept so that the window is unlocked only if it was really locked here.
    const bool gesperrt = oScreenSS && ScreenSS().Lockwindow(OwnerHauptpanel, u"TListenControlRechtsCtrl.AktualisiereListen");
    const bool neueSchrift = RechtsRec.ListenFett_b != RechtsRec.ListenFett_alt;
    const ToSetupLayout& L = *Setups().getLayout();
    // The font depends on the stored layout, not on the record, so this must run after the layout
    // was saved. The UI font is used only when contrast and bold lists are both on.
    const String schrift = L.Kontrast && L.Listen_fett ? Setups().GetFontNameUI() : Setups().GetFontName();
    // Walks the whole control tree below the window. A std::function is used because the lambda
    // has to call itself for nested controls.
    std::function<void(TWinControl*)> geh = [&](TWinControl* p) {
        for (Integer i = 0; i < p->ControlCount(); ++i) {
            TControl* c = p->Controls(i);
            if (auto* s = dynamic_cast<TqkSuchPanel*>(c)) s->ResetLetzteSucheSichtbar();
            // Fonts are set only when the bold option changed since the last run; a browser may
            // lack either font, hence the null checks.
            if (auto* b = dynamic_cast<TqkBrow*>(c); b && neueSchrift) {
                if (TFont* f = b->GridAnzeigeFont()) f->SetName(schrift);
                if (TFont* f = b->DatenListeFont()) f->SetName(schrift);
            }
            if (auto* w = dynamic_cast<TWinControl*>(c)) geh(w);
        }
    };
    geh(RechtsOwner);
    RechtsRec.ListenFett_alt = RechtsRec.ListenFett_b;
    if (ListeRechtsAktualisierenproc) ListeRechtsAktualisierenproc();
    OwnerHauptpanel->SetWidth(OwnerHauptpanel->Width() + 1);
    if (gesperrt) ScreenSS().Unlockwindow(OwnerHauptpanel, u"TListenControlRechtsCtrl.AktualisiereListen");
}

// Common end of the three reset links, called after they have changed the record.
void TListenControlRechtsCtrl::NachLink() {
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    TListenRechtsRec& R = RechtsRec;
    for (void* v : std::initializer_list<void*>{&R.HGColor1, &R.HGColor2, &R.Schriftcolor, &R.LEColor1, &R.LEColor2,
                                                &R.MitLEColor_b, &R.LEGridMuster_b, &R.Spaltencolor,
                                                &R.MitSpaltencolor_b, &R.MitHGcolor2_b})
        r->UpdateElement(v);
    Sichtbarkeiten();
    SpeichereRechts(false);
    // Rereads the project's colours also when SpeichereRechts returned early, so the picture is
    // updated from stored values.
    if (MitLEFarbe) LeseLEFarben();
    if (MitBild && IDRec.ID_Image_Farben) r->UpdateElement(R.BitmapFarben.get());
    RechtsAnpassen(nullptr);
}

void TListenControlRechtsCtrl::AlleListenStandardClick(TObject*) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    // Collects pending input first; done after the assignments below, it would undo them.
    r->DatenAusForm();
    TListenRechtsRec& R = RechtsRec;
    // The globals are read after this reset, so the record takes over the values it leaves.
    Setups().resetLayoutFarben(false, true, false);
    R.HGColor1 = GlobListenFarbe1;
    R.HGColor2 = GlobListenFarbe2;
    R.Schriftcolor = GlobListenSchriftFarbe;
    if (MitLEFarbe) {
        R.LEColor1 = 0;
        R.LEColor2 = 0;
        R.MitLEColor_b = R.LEGridMuster_b = false;
    }
    R.Spaltencolor = 0x02CAEDFF;
    // The highlighted column is off by default for the log and on for the other lists.
    R.MitSpaltencolor_b = !FuerLog;
    R.MitHGcolor2_b = R.HGColor1 != R.HGColor2;
    NachLink();
}

void TListenControlRechtsCtrl::QSOListeStandardClick(TObject*) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    r->DatenAusForm();
    TListenRechtsRec& R = RechtsRec;
    // Zeros with the switch off make SpeichereRechts store 0 in the project. LeseLEFarben then
    // puts GlobListenFarbe2 in place of the first one.
    R.LEColor1 = 0;
    R.LEColor2 = 0;
    R.MitLEColor_b = R.LEGridMuster_b = false;
    NachLink();
}

void TListenControlRechtsCtrl::QSOListeWieAlleClick(TObject*) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    r->DatenAusForm();
    TListenRechtsRec& R = RechtsRec;
    // Takes over the common colours as own ones. Since MitLEColor_b is true, saving leaves the
    // global colours alone; since LEColor1 equals GlobListenFarbe2, the project receives 0 as
    // first colour, which LeseLEFarben reads as "no own colour".
    R.LEColor1 = GlobListenFarbe2;
    R.LEColor2 = GlobListenFarbe1;
    R.MitLEColor_b = true;
    R.LEGridMuster_b = R.MitHGcolor2_b;
    NachLink();
}
